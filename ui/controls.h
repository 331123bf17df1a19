#pragma once

#include <QString>

#include <initializer_list>
#include <string_view>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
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

// A read-only, selectable, copyable output list with a vertical scroll bar
// in the output font.
QPlainTextEdit *OutputBox(QWidget *parent, const char *name, const QString &accessibleName);

QPushButton *Button(QWidget *parent, const char *name, const QString &caption);

// Chains the focus order of the widgets as listed.
void TabOrder(std::initializer_list<QWidget *> widgets);

// The typed text as the core reads it, without copying.
std::u16string_view CoreText(const QString &text);

}  // namespace velmora::controls
