/*
 * Turns a WindowDesign into live Qt widgets. BuildDesignedWindow names and sets up the window,
 * then walks the controls in design order. It hands each control to Make, which picks the widget
 * type from its ControlKind and applies the caption, accessible name, character limit or colour,
 * and then places it by its twips rectangle. Lines are added after all controls, and the tab order
 * is set last, from widgets looked up by design name.
 */
#include "ui/windows/designed_window.h"

#include "ui/kit/controls.h"
#include "ui/kit/line_widget.h"
#include "ui/kit/text.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_settings.h"
#include "ui/names/character_limit.h"
#include "ui/names/output_box.h"
#include "ui/names/source_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

namespace {

QColor ToQColor(Rgb colour)
{
    // Rgb carries no alpha, so every colour made here is opaque.
    return QColor(colour.red, colour.green, colour.blue);
}

void SetColour(QWidget *widget, QPalette::ColorRole role, std::optional<Rgb> colour)
{
    // A design with no colour leaves the palette the widget inherited.
    if (!colour)
        return;
    // The palette is copied, changed in this one role and set back, so every other role keeps its
    // inherited value.
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(*colour));
    widget->setPalette(palette);
}

QWidget *Make(QWidget *parent, const ControlDesign &design, std::optional<NameKind> listKind)
{
    const QString name = ObjectName(design.name);
    const QString caption = ToQString(design.caption);
    switch (design.kind) {
    case ControlKind::Frame:
        return controls::Frame(parent, name, caption);
    case ControlKind::Option:
        return controls::Option(parent, name, caption);
    case ControlKind::TextBox: {
        QLineEdit *box = controls::TextBox(parent, name);
        box->setAccessibleName(ToQString(design.accessibleName));
        // A limit of zero or less means no limit: the box gets no validator and no tooltip.
        if (design.maxCharacters > 0) {
            // The validator is parented to the box, so Qt deletes it together with the box.
            box->setValidator(new CharacterLimit(design.maxCharacters, box));
            box->setToolTip(ToQString(TextBoxHint(design)));
        }
        return box;
    }
    case ControlKind::OutputList: {
        // An output list needs the kind of its names. In builds without asserts, a missing kind
        // falls back to Male.
        Q_ASSERT(listKind);
        auto *list = new OutputBox(listKind.value_or(NameKind::Male), parent);
        list->setObjectName(name);
        list->setAccessibleName(ToQString(design.accessibleName));
        return list;
    }
    case ControlKind::SourceTable: {
        auto *table = new SourceTable(parent);
        table->setObjectName(name);
        table->setAccessibleName(ToQString(design.accessibleName));
        return table;
    }
    case ControlKind::Button:
        return controls::Button(parent, name, caption);
    case ControlKind::Label: {
        QLabel *label = controls::Label(parent, name, caption);
        SetColour(label, QPalette::WindowText, design.textColour);
        return label;
    }
    case ControlKind::Picture: {
        QLabel *picture = controls::Picture(parent, name);
        SetColour(picture, QPalette::Window, design.backColour);
        picture->setAccessibleName(ToQString(design.accessibleName));
        return picture;
    }
    }
    // Reached only for a ControlKind value that none of the cases above name.
    return nullptr;
}

}  // namespace

void BuildDesignedWindow(QWidget *window, const WindowDesign &design, std::optional<NameKind> listKind)
{
    window->setObjectName(ObjectName(design.name));
    ApplyWindowSettings(window, design);

    for (const ControlDesign &control : design.controls) {
        // Positions inside a frame are relative to the frame.
        QWidget *parent =
            control.parent.empty() ? window : window->findChild<QWidget *>(ObjectName(control.parent));
        Q_ASSERT(parent);
        // twips::Rect converts the design's rectangle in twips into the widget's geometry.
        Make(parent, control, listKind)->setGeometry(twips::Rect(control.rect));
    }
    for (const LineDesign &line : design.lines)
        new LineWidget(line, window);

    QList<QWidget *> stops;
    for (std::string_view name : design.tabOrder)
        stops.append(window->findChild<QWidget *>(ObjectName(name)));
    controls::TabOrder(stops);
    // A design with no tab order leaves the focus wherever Qt puts it.
    if (!stops.isEmpty())
        stops.front()->setFocus();
}

}  // namespace velmora
