#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls the designed windows are built from, each made with its
// object name, caption and design-time state.
namespace velmora::controls {

QGroupBox *Frame(QWidget *parent, const QString &name, const QString &caption);

// An option button of the group its parent holds, not selected. As in a
// classic dialog, only the selected button of a group is a stop of the Tab
// key; the arrow keys move within the group.
QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption);

// A one-line text box for typed text. It has no length limit of its own:
// Qt's default of 32767 would silently cut a long paste.
QLineEdit *TextBox(QWidget *parent, const QString &name);

// A command button. Enter, on the main keys or the keypad, presses the
// focused button, as Space does.
QPushButton *Button(QWidget *parent, const QString &name, const QString &caption);

// Left-aligned text in a fixed box, wrapped onto further lines.
QLabel *Label(QWidget *parent, const QString &name, const QString &text);

// A sunken box that shows a picture in its middle.
QLabel *Picture(QWidget *parent, const QString &name);

// Chains the focus order of the widgets as listed.
void TabOrder(const QList<QWidget *> &widgets);

}  // namespace velmora::controls
