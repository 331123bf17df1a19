/*
 * Starts velmora.exe and drives it from outside the process. The constructor launches it and waits
 * for the main-menu window. windows() lists the process's visible top-level windows, and the free
 * helpers find controls by design name through win32::ControlId and act on them by window
 * messages. Every message passes through Send and every wait through Eventually, each bounded by
 * kPatienceMs, so a hung program yields zero, null or -1 instead of a stalled test. The destructor
 * ends a process that still runs and closes both of its handles.
 */
#include "velmora_program.h"

#include "win32/control_ids.h"

namespace velmora::testing {

namespace {

// The bound of every wait: far beyond anything a working program needs,
// even on a loaded machine under Wine.
constexpr ULONGLONG kPatienceMs = 60'000;
// The pause between checks of a waited condition: about 3000 checks within kPatienceMs before
// Eventually gives up.
constexpr DWORD kPollMs = 20;

// A message to another process, bounded in case it hangs.
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    // On a timeout or a failed send this returns 0, so TextOf then reads an empty text and Checked
    // reads unchecked.
    if (!SendMessageTimeoutW(
            hwnd, message, wParam, lParam, SMTO_NORMAL, static_cast<UINT>(kPatienceMs), &result))
        return 0;
    return static_cast<LRESULT>(result);
}

} // namespace

std::wstring ProgramPath()
{
    // The returned size counts the terminating null, so 0 means the variable is unset and 1 means
    // it is empty; both fall back to the test program's folder.
    if (const DWORD size = GetEnvironmentVariableW(L"VELMORA_EXE", nullptr, 0); size > 1) {
        std::wstring chosen(size, L'\0');
        // The second call returns the length without the null, which trims the buffer.
        chosen.resize(GetEnvironmentVariableW(L"VELMORA_EXE", chosen.data(), size));
        return chosen;
    }
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that was cut short comes back as the full buffer size, so the buffer doubles
        // (260, 520, …) until the length fits.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, which erases the whole
    // path and leaves just the file name.
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"velmora.exe";
}

namespace {

struct Search {
    DWORD processId;
    std::vector<HWND> found;
};

// Keeps the visible windows of the searched process and returns TRUE so that enumeration continues
// through every top-level window.
BOOL CALLBACK Collect(HWND hwnd, LPARAM lParam)
{
    auto *search = reinterpret_cast<Search *>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    if (processId == search->processId && IsWindowVisible(hwnd))
        search->found.push_back(hwnd);
    return TRUE;
}

template <typename Condition> bool Eventually(Condition condition)
{
    const ULONGLONG until = GetTickCount64() + kPatienceMs;
    while (!condition()) {
        // The deadline is checked only after the condition fails, so the condition always runs at
        // least once.
        if (GetTickCount64() > until)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

} // namespace

VelmoraProgram::VelmoraProgram()
{
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    // The loop ends after five tries or once a started process has shown its main menu.
    for (int attempt = 0; attempt < 5 && !m_process.hProcess; ++attempt) {
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                &startup, &m_process)) {
            // A failed call may leave m_process partly filled, so it is reset; a null hProcess
            // keeps the retry going.
            m_process = {};
            continue;
        }
        // waitForWindow also returns null early if the process has already ended, so a crash at
        // startup is retried at once.
        if (!waitForWindow(L"姓名地名生成器")) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(kPatienceMs));
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
            m_process = {};
        }
    }
}

VelmoraProgram::~VelmoraProgram()
{
    if (!m_process.hProcess)
        return;
    if (running())
        TerminateProcess(m_process.hProcess, 1);
    // Waits so that the process has truly ended before its handles are closed.
    WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(kPatienceMs));
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

std::vector<HWND> VelmoraProgram::windows() const
{
    Search search { m_process.dwProcessId, {} };
    if (m_process.hProcess)
        EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND VelmoraProgram::window(std::wstring_view title) const
{
    for (HWND hwnd : windows()) {
        if (TextOf(hwnd) == title)
            return hwnd;
    }
    return nullptr;
}

HWND VelmoraProgram::waitForWindow(std::wstring_view title) const
{
    HWND found = nullptr;
    // The loop stops when the window is found or the process has ended; found holds the last
    // lookup, which is null on a timeout.
    Eventually([&] { return (found = window(title)) != nullptr || !running(); });
    return found;
}

bool VelmoraProgram::running() const
{
    // A zero-timeout wait that returns WAIT_TIMEOUT means the process handle is not yet signalled,
    // so the process still runs.
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

long VelmoraProgram::waitForExit() const
{
    if (!m_process.hProcess
        || WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(kPatienceMs)) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<long>(code);
}

HWND Control(HWND window, std::string_view name)
{
    return GetDlgItem(window, win32::ControlId(name));
}

void Click(HWND window, std::string_view name)
{
    Send(Control(window, name), BM_CLICK, 0, 0);
}

void Type(HWND window, std::string_view name, std::wstring_view text)
{
    const std::wstring copy(text);
    Send(Control(window, name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

std::wstring TextOf(HWND hwnd)
{
    const auto length = static_cast<std::size_t>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0));
    // One extra slot holds the terminating null; WM_GETTEXT returns the count copied without it,
    // and the text is trimmed to that count.
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied);
    return text;
}

bool Checked(HWND window, std::string_view name)
{
    return Send(Control(window, name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Enabled(HWND window, std::string_view name)
{
    return IsWindowEnabled(Control(window, name)) != FALSE;
}

RECT Placement(HWND window, std::string_view name)
{
    RECT rect {};
    GetWindowRect(Control(window, name), &rect);
    // The rectangle is mapped as its two corner points, from screen coordinates into the window's
    // client area.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

RECT WorkArea(HWND window)
{
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

POINT ClientOrigin(HWND window)
{
    POINT origin {};
    ClientToScreen(window, &origin);
    return origin;
}

bool Inside(const RECT &inner, const RECT &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

std::vector<std::wstring> ListedNames(HWND window)
{
    const std::wstring text = TextOf(Control(window, "Text3"));
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Splits the text at each CRLF. A last line without a CRLF is kept, and a trailing CRLF adds
    // no empty line, so "甲\r\n乙" gives two lines and "" gives none.
    for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

POINT CharacterPosition(HWND window, std::string_view name, int index)
{
    const LRESULT position = Send(Control(window, name), EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    // x is in the low word and y in the high word; the cast to short keeps a negative coordinate
    // negative.
    return { static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)) };
}

} // namespace velmora::testing
