// velmora.exe's start as a user sees it, from CreateProcess to its main menu
// painted, against minimal_window.exe, which shows the same window and
// nothing else. Both are started from outside and watched alike: the program
// has painted when it is first idle (WaitForInputIdle: its message queue is
// empty, paints included), shows its window of that title and no part of the
// window is left to paint. The runs alternate, so that a drift in the
// machine's speed weighs on both; the medians and their ratio are printed.
//
//   startup_bench.exe [RUNS]      (default 20 runs of each)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kTitle[] = L"姓名地名生成器";
constexpr DWORD kPatienceMs = 60'000;

std::wstring Beside(const wchar_t *file)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + file;
}

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindTitled(HWND hwnd, LPARAM lParam)
{
    auto *search = reinterpret_cast<Search *>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    wchar_t title[32] {};
    if (processId == search->processId && IsWindowVisible(hwnd)
        && GetWindowTextW(hwnd, title, 32) > 0 && std::wcscmp(title, kTitle) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK NoteUnpainted(HWND hwnd, LPARAM lParam)
{
    if (GetUpdateRect(hwnd, nullptr, FALSE))
        *reinterpret_cast<bool *>(lParam) = true;
    return TRUE;
}

bool Painted(HWND window)
{
    bool unpainted = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    EnumChildWindows(window, NoteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The time to the painted window, in milliseconds; negative when the
// program did not get there. The program is ended then, uncounted.
double StartToPaint(const std::wstring &program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
            &process))
        return -1;

    WaitForInputIdle(process.hProcess, kPatienceMs);
    // Should the program have been idle before it painted, it is watched
    // until it has: each check after a message that it has taken its queue
    // in hand.
    const ULONGLONG until = GetTickCount64() + kPatienceMs;
    double elapsed = -1;
    for (;;) {
        Search search { process.dwProcessId, nullptr };
        EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&search));
        DWORD_PTR result = 0;
        if (search.found && SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &result)
            && Painted(search.found)) {
            LARGE_INTEGER end;
            QueryPerformanceCounter(&end);
            elapsed = Milliseconds(start, end);
            break;
        }
        if (GetTickCount64() > until || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, kPatienceMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 20;
    const std::wstring programs[] = { Beside(L"velmora.exe"), Beside(L"minimal_window.exe") };
    const char *const names[] = { "velmora.exe", "minimal_window.exe" };

    // Once each first, unmeasured: the files in the cache, Wine's server
    // and its desktop up.
    for (const std::wstring &program : programs) {
        if (StartToPaint(program) < 0) {
            std::fprintf(stderr, "%ls did not show its painted window\n", program.c_str());
            return 1;
        }
    }
    std::vector<double> times[2];
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            const double elapsed = StartToPaint(programs[i]);
            if (elapsed < 0) {
                std::fprintf(stderr, "%s did not show its painted window\n", names[i]);
                return 1;
            }
            times[i].push_back(elapsed);
        }
    }
    const double velmora = Median(times[0]);
    const double minimal = Median(times[1]);
    std::printf("Start-up to the painted main menu (%d runs each, alternating, medians)\n", runs);
    for (int i = 0; i < 2; ++i) {
        std::printf("%-20s %8.1f ms   (fastest %.1f, slowest %.1f)\n", names[i], Median(times[i]),
            *std::min_element(times[i].begin(), times[i].end()), *std::max_element(times[i].begin(), times[i].end()));
    }
    std::printf("%-20s %8.2f x    (goal: at most 1.2 x)\n", "ratio", velmora / minimal);
    return 0;
}
