#pragma once

#include "core/name_kind.h"
#include "core/text.h"
#include "favourites/favourite.h"
#include "favourites/favourites_store.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"
#include "window_logic/name_readings.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The program's kept names as both front ends use them: what is kept from
// which lines and what the user is told, when a change that could not be
// saved is tried again, 收藏夹's rows, find, undo, copy and export, and the
// question before the program ends. A front end shows these values, keeps a
// timer and a message box for them, and forwards what the user does.
namespace velmora {

// A name as the file holds it, for the user's eyes: bytes that are not
// UTF-8 each shown as U+FFFD, so that a damaged name is seen as damaged and
// still found, copied and removed, never shown empty.
Text NameFromFile(std::string_view utf8);

// How the program starts, in both front ends: the main menu is shown, then
// the pools are filled. No event is handled before both are done, so no
// click comes before the pools are full, and the menu is painted as early
// as it can be.
void StartProgram(const std::function<void()> &showMenu, const std::function<void()> &fillPools);

// The lines of a list's text (one name a line) a command works on: every
// line the selection from start to end touches, whole, or the line of the
// cursor when nothing is selected; lines without a name left out. Offsets
// count UTF-16 units, a line break "\r\n" as two. The lines are the text's
// own, never the pieces a line is wrapped into on screen.
std::vector<int> CommandLines(std::u16string_view text, std::size_t start, std::size_t end);
// The text of a line of the list, without its line break; empty past the end.
Text LineOfText(std::u16string_view text, int line);
// The line of the list holding the character at offset.
int LineAtOffset(std::u16string_view text, std::size_t offset);

class KeepingSession {
public:
    // What the front end does for the session.
    struct Hooks {
        // Starts the one retry timer with the delay, replacing a running
        // one, or stops it (none); when it runs out, the front end calls
        // save().
        std::function<void(std::optional<std::chrono::milliseconds>)> retryTimer;
        // Problems are waiting to be told: once the change under way has
        // ended, the front end takes them with takeProblems() and shows
        // them in one message.
        std::function<void()> problemsWaiting;
        // The kept names or the status changed: 收藏夹 shows them again.
        std::function<void()> changed;
        // Given, the file is written on a thread of the store's own, and
        // the window's thread never waits for the disk or another program's
        // lock. Called on that thread when a save has ended: the front end
        // has its window's thread call saveEnded() soon after.
        std::function<void()> saveEndedElsewhere;
    };

    explicit KeepingSession(files::Path folder = FavouritesStore::DefaultFolder(),
                            FavouritesList::Reading reading = KeptNameReading);
    KeepingSession(const KeepingSession &) = delete;
    KeepingSession &operator=(const KeepingSession &) = delete;

    // Once, before the first change.
    void setHooks(Hooks hooks);
    // The reading column and what the find box reads; none: no column.
    // Forgets what could be undone.
    void setReading(FavouritesList::Reading reading);
    FavouritesStore &store() { return m_store; }
    const FavouritesList &list() const { return m_list; }

    // Keeps the names of a list's lines (the names of the list, never a
    // piece of one as it is wrapped on screen); what the user is told,
    // where they look. A name kept already stays as it was first kept, with
    // its time, part length and source: kept again from a line of the
    // classics it gains none, so that what 收藏夹 shows is what the user
    // kept, and a list without sources stays a file older programs write.
    // Removing it and keeping it again takes the new line.
    Text keep(const std::vector<ListedName> &names, NameKind kind);
    // The counts behind that note, for callers that keep by program.
    struct Kept {
        int added = 0;
        int refused = 0;
        Text firstNew;  // the first name that was not kept before
    };
    Kept keepCounted(const std::vector<ListedName> &names, NameKind kind);

    // --- 收藏夹: rows are counted among those shown (those a find lets
    // through), in the order shown.

    // Reads the file again, for a window that opens.
    void refresh();
    void find(std::u16string_view text);
    std::size_t shownCount() const { return m_shown.size(); }
    // What a cell of a shown row says.
    Text cell(std::size_t shown, FavouritesColumn column) const;
    const Favourite &favouriteAt(std::size_t shown) const;
    std::vector<Favourite> favouritesAt(const std::vector<std::size_t> &shown) const;
    // Where these favourites are shown now, in order: a selection carried
    // over a reload, whatever moved.
    std::vector<std::size_t> shownRowsOf(const std::vector<Favourite> &favourites) const;

    bool canRemove(bool anySelected) { return FavouritesList::canRemove(anySelected, m_store.state()); }
    // Removes the rows; the row to select next, where the removed ones
    // began, when any is left.
    std::optional<std::size_t> remove(const std::vector<std::size_t> &shown);
    // Every removal can be undone in turn, the latest first.
    bool canUndo() const { return m_list.canUndo(); }
    // Puts back what the latest removal took, each name where it was;
    // where they are shown now.
    std::vector<std::size_t> undo();
    // The names of the rows, one a line, for the clipboard.
    Text copyText(const std::vector<std::size_t> &shown) const;
    // Writes the shown rows to path (see WriteWindowExport); on success the
    // status says so, on failure the words for the user.
    std::optional<Text> exportShown(const files::Path &path);
    // The status line.
    Text status();

    // --- saving

    // Tries to write what is not saved, now: the one place the front ends
    // save from, the retry timer included. True when all is saved.
    bool save();
    // Takes in a save that ended on the store's thread: the status, the
    // names another program kept meanwhile, what went wrong.
    void saveEnded();
    bool hasUnsavedChanges() const { return m_store.hasUnsavedChanges(); }

    // What the store has had to tell since the last call, in one message;
    // empty when nothing. Until problemsTold(), the descriptors held back
    // for it are free, so that the box can be shown however many files the
    // process has open.
    Text takeProblems();
    void problemsTold() { m_store.restoreSpare(); }

    // --- the program's end

    // Asks what to do with unsaved changes; the answer.
    using Ask = std::function<UnsavedChoice(const Text &question)>;
    // Where to export to; empty when the user declines.
    using ChoosePath = std::function<files::Path()>;
    // Whether a program window may close. Only the last of the program's
    // windows, whatever its kind, asks, and only while changes are not
    // saved; it asks until they are saved, exported or given up (放弃).
    bool mayCloseWindow(std::size_t programWindowsOpen, const Ask &ask, const ChoosePath &choose);

private:
    void afterChange();
    void reloadList();
    bool mayEnd(const Ask &ask, const ChoosePath &choose);
    std::vector<Favourite> shownFavourites() const;
    // Writes an export; on failure the words for the user.
    std::optional<Text> write(const files::Path &path, const std::vector<Favourite> &favourites) const;

    FavouritesStore m_store;
    FavouritesList m_list;
    std::vector<std::size_t> m_shown;  // rows of m_list shown
    bool m_listInUse = false;  // 收藏夹 has opened
    std::vector<Text> m_problems;
    Text m_note;  // what the last command did, for the status line
    Hooks m_hooks;
};

}  // namespace velmora
