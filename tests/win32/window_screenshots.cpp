// Pictures of velmora.exe's five windows for the documentation, frames
// included: each window opened from the main menu, the lists of names filled
// by one click of 生成, and each window taken by window_capture.dll inside
// the program, as FOLDER\frmMain.bmp and so on. scripts/screenshots-windows.sh
// runs it under Wine and turns the pictures into PNG files.
//
//   window_screenshots.exe FOLDER
#include "velmora_program.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

using namespace velmora::testing;

namespace {

// The windows by the names of their designs, which the pictures bear.
struct Shot {
    const wchar_t *file;
    std::string_view menuButton; // none for the main menu
    std::wstring_view title;
    bool generate;
};

constexpr Shot kShots[] = {
    { L"frmMain", {}, L"姓名地名生成器", false },
    { L"frmBoyName", "Command1", L"男姓名生成", true },
    { L"frmGirlName", "Command2", L"女姓名生成", true },
    { L"frmDM", "Command3", L"中国地名生成", true },
    { L"frmAbout", "Command4", L"关于 Velmora", false },
};

std::wstring Beside(const wchar_t *file)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + file;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots.exe FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];

    VelmoraProgram program;
    HWND menu = program.window(kShots[0].title);
    if (!menu) {
        std::fprintf(stderr, "velmora.exe did not show its main menu\n");
        return 1;
    }
    HMODULE capture = LoadLibraryW(Beside(L"window_capture.dll").c_str());
    auto hookProcedure = capture
        ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(GetProcAddress(capture, "CaptureHook")))
        : nullptr;
    HHOOK hook = hookProcedure
        ? SetWindowsHookExW(WH_CALLWNDPROC, hookProcedure, capture, GetWindowThreadProcessId(menu, nullptr))
        : nullptr;
    if (!hook) {
        std::fprintf(stderr, "window_capture.dll could not watch velmora.exe's windows\n");
        return 1;
    }

    const UINT captureMessage = RegisterWindowMessageW(L"VelmoraCaptureWindow");
    int failures = 0;
    for (const Shot &shot : kShots) {
        if (!shot.menuButton.empty())
            Click(menu, shot.menuButton);
        HWND window = program.window(shot.title);
        if (!window) {
            std::fprintf(stderr, "%ls: the window did not open\n", shot.file);
            ++failures;
            continue;
        }
        if (shot.generate)
            Click(window, "Command1");

        const std::wstring path = folder + L"\\" + shot.file + L".bmp";
        DeleteFileW(path.c_str());
        const ATOM atom = GlobalAddAtomW(path.c_str());
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window, captureMessage, atom, 0, SMTO_NORMAL, 60'000, &result);
        GlobalDeleteAtom(atom);
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            std::fprintf(stderr, "%ls: no picture was written\n", shot.file);
            ++failures;
        }
    }
    UnhookWindowsHookEx(hook);
    return failures == 0 ? 0 : 1;
}
