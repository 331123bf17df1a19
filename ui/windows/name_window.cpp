#include "ui/windows/name_window.h"

#include "ui/kit/message_box.h"
#include "ui/kit/passing_note.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"
#include "ui/names/show_name_list.h"
#include "ui/windows/designed_window.h"
#include "window_logic/list_script.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <new>

namespace velmora {

NameWindow::NameWindow(WindowId id, std::unique_ptr<NameWindowModel> model, ListScript *script)
    : Form(id)
    , m_model(std::move(model))
    , m_script(script)
{
    const WindowDesign &design = m_model->design();
    BuildDesignedWindow(this, design, m_model->kind());

    for (const ControlDesign &designed : design.controls) {
        const std::string_view name = designed.name;
        switch (designed.kind) {
        case ControlKind::Option: {
            auto *option = control<QRadioButton>(name);
            // Clicks, the arrow keys and the program alike.
            connect(option, &QRadioButton::toggled, this, [this, name](bool checked) {
                if (checked && !m_model->isSelected(name)) {
                    m_model->select(name);
                    showChoices();
                }
            });
            m_choices.emplace_back(name, option);
            break;
        }
        case ControlKind::TextBox: {
            auto *box = control<QLineEdit>(name);
            connect(box, &QLineEdit::textChanged, this,
                    [this, name](const QString &text) { m_model->setText(name, CoreText(text)); });
            m_choices.emplace_back(name, box);
            break;
        }
        case ControlKind::OutputList:
            m_outputBox = control<OutputBox>(name);
            break;
        default:
            break;
        }
    }
    connect(control<QPushButton>(NameWindowModel::kGenerateButton), &QPushButton::clicked, this,
            &NameWindow::generate);
    connect(control<QPushButton>(NameWindowModel::kCloseButton), &QPushButton::clicked, this,
            &NameWindow::backToMenuRequested);
    showChoices();
}

NameWindow::~NameWindow() = default;

void NameWindow::showChoices()
{
    for (const auto &[name, widget] : m_choices) {
        widget->setEnabled(m_model->isEnabled(name));
        if (auto *option = qobject_cast<QRadioButton *>(widget))
            option->setChecked(m_model->isSelected(name));
    }
}

void NameWindow::generate()
{
    // A list too long is told in a message box, and the window may be
    // closed while it is open.
    const QPointer<NameWindow> self(this);
    std::optional<NameList> made = m_model->generate();
    const bool shown = made ? showList(*made) : ShowNameList(m_outputBox, std::nullopt);
    if (!self)
        return;
    // A list that could not be shown is not the window's list: the next
    // script rewrites the one still on screen.
    if (shown)
        m_made = std::move(made);
    // Names made without the part of an empty 指定为 box: said beside it.
    if (const auto note = m_model->emptyTypedBox()) {
        if (auto *box = findChild<QWidget *>(QString::fromLatin1(note->box.data(), qsizetype(note->box.size()))))
            ShowPassingNote(box, box->mapToGlobal(QPoint(0, box->height())), ToQString(note->text));
    }
}

bool NameWindow::showList(const NameList &made)
{
    if (m_script) {
        if (const std::optional<Text> problem = m_script->rememberedProblem())
            ShowMessage(this, ToQString(*problem));
    }
    std::optional<NameList> shown;
    try {
        shown = m_script ? m_script->shown(made, m_model->kind()) : made;
    } catch (const std::bad_alloc &) {
        // Told by ShowNameList, as a list too long to show.
        shown.reset();
    }
    return ShowNameList(m_outputBox, std::move(shown));
}

void NameWindow::rewriteList()
{
    if (m_made)
        showList(*m_made);
}

}  // namespace velmora
