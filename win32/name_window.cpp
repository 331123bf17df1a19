/*
 * Drives the male, female and place-name generator windows. The model decides which options and
 * boxes are selected and enabled; this code copies that state onto the controls and passes option
 * clicks, typing and the two buttons back to the model. Once the window is created, an OutputBox
 * is attached to the output list, and generated lists are shown through it, or written straight
 * into the edit control when attaching failed.
 */
#include "win32/name_window.h"

#include "win32/output_box.h"
#include "win32/wide_text.h"
#include "window_logic/app_info.h"
#include "window_logic/person_name_model.h"
#include "window_logic/place_name_model.h"

#include <new>
#include <string>

namespace velmora::win32 {

// The base is built first, while model still owns the object, so model->design() is called before
// the pointer is moved into m_model.
NameWindow::NameWindow(WindowHost &windows, Favourites &favourites, ScriptChoice &scripts, WindowId id,
    std::unique_ptr<NameWindowModel> model)
    : DesignedWindow(windows, id, model->design())
    , m_favourites(favourites)
    , m_scripts(scripts)
    , m_model(std::move(model))
{
}

void NameWindow::created()
{
    // m_outputBox is null if subclassing fails, and generate then falls back to plain text; the
    // callback opens the classics window for this window's kind.
    m_outputBox = OutputBox::Attach(outputList(), m_model->kind(), m_favourites, m_scripts,
        [this] { windows().showClassics(m_model->kind()); });
    showChoices();
}

void NameWindow::command(std::string_view control, int notification)
{
    const ControlDesign *designed = FindControl(design(), control);
    if (!designed)
        return;
    // Acts only when the button now reads checked and the model does not already have it selected,
    // so clicking the option that is already chosen changes nothing.
    if (designed->kind == ControlKind::Option && notification == BN_CLICKED) {
        // Clicks, the arrow keys and other programs alike.
        if (SendMessageW(this->control(control), BM_GETCHECK, 0, 0) == BST_CHECKED
            && !m_model->isSelected(control)) {
            m_model->select(control);
            showChoices();
        }
    } else if (designed->kind == ControlKind::TextBox && notification == EN_CHANGE) {
        typed(control);
    } else if (notification == BN_CLICKED && control == NameWindowModel::kGenerateButton) {
        generate();
    } else if (notification == BN_CLICKED && control == NameWindowModel::kCloseButton) {
        windows().backToMenu(*this);
    }
}

void NameWindow::showChoices()
{
    // Only options and text boxes carry state in the model; each is enabled or disabled from it,
    // and options are also checked to match.
    for (const ControlDesign &designed : design().controls) {
        if (designed.kind != ControlKind::Option && designed.kind != ControlKind::TextBox)
            continue;
        HWND hwnd = control(designed.name);
        EnableWindow(hwnd, m_model->isEnabled(designed.name));
        if (designed.kind == ControlKind::Option)
            SendMessageW(
                hwnd, BM_SETCHECK, m_model->isSelected(designed.name) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

HWND NameWindow::outputList() const
{
    for (const ControlDesign &designed : design().controls) {
        if (designed.kind == ControlKind::OutputList)
            return control(designed.name);
    }
    return nullptr;
}

void NameWindow::typed(std::string_view textBox)
{
    m_model->setText(textBox, typedWithinLimit(textBox));
}

void NameWindow::generate()
{
    // With no list from the model, or when showing it runs out of memory, control reaches the
    // message box at the end.
    std::optional<NameList> list = m_model->generate();
    if (list) {
        try {
            if (m_outputBox)
                m_outputBox->showList(std::move(*list));
            else
                SetWindowTextW(outputList(), WithCrLf(list->text).c_str());
            // Frees the list before the note is built; in the plain-text case it still holds all
            // its text.
            list.reset();
            // Names made without the part of an empty 指定为 box: said beside it.
            if (const auto note = m_model->emptyTypedBox())
                showNoteBeside(note->box, Text(note->text));
            return;
        } catch (const std::bad_alloc &) {
            // Told outside the handler, once the memory of the list is free again.
        }
    }
    // Releasing the list here, outside the catch, frees its memory before the message box needs
    // any.
    list.reset();
    MessageBoxW(hwnd(), Wide(kListTooLong).c_str(), Wide(kAppTitle).c_str(), MB_OK);
}

std::unique_ptr<DesignedWindow> MakePersonNameWindow(WindowHost &windows, Favourites &favourites,
    ScriptChoice &scripts, NameGenerator &generator, NameKind kind)
{
    // Any kind other than Male gives the FemaleNames window.
    const WindowId id = kind == NameKind::Male ? WindowId::MaleNames : WindowId::FemaleNames;
    return std::make_unique<NameWindow>(
        windows, favourites, scripts, id, std::make_unique<PersonNameModel>(kind, generator));
}

std::unique_ptr<DesignedWindow> MakePlaceNameWindow(
    WindowHost &windows, Favourites &favourites, ScriptChoice &scripts, NameGenerator &generator)
{
    return std::make_unique<NameWindow>(
        windows, favourites, scripts, WindowId::PlaceNames, std::make_unique<PlaceNameModel>(generator));
}

} // namespace velmora::win32
