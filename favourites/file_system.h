#pragma once

// What saving the favourites needs from the operating system, one source per
// platform (posix_file_system.cpp, windows_file_system.cpp): reading a file
// whole, replacing one atomically, a folder only its owner reads, and a lock
// the system releases when its holder dies, so that no stale lock is ever
// guessed at.

#include "core/message_language.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <filesystem>
#endif

namespace velmora::files {

#ifdef _WIN32
// A path as Windows takes it, UTF-16 in a std::wstring, with the little the
// program does to paths. std::filesystem::path would do as much, but on
// Windows it brings the C++ locale machinery along (its conversions and
// iostreams), more than the whole rest of velmora.exe.
class Path {
public:
    Path() = default;
    Path(std::wstring native) : m_native(std::move(native)) {}
    Path(const wchar_t *native) : m_native(native) {}
    // A std::filesystem::path from a test or a tool, taken by what it holds,
    // so that the program itself never names the type.
    template <typename Other>
        requires(!std::same_as<Other, Path>) && requires(const Other &other) {
            { other.native() } -> std::convertible_to<const std::wstring &>;
        }
    Path(const Other &other)
        : m_native(other.native())
    {
    }

    const std::wstring &native() const { return m_native; }
    const wchar_t *c_str() const { return m_native.c_str(); }
    bool empty() const { return m_native.empty(); }

    // As std::filesystem has them: "C:\a\b" gives "C:\a" and "b"; a root
    // ("C:\", "\\server\share\") is its own parent and has no name.
    Path parent_path() const;
    Path filename() const;

    // other appended with a backslash between, or other itself when it is
    // absolute.
    Path &operator/=(const Path &other);
    friend Path operator/(Path left, const Path &right) { return left /= right; }
    friend bool operator==(const Path &, const Path &) = default;

private:
    std::wstring m_native;
};
#else
using Path = std::filesystem::path;
#endif

// Why a file operation failed, in the classes the user is told apart.
enum class Failure {
    None,
    Missing,          // the file is not there (reading only)
    NotAFile,         // a folder, FIFO, device or socket
    NotAFolder,       // a file stands where a folder of the path should be
    TooLarge,         // over the limit given to ReadFile
    NoPermission,
    TooManyOpenFiles,
    DiskFull,         // also a file-size limit reached
    ReadOnlyDisk,
    Busy,             // another program holds the lock
    Other,
};

struct Error {
    Failure failure = Failure::None;
    // What the system said, UTF-8, in the words of the program's messages
    // (never an English text inside a Chinese sentence); may be empty.
    std::string detail;
    int code = 0;  // the system's own number for it (errno, or a Windows error code)

    explicit operator bool() const { return failure != Failure::None; }
};

// What the system said, in English, for a message in English.
std::string EnglishReason(const Error &error);

// An errno value's reason in language: the C library's own words in
// English, ours in Chinese (any code not listed by its number).
std::string ErrnoReason(int code, Language language);

struct ReadResult {
    Error error;
    std::string bytes;
};

// A path from UTF-8 text, and its text as UTF-8 or UTF-16. On Windows the
// standard library would convert through its locale machinery, which adds
// over a megabyte to a statically linked program; these do not.
Path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const Path &path);
std::u16string PathToUtf16(const Path &path);

// Reads a regular file whole. Anything else (a FIFO, a device, a folder) is
// refused at once without blocking, and so is a file over maxBytes.
ReadResult ReadFile(const Path &path, std::uint64_t maxBytes);

// The steps of ReplaceFile, for tests that stop a save between them.
enum class SaveStep { Written, Synced, Renamed, FolderSynced };
using StepHook = std::function<void(SaveStep)>;

// The name prefix of ReplaceFile's temporary files beside target: the file
// name followed by ".saving-".
std::string TemporaryPrefix(const Path &target);

// Who may read a file ReplaceFile makes: its owner alone (the kept names),
// or whoever the user's defaults let (an export to share).
enum class NewFile { Private, Shared };

// Replaces target with bytes, all or nothing: writes them to a temporary file
// in target's folder with every write checked, syncs it, renames it over
// target and syncs the folder (on Windows: flushes it and moves it over
// target with MOVEFILE_WRITE_THROUGH). On failure target is left as it was
// and the temporary file is removed. A new file is made as newFile says; a
// replaced one keeps its permissions. afterStep, if given, runs after each
// step.
Error ReplaceFile(const Path &target, std::string_view bytes, const StepHook &afterStep = {},
                  NewFile newFile = NewFile::Private);

// The names, UTF-8, of the regular files in folder; none when it cannot be
// read.
std::vector<std::string> FilesIn(const Path &folder);

// Removes a file; no error when it is not there.
Error RemoveFile(const Path &path);

// Whether something is at path: false when it is not, and when it cannot be
// told, false with error set.
bool Exists(const Path &path, Error &error);

// Whether error says a path is longer than the system takes.
bool PathTooLong(const Error &error);

// Where a save to path really writes: the file a symbolic link at path
// points to, so that a writer who keeps the list in a synced folder and
// links to it has that file written, not the link replaced; else path.
Path FollowLink(const Path &path);

#ifdef _WIN32
// The folder velmora.exe is in when a file named "portable" is beside it: the
// zip's program unpacked to a stick keeps its files where it is. Else empty.
Path PortableFolder();

// The user's roaming application data. %APPDATA% names it when set, as
// Windows sets it at logon and as a test or a script may set it for a
// folder of its own; unset, Windows is asked, rather than a folder being
// guessed. Empty only when Windows knows no such folder for the user.
Path RoamingAppData();
#endif

// Makes folder and any missing parents; the folders it makes are open to
// their owner alone, and each one made is synced into its parent, so that a
// power cut cannot take away a folder a saved file is in. Run as root for
// another user's folder (sudo), what it makes belongs to that user, as do
// the files ReplaceFile and FileLock make or replace there.
Error MakeFolder(const Path &folder);

// A few descriptors held back while the process runs: when it has opened all
// it may, telling the user (a message box needs a descriptor or two) still
// works once they are given back. No-op where handles have no such limit.
class SpareDescriptors {
public:
    SpareDescriptors();
    ~SpareDescriptors();
    SpareDescriptors(const SpareDescriptors &) = delete;
    SpareDescriptors &operator=(const SpareDescriptors &) = delete;

    // Gives them to whoever opens a file next.
    void release();
    // Holds them back again, as many as can be had.
    void restore();

private:
    static constexpr int kCount = 4;
    int m_fds[kCount] = {-1, -1, -1, -1};
};

// An exclusive lock on a lock file, held until destroyed. The system drops
// it when the holding process ends, however it ends.
class FileLock {
public:
    FileLock() = default;
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    ~FileLock();

    bool held() const;

    // Takes the lock on path (creating the file), trying for up to wait;
    // Failure::Busy when another process held it all that time.
    static Error Take(const Path &path, std::chrono::milliseconds wait, FileLock &lock);

private:
    void release();
    std::intptr_t m_handle = -1;  // a descriptor or a HANDLE
};

}  // namespace velmora::files
