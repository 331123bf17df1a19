#include "ui/kit/window_settings.h"

#include "ui/kit/text.h"
#include "ui/kit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

namespace {

Qt::WindowFlags FlagsFor(const WindowDesign &design)
{
    // A window without its own taskbar entry is a tool window: X11 window
    // managers and Windows leave those out of the taskbar.
    Qt::WindowFlags flags = design.ownTaskbarEntry ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (design.border == Border::Sizable)
        flags &= ~Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

QRect CentredOnScreen(QSize size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QPoint(0, 0), size};
    QRect rect({0, 0}, size);
    rect.moveCenter(screen->availableGeometry().center());
    return rect;
}

}  // namespace

void ApplyWindowSettings(QWidget *window, const WindowDesign &design)
{
    window->setWindowTitle(ToQString(design.caption));
    window->setWindowFlags(FlagsFor(design));
    // Tool windows do not keep an application alive by default; these do:
    // the process ends when its last window, whichever it is, closes.
    window->setAttribute(Qt::WA_QuitOnClose, true);

    const QSize size = twips::Size(design.client);
    if (design.border == Border::Sizable)
        window->resize(size);
    else
        window->setFixedSize(size);

    if (design.start == StartPosition::CentreScreen)
        window->setGeometry(CentredOnScreen(size));
    else
        window->setGeometry(QRect(twips::Point(design.clientOrigin), size));
}

}  // namespace velmora
