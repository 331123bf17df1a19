/*
 * Keeps the favourites list in memory and in its file, merging this program's changes with
 * whatever the file holds when it is saved. Each add or remove updates the shown list and its key
 * set at once and queues a Change. A save copies what it needs into a SaveJob; Run, on the
 * caller's thread or on a saver thread that saveInBackground starts, locks the folder, rereads the
 * file, applies the queued changes to what it read and writes the result. The SaveOutcome comes
 * back through take on the owner's thread, which drops the changes written, shows a merged list
 * when the file had changed, and reports trouble once. While the saver thread runs, old buffers
 * are handed to it to be freed.
 */
#include "favourites/favourites_store.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <unordered_set>

namespace velmora {

namespace {

constexpr char kFileName[] = "favourites.txt";
constexpr char kLockName[] = "favourites.lock";

std::string Shown(const files::Path &path)
{
    return files::PathToUtf8(path);
}

// The identity of a favourite is its kind's token and its name joined by a tab. The same name kept
// as 男 and as 女 is two favourites, while two keeps of one name and kind count as one, whatever
// their times or sources.
std::string Key(const Favourite &favourite)
{
    std::string key(KindToken(favourite.kind));
    key += '\t';
    key += favourite.name;
    return key;
}

// Milliseconds since the Unix epoch, the unit FormatUtcTime takes and the one new favourites'
// times are stamped in.
std::int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// True for a non-empty tail of hex digits and dashes that holds at least one dash: "ab-12" passes,
// while "ab12" and an empty tail do not.
bool IsHexTail(std::string_view tail)
{
    return !tail.empty() && tail.find('-') != std::string_view::npos
        && tail.find_first_not_of("0123456789abcdefABCDEF-") == std::string_view::npos;
}

// "20261213T051100", and "-2", "-3" ... after it when copies were made within
// the same second: the names a damaged file's copies get.
bool IsDamagedSuffix(std::string_view suffix)
{
    // The first 15 characters must be eight digits, a T, then six digits. After them comes either
    // nothing or a dash with one to three digits, so "-2" to "-999" pass and "-1000" does not.
    if (suffix.size() < 15 || suffix[8] != 'T')
        return false;
    for (std::size_t i = 0; i < 15; ++i) {
        if (i != 8 && (suffix[i] < '0' || suffix[i] > '9'))
            return false;
    }
    const std::string_view rest = suffix.substr(15);
    return rest.empty()
        || (rest.size() > 1 && rest.size() <= 4 && rest[0] == '-'
            && rest.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

// A temporary file a save left behind when it was killed: the name
// files::ReplaceFile gives, for the file itself or for a copy of a damaged
// one, and nothing else. A writer's own favourites.txt.backup stays.
bool IsLeftover(std::string_view name, std::string_view fileName)
{
    // The name must be the file's name, a dot and more; rest is whatever follows that dot.
    if (!name.starts_with(fileName) || name.size() <= fileName.size() || name[fileName.size()] != '.')
        return false;
    std::string_view rest = name.substr(fileName.size() + 1);
    constexpr std::string_view kDamaged = "damaged-";
    constexpr std::string_view kSaving = "saving-";
    // A damaged copy's temporary name is the copy's name followed by its own ".saving-" part. The
    // stamp between the two must be a damaged suffix, and the check then goes on from "saving-".
    if (rest.starts_with(kDamaged)) {
        const std::size_t saving = rest.find(".saving-");
        if (saving == std::string_view::npos || !IsDamagedSuffix(rest.substr(kDamaged.size(), saving - kDamaged.size())))
            return false;
        rest.remove_prefix(saving + 1);
    }
    // Examples: "favourites.txt.saving-ab-12" is a leftover, while "favourites.txt.backup" and
    // "favourites.txt.saving-ab12" are not.
    return rest.starts_with(kSaving) && IsHexTail(rest.substr(kSaving.size()));
}

// The copies of damaged files, oldest first by the time in their names.
std::vector<files::Path> DamagedCopies(const files::Path &folder, std::string_view fileName)
{
    const std::string prefix = std::string(fileName) + ".damaged-";
    std::vector<std::pair<std::pair<std::string, int>, std::string>> found;
    for (std::string &name : files::FilesIn(folder)) {
        if (!name.starts_with(prefix) || !IsDamagedSuffix(std::string_view(name).substr(prefix.size())))
            continue;
        const std::string suffix = name.substr(prefix.size());
        // The copy number: a bare stamp counts as 1, so it sorts before its "-2". For "-3", atoi
        // reads from index 16, just after the dash.
        const int n = suffix.size() > 15 ? std::atoi(suffix.c_str() + 16) : 1;
        found.push_back({{suffix.substr(0, 15), n}, std::move(name)});
    }
    // Sorting by the pair (stamp, number) gives time order, because fixed-width digit stamps
    // compare as strings in time order. Within one second the order is numeric, so "-10" follows
    // "-9".
    std::sort(found.begin(), found.end());
    std::vector<files::Path> copies;
    for (const auto &item : found)
        copies.push_back(folder / files::PathFromUtf8(item.second));
    return copies;
}

}  // namespace

// A short phrase for a file error in the chosen language, meant for the middle of a longer
// message; None gives an empty string.
std::string DescribeFailure(const files::Error &error, Language language)
{
    const bool zh = language == Language::Chinese;
    switch (error.failure) {
    case files::Failure::None: return {};
    case files::Failure::Missing: return zh ? "文件或文件夹不存在" : "no such file or folder";
    case files::Failure::NotAFile: return zh ? "它不是普通文件" : "it is not a regular file";
    case files::Failure::NotAFolder:
        if (error.detail.empty())
            return zh ? "路径中有一个文件占了文件夹的位置" : "a file stands where a folder of the path should be";
        return zh ? "路径中的 " + error.detail + " 是文件，不是文件夹" : error.detail + " is a file, not a folder";
    case files::Failure::TooLarge: {
        // The limit in whole MiB, rounded down by the shift: a limit of 3 MiB plus one byte would
        // show as 3.
        const std::string mib = std::to_string(FavouritesStore::kMaxFileBytes >> 20);
        return zh ? "文件太大，超过 " + mib + " MiB" : "the file is larger than " + mib + " MiB";
    }
    case files::Failure::NoPermission: return zh ? "没有权限" : "permission denied";
    case files::Failure::TooManyOpenFiles: return zh ? "同时打开的文件太多" : "too many open files";
    case files::Failure::DiskFull: return zh ? "磁盘空间不足" : "the disk is full";
    case files::Failure::ReadOnlyDisk: return zh ? "磁盘是只读的" : "the disk is read-only";
    case files::Failure::Busy: return zh ? "另一个程序正在使用它" : "another program is using it";
    case files::Failure::Other: break;
    }
    // For other failures, the Chinese text uses the error's own detail as it stands, and the
    // English asks files::EnglishReason for its words. With nothing to say, the phrase is just
    // "system error".
    const std::string reason = zh ? error.detail : files::EnglishReason(error);
    if (zh)
        return reason.empty() ? std::string("系统错误") : "系统错误：" + reason;
    return reason.empty() ? std::string("system error") : "system error: " + reason;
}

// The file as read: what it held, or why it could not be read.
struct FavouritesStore::Disk {
    // When the file does not exist, changed says whether this program knew it with content. A file
    // emptied away by another program is then shown as holding only this program's changes.
    bool missing = false;
    files::Error error;
    // bytes and parsed are set only when the file read; they may be the very pointers the caller
    // passed in, shared rather than rebuilt.
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<const ParsedFavourites> parsed;
    bool changed = true;  // other than the bytes this program knew
};

// What a save needs, taken from the store on its owner's thread: it runs on
// another without touching the store.
struct FavouritesStore::SaveJob {
    files::Path folder;
    files::Path shownFile;
    // target is the file after any link is followed; shownFile is the path as the user knows it,
    // used only in messages.
    files::Path target;
    files::Path lockPath;
    // A copy of the queue as it stood when the job was made, so changes queued while the job runs
    // stay with the store.
    std::vector<Change> pending;
    bool needsRewrite = false;
    std::shared_ptr<const std::string> knownBytes;
    std::shared_ptr<const ParsedFavourites> knownParsed;
    std::chrono::milliseconds lockWait{100};
    std::int64_t now = 0;
    files::StepHook stepHook;
    Language language = Language::Chinese;
};

// What a save found and did, for the owner's thread to take in.
struct FavouritesStore::SaveOutcome {
    std::size_t changes = 0;  // of the pending changes, as many as the job had
    bool saved = false;
    // Set when the run got far enough to learn what the file is: unreadable, newer, or ready to
    // write.
    std::optional<State> state;
    // The file had changed under this program: what it holds now, with the
    // job's changes, to be shown.
    std::optional<std::vector<Favourite>> items;
    Keys keys;
    // The bytes now known to be in the file and their parse. They are set when this run wrote the
    // file or found one of a newer version, and take adopts them.
    std::shared_ptr<const std::string> knownBytes;
    std::shared_ptr<const ParsedFavourites> knownParsed;
    // The lock was busy: take keeps the reason without telling the user.
    bool waitingForLock = false;
    std::string failure;
    bool retries = true;  // the failure may pass without the user
    std::vector<std::string> messages;
};

namespace {

std::shared_ptr<const ParsedFavourites> Parsed(const std::string &bytes)
{
    return std::make_shared<const ParsedFavourites>(ParseFavourites(bytes));
}

// A copy of favourites with room to grow: a keep that had to move a
// million names to a larger block would wait a fifth of a second (BM_KeepWait).
std::vector<Favourite> Roomy(const std::vector<Favourite> &favourites)
{
    std::vector<Favourite> copy;
    copy.reserve(2 * favourites.size() + 1024);
    copy.insert(copy.end(), favourites.begin(), favourites.end());
    return copy;
}

// The message for a file with unreadable lines. An empty copy path leaves out the sentences about
// the copy, as when the file was not or could not be copied.
std::string SkippedMessage(const files::Path &file, const ParsedFavourites &parsed,
                           const files::Path &copy, Language language)
{
    const std::string bad = std::to_string(parsed.badLines);
    const std::string first = std::to_string(parsed.firstBadLine);
    std::string message;
    if (language == Language::Chinese) {
        message = "收藏夹文件 " + Shown(file);
        message += parsed.notUtf8Lines > 0 ? " 不是 UTF-8 编码（也许是用 GBK 等编码另存的），" : " 中";
        message += "有 " + bad + " 行无法读取（第一处在第 " + first + " 行），已跳过；";
        message += parsed.favourites.empty() ? "没有读到任何名字。" : "其余的名字都在。";
        if (!copy.empty()) {
            message += "\n原文件已原样复制为 " + Shown(copy) + "。";
            if (parsed.notUtf8Lines > 0)
                message += "用原来的编码打开它，另存为 UTF-8，就能找回那些名字。";
        }
        return message;
    }
    message = "The favourites file " + Shown(file);
    message += parsed.notUtf8Lines > 0 ? " is not UTF-8 (perhaps saved as GBK or in another encoding): " : ": ";
    message += bad + (parsed.badLines == 1 ? " line" : " lines") + " could not be read (the first is line " + first +
               ") and " + (parsed.badLines == 1 ? "was" : "were") + " skipped; ";
    message += parsed.favourites.empty() ? "no name could be read." : "the other names are all there.";
    if (!copy.empty()) {
        message += "\nThe original is copied unchanged to " + Shown(copy) + ".";
        if (parsed.notUtf8Lines > 0)
            message += " Open it in its encoding and save it as UTF-8 to get those names back.";
    }
    return message;
}

// The Chinese or the English, as the store speaks.
std::string Say(Language language, std::string english, std::string chinese)
{
    return language == Language::Chinese ? std::move(chinese) : std::move(english);
}

}  // namespace

// Reads at most kMaxFileBytes, and parses only when the bytes differ from the ones this program
// last knew. Equal bytes reuse the known parse and report the file unchanged.
FavouritesStore::Disk FavouritesStore::ReadDisk(const files::Path &target,
                                                const std::shared_ptr<const std::string> &knownBytes,
                                                const std::shared_ptr<const ParsedFavourites> &knownParsed)
{
    Disk disk;
    files::ReadResult read = files::ReadFile(target, FavouritesStore::kMaxFileBytes);
    if (read.error.failure == files::Failure::Missing) {
        disk.missing = true;
        disk.changed = knownBytes && !knownBytes->empty();
        return disk;
    }
    // A read error keeps changed false, so no merged list is sent back on top of the one shown.
    if (read.error) {
        disk.error = std::move(read.error);
        disk.changed = false;
        return disk;
    }
    // Both known pointers are needed: bytes without their parse would leave parsed null for a file
    // that did read.
    if (knownBytes && knownParsed && read.bytes == *knownBytes) {
        disk.bytes = knownBytes;
        disk.parsed = knownParsed;
        disk.changed = false;
        return disk;
    }
    auto bytes = std::make_shared<const std::string>(std::move(read.bytes));
    disk.parsed = Parsed(*bytes);
    disk.bytes = std::move(bytes);
    return disk;
}

// m_now gives each time this store stamps, both on new favourites and, through the job, on the
// names of damaged copies.
FavouritesStore::FavouritesStore(files::Path folder)
    : m_folder(std::move(folder))
    , m_now(SystemNow)
{
}

FavouritesStore::~FavouritesStore()
{
    // Without a saver thread there is nothing to stop. The flag is set under the mutex so the
    // saver's wait sees it, and join waits for any Run already under way.
    if (!m_saver.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_saver.join();
}

files::Path FavouritesStore::DefaultFolder()
{
#ifdef _WIN32
    if (files::Path portable = files::PortableFolder(); !portable.empty())
        return portable;
    // With no such folder at all (a bare service account), the current one.
    return files::RoamingAppData() / L"velmora";
#else
    // As the XDG base directory rules have it, and as Qt finds it.
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return files::Path(data) / "velmora";
    // With HOME unset, the path is relative: .local/share/velmora under the current folder.
    const char *home = std::getenv("HOME");
    return files::Path(home ? home : "") / ".local/share/velmora";
#endif
}

files::Path FavouritesStore::filePath() const
{
    return m_folder / files::PathFromUtf8(kFileName);
}

files::Path FavouritesStore::lockPath() const
{
    return m_folder / files::PathFromUtf8(kLockName);
}

// Where the file really is: a writer who keeps it in a synced folder and
// links to it wants that file written, not the link replaced.
files::Path FavouritesStore::target() const
{
    return files::FollowLink(filePath());
}

const std::vector<Favourite> &FavouritesStore::items()
{
    // The file is read the first time the list or state is asked for; after that, only refresh
    // rereads it.
    ensureLoaded();
    return m_items;
}

FavouritesStore::State FavouritesStore::state()
{
    ensureLoaded();
    return m_state;
}

void FavouritesStore::setProblemHandler(std::function<void(const std::string &)> handler)
{
    m_problem = std::move(handler);
}

void FavouritesStore::ensureLoaded()
{
    if (m_state == State::NotRead)
        refresh();
}

FavouritesStore::Keys FavouritesStore::KeysOf(const std::vector<Favourite> &favourites)
{
    // One key per favourite, as Key builds it, so a name listed twice gives a single key.
    Keys keys;
    // Room to grow: the rehash of a full table of a million names would
    // hold up the keep that filled it for a fifth of a second (BM_KeepWait).
    keys.reserve(2 * favourites.size() + 1024);
    for (const Favourite &favourite : favourites)
        keys.insert(Key(favourite));
    return keys;
}

void FavouritesStore::replaceItems(std::vector<Favourite> items, Keys keys)
{
    // While a saver thread runs, the old list and keys are moved into one shared block and handed
    // to it, so a large list is freed off the owner's thread. Without a saver thread, the
    // assignments below free them here.
    if (m_saver.joinable()) {
        using Old = std::pair<std::vector<Favourite>, Keys>;
        retire(std::make_shared<const Old>(std::move(m_items), std::move(m_keys)));
    }
    m_items = std::move(items);
    m_keys = std::move(keys);
}

void FavouritesStore::retire(std::shared_ptr<const void> unused)
{
    if (!unused)
        return;
    if (!m_saver.joinable())
        return;  // freed here, now
    {
        std::lock_guard lock(m_mutex);
        m_trash.push_back(std::move(unused));
    }
    m_wake.notify_all();
}

void FavouritesStore::refresh()
{
    // Rebuilds the shown list from the file, then lays the unsaved changes on top, so a refresh
    // does not hide names kept but not yet written.
    Disk disk = ReadDisk(target(), m_knownBytes, m_knownParsed);
    std::vector<Favourite> items;
    std::vector<std::string> messages;
    // A missing file is an empty list, which a save may create.
    if (disk.missing) {
        m_state = State::Ready;
    } else if (disk.error) {
        // Shown as last read; nothing is written over the file meanwhile.
        m_state = State::Unreadable;
        if (m_knownParsed)
            items = Roomy(m_knownParsed->favourites);
        tell(Say(m_language,
                 "The favourites file " + Shown(filePath()) + " cannot be read: " +
                     DescribeFailure(disk.error, m_language) + ".\nIt is left as it is, and not written until it can be read.",
                 "收藏夹文件 " + Shown(filePath()) + " 无法读取：" + DescribeFailure(disk.error) +
                     "。\n它保持原样，在能读取之前不会写入。"));
    } else {
        // The known bytes follow the file only when it read; on an error they stay those of the
        // last good read.
        items = Roomy(disk.parsed->favourites);
        m_knownBytes = disk.bytes;
        m_knownParsed = disk.parsed;
        // A newer format is shown as it is. Any save reads the version again in Run and leaves the
        // file alone.
        if (disk.parsed->version > kFavouritesFormatVersion) {
            m_state = State::Newer;
            tell(Say(m_language,
                     "The favourites file " + Shown(filePath()) + " was written by a newer Velmora (format version " +
                         disk.parsed->versionText +
                         ").\nIts names can be viewed and exported here; this file is not changed.",
                     "收藏夹文件 " + Shown(filePath()) + " 由较新版本的 Velmora 写成（格式版本 " +
                         disk.parsed->versionText + "）。\n这里只能查看和导出其中的名字，不会改动这个文件。"));
        } else {
            m_state = State::Ready;
            // Unreadable lines call for a rewrite, and Run copies the file aside before making it;
            // in read-only mode they are only reported.
            m_needsRewrite = disk.parsed->badLines > 0 && !m_readOnly;
            if (disk.parsed->badLines > 0 && m_readOnly)
                tell(SkippedMessage(filePath(), *disk.parsed, {}, m_language));
        }
    }
    Keys keys = KeysOf(items);
    replaceItems(std::move(items), std::move(keys));
    // Changes still pending are put back on top of what was read.
    for (const Change &change : m_pending)
        applyHere(change, nullptr);
    if (m_needsRewrite)
        m_saveEnded ? startSave() : static_cast<void>(write());
}

FavouritesStore::Added FavouritesStore::add(std::vector<Favourite> favourites)
{
    ensureLoaded();
    Added result;
    Change change;
    const std::int64_t now = m_now();
    // Only non-empty UTF-8 names are taken; result.refused counts the others.
    for (Favourite &favourite : favourites) {
        // A name that is not UTF-8 could not be read back as it was kept.
        if (favourite.name.empty() || !IsUtf8(favourite.name)) {
            ++result.refused;
            continue;
        }
        // A favourite without a time takes now, one time shared by every name in this call.
        if (!favourite.added)
            favourite.added = now;
        change.favourites.push_back(std::move(favourite));
    }
    if (change.favourites.empty())
        return result;
    std::vector<Favourite> added;
    applyHere(change, &added);
    // added counts only names not already listed here: keeping one name twice gives 1, then 0.
    result.added = static_cast<int>(added.size());
    // Written even when every name is listed here already: another program
    // may have removed it from the file meanwhile, and the user wants it kept.
    m_pending.push_back(std::move(change));
    save();
    return result;
}

std::vector<Favourite> FavouritesStore::remove(const std::vector<Favourite> &favourites)
{
    ensureLoaded();
    // Removal goes by key, so only the kind and name of the favourites passed in matter, not their
    // times or sources.
    Change change{true, favourites};
    std::vector<Favourite> removed;
    applyHere(change, &removed);
    // When nothing listed here matched, no change is queued and nothing is saved.
    if (removed.empty())
        return removed;
    // The queued change holds just the favourites removed, as they were listed here.
    change.favourites = removed;
    m_pending.push_back(std::move(change));
    save();
    return removed;
}

// With no background saver, the write happens now and its result is returned. With one, the save
// is queued, and the return is true only when nothing is left unsaved.
bool FavouritesStore::save()
{
    ensureLoaded();
    if (!m_saveEnded)
        return write();
    startSave();
    return !hasUnsavedChanges();
}

void FavouritesStore::applyHere(const Change &change, std::vector<Favourite> *done)
{
    if (change.remove) {
        // Most removals are a name or two: look them up before walking the list.
        std::unordered_set<std::string> gone;
        for (const Favourite &favourite : change.favourites) {
            std::string key = Key(favourite);
            // Only keys actually erased go into gone, so a name not listed here removes nothing,
            // and a name passed twice is handled once.
            if (m_keys.erase(key) > 0)
                gone.insert(std::move(key));
        }
        if (gone.empty())
            return;
        // The name first: it costs no key to be built for every name kept.
        std::unordered_set<std::string_view> names;
        for (const Favourite &favourite : change.favourites)
            names.insert(favourite.name);
        // A favourite is dropped when both its name and its full key match. For example, removing
        // 林 as 男 leaves 林 kept as 女: the name matches but the key does not.
        std::erase_if(m_items, [&](const Favourite &favourite) {
            if (!names.contains(favourite.name) || !gone.contains(Key(favourite)))
                return false;
            if (done)
                done->push_back(favourite);
            return true;
        });
        return;
    }
    for (const Favourite &favourite : change.favourites) {
        // New favourites are appended at the end, keeping the oldest-first order; the key set's
        // insert decides what counts as a duplicate.
        if (m_keys.insert(Key(favourite)).second) {
            m_items.push_back(favourite);
            if (done)
                done->push_back(favourite);
        }
    }
}

// The same change applied to a list with no key set beside it, as Run merges onto the list it read
// from disk; the keys are built here on each call.
void FavouritesStore::apply(std::vector<Favourite> *favourites, const Change &change, std::vector<Favourite> *done)
{
    if (change.remove) {
        std::unordered_set<std::string> gone;
        for (const Favourite &favourite : change.favourites)
            gone.insert(Key(favourite));
        std::erase_if(*favourites, [&](const Favourite &favourite) {
            if (!gone.contains(Key(favourite)))
                return false;
            if (done)
                done->push_back(favourite);
            return true;
        });
        return;
    }
    std::unordered_set<std::string> known;
    // Reserving for both lists at once means the set does not rehash while the keys are inserted.
    known.reserve(favourites->size() + change.favourites.size());
    for (const Favourite &favourite : *favourites)
        known.insert(Key(favourite));
    for (const Favourite &favourite : change.favourites) {
        if (known.insert(Key(favourite)).second) {
            favourites->push_back(favourite);
            if (done)
                done->push_back(favourite);
        }
    }
}

// Everything a save needs is copied here, on the owner's thread, so Run reads no member of the
// store.
FavouritesStore::SaveJob FavouritesStore::job() const
{
    SaveJob job;
    job.folder = m_folder;
    job.shownFile = filePath();
    job.target = target();
    job.lockPath = lockPath();
    job.pending = m_pending;
    job.needsRewrite = m_needsRewrite;
    job.knownBytes = m_knownBytes;
    job.knownParsed = m_knownParsed;
    // Off the window's thread a save may wait for another program longer.
    job.lockWait = m_saveEnded ? std::max(m_lockWait, std::chrono::milliseconds(1000)) : m_lockWait;
    // The time is taken here, so Run stamps copies with job.now and does not call m_now itself.
    job.now = m_now();
    job.stepHook = m_stepHook;
    job.language = m_language;
    return job;
}

bool FavouritesStore::write()
{
    // With nothing to write, any earlier failure is forgotten and the call succeeds.
    if (m_pending.empty() && !m_needsRewrite) {
        m_unsavedReason.clear();
        m_waitingForLock = false;
        return true;
    }
    // In read-only mode the changes stay pending and the call reports them as unsaved.
    if (m_readOnly)
        return false;
    // Run and take both happen on this thread: the same path a background save takes, without the
    // queue.
    take(Run(job()));
    return !hasUnsavedChanges();
}

// Performs one save from the job alone, on whichever thread calls it. It makes the folder, takes
// the lock, clears leftovers, rereads the file and merges the job's changes onto it. It then
// writes the file unless the file cannot be read, is newer, or has bad lines that cannot be copied
// aside.
FavouritesStore::SaveOutcome FavouritesStore::Run(const SaveJob &job)
{
    SaveOutcome outcome;
    // changes records how many changes the job had, so take removes just those from the queue.
    outcome.changes = job.pending.size();
    const Language lang = job.language;
    const auto reason = [lang](const files::Error &error) { return DescribeFailure(error, lang); };
    if (job.pending.empty() && !job.needsRewrite) {
        outcome.saved = true;
        return outcome;
    }
    if (files::Error error = files::MakeFolder(job.folder)) {
        outcome.failure = Say(lang, "cannot make the folder " + Shown(job.folder) + " (" + reason(error) + ")",
                              "无法建立文件夹 " + Shown(job.folder) + "（" + reason(error) + "）");
        return outcome;
    }
    files::FileLock lock;
    if (files::Error error = files::FileLock::Take(job.lockPath, job.lockWait, lock)) {
        if (error.failure == files::Failure::Busy) {
            // Not worth a message: the lock is held for a moment, and the
            // save is tried again.
            outcome.waitingForLock = true;
            outcome.failure = Say(lang, "another Velmora is using the favourites file; trying again shortly",
                                  "收藏夹文件正被另一个 Velmora 占用，稍后再试");
            return outcome;
        }
        outcome.failure = Say(lang, "cannot lock the favourites folder " + Shown(job.folder) + " (" + reason(error) + ")",
                              "无法锁定收藏夹文件夹 " + Shown(job.folder) + "（" + reason(error) + "）");
        return outcome;
    }

    // Under the lock no other save is under way: a temporary file of ours
    // is one a killed save left behind.
    const files::Path folder = job.target.parent_path();
    const std::string fileName = files::PathToUtf8(job.target.filename());
    // Only names that IsLeftover accepts are removed, and only in the target's own folder, which
    // may be a link's destination rather than the store's folder.
    for (const std::string &name : files::FilesIn(folder)) {
        if (IsLeftover(name, fileName))
            files::RemoveFile(folder / files::PathFromUtf8(name));
    }

    // The file is reread under the lock, because another program may have written it since this
    // one last looked.
    Disk disk = ReadDisk(job.target, job.knownBytes, job.knownParsed);
    if (disk.error) {
        outcome.state = State::Unreadable;
        outcome.failure = Say(lang,
                              "the favourites file " + Shown(job.shownFile) + " cannot be read (" + reason(disk.error) +
                                  "); it is not written until it can be",
                              "收藏夹文件 " + Shown(job.shownFile) + " 无法读取（" + reason(disk.error) +
                                  "），在能读取之前不会写入");
        return outcome;
    }
    std::vector<Favourite> items;
    // A missing file leaves items empty, and the pending changes build the list from nothing.
    if (disk.parsed)
        items = disk.parsed->favourites;
    // Changes apply in the order they were made, so a keep followed by a removal of the same name
    // leaves it gone.
    for (const Change &change : job.pending)
        apply(&items, change, nullptr);
    const auto showMerged = [&] {
        // A merged list is sent back only when the file differed from the known bytes; otherwise
        // the shown list already equals it.
        if (disk.changed) {
            outcome.keys = KeysOf(items);
            outcome.items = Roomy(items);
        }
    };
    if (disk.parsed && disk.parsed->version > kFavouritesFormatVersion) {
        outcome.state = State::Newer;
        outcome.knownBytes = disk.bytes;
        outcome.knownParsed = disk.parsed;
        outcome.failure = Say(lang,
                              "the favourites file was written by a newer Velmora (format version " +
                                  disk.parsed->versionText + "); this version does not change it",
                              "收藏夹文件由较新版本的 Velmora 写成（格式版本 " + disk.parsed->versionText +
                                  "），这个版本不会改动它");
        // No retry is promised, since the file stays newer; the notice asks the user to export
        // instead.
        outcome.retries = false;
        showMerged();
        return outcome;
    }
    outcome.state = State::Ready;

    files::Path copy;
    if (disk.parsed && disk.parsed->badLines > 0) {
        // The time in the name, so that the writer can tell copies apart.
        std::string stamp = FormatUtcTime(job.now);
        std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
        // FormatUtcTime's YYYY-MM-DDTHH:MM:SS.mmmZ, without dashes and colons, begins with the
        // 15-character YYYYMMDDTHHMMSS that IsDamagedSuffix accepts.
        stamp = stamp.substr(0, 15);  // 20261213T051100
        const std::string base = fileName + ".damaged-" + stamp;
        std::string failure;
        copy = folder / files::PathFromUtf8(base);
        // Bounded: a folder that cannot be looked in (a path too long, say)
        // answers every name with an error.
        files::Error error;
        // Tries the bare name, then -2 up to -100, stopping at the first that does not exist. At
        // most 100 names are tried, and any error from Exists ends the search.
        for (int n = 2; files::Exists(copy, error) || error; ++n) {
            if (error || n > 100) {
                if (!error)
                    failure = Say(lang, "too many copies within one second", "同一秒里的副本已太多");
                else if (files::PathTooLong(error))
                    failure = Say(lang, "the path is too long", "路径太长");
                else
                    failure = Say(lang, "cannot look at the files in the folder (error " + std::to_string(error.code) + ")",
                                  "无法查看文件夹里已有的文件（错误码 " + std::to_string(error.code) + "）");
                break;
            }
            copy = folder / files::PathFromUtf8(base + "-" + std::to_string(n));
        }
        if (failure.empty()) {
            // The copy holds the file's bytes exactly as they were read.
            if (files::Error written = files::ReplaceFile(copy, *disk.bytes))
                failure = reason(written);
        }
        // Without a copy the file is not written, because rewriting it would drop the bad lines
        // for good.
        if (!failure.empty()) {
            outcome.messages.push_back(
                SkippedMessage(job.shownFile, *disk.parsed, {}, lang) +
                Say(lang,
                    "\nThe original cannot be copied aside (" + failure +
                        "), so it stays as it is, those lines in it; it is not written until it can be copied.",
                    "\n原文件无法复制到一旁（" + failure + "），所以它原样留着，那些行仍在其中；在能复制之前不会写入。"));
            outcome.failure = Say(lang,
                                  "some lines of the favourites file do not read, and it cannot be copied aside (" +
                                      failure + "), so it is left unchanged",
                                  "收藏夹文件有几行无法读取，而它无法复制到一旁（" + failure + "），所以没有改动它");
            showMerged();
            return outcome;
        }
        // The last few copies are enough to find a line lost in any of them.
        std::vector<files::Path> copies = DamagedCopies(folder, fileName);
        // Keeps the newest kMaxDamagedCopies, this copy among them: with a limit of 5 and 7
        // copies, the two oldest are removed.
        for (std::size_t i = 0; i + kMaxDamagedCopies < copies.size(); ++i)
            files::RemoveFile(copies[i]);
    }

    // The merged list is serialised; the file's bad lines are not in it, only in the copy.
    std::string bytes = SerialiseFavourites(items);
    if (files::Error error = files::ReplaceFile(job.target, bytes, job.stepHook)) {
        outcome.failure = Say(lang, "cannot write " + Shown(job.shownFile) + " (" + reason(error) + ")",
                              "无法写入 " + Shown(job.shownFile) + "（" + reason(error) + "）");
        showMerged();
        return outcome;
    }
    // The skipped-lines message names the copy only once the new file is written.
    if (!copy.empty())
        outcome.messages.push_back(SkippedMessage(job.shownFile, *disk.parsed, copy, job.language));
    outcome.saved = true;
    showMerged();
    // The bytes just written become the known bytes. Their parse is built from the merged list
    // rather than by parsing them again.
    outcome.knownBytes = std::make_shared<const std::string>(std::move(bytes));
    auto parsed = std::make_shared<ParsedFavourites>();
    parsed->favourites = std::move(items);
    outcome.knownParsed = std::move(parsed);
    return outcome;
}

void FavouritesStore::take(SaveOutcome outcome)
{
    m_inFlight = 0;
    if (outcome.state)
        m_state = *outcome.state;
    if (outcome.knownBytes) {
        // The old known buffers go to retire, to be freed on the saver thread when one runs.
        retire(std::exchange(m_knownBytes, std::move(outcome.knownBytes)));
        retire(std::exchange(m_knownParsed, std::move(outcome.knownParsed)));
    }
    const std::size_t written = std::min(outcome.changes, m_pending.size());
    if (outcome.saved) {
        // Only the first written changes leave the queue: the job copied the queue from its front,
        // and later changes were appended after it.
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(written));
        m_needsRewrite = false;
        m_unsavedReason.clear();
        m_toldUnsaved = false;
        m_waitingForLock = false;
        m_lastTold.clear();
    }
    if (outcome.items) {
        // What is on disk now, with this program's changes: shown whether or
        // not the write succeeded.
        replaceItems(std::move(*outcome.items), std::move(outcome.keys));
        // After a save, the queue holds only changes made after the job. After a failure, the
        // first written changes are already in Run's merged list. Example: a job of 3 with 5
        // queued now lays the remaining 2 when saved, and entries 3 and 4 when it failed.
        for (std::size_t i = outcome.saved ? 0 : written; i < m_pending.size(); ++i)
            applyHere(m_pending[i], nullptr);
    }
    std::string message;
    for (const std::string &text : outcome.messages)
        message += (message.empty() ? "" : "\n\n") + text;
    if (!outcome.saved) {
        m_waitingForLock = outcome.waitingForLock;
        // A busy lock is told to nobody: the reason is kept, and a later save tries again.
        if (outcome.waitingForLock) {
            m_unsavedReason = std::move(outcome.failure);
        } else {
            // A new reason is told anew; the same reason is told once, until a successful save
            // clears m_toldUnsaved.
            if (outcome.failure != m_unsavedReason)
                m_toldUnsaved = false;
            m_unsavedReason = std::move(outcome.failure);
            if (!m_toldUnsaved && hasUnsavedChanges()) {
                m_toldUnsaved = true;
                const std::string notice = Say(
                    m_language,
                    "Kept names could not be saved: " + m_unsavedReason +
                        ".\nThey are still in the favourites and can be exported from its window; " +
                        (outcome.retries ? "saving is tried again shortly." : "this file will not be written: export them before closing."),
                    "收藏夹保存失败：" + m_unsavedReason + "。\n名字仍在收藏夹里，可以从收藏夹窗口导出到别处；" +
                        (outcome.retries ? "稍后会再试着保存。" : "这个文件不会再被写入，请在关闭前导出。"));
                message += (message.empty() ? "" : "\n\n") + notice;
            }
        }
    }
    if (!message.empty())
        tell(message);
}

void FavouritesStore::saveInBackground(std::function<void()> saveEnded)
{
    // saveEnded is called on the saver thread after each Run. The thread is started once; later
    // calls only replace the callback.
    m_saveEnded = std::move(saveEnded);
    if (!m_saver.joinable())
        m_saver = std::thread([this] { saverLoop(); });
}

void FavouritesStore::startSave()
{
    if (m_readOnly || (m_pending.empty() && !m_needsRewrite))
        return;
    // One job runs at a time: a save asked for meanwhile is remembered, and settle starts it once
    // the running one is taken in.
    if (m_running) {
        m_saveWanted = true;
        return;
    }
    m_running = true;
    m_saveWanted = false;
    m_inFlight = m_pending.size();
    auto next = std::make_unique<SaveJob>(job());
    {
        std::lock_guard lock(m_mutex);
        // Handed over under the mutex; the saver takes the job from m_queued.
        m_queued = std::move(next);
    }
    m_wake.notify_all();
}

void FavouritesStore::saverLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Trash is freed before a queued job runs, and m_stopping comes before both.
        m_wake.wait(lock, [this] { return m_stopping || m_queued || !m_trash.empty(); });
        if (m_stopping)
            return;
        if (!m_trash.empty()) {
            std::vector<std::shared_ptr<const void>> trash = std::move(m_trash);
            m_trash.clear();
            // The buffers are freed with the mutex unlocked, so the owner's thread is not held up
            // while they are freed.
            lock.unlock();
            trash.clear();
            lock.lock();
            continue;
        }
        std::unique_ptr<SaveJob> job = std::move(m_queued);
        lock.unlock();
        // Run works only on the job's copy, and the mutex is released so the owner can go on
        // queueing trash and jobs.
        auto outcome = std::make_unique<SaveOutcome>(Run(*job));
        job.reset();
        lock.lock();
        // The outcome waits in m_done until settle takes it on the owner's thread; the notify
        // wakes finishSaving.
        m_done = std::move(outcome);
        m_wake.notify_all();
        if (!m_stopping && m_saveEnded) {
            // The callback is copied and called with the mutex released, so it does not run
            // holding the store's lock.
            const std::function<void()> ended = m_saveEnded;
            lock.unlock();
            ended();
            lock.lock();
        }
    }
}

void FavouritesStore::settle()
{
    // Takes in a finished background save on the owner's thread; with none finished, it does
    // nothing.
    std::unique_ptr<SaveOutcome> outcome;
    {
        std::lock_guard lock(m_mutex);
        outcome = std::move(m_done);
    }
    if (!outcome)
        return;
    m_running = false;
    const bool saved = outcome->saved;
    take(std::move(*outcome));
    // Changes made while the save ran; after a failure, only new ones are
    // worth trying at once, the rest wait for save().
    if (m_saveWanted || (saved && hasUnsavedChanges()))
        startSave();
}

bool FavouritesStore::saving() const
{
    return m_running || m_saveWanted;
}

void FavouritesStore::finishSaving()
{
    // Blocks until no save is running: each finished job is settled here, and any job that settle
    // starts again is waited for as well.
    while (m_running) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_done != nullptr; });
        }
        settle();
    }
}

void FavouritesStore::tell(const std::string &message)
{
    // The same trouble met again, as each opening of the window reads the
    // file, is told once.
    if (message == m_lastTold)
        return;
    // Remembered before the handler check, so a message met while no handler is set is not told
    // later either.
    m_lastTold = message;
    if (!m_problem)
        return;
    // Telling takes a descriptor or two (a message box); when the process
    // has run out of them, which may be the very trouble told, these are
    // what it gets.
    m_spare.release();
    m_problem(message);
    m_spare.restore();
}

}  // namespace velmora
