/*
 * Carries the keeping session's side effects on Win32: a hidden message-only window takes the
 * retry timer, the posted request to tell problems and the posted end of a save from the store's
 * thread, and passes each to handle. The constructor makes that window before it gives the session
 * its hooks, so the hooks can post to it. The favourites window is made on demand by showWindow
 * and reports its end through windowDestroyed. Closing any program window goes through
 * mayCloseWindow, where the session may ask the user through a task dialog and the export dialog.
 */
#include "win32/favourites.h"

#include "core/utf8.h"
#include "win32/export_dialog.h"
#include "win32/favourites_window.h"
#include "win32/wide_text.h"
#include "win32/window.h"
#include "window_logic/favourites_list.h"
#include "window_logic/keeping_names.h"

#include <commctrl.h>

#include <memory>
#include <utility>

namespace velmora::win32 {

namespace {

constexpr const wchar_t *kMessagesClass = L"VelmoraFavouritesMessages";
// The only timer on the message-only window; handle tells it apart from any other WM_TIMER by this
// identifier.
constexpr UINT_PTR kRetryTimer = 1;
// Posted to the message-only window: tell the problems gathered so far.
constexpr UINT kTellProblems = WM_APP + 1;
// A save ended on the store's own thread.
constexpr UINT kSaveEnded = WM_APP + 2;

// The owner of a message: the active window of the program, if any.
HWND MessageOwner()
{
    // Null, so the box has no owner, when no window of the program is active or the active one is
    // hidden.
    HWND active = GetActiveWindow();
    return active && IsWindowVisible(active) ? active : nullptr;
}

UnsavedChoice AskAboutUnsaved(HWND owner, const Text &questionText)
{
    // The task dialog's own button identifiers start at 100, apart from IDOK, IDCANCEL and the
    // other standard results.
    enum { RetryId = 100, ExportId, DiscardId };
    // These strings outlive the dialog call, as the button and config structures only point into
    // them.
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
    // Where the task dialog cannot be shown, a plain box offers two choices: Cancel gives up the
    // changes, Retry keeps trying, and no export is offered.
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)))
        pressed = MessageBoxW(owner, question.c_str(), title.c_str(), MB_ICONWARNING | MB_RETRYCANCEL)
                == IDCANCEL
            ? DiscardId
            : RetryId;
    // Esc or closing the task dialog gives IDCANCEL, which is none of the three identifiers and so
    // falls to Retry, as Enter on the default button does.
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

class Favourites::Messages final : public Window {
public:
    explicit Messages(Favourites &favourites)
        : m_favourites(favourites)
    {
    }

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The session's messages are answered here; anything else, a timer of another identifier
        // included, goes to the base window.
        if (m_favourites.handle(message, wParam))
            return 0;
        return Window::handleMessage(message, wParam, lParam);
    }

    Favourites &m_favourites;
};

Favourites::Favourites(HINSTANCE instance, files::Path folder)
    : m_instance(instance)
    , m_session(std::move(folder))
{
    WNDCLASSEXW windowClass {};
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kMessagesClass;
    Window::RegisterWindowClass(windowClass); // fails harmlessly when already registered
    Window::Shape shape;
    shape.className = kMessagesClass;
    shape.x = shape.y = shape.width = shape.height = 0;
    // HWND_MESSAGE as the parent makes a message-only window: never shown, it only receives
    // messages sent or posted to it and its timers.
    shape.owner = HWND_MESSAGE;
    // Made before the hooks below, which use its handle; when it cannot be made, each hook does
    // nothing.
    m_messages = Window::Create(std::make_unique<Messages>(*this), shape, instance);
    KeepingSession::Hooks hooks;
    hooks.retryTimer = [this](std::optional<std::chrono::milliseconds> delay) {
        if (!m_messages)
            return;
        // A delay arms the retry, and SetTimer under the same identifier replaces an earlier
        // delay; no delay cancels a pending one.
        if (delay)
            SetTimer(m_messages, kRetryTimer, static_cast<UINT>(delay->count()), nullptr);
        else
            KillTimer(m_messages, kRetryTimer);
    };
    // While a box is open, the loop that opened it tells these next.
    hooks.problemsWaiting = [this] {
        // While handle is telling, its own loop takes the new problems, so no further message is
        // posted.
        if (!m_telling && m_messages)
            PostMessageW(m_messages, kTellProblems, 0, 0);
    };
    hooks.changed = [this] {
        if (m_window)
            m_window->changed();
    };
    // On the store's thread: the window's thread takes the save in.
    hooks.saveEndedElsewhere = [messages = m_messages] {
        // The handle is copied into the lambda, so the store's thread reads no member of this
        // object; the post moves the end of the save onto the window's thread.
        if (messages)
            PostMessageW(messages, kSaveEnded, 0, 0);
    };
    m_session.setHooks(std::move(hooks));
}

Favourites::~Favourites()
{
    // The favourites window goes first; its WM_NCDESTROY calls windowDestroyed, which clears
    // m_window and runs the closed hook while this object still exists.
    if (m_window)
        DestroyWindow(m_window->hwnd());
    if (m_messages)
        DestroyWindow(m_messages);
}

bool Favourites::handle(UINT message, WPARAM wParam)
{
    if (message == WM_TIMER && wParam == kRetryTimer) {
        // Killed before saving, so each arming fires once; a further try has to be armed again
        // through the retryTimer hook.
        KillTimer(m_messages, kRetryTimer);
        m_session.save();
        return true;
    }
    if (message == kSaveEnded) {
        m_session.saveEnded();
        return true;
    }
    if (message == kTellProblems) {
        // A message box runs its own loop, in which more may come.
        for (Text problems; !(problems = m_session.takeProblems()).empty();) {
            // Set across the box's own message loop, so problemsWaiting posts nothing while this
            // loop will take the problems anyway.
            m_telling = true;
            tellNow(MessageOwner(), problems);
            m_telling = false;
        }
        m_session.problemsTold();
        return true;
    }
    return false;
}

void Favourites::tellNow(HWND owner, const Text &message)
{
    // A modal box over owner; with a null owner it stands alone.
    MessageBoxW(owner, Wide(message).c_str(), Wide(kFavouritesMessageTitle).c_str(), MB_OK | MB_ICONWARNING);
}

HWND Favourites::showWindow()
{
    // Made once; later calls only show the existing window and bring it to the front.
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
    // Cleared before the hook runs, so the closed hook sees no open favourites window.
    m_window = nullptr;
    if (m_closed)
        m_closed();
}

bool Favourites::handleKey(const MSG &message)
{
    // Only keys aimed at the favourites window or one of its controls are offered to it; GA_ROOT
    // climbs from a control to that top-level window.
    return m_window && message.hwnd && GetAncestor(message.hwnd, GA_ROOT) == m_window->hwnd()
        && m_window->handleKey(message);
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
    // Without the hook, the closing window counts as the only one open, so it is treated as the
    // last.
    const std::size_t open = m_openWindows ? m_openWindows() : 1;
    return m_session.mayCloseWindow(
        open, [closing](const Text &question) { return AskAboutUnsaved(closing, question); },
        [closing] { return ChooseExportPath(closing); });
}

} // namespace velmora::win32
