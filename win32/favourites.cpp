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
// A save ended on the store's own thread.
constexpr UINT kSaveEnded = WM_APP + 2;

// The owner of a message: the active window of the program, if any.
HWND MessageOwner()
{
    HWND active = GetActiveWindow();
    return active && IsWindowVisible(active) ? active : nullptr;
}

UnsavedChoice AskAboutUnsaved(HWND owner, const Text &questionText)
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
    const std::wstring question = Wide(questionText);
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

Favourites::Favourites(HINSTANCE instance, files::Path folder)
    : m_instance(instance)
    , m_session(std::move(folder))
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
    KeepingSession::Hooks hooks;
    hooks.retryTimer = [this](std::optional<std::chrono::milliseconds> delay) {
        if (!m_messages)
            return;
        if (delay)
            SetTimer(m_messages, kRetryTimer, static_cast<UINT>(delay->count()), nullptr);
        else
            KillTimer(m_messages, kRetryTimer);
    };
    // While a box is open, the loop that opened it tells these next.
    hooks.problemsWaiting = [this] {
        if (!m_telling && m_messages)
            PostMessageW(m_messages, kTellProblems, 0, 0);
    };
    hooks.changed = [this] {
        if (m_window)
            m_window->changed();
    };
    // On the store's thread: the window's thread takes the save in.
    hooks.saveEndedElsewhere = [messages = m_messages] {
        if (messages)
            PostMessageW(messages, kSaveEnded, 0, 0);
    };
    m_session.setHooks(std::move(hooks));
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
        favourites->m_session.save();
        return 0;
    }
    if (favourites && message == kSaveEnded) {
        favourites->m_session.saveEnded();
        return 0;
    }
    if (favourites && message == kTellProblems) {
        // A message box runs its own loop, in which more may come.
        for (Text problems; !(problems = favourites->m_session.takeProblems()).empty();) {
            favourites->m_telling = true;
            favourites->tellNow(MessageOwner(), problems);
            favourites->m_telling = false;
        }
        favourites->m_session.problemsTold();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Favourites::tellNow(HWND owner, const Text &message)
{
    MessageBoxW(owner, Wide(message).c_str(), Wide(kFavouritesMessageTitle).c_str(), MB_OK | MB_ICONWARNING);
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

void Favourites::setWindowHooks(std::function<std::size_t()> openWindows, std::function<void()> closed)
{
    m_openWindows = std::move(openWindows);
    m_closed = std::move(closed);
}

HWND Favourites::window() const
{
    return m_window ? m_window->hwnd() : nullptr;
}

bool Favourites::mayCloseWindow(HWND closing)
{
    const std::size_t open = m_openWindows ? m_openWindows() : 1;
    return m_session.mayCloseWindow(
        open, [closing](const Text &question) { return AskAboutUnsaved(closing, question); },
        [closing] { return ChooseExportPath(closing); });
}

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
