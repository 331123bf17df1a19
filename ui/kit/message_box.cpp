#include "ui/kit/message_box.h"

#include "ui/kit/text.h"
#include "window_logic/app_info.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace velmora {

void ShowMessage(QWidget *parent, const QString &text)
{
    // On the heap, not the stack: parent may be a window that deletes itself
    // on close, and its deletion can run inside the box's own event loop.
    // It then deletes the box as its child, which ends the loop; nothing
    // here touches the box after exec.
    auto *box = new QMessageBox(QMessageBox::NoIcon, ToQString(kAppTitle), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A short message makes a box too narrow for its own title beside the
    // title bar's icon and buttons: a window manager then elides "Velmora"
    // to "Ve…ra". QMessageBox sizes itself to its text and ignores a minimum
    // width; a spacer across its grid is the way in.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        const QFontMetrics metrics = box->fontMetrics();
        const int room = metrics.horizontalAdvance(box->windowTitle()) + 12 * metrics.height();
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box->exec();
}

}  // namespace velmora
