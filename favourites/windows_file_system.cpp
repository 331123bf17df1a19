#include "favourites/file_system.h"

#include "core/utf8.h"

#include <algorithm>
#include <cwchar>
#include <atomic>
#include <cstdio>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

// windows.h names ReplaceFileW this way; here it is ours.
#undef ReplaceFile

namespace velmora::files {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What one ReadFile or WriteFile call is given: their counts are 32 bits.
constexpr std::size_t kChunk = std::size_t{1} << 24;

std::string WideToUtf8(const wchar_t *wide, int length)
{
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The system's message for code, in the user's language, without the line
// break and full stop FormatMessage ends it with (an ideographic one on a
// Chinese Windows): it is shown inside a sentence of our own, as strerror's
// text is elsewhere.
std::string SystemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::string text;
    if (length != 0 && buffer != nullptr)
        text = WideToUtf8(buffer, static_cast<int>(length));
    LocalFree(buffer);
    static constexpr std::string_view kIdeographicStop = "\u3002";
    for (;;) {
        if (!text.empty() && std::string_view("\r\n .").find(text.back()) != std::string_view::npos)
            text.pop_back();
        else if (text.ends_with(kIdeographicStop))
            text.resize(text.size() - kIdeographicStop.size());
        else
            break;
    }
    if (text.empty())
        text = "Windows error " + std::to_string(code);
    return text;
}

Error FromCode(DWORD code)
{
    Failure failure = Failure::Other;
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: failure = Failure::Missing; break;
    case ERROR_ACCESS_DENIED: failure = Failure::NoPermission; break;
    // Another program holds the file open without sharing it (an editor, a
    // backup, a virus scanner): neither a matter of permission nor our lock.
    // The system's words say what it is.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: break;
    case ERROR_TOO_MANY_OPEN_FILES: failure = Failure::TooManyOpenFiles; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64 does not define
    case ERROR_FILE_TOO_LARGE: failure = Failure::DiskFull; break;
    case ERROR_WRITE_PROTECT: failure = Failure::ReadOnlyDisk; break;
    default: break;
    }
    return Error{failure, SystemMessage(code), static_cast<int>(code)};
}

}  // namespace

// Windows says it in the user's own language; that is the English message's too.
std::string EnglishReason(const Error &error)
{
    return error.detail;
}

namespace {

Error LastError()
{
    return FromCode(GetLastError());
}

Error WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), kChunk));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return LastError();
        // A synchronous write that succeeds writes everything; taking its
        // word for it could still loop forever on a driver that does not.
        if (written == 0)
            return FromCode(ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
    return {};
}

// A name no other save uses at the same moment: the process, a counter, and
// the tick count against a process of the same id that has since ended and
// left its temporary file behind.
Path TemporaryPath(const Path &target)
{
    static std::atomic<unsigned> counter{0};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%lx-%x-%llx", static_cast<unsigned long>(GetCurrentProcessId()),
                  counter.fetch_add(1) + 1, static_cast<unsigned long long>(GetTickCount64()));
    const std::string name = TemporaryPrefix(target) + suffix;
    return target.parent_path() / PathFromUtf8(name);
}

bool HasOwnAces(PACL dacl)
{
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void *ace = nullptr;
        if (GetAce(dacl, i, &ace) && (static_cast<ACE_HEADER *>(ace)->AceFlags & INHERITED_ACE) == 0)
            return true;
    }
    return false;
}

// MoveFileEx puts the temporary file in target's place with the access the
// folder gives every new file. Where target has an access list of its own,
// that list goes onto the temporary file first; one only inherited from the
// folder is what the new file has anyway. This is done where it can be and
// never fails the save: a Samba share makes up access lists from Unix modes
// and may refuse them back, and a favourites list saved with its folder's
// access beats one not saved at all.
void CopyAccessList(const Path &target, HANDLE temporary)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetNamedSecurityInfoW(target.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                             nullptr, nullptr, &dacl, nullptr, &descriptor);
    if (read != ERROR_SUCCESS)
        return;  // FAT, or no right to look: nothing to keep
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const bool isProtected = (control & SE_DACL_PROTECTED) != 0;
    if (dacl != nullptr && (isProtected || HasOwnAces(dacl))) {
        const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION
            | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
        SetSecurityInfo(temporary, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    }
    LocalFree(descriptor);
}

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// How much of path is its root: "C:\", "C:", "\", "\\server\share\" or
// "\\?\C:\"; 0 for a relative path.
std::size_t RootLength(std::wstring_view path)
{
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // "\\?\C:\..." and "\\.\device\..." are ordinary paths after the prefix.
        if (path.size() >= 4 && (path[2] == L'?' || path[2] == L'.') && IsSeparator(path[3]))
            return 4 + RootLength(path.substr(4));
        // \\server\share, and the separator after it
        std::size_t end = 2;
        for (int part = 0; part < 2 && end < path.size(); ++part) {
            while (end < path.size() && !IsSeparator(path[end]))
                ++end;
            if (part == 0 && end < path.size())
                ++end;
        }
        return end < path.size() ? end + 1 : end;
    }
    std::size_t length = 0;
    if (path.size() >= 2 && path[1] == L':')
        length = 2;
    if (length < path.size() && IsSeparator(path[length]))
        ++length;
    return length;
}

}  // namespace

Path Path::parent_path() const
{
    const std::wstring_view path = m_native;
    const std::size_t root = RootLength(path);
    if (path.size() <= root)
        return *this;
    std::size_t end = path.size();
    while (end > root && !IsSeparator(path[end - 1]))
        --end;
    while (end > root && IsSeparator(path[end - 1]))
        --end;
    return Path(std::wstring(path.substr(0, end)));
}

Path Path::filename() const
{
    const std::wstring_view path = m_native;
    std::size_t start = path.size();
    while (start > RootLength(path) && !IsSeparator(path[start - 1]))
        --start;
    return Path(std::wstring(path.substr(start)));
}

Path &Path::operator/=(const Path &other)
{
    if (RootLength(other.m_native) > 0 || m_native.empty()) {
        m_native = other.m_native;
        return *this;
    }
    if (!IsSeparator(m_native.back()) && !(m_native.size() == 2 && m_native[1] == L':'))
        m_native += L'\\';
    m_native += other.m_native;
    return *this;
}

Path PathFromUtf8(std::string_view utf8)
{
    // Not UTF-8: each byte as the character of its value, never a throw.
    const std::optional<std::u16string> text = DecodeUtf8(utf8);
    return text ? std::wstring(text->begin(), text->end()) : std::wstring(utf8.begin(), utf8.end());
}

std::string PathToUtf8(const Path &path)
{
    std::string text;
    AppendUtf8(text, PathToUtf16(path));
    return text;
}

std::u16string PathToUtf16(const Path &path)
{
    const std::wstring &native = path.native();
    return std::u16string(native.begin(), native.end());
}

std::string TemporaryPrefix(const Path &target)
{
    return PathToUtf8(target.filename()) + ".saving-";
}

ReadResult ReadFile(const Path &path, std::uint64_t maxBytes)
{
    ReadResult result;
    // Sharing everything, a save by another program can move its file over
    // this one while it is being read; this handle keeps the old one whole.
    // Without backup semantics a folder fails to open as "access denied",
    // like a file the user may not read; with them it opens, and is refused
    // below as what it is.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.error = LastError();
        return result;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        result.error = Error{Failure::NotAFile, {}, 0};
    } else if (!GetFileInformationByHandle(file, &info)) {
        result.error = LastError();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        result.error = Error{Failure::NotAFile, {}, 0};
    } else if (!GetFileSizeEx(file, &size)) {
        result.error = LastError();
    } else if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
        result.error = Error{Failure::TooLarge, {}, 0};
    } else {
        result.bytes.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t done = 0;
        for (;;) {
            if (done == result.bytes.size())
                result.bytes.resize(done + 4096);  // grown while being read
            const DWORD want = static_cast<DWORD>(std::min(result.bytes.size() - done, kChunk));
            DWORD got = 0;
            if (!::ReadFile(file, result.bytes.data() + done, want, &got, nullptr)) {
                result.error = LastError();
                break;
            }
            if (got == 0)
                break;
            done += got;
            if (done > maxBytes) {
                result.error = Error{Failure::TooLarge, {}, 0};
                break;
            }
        }
        result.bytes.resize(done);
    }
    CloseHandle(file);
    if (result.error)
        result.bytes.clear();
    return result;
}

// A new file gets the folder's default access either way: a user's own
// folders are private on Windows already.
Error ReplaceFile(const Path &target, std::string_view bytes, const StepHook &afterStep,
                  NewFile)
{
    // MoveFileEx would refuse a read-only target only after the whole file
    // was written; the user protected it, so nothing is written at all.
    const DWORD existing = GetFileAttributesW(target.c_str());
    DWORD keptAttributes = 0;
    if (existing != INVALID_FILE_ATTRIBUTES) {
        if (existing & FILE_ATTRIBUTE_DIRECTORY)
            return Error{Failure::NotAFile, {}, 0};
        if (existing & FILE_ATTRIBUTE_READONLY)
            return FromCode(ERROR_ACCESS_DENIED);
        // The new file takes the old one's place in Explorer as well: hidden
        // if it was hidden, out of the search index if it was kept out.
        keptAttributes = existing & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    }

    Path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = TemporaryPath(target);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE | READ_CONTROL | WRITE_DAC, 0, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL | keptAttributes, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS
            && GetLastError() != ERROR_ALREADY_EXISTS)
            return LastError();
    }
    if (file == INVALID_HANDLE_VALUE)
        return LastError();

    const auto fail = [&](Error error) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return error;
    };
    if (existing != INVALID_FILE_ATTRIBUTES)
        CopyAccessList(target, file);
    if (Error error = WriteAll(file, bytes))
        return fail(error);
    if (afterStep)
        afterStep(SaveStep::Written);
    if (!FlushFileBuffers(file))
        return fail(LastError());
    if (afterStep)
        afterStep(SaveStep::Synced);
    const HANDLE closing = file;
    file = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing))
        return fail(LastError());

    // A file another program has open cannot be replaced: a virus scanner,
    // the search indexer, or another Velmora reading the list, which it does
    // without the lock. Each holds it for moments, so the move is tried for
    // up to two seconds, more often at first, before the save is given up.
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    bool moved = MoveFileExW(temporary.c_str(), target.c_str(), kFlags) != 0;
    DWORD waited = 0;
    for (DWORD pause = 5; !moved && waited < 2000; pause = std::min<DWORD>(pause * 2, 100)) {
        const DWORD code = GetLastError();
        if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION)
            break;
        Sleep(pause);
        waited += pause;
        moved = MoveFileExW(temporary.c_str(), target.c_str(), kFlags) != 0;
    }
    if (!moved)
        return fail(LastError());
    if (afterStep)
        afterStep(SaveStep::Renamed);
    // There is no folder to sync on Windows: MOVEFILE_WRITE_THROUGH returns
    // only once the move is on disk.
    if (afterStep)
        afterStep(SaveStep::FolderSynced);
    return {};
}

std::vector<std::string> FilesIn(const Path &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
        if ((found.dwFileAttributes & kNotAFile) == 0)
            names.push_back(WideToUtf8(found.cFileName, static_cast<int>(wcslen(found.cFileName))));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

Error RemoveFile(const Path &path)
{
    if (DeleteFileW(path.c_str()))
        return {};
    const Error error = LastError();
    return error.failure == Failure::Missing ? Error{} : error;
}

bool Exists(const Path &path, Error &error)
{
    error = {};
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
        error = FromCode(code);
    return false;
}

bool PathTooLong(const Error &error)
{
    return error.code == ERROR_FILENAME_EXCED_RANGE;
}

// Not followed on Windows, where a link in a user's data folder is rare and
// needs rights to make; the list is saved in the link's place.
Path FollowLink(const Path &path)
{
    return path;
}

Path PortableFolder()
{
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0)
            return {};
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);  // cut short: a long path
    }
    const Path folder = Path(std::move(program)).parent_path();
    const DWORD marker = GetFileAttributesW((folder / L"portable").c_str());
    if (marker == INVALID_FILE_ATTRIBUTES || (marker & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {};
    return folder;
}

Path RoamingAppData()
{
    if (const wchar_t *appData = _wgetenv(L"APPDATA"); appData && *appData)
        return Path(appData);
    PWSTR known = nullptr;
    Path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)))
        folder = Path(known);
    CoTaskMemFree(known);
    return folder;
}

Error MakeFolder(const Path &folder)
{
    // The folders to make, innermost first, up to the first one there. A
    // drive or share root is never made, so it is not walked component by
    // component from the top ("C:" alone is the current folder of drive C).
    std::vector<Path> missing;
    for (Path part = folder; !part.empty(); part = part.parent_path()) {
        if (const DWORD found = GetFileAttributesW(part.c_str()); found != INVALID_FILE_ATTRIBUTES) {
            if ((found & FILE_ATTRIBUTE_DIRECTORY) == 0)
                return Error{Failure::NotAFolder, PathToUtf8(part), 0};
            break;
        }
        missing.push_back(part);
        if (part == part.parent_path())
            break;
    }
    // The access the parent gives: a user's %APPDATA% is theirs alone
    // already, and a folder the user shared is meant to be shared.
    for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
        if (!CreateDirectoryW(part->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return LastError();
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastError();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return Error{Failure::NotAFolder, PathToUtf8(folder), 0};  // a file in its place
    return {};
}

// Handles have no per-process limit worth a reserve.
SpareDescriptors::SpareDescriptors() = default;
SpareDescriptors::~SpareDescriptors() = default;
void SpareDescriptors::release() {}
void SpareDescriptors::restore() {}

void FileLock::release()
{
    if (m_handle == -1)
        return;
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    // Closing the handle drops the lock too, but only "when resources
    // allow"; unlocked first, the next Take succeeds at once.
    OVERLAPPED range{};
    UnlockFileEx(file, 0, 1, 0, &range);
    CloseHandle(file);
    m_handle = -1;
}

Error FileLock::Take(const Path &path, std::chrono::milliseconds wait, FileLock &lock)
{
    lock.release();
    // Shared every way: the lock is the byte range below, not the handle, and
    // a program only looking at the file must not be refused. Not inherited,
    // so that a program started meanwhile does not keep the lock alive.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastError();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED range{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range))
            break;
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            Error error = LastError();
            CloseHandle(file);
            return error;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseHandle(file);
            return Error{Failure::Busy, {}, 0};
        }
        Sleep(5);
    }
    lock.m_handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

}  // namespace velmora::files
