#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "favourites/favourite.h"
#include "favourites/favourites_store.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The 收藏夹 window apart from any toolkit: what it lists, in which order,
// what its find box lets through, what its status line says and which
// removals can be undone, for the Qt and the Win32 window alike.
namespace velmora {

// How a kind of name is shown: 男名, 女名, 地名.
std::u16string_view KindLabel(NameKind kind);

// The order the window lists kept names in: newest first; of names kept at
// one moment, the later in the file first; names without a time last.
std::vector<Favourite> NewestFirst(const std::vector<Favourite> &favourites);

// When a name was kept, in local time: "2026-12-13 08:30", or with
// seconds "2026-12-13 08:30:05"; empty for a name added by hand without a
// time.
std::string ShownTime(const Favourite &favourite, bool withSeconds = false);

// Text as the find box compares it: the tone marks of pinyin, the case of
// Latin letters, spaces, apostrophes and hyphens aside, so that "ouyang"
// finds Ōuyáng, "lu" finds Lǚ and "ouyangxiu" finds Ōuyáng Xiū; Traditional
// characters as the Simplified ones they stand for, so that 欧阳 finds 歐陽修
// and 歐陽 finds 欧阳修.
Text FoldedForFind(std::u16string_view text);

// The reading of a kept name, with tone marks, with its part length as the
// favourite has it (0: the reading finds the surname or level itself).
Text KeptNameReading(std::u16string_view name, NameKind kind, int partLength);

// Where a name from the classics comes from, as its 出处 cell shows it: the
// line, then the book and title in 《》 where the author is unknown, else
// the author and the title: "在河之洲——《诗经·周南·关雎》",
// "天生我材必有用——李白《将进酒》". Empty for any other name.
Text ShownSource(const NameSource &source);

// The columns of the list, in order, and their headings.
enum class FavouritesColumn { Name, Kind, Added, Reading, Source };
inline constexpr int kFavouritesColumnCount = 5;
std::u16string_view ColumnHeading(FavouritesColumn column);

// The window's commands: a name for the view's handle on it, the caption
// of its button (with its access key) and the name a screen reader says.
struct FavouritesCommand {
    std::string_view name;
    std::u16string_view caption;
    std::u16string_view accessibleName;
};
inline constexpr std::u16string_view kFavouritesTitle = u"收藏夹";
inline constexpr std::u16string_view kFindPlaceholder = u"查找名称或拼音（Ctrl+F）";
// What a screen reader says for the list and the find box.
inline constexpr std::u16string_view kFavouritesListName = u"收藏的名字";
inline constexpr std::u16string_view kFindBoxName = u"查找";
inline constexpr FavouritesCommand kRemoveCommand{"removeButton", u"删除(&D)", u"删除"};
inline constexpr FavouritesCommand kUndoCommand{"undoButton", u"撤销删除(&U)", u"撤销删除"};
inline constexpr FavouritesCommand kCopyCommand{"copyButton", u"复制(&C)", u"复制"};
inline constexpr FavouritesCommand kExportCommand{"exportButton", u"导出(&E)...", u"导出"};
inline constexpr FavouritesCommand kCloseCommand{"closeButton", u"关闭", u"关闭"};

// What an export tells in the status line when it is done; found: only the
// names a find let through were exported.
Text ExportedNote(std::size_t count, bool found, std::u16string_view path);

class FavouritesList {
public:
    // The reading of a name, for the reading column and the find box; an
    // empty function: no reading column.
    using Reading = std::function<Text(std::u16string_view name, NameKind kind, int partLength)>;

    explicit FavouritesList(Reading reading = {});

    bool hasReading() const { return static_cast<bool>(m_reading); }
    const Reading &reading() const { return m_reading; }

    // The store's list, as items() gives it; listed newest first, but for
    // names put back by undo, which stand where they stood.
    void reload(const std::vector<Favourite> &items);

    // Every row, found or not.
    std::size_t size() const { return m_rows.size(); }
    const std::vector<Favourite> &rows() const { return m_rows; }
    const Text &name(std::size_t row) const { return m_names[row]; }
    // Worked out on first use, and kept until the next reload.
    const Text &readingOf(std::size_t row) const;
    // What a cell shows.
    Text cell(std::size_t row, FavouritesColumn column) const;

    // Narrows the list to the names whose name, reading or source's line holds text,
    // trimmed, tone marks, case and Traditional or Simplified characters
    // aside; an empty text finds every name.
    void find(std::u16string_view text);
    bool finding() const { return !m_folded.empty(); }
    bool found(std::size_t row) const;
    // The rows found, in list order.
    std::vector<std::size_t> foundRows() const;

    // The removals, for 撤销删除: each one as removal gave it back, until it
    // is undone, the latest first. Said before the list is reloaded without
    // them, so that each name's neighbours are known.
    void removed(std::vector<Favourite> favourites);
    bool canUndo() const { return !m_removals.empty(); }
    // The latest removal; its names stand where they stood, beside the
    // same neighbours, from the next reload on.
    std::vector<Favourite> takeRemoved();

    // A newer Velmora's file is listed, not changed.
    static bool canRemove(bool anySelected, FavouritesStore::State state)
    {
        return anySelected && state != FavouritesStore::State::Newer;
    }

    // The status line: how many names, how many found, the state of the
    // file, what is not saved (unsavedNote) and what the last command did
    // (note); found: how many rows the find box lets through.
    Text status(std::size_t found, FavouritesStore::State state, std::u16string_view unsavedNote,
                std::u16string_view note) const;

private:
    Reading m_reading;
    std::vector<Favourite> m_rows;
    std::vector<Text> m_names;
    mutable std::vector<std::optional<Text>> m_readings;
    // What the find box looks in, a row's name and reading folded, worked
    // out on first use: folding them again for every keystroke took tens
    // of milliseconds over 100,000 names.
    mutable std::vector<std::optional<Text>> m_findTexts;
    Text m_folded;
    // A name and its neighbours in the list as it was removed.
    struct Place {
        Favourite favourite;
        std::optional<Favourite> above;
        std::optional<Favourite> below;
    };
    std::vector<std::vector<Place>> m_removals;  // oldest first
    std::vector<Place> m_places;                 // of names put back
};

}  // namespace velmora
