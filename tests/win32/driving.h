/*
 * Helpers for tests that drive velmora.exe from another process. Eventually and Send bound every
 * wait by kPatienceMs. RemoteBuffer holds memory inside the program so that Cell and SelectRows
 * can pass LVITEMW structures to its list views. HeldKeys shares the program's input state to fake
 * held modifiers. MenuReader needs an order of calls: construct it before the program starts so
 * the environment variable is inherited, call watch once the program's window exists, then call
 * open for each menu.
 */
#pragma once

// Driving velmora.exe from outside, for the tests of its windows: bounded
// waits, messages that carry pointers through memory in its process, keys
// held in its input state, the context menus it opens, and the clipboard.
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// One minute, shared by every poll and every message timeout here.
inline constexpr ULONGLONG kPatienceMs = 60'000;

// The condition is tested before any sleep, so one that already holds returns at once; false comes
// only from a failed test made after the deadline, with polls 20 ms apart.
template <typename Condition> bool Eventually(Condition condition)
{
    const ULONGLONG until = GetTickCount64() + kPatienceMs;
    while (!condition()) {
        if (GetTickCount64() > until)
            return false;
        Sleep(20);
    }
    return true;
}

inline LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    // A timeout or failure gives 0, the same as a real result of 0; RowCount therefore reads 0
    // from a program that does not answer.
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, static_cast<UINT>(kPatienceMs), &result))
        return 0;
    return static_cast<LRESULT>(result);
}

inline std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::wstring ClassOf(HWND hwnd)
{
    // Class names longer than 63 characters come back cut short.
    wchar_t name[64] {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// Memory in the program's process, for the list view's messages, which
// carry pointers that Windows does not carry across processes.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size)
        : m_size(size)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        // If the process cannot be opened or the allocation fails, m_at stays null and at()
        // returns null.
        if (m_process)
            m_at = static_cast<char *>(VirtualAllocEx(m_process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteBuffer()
    {
        if (m_at)
            VirtualFreeEx(m_process, m_at, 0, MEM_RELEASE);
        if (m_process)
            CloseHandle(m_process);
    }
    RemoteBuffer(const RemoteBuffer &) = delete;
    RemoteBuffer &operator=(const RemoteBuffer &) = delete;

    char *at() const { return m_at; }
    void write(std::size_t offset, const void *data, std::size_t size)
    {
        WriteProcessMemory(m_process, m_at + offset, data, size, nullptr);
    }
    void read(std::size_t offset, void *data, std::size_t size) const
    {
        ReadProcessMemory(m_process, m_at + offset, data, size, nullptr);
    }

private:
    HANDLE m_process = nullptr;
    char *m_at = nullptr;
    std::size_t m_size;
};

inline std::wstring Cell(HWND list, int row, int column)
{
    // Layout inside the program: the LVITEMW at offset 0, then room for 512 wide characters;
    // pszText is an address in the program's memory, meaningful only there.
    RemoteBuffer remote(list, sizeof(LVITEMW) + 512 * sizeof(wchar_t));
    LVITEMW item {};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<wchar_t *>(remote.at() + sizeof(LVITEMW));
    item.cchTextMax = 512;
    remote.write(0, &item, sizeof item);
    // LVM_GETITEMTEXTW returns the number of characters copied, not counting the terminator, so
    // exactly that many are read back; a timed-out Send gives 0 and an empty string.
    const auto length = static_cast<std::size_t>(
        Send(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.at())));
    std::wstring text(length, L'\0');
    remote.read(sizeof(LVITEMW), text.data(), length * sizeof(wchar_t));
    return text;
}

inline void SelectRows(HWND list, std::initializer_list<int> rows)
{
    RemoteBuffer remote(list, sizeof(LVITEMW));
    LVITEMW state {};
    // With state still 0 and index -1, this first message takes selection and focus off every row;
    // an empty rows list leaves nothing selected.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    remote.write(0, &state, sizeof state);
    Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(remote.at()));
    for (int row : rows) {
        // Only now is state given both bits, after the clearing write has gone out.
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        remote.write(0, &state, sizeof state);
        Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.at()));
    }
}

inline int RowCount(HWND list)
{
    return static_cast<int>(Send(list, LVM_GETITEMCOUNT));
}

// Keys held down in the program's input state while a key is sent, as the
// keyboard would have them: the program asks GetKeyState.
class HeldKeys {
public:
    HeldKeys(HWND window, std::initializer_list<int> keys)
    {
        m_thread = GetWindowThreadProcessId(window, nullptr);
        // Sharing input queues lets SetKeyboardState on this thread change what GetKeyState
        // returns on the program's thread.
        m_attached = AttachThreadInput(GetCurrentThreadId(), m_thread, TRUE) != FALSE;
        BYTE state[256] {};
        GetKeyboardState(state);
        // The high bit, 0x80, marks a key as down.
        for (int key : keys)
            state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys()
    {
        // Every key is set up again, rather than put back to the state found at construction.
        BYTE state[256] {};
        SetKeyboardState(state);
        if (m_attached)
            AttachThreadInput(GetCurrentThreadId(), m_thread, FALSE);
    }
    HeldKeys(const HeldKeys &) = delete;
    HeldKeys &operator=(const HeldKeys &) = delete;

private:
    DWORD m_thread = 0;
    bool m_attached = false;
};

inline std::string Utf8(const std::wstring &text)
{
    // Two passes: the first, with no buffer, returns the byte count; the second fills the string.
    std::string bytes(static_cast<std::size_t>(
                          WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

inline std::wstring Wide(std::u16string_view text)
{
    // Each UTF-16 unit is copied unchanged into the 16-bit wchar_t, so surrogate pairs carry
    // across as they are.
    return std::wstring(text.begin(), text.end());
}

template <std::size_t N> inline std::vector<std::wstring> Wide(const std::u16string_view (&texts)[N])
{
    std::vector<std::wstring> wide;
    for (std::u16string_view text : texts)
        wide.push_back(Wide(text));
    return wide;
}

// Reads the context menus velmora.exe opens from inside it, through
// menu_reader.dll, which closes each as soon as it waits for the user.
class MenuReader {
public:
    // Before the program starts: it finds the file's name in its environment.
    explicit MenuReader(std::filesystem::path file)
        : m_file(std::move(file))
    {
        SetEnvironmentVariableW(L"VELMORA_MENU_FILE", m_file.c_str());
    }
    ~MenuReader()
    {
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
        if (m_library)
            FreeLibrary(m_library);
        SetEnvironmentVariableW(L"VELMORA_MENU_FILE", nullptr);
    }
    MenuReader(const MenuReader &) = delete;
    MenuReader &operator=(const MenuReader &) = delete;

    // Watches the thread of the program's windows.
    bool watch(HWND window)
    {
        std::wstring path(MAX_PATH, L'\0');
        // menu_reader.dll is looked for in the folder of the running test executable, not the
        // program's.
        path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
        path.erase(path.find_last_of(L"\\/") + 1);
        m_library = LoadLibraryW((path + L"menu_reader.dll").c_str());
        const auto procedure = m_library
            ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(GetProcAddress(m_library, "MenuHook")))
            : nullptr;
        // A WH_CALLWNDPROC hook on the program's window thread, taken from the DLL, makes Windows
        // load that DLL into the program.
        m_hook = procedure ? SetWindowsHookExW(WH_CALLWNDPROC, procedure, m_library,
                                 GetWindowThreadProcessId(window, nullptr))
                           : nullptr;
        return m_hook != nullptr;
    }

    // The entries of the menu that target opens for a WM_CONTEXTMENU from the
    // keyboard, once it has closed again; separators left out.
    std::vector<std::wstring> open(HWND target, HWND control)
    {
        std::error_code ignored;
        // Removing the last file first means the file's existence signals this menu's entries; the
        // error for a missing file is ignored.
        std::filesystem::remove(m_file, ignored);
        // An lParam of -1, -1 is how WM_CONTEXTMENU marks a menu asked for from the keyboard. The
        // message is posted because the menu's modal loop would hold a sent one.
        PostMessageW(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), MAKELPARAM(-1, -1));
        std::vector<std::wstring> entries;
        if (!Eventually([&] { return std::filesystem::exists(m_file); }))
            return entries;
        const std::string bytes = ReadBytes(m_file);
        std::wstring text(bytes.size(), L'\0');
        // One wide character per byte is always room enough, since no UTF-8 byte yields more than
        // one UTF-16 unit.
        text.resize(static_cast<std::size_t>(MultiByteToWideChar(
            CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), static_cast<int>(text.size()))));
        std::wistringstream lines(text);
        for (std::wstring line; std::getline(lines, line);) {
            // The reader writes a separator as a line holding only "-".
            if (line != L"-")
                entries.push_back(line);
        }
        // The menu closed, its loop ended: the window answers again.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(kPatienceMs), &result);
        return entries;
    }

private:
    std::filesystem::path m_file;
    HMODULE m_library = nullptr;
    HHOOK m_hook = nullptr;
};

inline std::wstring Clipboard()
{
    std::wstring copied;
    // Retries while another process holds the clipboard open. Once it opens, the result is true
    // even with no text, leaving copied empty.
    Eventually([&] {
        if (!OpenClipboard(nullptr))
            return false;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            copied = static_cast<const wchar_t *>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return true;
    });
    return copied;
}

} // namespace velmora::testing
