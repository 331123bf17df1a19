#include "ui/kit/message_box.h"

#include "ui/kit/text.h"
#include "window_logic/app_info.h"

#include <QMessageBox>

namespace velmora {

void ShowMessage(QWidget *parent, const QString &text)
{
    // On the heap, not the stack: parent may be a window that deletes itself
    // on close, and its deletion can run inside the box's own event loop.
    // It then deletes the box as its child, which ends the loop; nothing
    // here touches the box after exec.
    auto *box = new QMessageBox(QMessageBox::NoIcon, ToQString(kAppTitle), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

}  // namespace velmora
