/*
 * Keeps one slot per WindowId and creates a window only when show finds its slot empty. Each
 * created window is wired back to the manager: closing clears its slot through forget,
 * showRequested goes to show, and backToMenuRequested unloads the window and shows the main menu.
 * The slots are QPointers, so a window that Qt has already deleted reads as null.
 */
#include "ui/windows/window_manager.h"

#include "core/name_generator.h"
#include "ui/windows/about_box.h"
#include "ui/windows/main_menu.h"
#include "ui/windows/person_name_window.h"
#include "ui/windows/place_name_window.h"
#include "window_logic/keeping_session.h"

#include <QMenu>

namespace velmora {

namespace {

std::size_t Slot(WindowId id)
{
    // The enum value is used directly as the index into m_windows, so every WindowId must be below
    // the array's size of five.
    return static_cast<std::size_t>(id);
}

}  // namespace

WindowManager::WindowManager(NameGenerator &generator, SysInfoStarter startSysInfo, ListScript *script)
    : m_generator(generator)
    , m_startSysInfo(std::move(startSysInfo))
    , m_script(script)
{
}

WindowManager::~WindowManager()
{
    // A QPointer gives nullptr for a window already gone, and deleting nullptr does nothing.
    for (auto &window : m_windows)
        delete window.data();
}

Form *WindowManager::show(WindowId id)
{
    Form *form = m_windows[Slot(id)];
    if (!form) {
        // The slot is filled before load runs, so a show asked for during load finds this window
        // instead of creating a second one.
        form = create(id);
        m_windows[Slot(id)] = form;
        form->load();
    }
    // raise and activateWindow also bring a window that is already open to the front.
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void WindowManager::unload(Form *form)
{
    // The slot is cleared before close, so a show right after unload creates a fresh window, even
    // though the old one is deleted only later.
    forget(form);
    form->close();
}

Form *WindowManager::loaded(WindowId id) const
{
    return m_windows[Slot(id)];
}

void WindowManager::rewriteLists()
{
    // Only these three windows have lists. qobject_cast gives nullptr for an empty slot, and that
    // window is skipped.
    for (const WindowId id : {WindowId::MaleNames, WindowId::FemaleNames, WindowId::PlaceNames}) {
        if (auto *window = qobject_cast<NameWindow *>(loaded(id)))
            window->rewriteList();
    }
}

void WindowManager::forget(Form *form)
{
    auto &slot = m_windows[Slot(form->id())];
    // The comparison keeps a closing window from clearing the slot of a newer window with the same
    // id.
    if (slot == form)
        slot = nullptr;
}

Form *WindowManager::create(WindowId id)
{
    Form *form = nullptr;
    OutputBox *outputBox = nullptr;
    switch (id) {
    case WindowId::MainMenu: {
        auto *menu = new MainMenu;
        connect(menu, &MainMenu::contextMenuOpening, this, [this](QMenu *opening) {
            // The extension is read each time the menu opens, so one set after the menu was
            // created still applies.
            if (m_extendMainMenu)
                m_extendMainMenu(opening);
        });
        form = menu;
        break;
    }
    case WindowId::MaleNames:
    case WindowId::FemaleNames: {
        const NameKind kind = id == WindowId::MaleNames ? NameKind::Male : NameKind::Female;
        auto *person = new PersonNameWindow(m_generator, kind, m_script);
        outputBox = person->outputBox();
        form = person;
        break;
    }
    case WindowId::PlaceNames: {
        auto *place = new PlaceNameWindow(m_generator, m_script);
        outputBox = place->outputBox();
        form = place;
        break;
    }
    case WindowId::AboutBox:
        form = new AboutBox(m_startSysInfo);
        break;
    }
    Q_ASSERT(form);

    connect(form, &Form::closing, this, &WindowManager::forget);
    connect(form, &Form::showRequested, this, &WindowManager::show);
    connect(form, &Form::backToMenuRequested, this, [this, form] {
        unload(form);
        show(WindowId::MainMenu);
    });
    // Only windows with an output box get the extension, and only if one is set when the window is
    // created.
    if (outputBox && m_extendOutputBox)
        m_extendOutputBox(outputBox);
    return form;
}

void Main(WindowManager &windows, NameGenerator &generator)
{
    StartProgram([&windows] { windows.show(WindowId::MainMenu); }, [&generator] { generator.InitPools(); });
}

}  // namespace velmora
