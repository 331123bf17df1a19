#pragma once

#include "favourites/favourite.h"
#include "favourites/favourites_file.h"
#include "favourites/file_system.h"
#include "core/message_language.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace velmora {

// The favourites file, favourites.txt in a folder of the user's data (its
// text: favourites_file.h), for every front end. Nothing is read before the
// first use. Every change is written through files::ReplaceFile, so a crash
// or a full disk leaves the old list or the new one, and nothing is reported
// saved that is not on disk. Another program may change the file at any
// time: each write happens under a lock and applies this program's changes
// to what is on disk then, so neither loses the other's additions or
// removals. A change that cannot be written stays here, listed, until save()
// or the next change writes it.
//
// A change is written at once, on the caller's thread, unless the store is
// told to save in the background (saveInBackground): then a thread of its
// own waits for the lock and writes, and the caller's thread, a window's,
// never waits for the disk. Either way the store is used from one thread.
//
// A file that cannot be read is never written over: it is left as it is and
// the changes wait. A file from a newer Velmora is listed read-only. Lines
// that do not read are skipped, and the file is first copied aside byte for
// byte; the last kMaxDamagedCopies such copies are kept.
class FavouritesStore {
public:
    enum class State {
        NotRead,
        Ready,
        Unreadable,  // could not be opened or read: nothing is written
        Newer,       // from a newer Velmora: listed, never written
    };

    // The largest file read: about six million names, far beyond any list
    // kept by hand, and still a few seconds' work.
    static constexpr std::uint64_t kMaxFileBytes = 256u << 20;

    // How many copies of damaged files are kept beside the file; older ones
    // go as a new one is made.
    static constexpr int kMaxDamagedCopies = 5;

    explicit FavouritesStore(files::Path folder);
    // Waits for a save under way to end; changes not saved by then are lost,
    // as the program asked the user before ending.
    ~FavouritesStore();
    FavouritesStore(const FavouritesStore &) = delete;
    FavouritesStore &operator=(const FavouritesStore &) = delete;

    // Where the program keeps its favourites: velmora in the user's data
    // folder ($XDG_DATA_HOME or ~/.local/share; the roaming application data
    // on Windows), or on Windows the program's own folder when a file named
    // "portable" is beside it.
    static files::Path DefaultFolder();

    const files::Path &folder() const { return m_folder; }
    files::Path filePath() const;
    // The file every program that writes the list locks first.
    files::Path lockPath() const;

    // Oldest first, as kept; read from disk on the first call.
    const std::vector<Favourite> &items();
    State state();

    struct Added {
        int added = 0;    // new to the list
        int refused = 0;  // empty, or not UTF-8
    };
    // Keeps the favourites not there yet (same name and kind); one without a
    // time gets the time of now.
    Added add(std::vector<Favourite> favourites);
    // Removes these (by name and kind); returns the ones that were there,
    // with their times, so that add() can put them back.
    std::vector<Favourite> remove(const std::vector<Favourite> &favourites);

    // Reads the file again, keeping this program's changes not yet written.
    void refresh();
    // Writes the changes not yet written; true when none is left. Saving in
    // the background, starts a save and returns whether none was left.
    bool save();

    // From now on, changes are written on a thread of the store's own.
    // saveEnded is called on that thread each time a save has ended; the
    // owner's thread is then to call settle(), which tells what the save
    // found and brings items() up to date.
    void saveInBackground(std::function<void()> saveEnded);
    // Takes in the saves that have ended; for the owner's thread, at once.
    void settle();
    // A save is under way or about to start.
    bool saving() const;
    // Waits for the saves under way to end and settles them: for the end of
    // the program, which asks the user only about what is then left.
    void finishSaving();

    // Some change is not on disk.
    bool hasUnsavedChanges() const { return !m_pending.empty(); }
    // Some change is not on disk, and no save is under way that may write
    // it: what a window tells as a failure.
    bool saveFailed() const { return hasUnsavedChanges() && !saving() && !m_unsavedReason.empty(); }
    // The file will not take changes until the user acts (it is newer, or
    // cannot be read): not worth trying again on a timer.
    bool waitsForUser() const { return m_state == State::Newer; }
    // Why not, in words for the user; empty when all is saved.
    const std::string &unsavedReason() const { return m_unsavedReason; }
    // The last save found the file locked by another program: worth trying
    // again soon, and nothing to alarm the user with.
    bool waitingForLock() const { return m_waitingForLock; }

    // Something the user must be told at once, in words for the user: a file
    // that cannot be read, lines skipped, a change that could not be saved.
    void setProblemHandler(std::function<void(const std::string &message)> handler);
    // How long a save may wait for another program's lock; 100 ms by default,
    // so that a window never waits longer.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
    // The clock that stamps a new favourite; the system clock by default.
    void setClock(std::function<std::int64_t()> now) { m_now = std::move(now); }
    // The language of what the store tells: Chinese, as the windows speak,
    // unless told otherwise (the command line follows the locale).
    void setLanguage(Language language) { m_language = language; }
    // Never writes, never copies a damaged file aside: for a program that
    // only lists the names, such as the command line.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The descriptors held back for telling the user, given up while the
    // owner shows a message of its own (a box needs one or two when the
    // process has run out), and held back again afterwards.
    void releaseSpare() { m_spare.release(); }
    void restoreSpare() { m_spare.restore(); }
    // For tests that stop a save between its steps.
    void setStepHook(files::StepHook hook) { m_stepHook = std::move(hook); }

private:
    struct Change {
        bool remove = false;
        std::vector<Favourite> favourites;
    };
    struct Disk;
    struct SaveJob;
    struct SaveOutcome;
    using Keys = std::unordered_set<std::string>;
    static Disk ReadDisk(const files::Path &target, const std::shared_ptr<const std::string> &knownBytes,
                         const std::shared_ptr<const ParsedFavourites> &knownParsed);
    static void apply(std::vector<Favourite> *favourites, const Change &change, std::vector<Favourite> *done);

    void ensureLoaded();
    files::Path target() const;
    bool write();
    SaveJob job() const;
    static SaveOutcome Run(const SaveJob &job);
    void take(SaveOutcome outcome);
    void startSave();
    void saverLoop();
    void tell(const std::string &message);
    void replaceItems(std::vector<Favourite> items, Keys keys);
    // Hands what the owner lets go of to the saver's thread to free.
    void retire(std::shared_ptr<const void> unused);
    void applyHere(const Change &change, std::vector<Favourite> *done);
    static Keys KeysOf(const std::vector<Favourite> &favourites);

    files::Path m_folder;
    State m_state = State::NotRead;
    std::vector<Favourite> m_items;
    Keys m_keys;                    // of m_items, for keeping each name once
    std::vector<Change> m_pending;  // in order
    // Lines of the file did not read: it is to be written again without
    // them, once a copy of it is aside.
    bool m_needsRewrite = false;
    std::string m_unsavedReason;
    bool m_toldUnsaved = false;  // the user heard that m_unsavedReason keeps changes unsaved
    bool m_waitingForLock = false;
    bool m_readOnly = false;
    // The file as this program last read or wrote it, and what it held:
    // while it is unchanged there is nothing to parse again. Shared with a
    // save under way, never changed in place.
    std::shared_ptr<const std::string> m_knownBytes;
    std::shared_ptr<const ParsedFavourites> m_knownParsed;
    std::string m_lastTold;
    std::chrono::milliseconds m_lockWait{100};
    std::function<void(const std::string &)> m_problem;
    std::function<std::int64_t()> m_now;
    files::StepHook m_stepHook;
    files::SpareDescriptors m_spare;
    Language m_language = Language::Chinese;

    // Saving in the background: one save at a time, handed over under the
    // mutex; m_saveWanted says another is to follow the one under way.
    std::function<void()> m_saveEnded;
    std::thread m_saver;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unique_ptr<SaveJob> m_queued;
    std::unique_ptr<SaveOutcome> m_done;
    // Freeing a million names takes the better part of a second: what the
    // window's thread lets go of is freed on the saver's (BM_KeepWait).
    std::vector<std::shared_ptr<const void>> m_trash;
    bool m_running = false;
    bool m_stopping = false;
    bool m_saveWanted = false;
    std::size_t m_inFlight = 0;  // of m_pending, handed to the save under way
};

// The reason a file operation failed, in words for the user.
std::string DescribeFailure(const files::Error &error, Language language = Language::Chinese);

}  // namespace velmora
