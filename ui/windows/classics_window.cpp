/*
 * Runs the classics-naming window. The constructor builds the widgets from the model's design and
 * connects each option's toggle, the surname box and both buttons to the model, then copies the
 * model's choices onto the options. Every selection goes to the model first, and showChoices then
 * copies its enabled and checked state back onto every option. generate keeps the model's names
 * unchanged in m_made, and showRows writes them through the script, if there is one, into the
 * table, so rewriteTable can show the same names again in a newly chosen script.
 */
#include "ui/windows/classics_window.h"

#include "ui/kit/message_box.h"
#include "ui/kit/text.h"
#include "ui/names/source_table.h"
#include "ui/windows/designed_window.h"
#include "window_logic/classics_rows.h"
#include "window_logic/list_script.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

ClassicsWindow::ClassicsWindow(NameGenerator &generator, RandomSource &random, ListScript *script)
    : m_model(generator, random)
    , m_script(script)
{
    // Both the close button connected below and the close box end in deleting the window.
    setAttribute(Qt::WA_DeleteOnClose);
    const WindowDesign &design = m_model.design();
    BuildDesignedWindow(this, design);

    for (const ControlDesign &designed : design.controls) {
        const std::string_view name = designed.name;
        if (designed.kind == ControlKind::Option) {
            // findChild works because BuildDesignedWindow gave every control its design name as
            // object name.
            auto *option = findChild<QRadioButton *>(ObjectName(name));
            // Clicks, the arrow keys and the program alike.
            connect(option, &QRadioButton::toggled, this, [this, name](bool checked) {
                // The isSelected guard ends the round trip: select calls showChoices, whose
                // setChecked toggles options again, and for the option the model already holds
                // this lambda then does nothing. An unchecking (checked false) is ignored, because
                // the option being checked reports the change.
                if (checked && !m_model.isSelected(name))
                    select(name);
            });
            // The pair holds a view of the design's name, not a copy of it.
            m_options.emplace_back(name, option);
        }
    }
    connect(findChild<QLineEdit *>(ObjectName(ClassicsNameModel::kSurnameBox)), &QLineEdit::textChanged, this,
            [this](const QString &text) { m_model.setText(ClassicsNameModel::kSurnameBox, CoreText(text)); });
    // Looked up once here, and then used by showRows on every generation.
    m_table = findChild<SourceTable *>(ObjectName(ClassicsNameModel::kTable));
    connect(findChild<QPushButton *>(ObjectName(ClassicsNameModel::kGenerateButton)), &QPushButton::clicked, this,
            &ClassicsWindow::generate);
    connect(findChild<QPushButton *>(ObjectName(ClassicsNameModel::kCloseButton)), &QPushButton::clicked, this,
            &QWidget::close);
    // The built widgets start unchecked and enabled, so this first pass gives them the model's
    // initial state.
    showChoices();
}

ClassicsWindow::~ClassicsWindow() = default;

// The model decides the selection, and showChoices then brings every option into line, which may
// enable or disable other options too.
void ClassicsWindow::select(std::string_view option)
{
    m_model.select(option);
    showChoices();
}

void ClassicsWindow::showChoices()
{
    for (const auto &[name, option] : m_options) {
        option->setEnabled(m_model.isEnabled(name));
        // setChecked fires toggled, which the constructor's guard turns into a no-op for an option
        // the model already holds.
        option->setChecked(m_model.isSelected(name));
    }
}

void ClassicsWindow::generate()
{
    // Kept before any script is applied, because rewriteTable writes these same names again.
    m_made = m_model.generate();
    if (m_script) {
        // A message box runs its own loop, in which the window may close.
        const QPointer<ClassicsWindow> self(this);
        if (const std::optional<Text> problem = m_script->rememberedProblem())
            ShowMessage(this, ToQString(*problem));
        if (!self)
            return;
    }
    // With no script there is no message to show, so the rows are written at once.
    showRows();
}

void ClassicsWindow::rewriteTable()
{
    // Before the first generation there is nothing to rewrite, and an empty result is skipped too.
    if (!m_made.empty())
        showRows();
}

void ClassicsWindow::showRows()
{
    std::vector<ClassicsRow> rows;
    if (m_script) {
        rows = ShownRows(m_made, *m_script);
    } else {
        // Without a script, every row is written in Simplified, which is how the names are made.
        for (const ClassicName &name : m_made)
            rows.push_back(WrittenRow(name, nullptr, Script::Simplified));
    }
    // The first name's kind is used for the whole table. An empty list has no first name, so it
    // takes Male.
    m_table->setRows(std::move(rows), m_made.empty() ? NameKind::Male : m_made.front().name.kind);
}

}  // namespace velmora
