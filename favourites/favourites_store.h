#pragma once

#include "favourites/favourite.h"
#include "favourites/favourites_file.h"
#include "favourites/file_system.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The favourites file, favourites.txt in a folder of the user's data (its
// text: favourites_file.h), for every front end. Nothing is read before the
// first use. Every change is written at once through files::ReplaceFile, so
// a crash or a full disk leaves the old list or the new one, and nothing is
// reported saved that is not on disk. Another program may change the file at
// any time: each write happens under a lock and applies this program's
// changes to what is on disk then, so neither loses the other's additions or
// removals. A change that cannot be written stays here, listed, until save()
// or the next change writes it.
//
// A file that cannot be read is never written over: it is left as it is and
// the changes wait. A file from a newer Velmora is listed read-only. Lines
// that do not read are skipped, and the file is first copied aside byte for
// byte.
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

    explicit FavouritesStore(std::filesystem::path folder);

    // Where the program keeps its favourites: velmora in the user's data
    // folder ($XDG_DATA_HOME or ~/.local/share; %APPDATA% on Windows).
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path &folder() const { return m_folder; }
    std::filesystem::path filePath() const;
    // The file every program that writes the list locks first.
    std::filesystem::path lockPath() const;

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
    // Writes the changes not yet written; true when none is left.
    bool save();

    // Some change is not on disk.
    bool hasUnsavedChanges() const { return !m_pending.empty(); }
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
    // Never writes, never copies a damaged file aside: for a program that
    // only lists the names, such as the command line.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // For tests that stop a save between its steps.
    void setStepHook(files::StepHook hook) { m_stepHook = std::move(hook); }

private:
    struct Change {
        bool remove = false;
        std::vector<Favourite> favourites;
    };
    // The file as read: what it held, or why it could not be read.
    struct Disk {
        bool missing = false;
        files::Error error;
        std::string bytes;
        ParsedFavourites parsed;
    };

    void ensureLoaded();
    Disk readDisk();
    std::filesystem::path target() const;
    bool write();
    void removeLeftovers();
    bool copyAside(const Disk &disk, std::filesystem::path *copy);
    void failSave(std::string reason);
    void tell(const std::string &message);
    std::string unreadableMessage(const Disk &disk) const;
    std::string skippedMessage(const Disk &disk, const std::filesystem::path &copy) const;
    static void apply(std::vector<Favourite> *favourites, const Change &change, std::vector<Favourite> *done);

    std::filesystem::path m_folder;
    State m_state = State::NotRead;
    std::vector<Favourite> m_items;
    std::vector<Change> m_pending;  // in order
    // Lines of the file did not read: it is to be written again without
    // them, once a copy of it is aside.
    bool m_needsRewrite = false;
    std::string m_unsavedReason;
    bool m_waitingForLock = false;
    bool m_readOnly = false;
    // The file as this program last read or wrote it, and what it held:
    // while it is unchanged there is nothing to parse again.
    std::string m_knownBytes;
    ParsedFavourites m_knownParsed;
    std::string m_lastTold;
    std::chrono::milliseconds m_lockWait{100};
    std::function<void(const std::string &)> m_problem;
    std::function<std::int64_t()> m_now;
    files::StepHook m_stepHook;
};

// The reason a file operation failed, in words for the user.
std::string DescribeFailure(const files::Error &error);

}  // namespace velmora
