// What scripts/check-windows-package.sh asks of Windows about the installed
// program, in the calls Windows' own tools make:
//
//   package_probe description FILE     the FileDescription Task Manager shows
//   package_probe wait-window TITLE    until a top-level window of that title
//                                      exists (status 1 after 60 s)
//   package_probe close-window TITLE   closes it as its close box does and
//                                      waits for its program to end
//   package_probe hold FILE            keeps FILE open as a running program
//                                      keeps its .exe: others may read it, not
//                                      write or delete it; says "held", and
//                                      lets go on "release" (or after 10 min)
//   package_probe release              ends the "hold" that runs
//
// Text goes to standard output as UTF-8, one line.
#include <windows.h>

#include <string>
#include <vector>

namespace {

void printLine(const std::wstring &text)
{
    const std::wstring line = text + L"\n";
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(), bytes, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

// The description in the file's first language, as Explorer and Task Manager
// pick it.
int printDescription(const wchar_t *file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0)
        return 1;
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(file, 0, size, info.data()))
        return 1;
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation *translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations),
                        &length) ||
        length < sizeof(Translation))
        return 1;
    wchar_t query[64];
    wsprintfW(query, L"\\StringFileInfo\\%04x%04x\\FileDescription", translations[0].language,
              translations[0].codePage);
    wchar_t *description = nullptr;
    if (!VerQueryValueW(info.data(), query, reinterpret_cast<void **>(&description), &length) || length == 0)
        return 1;
    printLine(description);
    return 0;
}

int waitForWindow(const wchar_t *title)
{
    for (int tries = 0; tries < 600; ++tries) {
        if (FindWindowW(nullptr, title))
            return 0;
        Sleep(100);
    }
    return 1;
}

int closeWindow(const wchar_t *title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window)
        return 1;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process)
        return 1;
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process, 60000) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended ? 0 : 1;
}

constexpr const wchar_t *kReleaseEvent = L"VelmoraPackageProbeRelease";

int holdFile(const wchar_t *file)
{
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, kReleaseEvent);
    if (!release)
        return 1;
    HANDLE handle = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 1;
    printLine(L"held");
    const bool released = WaitForSingleObject(release, 600000) == WAIT_OBJECT_0;
    CloseHandle(handle);
    CloseHandle(release);
    return released ? 0 : 1;
}

int releaseFile()
{
    HANDLE release = OpenEventW(EVENT_MODIFY_STATE, FALSE, kReleaseEvent);
    if (!release)
        return 1;
    const bool set = SetEvent(release);
    CloseHandle(release);
    return set ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc == 3 && lstrcmpW(argv[1], L"description") == 0)
        return printDescription(argv[2]);
    if (argc == 3 && lstrcmpW(argv[1], L"wait-window") == 0)
        return waitForWindow(argv[2]);
    if (argc == 3 && lstrcmpW(argv[1], L"close-window") == 0)
        return closeWindow(argv[2]);
    if (argc == 3 && lstrcmpW(argv[1], L"hold") == 0)
        return holdFile(argv[2]);
    if (argc == 2 && lstrcmpW(argv[1], L"release") == 0)
        return releaseFile();
    printLine(L"usage: package_probe description FILE | wait-window TITLE | close-window TITLE | hold FILE | release");
    return 2;
}
