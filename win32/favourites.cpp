#include "win32/favourites.h"

#include "core/utf8.h"
#include "win32/favourites_window.h"
#include "win32/wide_text.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <utility>

namespace velmora::win32 {

namespace {

constexpr const wchar_t *kMessagesClass = L"VelmoraFavouritesMessages";
constexpr UINT_PTR kRetryTimer = 1;
// Posted to the message-only window: tell the problems gathered so far.
constexpr UINT kTellProblems = WM_APP + 1;

Text FromUtf8(const std::string &bytes)
{
    return DecodeUtf8(bytes).value_or(Text());
}

// The owner of a message: the active window of the program, if any.
HWND MessageOwner()
{
    HWND active = GetActiveWindow();
    return active && IsWindowVisible(active) ? active : nullptr;
}

UnsavedChoice AskAboutUnsaved(HWND owner, const Text &reason)
{
    enum { RetryId = 100, ExportId, DiscardId };
    const std::wstring retry = Wide(kRetryCaption);
    const std::wstring exportList = Wide(kExportCaption);
    const std::wstring discard = Wide(kDiscardCaption);
    const TASKDIALOG_BUTTON buttons[] = {
        { RetryId, retry.c_str() },
        { ExportId, exportList.c_str() },
        { DiscardId, discard.c_str() },
    };
    const std::wstring title = Wide(kFavouritesMessageTitle);
    const std::wstring question = Wide(UnsavedQuestion(reason));
    TASKDIALOGCONFIG config {};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    // Esc, like Enter, does what loses nothing.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = question.c_str();
    config.cButtons = ARRAYSIZE(buttons);
    config.pButtons = buttons;
    config.nDefaultButton = RetryId;
    int pressed = RetryId;
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)))
        pressed = MessageBoxW(owner, question.c_str(), title.c_str(), MB_ICONWARNING | MB_RETRYCANCEL)
                == IDCANCEL
            ? DiscardId
            : RetryId;
    switch (pressed) {
    case ExportId:
        return UnsavedChoice::Export;
    case DiscardId:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Retry;
    }
}

} // namespace

Favourites::Favourites(HINSTANCE instance, std::filesystem::path folder)
    : m_instance(instance)
    , m_store(std::move(folder))
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kMessagesClass;
    RegisterClassExW(&windowClass); // fails harmlessly when already registered
    m_messages = CreateWindowExW(0, kMessagesClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (m_messages)
        SetWindowLongPtrW(m_messages, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_store.setProblemHandler([this](const std::string &message) { tell(FromUtf8(message)); });
}

Favourites::~Favourites()
{
    if (m_window)
        DestroyWindow(m_window->hwnd());
    if (m_messages)
        DestroyWindow(m_messages);
}

LRESULT CALLBACK Favourites::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *favourites = reinterpret_cast<Favourites *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (favourites && message == WM_TIMER && wParam == kRetryTimer) {
        KillTimer(hwnd, kRetryTimer);
        favourites->saveNow();
        return 0;
    }
    if (favourites && message == kTellProblems) {
        // What one change ran into, in one box; a message box runs its own
        // loop, in which more may come.
        while (!favourites->m_problems.empty()) {
            Text problems;
            for (const Text &problem : std::exchange(favourites->m_problems, {})) {
                if (!problems.empty())
                    problems += u"\n\n";
                problems += problem;
            }
            favourites->m_telling = true;
            MessageBoxW(MessageOwner(), Wide(problems).c_str(), Wide(kFavouritesMessageTitle).c_str(),
                MB_OK | MB_ICONWARNING);
            favourites->m_telling = false;
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Favourites::tell(const Text &message)
{
    m_problems.push_back(message);
    // While a box is open, the loop that opened it tells these next.
    if (m_problems.size() == 1 && !m_telling && m_messages)
        PostMessageW(m_messages, kTellProblems, 0, 0);
}

Text Favourites::keep(const std::vector<ListedName> &names, NameKind kind)
{
    NamesToKeep toKeep = FavouritesOf(names, kind);
    int refused = toKeep.refused;
    int added = 0;
    if (!toKeep.favourites.empty()) {
        const FavouritesStore::Added result = m_store.add(std::move(toKeep.favourites));
        added = result.added;
        refused += result.refused;
        afterChange();
    }
    return KeptNote(added, refused, m_store.hasUnsavedChanges(), kind);
}

void Favourites::restore(const std::vector<Favourite> &favourites)
{
    m_store.add(favourites);
    afterChange();
}

std::vector<Favourite> Favourites::remove(const std::vector<Favourite> &favourites)
{
    std::vector<Favourite> removed = m_store.remove(favourites);
    afterChange();
    return removed;
}

void Favourites::refresh()
{
    m_store.refresh();
    afterChange();
}

bool Favourites::saveNow()
{
    const bool saved = m_store.save();
    afterChange();
    return saved;
}

void Favourites::afterChange()
{
    if (m_messages) {
        if (const auto delay = RetryDelay(m_store))
            SetTimer(m_messages, kRetryTimer, static_cast<UINT>(delay->count()), nullptr);
        else
            KillTimer(m_messages, kRetryTimer);
    }
    if (m_window)
        m_window->changed();
}

HWND Favourites::showWindow()
{
    if (!m_window) {
        m_window = FavouritesWindow::Create(*this, m_instance);
        if (!m_window)
            return nullptr;
    }
    m_window->show();
    return m_window->hwnd();
}

void Favourites::windowDestroyed()
{
    m_window = nullptr;
    if (m_closed)
        m_closed();
}

void Favourites::setWindowHooks(std::function<bool(HWND closing)> mayClose, std::function<void()> closed)
{
    m_mayClose = std::move(mayClose);
    m_closed = std::move(closed);
}

HWND Favourites::window() const
{
    return m_window ? m_window->hwnd() : nullptr;
}

std::vector<Favourite> Favourites::newestFirst()
{
    return NewestFirst(m_store.items());
}

bool Favourites::exportTo(const std::vector<Favourite> &favourites, const std::filesystem::path &path, HWND owner)
{
    const std::optional<Text> failure = ExportFavouritesFile(favourites, KeptNameReading, path);
    if (failure) {
        MessageBoxW(owner, Wide(*failure).c_str(), Wide(kFavouritesMessageTitle).c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool Favourites::mayEnd(HWND owner)
{
    while (m_store.hasUnsavedChanges()) {
        switch (AskAboutUnsaved(owner, FromUtf8(m_store.unsavedReason()))) {
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Retry:
            saveNow();
            break;
        case UnsavedChoice::Export: {
            const std::filesystem::path path = ChooseExportPath(owner);
            if (!path.empty() && exportTo(path, owner))
                return true;
            break;
        }
        }
    }
    return true;
}

std::filesystem::path ChooseExportPath(HWND owner)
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
    return std::filesystem::path(file.c_str());
}

} // namespace velmora::win32
