#pragma once

#include <QString>

class QWidget;

namespace velmora {

// A message box captioned with the application title, with an OK button and
// no icon, over parent; it waits until the user closes it. parent may be
// closed and deleted while the box is open: the box then goes with it, and
// this returns.
void ShowMessage(QWidget *parent, const QString &text);

}  // namespace velmora
