/*
 * Drives the 诗文取名 window. The constructor seeds the model's choices, and created() hooks the
 * design's table control to a ClassicsTable once the controls exist. command() routes option
 * clicks, text edits and the two buttons into the model. showChoices() copies the model's enabled
 * and selected state back onto the options and text boxes after each change of choice, and
 * generate() hands the model's names, with their kind, to the table. notify() passes list view
 * notifications to the table, and answers none before the table is attached.
 */
#include "win32/classics_window.h"

#include "win32/classics_table.h"

#include <new>

namespace velmora::win32 {

ClassicsWindow::ClassicsWindow(WindowHost &windows, Favourites &favourites, ScriptChoice &scripts,
    NameGenerator &generator, NameKind from)
    : DesignedWindow(windows, std::nullopt, ClassicsNameDesign())
    , m_favourites(favourites)
    , m_scripts(scripts)
    , m_model(generator, m_random)
{
    // The choice is made before any control exists; created() shows it through showChoices().
    if (from == NameKind::Female)
        m_model.select(ClassicsNameModel::kFemaleOption);
}

void ClassicsWindow::created()
{
    m_table = ClassicsTable::Attach(control(ClassicsNameModel::kTable), m_favourites, m_scripts);
    showChoices();
}

void ClassicsWindow::command(std::string_view control, int notification)
{
    const ControlDesign *designed = FindControl(design(), control);
    if (!designed)
        return;
    if (designed->kind == ControlKind::Option && notification == BN_CLICKED) {
        // Only an option that is now checked and is not already the model's choice is passed on,
        // so clicking the chosen option again changes nothing.
        if (SendMessageW(this->control(control), BM_GETCHECK, 0, 0) == BST_CHECKED && !m_model.isSelected(control)) {
            m_model.select(control);
            showChoices();
        }
    } else if (designed->kind == ControlKind::TextBox && notification == EN_CHANGE) {
        // typedWithinLimit may cut the text to the box's limit and write it back before the model
        // sees it.
        m_model.setText(control, typedWithinLimit(control));
    } else if (notification == BN_CLICKED && control == ClassicsNameModel::kGenerateButton) {
        generate();
    } else if (notification == BN_CLICKED && control == ClassicsNameModel::kCloseButton) {
        // As the close box: the last window asks first about names not saved.
        SendMessageW(hwnd(), WM_CLOSE, 0, 0);
    }
}

bool ClassicsWindow::notify(const NMHDR &header, LRESULT *result)
{
    return m_table && m_table->notify(header, result);
}

void ClassicsWindow::showChoices()
{
    for (const ControlDesign &designed : design().controls) {
        if (designed.kind != ControlKind::Option && designed.kind != ControlKind::TextBox)
            continue;
        HWND hwnd = control(designed.name);
        EnableWindow(hwnd, m_model.isEnabled(designed.name));
        if (designed.kind == ControlKind::Option)
            SendMessageW(hwnd, BM_SETCHECK, m_model.isSelected(designed.name) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void ClassicsWindow::generate()
{
    // Before created() attaches the table there is nowhere to show names, so nothing is generated.
    if (!m_table)
        return;
    try {
        const NameKind kind = m_model.choices().kind;
        m_table->showNames(m_model.generate(), kind);
    } catch (const std::bad_alloc &) {
        // A hundred short rows: no exception leaves the window procedure,
        // and the table shown before stays.
    }
}

} // namespace velmora::win32
