#pragma once

#include "core/text.h"
#include "favourites/favourite.h"
#include "favourites/favourites_store.h"
#include "window_logic/favourites_list.h"
#include "window_logic/name_readings.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeping names from a list, apart from any toolkit: the entries a list's
// context menu gains, what the user is told when names are kept, when a
// change that could not be saved is tried again, and the question asked
// when the program would end with changes not saved.
namespace velmora {

// "收藏": the names the menu was opened for, or at the text cursor for
// Ctrl+D; off when there are none.
inline constexpr MenuEntry kKeepEntry{"keepFavourite", u"收藏(&F)", u"把所选名称放进收藏夹"};
// "收藏夹...": opens the 收藏夹 window, from every window with kOpenFavouritesKeys.
inline constexpr MenuEntry kOpenFavouritesEntry{"openFavourites", u"收藏夹(&O)...", u"打开收藏夹"};
inline constexpr std::u16string_view kOpenFavouritesKeys = u"Ctrl+Shift+O";

// Names of a list about to be kept, as favourites of kind, each with its
// part length and, drawn from the classics, its source. A name no file could hold as it is, one with a lone
// surrogate, is not among them but counted in refused.
struct NamesToKeep {
    std::vector<Favourite> favourites;
    int refused = 0;
};
NamesToKeep FavouritesOf(const std::vector<ListedName> &names, NameKind kind);

// What the user sees after keeping names of a kind, where they look: which
// name was new when one was (onlyAdded), else how many, how many could not
// be kept, and whether saving failed.
Text KeptNote(int added, int refused, bool unsaved, NameKind kind, std::u16string_view onlyAdded = {});

// A short note for a status line on what is not saved, and why; empty when
// all is saved.
Text UnsavedNote(const FavouritesStore &store);

// When to try again a change that could not be saved: soon while another
// program holds the file, rarely for anything else (a full disk needs the
// user first); none when all is saved.
std::optional<std::chrono::milliseconds> RetryDelay(const FavouritesStore &store);

// The question asked when the program's last window closes with changes not
// saved. Enter and Esc both mean 重试, which loses nothing.
enum class UnsavedChoice { Retry, Export, Discard };
Text UnsavedQuestion(std::u16string_view reason);
inline constexpr std::u16string_view kRetryCaption = u"重试";
inline constexpr std::u16string_view kExportCaption = u"导出...";
inline constexpr std::u16string_view kDiscardCaption = u"放弃";

// What the title bar of a message about the kept names says.
inline constexpr std::u16string_view kFavouritesMessageTitle = u"Velmora";

}  // namespace velmora
