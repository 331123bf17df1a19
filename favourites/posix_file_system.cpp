#include "favourites/file_system.h"

#include "core/utf8.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::files {

namespace {

Error FromErrno(int code)
{
    Failure failure = Failure::Other;
    switch (code) {
    // A file where a folder of the path should be: as good as missing for a
    // read; MakeFolder tells it apart for a save.
    case ENOENT:
    case ENOTDIR: failure = Failure::Missing; break;
    case EACCES:
    case EPERM: failure = Failure::NoPermission; break;
    case EMFILE:
    case ENFILE: failure = Failure::TooManyOpenFiles; break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: failure = Failure::DiskFull; break;
    case EROFS: failure = Failure::ReadOnlyDisk; break;
    case EISDIR:
    case ENXIO: failure = Failure::NotAFile; break;
    default: break;
    }
    return Error{failure, ErrnoReason(code, Language::Chinese), code};
}

Error LastError()
{
    return FromErrno(errno);
}

// Closes fd, keeping errno of what failed before.
void CloseQuietly(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

Error WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

Error SyncFolder(const std::filesystem::path &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    // Some file systems cannot sync a folder at all; the rename is done by then.
    const bool failed = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP;
    Error error = failed ? LastError() : Error{};
    ::close(fd);
    return error;
}

// A name no other save uses at the same moment: the process and a counter.
std::filesystem::path TemporaryPath(const std::filesystem::path &target, unsigned attempt)
{
    // Saves run on a thread of their own while an export runs on another.
    static std::atomic<unsigned> counter{0};
    std::string name = TemporaryPrefix(target);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1) + 1 + attempt);
    return target.parent_path() / name;
}

// Run as root (sudo) in a folder of another user's, what is made there is
// given to that user: a file or lock left to root would lock the user out of
// their own names. Nothing to do for anyone else, who can only make their own.
void GiveToOwnerOf(int fd, const std::filesystem::path &owned)
{
    if (::geteuid() != 0)
        return;
    struct stat info{};
    if (::stat(owned.c_str(), &info) != 0 || info.st_uid == 0)
        return;
    // Best effort: a file root cannot give away is still a saved file.
    [[maybe_unused]] const int ignored = ::fchown(fd, info.st_uid, info.st_gid);
}

std::filesystem::path FolderOf(const std::filesystem::path &path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string EnglishReason(const Error &error)
{
    // The program never sets a locale: strerror speaks English.
    return error.code != 0 ? std::string(std::strerror(error.code)) : error.detail;
}

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::string(utf8));
}

std::string PathToUtf8(const std::filesystem::path &path)
{
    return path.native();
}

std::u16string PathToUtf16(const std::filesystem::path &path)
{
    // A file name need not be UTF-8 on POSIX; such a byte shows as U+FFFD.
    std::u16string text;
    const std::string &bytes = path.native();
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start + 1;
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            ++end;
        if (const auto decoded = DecodeUtf8(std::string_view(bytes).substr(start, end - start)))
            text += *decoded;
        else
            text += u'\uFFFD';
        start = end;
    }
    return text;
}

std::string TemporaryPrefix(const std::filesystem::path &target)
{
    return target.filename().string() + ".saving-";
}

ReadResult ReadFile(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    ReadResult result;
    // Non-blocking, so that a FIFO in the file's place cannot hang the
    // program; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = LastError();
        return result;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        result.error = LastError();
    } else if (!S_ISREG(info.st_mode)) {
        result.error = Error{Failure::NotAFile, {}, 0};
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.error = Error{Failure::TooLarge, {}, 0};
    } else {
        result.bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        for (;;) {
            if (done == result.bytes.size())
                result.bytes.resize(done + 4096);  // grown while being read
            const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = LastError();
                break;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
            if (done > maxBytes) {
                result.error = Error{Failure::TooLarge, {}, 0};
                break;
            }
        }
        result.bytes.resize(done);
    }
    ::close(fd);
    if (result.error)
        result.bytes.clear();
    return result;
}

Error ReplaceFile(const std::filesystem::path &target, std::string_view bytes, const StepHook &afterStep,
                  NewFile newFile)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A replaced file keeps its permissions; a new one is its owner's alone,
    // or as the umask has it.
    const mode_t created = newFile == NewFile::Private ? S_IRUSR | S_IWUSR : 0666;
    std::optional<mode_t> keep;
    struct stat existing{};
    if (::stat(target.c_str(), &existing) == 0)
        keep = existing.st_mode & 07777;

    std::filesystem::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryPath(target, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        if (fd < 0 && errno != EEXIST)
            return LastError();
    }
    if (fd < 0)
        return LastError();
    // A replaced file keeps its owner; a new one gets the folder's.
    GiveToOwnerOf(fd, keep ? target : folder);

    const auto fail = [&](Error error) {
        if (fd >= 0)
            CloseQuietly(fd);
        ::unlink(temporary.c_str());
        return error;
    };
    if (Error error = WriteAll(fd, bytes))
        return fail(error);
    if (keep && ::fchmod(fd, *keep) != 0)
        return fail(LastError());
    if (afterStep)
        afterStep(SaveStep::Written);
    if (::fsync(fd) != 0)
        return fail(LastError());
    if (afterStep)
        afterStep(SaveStep::Synced);
    // close() can report a write the file system deferred (NFS, quotas).
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        return fail(LastError());
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(LastError());
    if (afterStep)
        afterStep(SaveStep::Renamed);
    // Without this a power cut may bring the old file back; the new one is
    // in place already, so a failure here is no reason to report the save lost.
    SyncFolder(folder);
    if (afterStep)
        afterStep(SaveStep::FolderSynced);
    return {};
}

std::vector<std::string> FilesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().native());
    }
    return names;
}

Error RemoveFile(const std::filesystem::path &path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return {};
    return LastError();
}

bool Exists(const std::filesystem::path &path, Error &error)
{
    error = {};
    std::error_code code;
    const bool there = std::filesystem::exists(path, code);
    if (code)
        error = FromErrno(code.value());
    return there;
}

bool PathTooLong(const Error &error)
{
    return error.code == ENAMETOOLONG;
}

std::filesystem::path FollowLink(const std::filesystem::path &path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
        if (!error)
            return real;
    }
    return path;
}

Error MakeFolder(const std::filesystem::path &folder)
{
    std::filesystem::path made;
    for (const std::filesystem::path &part : folder) {
        const std::filesystem::path parent = made.empty() ? std::filesystem::path(".") : made;
        made /= part;
        if (::mkdir(made.c_str(), S_IRWXU) == 0) {
            if (const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
                GiveToOwnerOf(fd, parent);
                ::close(fd);
            }
            // The new folder's entry in its parent, or the saved file in it
            // could vanish with the folder at a power cut.
            SyncFolder(parent);
            continue;
        }
        if (errno == EEXIST)
            continue;
        if (errno == ENOTDIR)
            return Error{Failure::NotAFolder, PathToUtf8(FolderOf(made)), 0};
        return LastError();
    }
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0)
        return LastError();
    if (!S_ISDIR(info.st_mode))
        return Error{Failure::NotAFolder, PathToUtf8(folder), 0};
    return {};
}

SpareDescriptors::SpareDescriptors()
{
    restore();
}

SpareDescriptors::~SpareDescriptors()
{
    release();
}

void SpareDescriptors::release()
{
    for (int &fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SpareDescriptors::restore()
{
    for (int &fd : m_fds) {
        if (fd < 0)
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

void FileLock::release()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));  // drops the lock
    m_handle = -1;
}

Error FileLock::Take(const std::filesystem::path &path, std::chrono::milliseconds wait, FileLock &lock)
{
    lock.release();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return LastError();
    GiveToOwnerOf(fd, FolderOf(path));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // flock, not fcntl: an fcntl lock is dropped when any descriptor of the
    // file in this process closes, which reading it would do.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Error error = LastError();
            ::close(fd);
            return error;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return Error{Failure::Busy, {}, 0};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    lock.m_handle = fd;
    return {};
}

}  // namespace velmora::files
