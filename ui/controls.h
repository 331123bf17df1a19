#pragma once

#include "ui/output_box.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <string_view>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls the windows are built from, each made with its object name,
// caption and design-time state. Positions come from the windows' tables.
namespace velmora::controls {

QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption);

// An option button of the group its parent holds. As in a classic dialog,
// only the selected button of a group is a stop of the Tab key; the arrow
// keys move within the group.
QRadioButton *Option(QWidget *parent, const char *name, const QString &caption, bool selected = false);

// A one-line text box for typed text. It has no length limit of its own:
// Qt's default of 32767 would silently cut a long paste.
QLineEdit *TextBox(QWidget *parent, const char *name);

// The read-only list of a generator window.
velmora::OutputBox *OutputList(QWidget *parent, const char *name, NameKind kind, const QString &accessibleName);

// A command button. Enter, on the main keys or the keypad, presses the
// focused button, as Space does.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);

// One line of a window's enabling rules: selecting option sets the enabled
// state of the others, in the order given.
void EnableWhenSelected(QRadioButton *option, const QList<QWidget *> &others, bool enable);

// Chains the focus order of the widgets as listed.
void TabOrder(std::initializer_list<QWidget *> widgets);

// The typed text as the core reads it, without copying.
std::u16string_view CoreText(const QString &text);

}  // namespace velmora::controls
