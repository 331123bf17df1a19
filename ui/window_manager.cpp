#include "ui/window_manager.h"

#include "ui/frm_about.h"
#include "ui/frm_dm.h"
#include "ui/frm_main.h"
#include "ui/frm_person_name.h"

namespace velmora {

namespace {

std::size_t Slot(FormId id)
{
    return static_cast<std::size_t>(id);
}

}  // namespace

WindowManager::WindowManager(Module1 &generator, SysInfoStarter startSysInfo)
    : m_generator(generator)
    , m_startSysInfo(std::move(startSysInfo))
{
}

WindowManager::~WindowManager()
{
    for (auto &window : m_windows)
        delete window.data();
}

Form *WindowManager::show(FormId id)
{
    Form *form = m_windows[Slot(id)];
    if (!form) {
        form = create(id);
        m_windows[Slot(id)] = form;
        form->load();
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void WindowManager::unload(Form *form)
{
    forget(form);
    form->close();
}

Form *WindowManager::loaded(FormId id) const
{
    return m_windows[Slot(id)];
}

void WindowManager::forget(Form *form)
{
    auto &slot = m_windows[Slot(form->id())];
    if (slot == form)
        slot = nullptr;
}

Form *WindowManager::create(FormId id)
{
    Form *form = nullptr;
    OutputBox *outputBox = nullptr;
    switch (id) {
    case FormId::frmMain:
        form = new FrmMain;
        break;
    case FormId::frmBoyName:
    case FormId::frmGirlName: {
        auto *person = new FrmPersonName(m_generator, id == FormId::frmBoyName ? Sex::Male : Sex::Female);
        outputBox = person->outputBox();
        form = person;
        break;
    }
    case FormId::frmDM: {
        auto *place = new FrmDM(m_generator);
        outputBox = place->outputBox();
        form = place;
        break;
    }
    case FormId::frmAbout:
        form = new FrmAbout(m_startSysInfo);
        break;
    }
    Q_ASSERT(form);

    connect(form, &Form::closing, this, &WindowManager::forget);
    connect(form, &Form::showRequested, this, &WindowManager::show);
    connect(form, &Form::backToMenuRequested, this, [this, form] {
        unload(form);
        show(FormId::frmMain);
    });
    if (outputBox && m_extendOutputBox)
        m_extendOutputBox(outputBox);
    return form;
}

}  // namespace velmora
