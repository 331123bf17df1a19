// menu_reader.dll: the entries of a context menu of velmora.exe, read as it
// opens, for win32_tests. Under Wine a menu can be read only in its own
// process; so the test hooks the program's messages with MenuHook, Windows
// loads this library into the program for it, and the hook writes the
// entries of each menu about to open to the file that VELMORA_MENU_FILE
// names in the program's environment, one a line in UTF-8 as the menu shows
// it (the caption, a tab and the keys; "-" for a separator; a submenu's
// entries after it, each after a ">" and, where it is checked, "(*) " for a
// radio check and "[x] " for any other), and then closes the menu, as Esc
// would, once it waits for the user.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring &text)
{
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(
                          CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

void Describe(HMENU menu, const std::string &prefix, std::string &entries)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_STATE | MIIM_SUBMENU;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        if (item.fType & MFT_SEPARATOR) {
            entries += prefix + "-\n";
            continue;
        }
        std::wstring text(item.cch + 1, L'\0');
        item.dwTypeData = text.data();
        item.cch = static_cast<UINT>(text.size());
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        text.resize(item.cch);
        std::string mark;
        if (item.fState & MFS_CHECKED)
            mark = item.fType & MFT_RADIOCHECK ? "(*) " : "[x] ";
        entries += prefix + mark + Utf8(text) + "\n";
        if (item.hSubMenu)
            Describe(item.hSubMenu, prefix + ">", entries);
    }
}

void Write(HMENU menu)
{
    wchar_t path[MAX_PATH] {};
    if (!GetEnvironmentVariableW(L"VELMORA_MENU_FILE", path, MAX_PATH))
        return;
    std::string entries;
    Describe(menu, "", entries);
    // Written whole under another name first: the test waits for the file.
    const std::wstring partial = std::wstring(path) + L".partial";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, entries.data(), static_cast<DWORD>(entries.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(partial.c_str(), path, MOVEFILE_REPLACE_EXISTING);
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && message->message == WM_INITMENUPOPUP)
        Write(reinterpret_cast<HMENU>(message->wParam));
    else if (code == HC_ACTION && message->message == WM_ENTERIDLE && message->wParam == MSGF_MENU)
        EndMenu();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
