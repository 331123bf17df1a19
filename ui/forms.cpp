#include "ui/forms.h"

#include "ui/frm_about.h"
#include "ui/frm_dm.h"
#include "ui/frm_main.h"
#include "ui/frm_person_name.h"
#include "ui/system_information.h"

#include <QCloseEvent>

namespace velmora {

namespace {

std::size_t Slot(FormId id)
{
    return static_cast<std::size_t>(id);
}

}  // namespace

Form::Form(Forms &forms, FormId id)
    : m_forms(forms)
    , m_id(id)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form::UnloadAndShowMain()
{
    Forms &all = m_forms;
    all.Unload(this);
    all.Show(FormId::frmMain);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Forget the window at once: it is deleted only later, and a Show in the
    // meantime must create a fresh one.
    m_forms.Forget(this);
    QWidget::closeEvent(event);
}

Forms::Forms(Module1 &module)
    : m_module(module)
    , m_startSysInfo(StartSystemInformation)
{
}

Forms::~Forms()
{
    for (auto &form : m_forms)
        delete form.data();
}

Form *Forms::Show(FormId id)
{
    Form *form = m_forms[Slot(id)];
    if (!form) {
        form = Create(id);
        m_forms[Slot(id)] = form;
        form->Form_Load();
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void Forms::Unload(Form *form)
{
    Forget(form);
    form->close();
}

Form *Forms::Loaded(FormId id) const
{
    return m_forms[Slot(id)];
}

void Forms::Forget(Form *form)
{
    auto &slot = m_forms[Slot(form->id())];
    if (slot == form)
        slot = nullptr;
}

Form *Forms::Create(FormId id)
{
    switch (id) {
    case FormId::frmMain:
        return new FrmMain(*this);
    case FormId::frmBoyName:
        return new FrmPersonName(*this, Sex::Male);
    case FormId::frmGirlName:
        return new FrmPersonName(*this, Sex::Female);
    case FormId::frmDM:
        return new FrmDM(*this);
    case FormId::frmAbout:
        return new FrmAbout(*this);
    }
    Q_UNREACHABLE();
}

}  // namespace velmora
