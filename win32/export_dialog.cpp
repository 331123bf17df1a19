#include "win32/export_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstdlib>
#include <string>

namespace velmora::win32 {

files::Path ChooseExportPath(HWND owner)
{
    std::wstring file(32768, L'\0');
    const std::wstring defaultName = L"收藏夹.txt";
    defaultName.copy(file.data(), defaultName.size());
    std::wstring folder;
    PWSTR documents = nullptr;
    // The user's documents, or the profile: never the folder the program
    // happened to start in.
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))
        && GetFileAttributesW(documents) != INVALID_FILE_ATTRIBUTES)
        folder = documents;
    CoTaskMemFree(documents);
    if (folder.empty()) {
        if (const wchar_t *profile = _wgetenv(L"USERPROFILE"))
            folder = profile;
    }
    // Pairs of a description and a pattern, ended by an empty pair.
    static const wchar_t filters[] = L"文本文件，每行一条 (*.txt)\0*.txt\0CSV 表格 (*.csv)\0*.csv\0";
    OPENFILENAMEW dialog {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = L"导出收藏夹";
    dialog.lpstrDefExt = L"txt";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&dialog))
        return {};
    // With a suffix typed, that one; else the chosen filter's, which the
    // dialog adds in place of lpstrDefExt.
    return files::Path(file.c_str());
}

} // namespace velmora::win32
