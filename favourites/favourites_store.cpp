#include "favourites/favourites_store.h"

#include "core/utf8.h"

#include <cstdlib>
#include <system_error>
#include <unordered_set>

namespace velmora {

namespace {

constexpr char kFileName[] = "favourites.txt";
constexpr char kLockName[] = "favourites.lock";

std::string Shown(const std::filesystem::path &path)
{
    return files::PathToUtf8(path);
}

std::string Key(const Favourite &favourite)
{
    std::string key(KindToken(favourite.kind));
    key += '\t';
    key += favourite.name;
    return key;
}

std::int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Files a save left behind when it was killed: ours, and those of the
// versions that saved through Qt (the file name and six letters or digits).
bool IsLeftover(const std::string &name, const std::string &prefix)
{
    if (name.starts_with(prefix))
        return true;
    const std::string qtPrefix = std::string(kFileName) + '.';
    if (name.size() != qtPrefix.size() + 6 || !name.starts_with(qtPrefix))
        return false;
    for (std::size_t i = qtPrefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

}  // namespace

std::string DescribeFailure(const files::Error &error)
{
    switch (error.failure) {
    case files::Failure::None: return {};
    case files::Failure::Missing: return "文件或文件夹不存在";
    case files::Failure::NotAFile: return "它不是普通文件";
    case files::Failure::TooLarge:
        return "文件太大，超过 " + std::to_string(FavouritesStore::kMaxFileBytes >> 20) + " MiB";
    case files::Failure::NoPermission: return "没有权限";
    case files::Failure::TooManyOpenFiles: return "同时打开的文件太多";
    case files::Failure::DiskFull: return "磁盘空间不足";
    case files::Failure::ReadOnlyDisk: return "磁盘是只读的";
    case files::Failure::Busy: return "另一个程序正在使用它";
    case files::Failure::Other: break;
    }
    return error.detail.empty() ? std::string("系统错误") : "系统错误：" + error.detail;
}

FavouritesStore::FavouritesStore(std::filesystem::path folder)
    : m_folder(std::move(folder))
    , m_now(SystemNow)
{
}

std::filesystem::path FavouritesStore::DefaultFolder()
{
#ifdef _WIN32
    if (const wchar_t *appData = _wgetenv(L"APPDATA"); appData && *appData)
        return std::filesystem::path(appData) / L"velmora";
    return std::filesystem::path(L"velmora");
#else
    // As the XDG base directory rules have it, and as Qt finds it.
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "velmora";
    const char *home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local/share/velmora";
#endif
}

std::filesystem::path FavouritesStore::filePath() const
{
    return m_folder / files::PathFromUtf8(kFileName);
}

std::filesystem::path FavouritesStore::lockPath() const
{
    return m_folder / files::PathFromUtf8(kLockName);
}

// Where the file really is: a writer who keeps it in a synced folder and
// links to it wants that file written, not the link replaced.
std::filesystem::path FavouritesStore::target() const
{
    std::error_code error;
    const std::filesystem::path path = filePath();
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
        if (!error)
            return real;
    }
    return path;
}

const std::vector<Favourite> &FavouritesStore::items()
{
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

FavouritesStore::Disk FavouritesStore::readDisk()
{
    Disk disk;
    files::ReadResult read = files::ReadFile(target(), kMaxFileBytes);
    if (read.error.failure == files::Failure::Missing) {
        disk.missing = true;
        return disk;
    }
    if (read.error) {
        disk.error = std::move(read.error);
        return disk;
    }
    disk.bytes = std::move(read.bytes);
    if (!m_knownBytes.empty() && disk.bytes == m_knownBytes)
        disk.parsed = m_knownParsed;
    else
        disk.parsed = ParseFavourites(disk.bytes);
    return disk;
}

void FavouritesStore::refresh()
{
    Disk disk = readDisk();
    std::vector<Favourite> items;
    if (disk.missing) {
        m_state = State::Ready;
    } else if (disk.error) {
        // Shown as last read; nothing is written over the file meanwhile.
        m_state = State::Unreadable;
        items = m_knownParsed.favourites;
        tell(unreadableMessage(disk));
    } else {
        items = disk.parsed.favourites;
        m_knownBytes = std::move(disk.bytes);
        m_knownParsed = disk.parsed;
        if (disk.parsed.version > kFavouritesFormatVersion) {
            m_state = State::Newer;
            tell("收藏夹文件 " + Shown(filePath()) + " 由较新版本的 Velmora 写成（格式版本 " +
                 std::to_string(disk.parsed.version) + "）。\n这里只能查看和导出其中的名字，不会改动这个文件。");
        } else {
            m_state = State::Ready;
            m_needsRewrite = disk.parsed.badLines > 0 && !m_readOnly;
            if (disk.parsed.badLines > 0 && m_readOnly)
                tell(skippedMessage(disk, {}));
        }
    }
    for (const Change &change : m_pending)
        apply(&items, change, nullptr);
    m_items = std::move(items);
    if (m_needsRewrite && !write() && m_needsRewrite)
        tell(skippedMessage(disk, {}));
}

FavouritesStore::Added FavouritesStore::add(std::vector<Favourite> favourites)
{
    ensureLoaded();
    Added result;
    Change change;
    const std::int64_t now = m_now();
    for (Favourite &favourite : favourites) {
        // A name that is not UTF-8 could not be read back as it was kept.
        if (favourite.name.empty() || !IsUtf8(favourite.name)) {
            ++result.refused;
            continue;
        }
        if (!favourite.added)
            favourite.added = now;
        change.favourites.push_back(std::move(favourite));
    }
    if (change.favourites.empty())
        return result;
    std::vector<Favourite> added;
    apply(&m_items, change, &added);
    result.added = static_cast<int>(added.size());
    // Written even when every name is listed here already: another program
    // may have removed it from the file meanwhile, and the user wants it kept.
    m_pending.push_back(std::move(change));
    write();
    return result;
}

std::vector<Favourite> FavouritesStore::remove(const std::vector<Favourite> &favourites)
{
    ensureLoaded();
    Change change{true, favourites};
    std::vector<Favourite> removed;
    apply(&m_items, change, &removed);
    if (removed.empty())
        return removed;
    change.favourites = removed;
    m_pending.push_back(std::move(change));
    write();
    return removed;
}

bool FavouritesStore::save()
{
    ensureLoaded();
    return write();
}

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

bool FavouritesStore::write()
{
    if (m_pending.empty() && !m_needsRewrite) {
        m_unsavedReason.clear();
        m_waitingForLock = false;
        return true;
    }
    if (m_readOnly)
        return false;
    m_waitingForLock = false;
    if (files::Error error = files::MakeFolder(m_folder)) {
        failSave("无法建立文件夹 " + Shown(m_folder) + "（" + DescribeFailure(error) + "）");
        return false;
    }
    files::FileLock lock;
    if (files::Error error = files::FileLock::Take(lockPath(), m_lockWait, lock)) {
        if (error.failure == files::Failure::Busy) {
            // Not worth a message: the lock is held for a moment, and the
            // save is tried again.
            m_waitingForLock = true;
            m_unsavedReason = "收藏夹文件正被另一个 Velmora 占用，稍后再试";
            return false;
        }
        failSave("无法锁定收藏夹文件夹 " + Shown(m_folder) + "（" + DescribeFailure(error) + "）");
        return false;
    }
    removeLeftovers();

    Disk disk = readDisk();
    std::vector<Favourite> items;
    if (disk.error) {
        m_state = State::Unreadable;
        items = m_knownParsed.favourites;
    } else {
        items = disk.parsed.favourites;
        if (!disk.missing && disk.parsed.version > kFavouritesFormatVersion)
            m_state = State::Newer;
        else
            m_state = State::Ready;
    }
    for (const Change &change : m_pending)
        apply(&items, change, nullptr);
    // What is on disk now, with this program's changes: shown whether or
    // not the write below succeeds.
    m_items = items;
    if (disk.error) {
        failSave("收藏夹文件 " + Shown(filePath()) + " 无法读取（" + DescribeFailure(disk.error) +
                 "），在能读取之前不会写入");
        return false;
    }
    if (m_state == State::Newer) {
        failSave("收藏夹文件由较新版本的 Velmora 写成，这个版本不会改动它");
        return false;
    }
    std::filesystem::path copy;
    if (disk.parsed.badLines > 0 && !copyAside(disk, &copy))
        return false;

    std::string bytes = SerialiseFavourites(items);
    if (files::Error error = files::ReplaceFile(target(), bytes, m_stepHook)) {
        failSave("无法写入 " + Shown(filePath()) + "（" + DescribeFailure(error) + "）");
        return false;
    }
    m_pending.clear();
    m_needsRewrite = false;
    m_unsavedReason.clear();
    m_lastTold.clear();
    m_knownBytes = std::move(bytes);
    m_knownParsed = ParsedFavourites{std::move(items)};
    if (!copy.empty())
        tell(skippedMessage(disk, copy));
    return true;
}

void FavouritesStore::removeLeftovers()
{
    const std::string prefix = files::TemporaryPrefix(target());
    std::error_code error;
    const std::filesystem::path folder = target().parent_path();
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = files::PathToUtf8(entry.path().filename());
        if (entry.is_regular_file(error) && IsLeftover(name, prefix))
            std::filesystem::remove(entry.path(), error);
    }
}

bool FavouritesStore::copyAside(const Disk &disk, std::filesystem::path *copy)
{
    // The time in the name, so that the writer can tell copies apart.
    std::string stamp = FormatUtcTime(m_now());
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    stamp = stamp.substr(0, 15);  // 20261213T051100
    const std::filesystem::path folder = target().parent_path();
    const std::string base = std::string(kFileName) + ".damaged-" + stamp;
    *copy = folder / files::PathFromUtf8(base);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(*copy, error) || error; ++n)
        *copy = folder / files::PathFromUtf8(base + "-" + std::to_string(n));
    if (files::Error failure = files::ReplaceFile(*copy, disk.bytes)) {
        failSave("收藏夹文件有几行无法读取，而它无法复制到一旁（" + DescribeFailure(failure) + "），所以没有改动它");
        return false;
    }
    return true;
}

void FavouritesStore::failSave(std::string reason)
{
    const bool isNew = reason != m_unsavedReason;
    m_unsavedReason = std::move(reason);
    if (isNew && hasUnsavedChanges())
        tell("收藏夹保存失败：" + m_unsavedReason +
             "。\n名字仍在收藏夹里，可以从收藏夹窗口导出到别处；稍后会再试着保存。");
}

std::string FavouritesStore::unreadableMessage(const Disk &disk) const
{
    return "收藏夹文件 " + Shown(filePath()) + " 无法读取：" + DescribeFailure(disk.error) +
           "。\n它保持原样，在能读取之前不会写入。";
}

std::string FavouritesStore::skippedMessage(const Disk &disk, const std::filesystem::path &copy) const
{
    std::string message = "收藏夹文件 " + Shown(filePath()) + " 中有 " + std::to_string(disk.parsed.badLines) +
                          " 行无法读取（第一处在第 " + std::to_string(disk.parsed.firstBadLine) +
                          " 行），已跳过；其余的名字都在。";
    if (!copy.empty())
        message += "\n原文件已原样复制为 " + Shown(copy) + "。";
    return message;
}

void FavouritesStore::tell(const std::string &message)
{
    // The same trouble met again, as each opening of the window reads the
    // file, is told once.
    if (message == m_lastTold)
        return;
    m_lastTold = message;
    if (m_problem)
        m_problem(message);
}

}  // namespace velmora
