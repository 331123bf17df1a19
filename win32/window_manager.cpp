/*
 * Makes each program window on demand and keeps a non-owning pointer to it: one slot per WindowId,
 * one pointer for the classics window, and the Favourites object tracks its own window. show and
 * showClassics make a window only when its pointer is empty, hand ownership to
 * DesignedWindow::Create under the hidden owner, then show it. destroyed clears the matching
 * pointer and posts quit once no pointer is left and Favourites has no window. registerClasses has
 * to succeed before any window is made, since Create names these classes.
 */
#include "win32/window_manager.h"

#include "win32/about_box.h"
#include "win32/classics_window.h"
#include "win32/designed_window.h"
#include "win32/favourites_window.h"
#include "win32/main_menu.h"
#include "win32/name_window.h"
#include "win32/resource.h"

#include <algorithm>
#include <memory>

namespace velmora::win32 {

namespace {

// One window class for each kind of window; the two person-name windows
// are one kind.
constexpr const wchar_t *kMainMenuClass = L"VelmoraMainMenu";
constexpr const wchar_t *kPersonNamesClass = L"VelmoraPersonNames";
constexpr const wchar_t *kPlaceNamesClass = L"VelmoraPlaceNames";
constexpr const wchar_t *kAboutBoxClass = L"VelmoraAboutBox";
constexpr const wchar_t *kClassicsClass = L"VelmoraClassicsNames";

// Turns a WindowId into an index into m_windows, so every WindowId value must lie below that
// array's five entries.
std::size_t Slot(WindowId id)
{
    return static_cast<std::size_t>(id);
}

// Without LR_SHARED each call loads its own handle; registerClasses calls this twice, once at the
// large and once at the small system icon size.
HICON AppIcon(HINSTANCE instance, int size)
{
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_VELMORA), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

} // namespace

// m_scripts copies the folder before m_favourites moves it; this works because the header declares
// m_scripts first, and members are built in declaration order.
WindowManager::WindowManager(HINSTANCE instance, NameGenerator &generator, files::Path favouritesFolder)
    : m_instance(instance)
    , m_generator(generator)
    , m_scripts(favouritesFolder)
    , m_favourites(instance, std::move(favouritesFolder))
{
    // Any window class will do for a window that only owns others.
    m_owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    // The hooks let Favourites count the open windows and end the program when its own window is
    // the last one to close.
    m_favourites.setWindowHooks([this] { return openWindows(); }, [this] { endWhenNoWindowIsLeft(); });
}

// Destroying the owner also destroys every window it still owns.
WindowManager::~WindowManager()
{
    if (m_owner)
        DestroyWindow(m_owner);
}

bool WindowManager::registerClasses()
{
    HICON icon = AppIcon(m_instance, GetSystemMetrics(SM_CXICON));
    HICON smallIcon = AppIcon(m_instance, GetSystemMetrics(SM_CXSMICON));
    // Every class gets the same two icons; the loop stops at the first class Windows refuses, and
    // the classes after it stay unregistered.
    for (const wchar_t *className :
        { kMainMenuClass, kPersonNamesClass, kPlaceNamesClass, kAboutBoxClass, kClassicsClass }) {
        if (!DesignedWindow::RegisterWindowClass(m_instance, className, icon, smallIcon))
            return false;
    }
    return FavouritesWindow::RegisterWindowClass(m_instance, icon, smallIcon);
}

HWND WindowManager::show(WindowId id)
{
    // A non-null slot means the window is open: show brings it forward with its current state
    // instead of making a new one.
    DesignedWindow *window = m_windows[Slot(id)];
    if (!window) {
        std::unique_ptr<DesignedWindow> made;
        const wchar_t *className = nullptr;
        switch (id) {
        case WindowId::MainMenu:
            made = std::make_unique<MainMenu>(*this);
            className = kMainMenuClass;
            break;
        case WindowId::MaleNames:
        case WindowId::FemaleNames:
            made = MakePersonNameWindow(*this, m_favourites, m_scripts, m_generator,
                id == WindowId::MaleNames ? NameKind::Male : NameKind::Female);
            className = kPersonNamesClass;
            break;
        case WindowId::PlaceNames:
            made = MakePlaceNameWindow(*this, m_favourites, m_scripts, m_generator);
            className = kPlaceNamesClass;
            break;
        case WindowId::AboutBox:
            made = std::make_unique<AboutBox>(*this);
            className = kAboutBoxClass;
            break;
        }
        // The raw pointer is taken first because made is empty once it is moved into Create.
        DesignedWindow *object = made.get();
        // On failure the slot stays empty, so a later call tries again.
        if (!DesignedWindow::Create(std::move(made), m_instance, className, m_owner))
            return nullptr;
        window = object;
        // The slot does not own the window; destroyed empties it again.
        m_windows[Slot(id)] = window;
    }
    window->show();
    return window->hwnd();
}

HWND WindowManager::showClassics(NameKind from)
{
    // from only reaches a newly made window; an open one keeps the sex it shows.
    if (!m_classics) {
        auto made = std::make_unique<ClassicsWindow>(*this, m_favourites, m_scripts, m_generator, from);
        DesignedWindow *object = made.get();
        if (!DesignedWindow::Create(std::move(made), m_instance, kClassicsClass, m_owner))
            return nullptr;
        m_classics = object;
    }
    m_classics->show();
    return m_classics->hwnd();
}

void WindowManager::showFavourites()
{
    m_favourites.showWindow();
}

void WindowManager::backToMenu(DesignedWindow &from)
{
    // The menu first: with the window gone first, the program could have
    // no window left and end.
    show(WindowId::MainMenu);
    DestroyWindow(from.hwnd());
}

bool WindowManager::isOpen(HWND hwnd) const
{
    // A null handle never counts as open.
    return hwnd
        && (hwnd == m_favourites.window() || (m_classics && hwnd == m_classics->hwnd())
            || std::any_of(m_windows.begin(), m_windows.end(),
                [hwnd](const DesignedWindow *window) { return window && window->hwnd() == hwnd; }));
}

std::size_t WindowManager::openWindows() const
{
    // For example, with the main menu and Favourites open this returns 2.
    return (m_favourites.window() ? 1u : 0u) + (m_classics ? 1u : 0u)
        + static_cast<std::size_t>(std::count_if(
            m_windows.begin(), m_windows.end(), [](const DesignedWindow *window) { return window != nullptr; }));
}

bool WindowManager::mayClose(HWND closing)
{
    return m_favourites.mayCloseWindow(closing);
}

void WindowManager::destroyed(DesignedWindow &window)
{
    // The classics window has no slot, so it is checked first.
    if (&window == m_classics) {
        m_classics = nullptr;
    } else if (const std::optional<WindowId> id = window.id()) {
        // Only the slot that still points at this window is cleared, so a newer window of the same
        // kind is kept.
        DesignedWindow *&slot = m_windows[Slot(*id)];
        if (slot == &window)
            slot = nullptr;
    }
    endWhenNoWindowIsLeft();
}

void WindowManager::endWhenNoWindowIsLeft()
{
    // PostQuitMessage posts WM_QUIT with exit code 0, which ends the message loop.
    if (!m_favourites.window() && !m_classics
        && std::all_of(m_windows.begin(), m_windows.end(), [](const DesignedWindow *open) { return !open; }))
        PostQuitMessage(0);
}

bool WindowManager::handleKey(const MSG &message)
{
    // GA_ROOT maps a control's handle to its top-level window, so keys pressed in a text box still
    // count as coming from that window.
    HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Ctrl+Shift+O: 收藏夹, from every window of the program.
    if (message.message == WM_KEYDOWN && message.wParam == 'O' && GetKeyState(VK_CONTROL) < 0
        && GetKeyState(VK_SHIFT) < 0 && isOpen(window)) {
        m_favourites.showWindow();
        return true;
    }
    // Ctrl+Shift+C: 诗文取名, from every window; from a window of female
    // names with 女 chosen.
    if (message.message == WM_KEYDOWN && message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0
        && GetKeyState(VK_SHIFT) < 0 && isOpen(window)) {
        // Female is chosen only when the key came from the open female-names window; any other
        // window, places included, gives Male.
        const DesignedWindow *female = m_windows[Slot(WindowId::FemaleNames)];
        showClassics(female && female->hwnd() == window ? NameKind::Female : NameKind::Male);
        return true;
    }
    // Any other message goes to Favourites, which returns whether it used it.
    return m_favourites.handleKey(message);
}

} // namespace velmora::win32
