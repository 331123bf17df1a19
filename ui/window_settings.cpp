#include "ui/window_settings.h"

#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

namespace {

Qt::WindowFlags FlagsFor(const WindowSettings &settings)
{
    // A window without its own taskbar entry is a tool window: X11 window
    // managers and Windows leave those out of the taskbar.
    Qt::WindowFlags flags = settings.ownTaskbarEntry ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (settings.border == WindowSettings::Border::Sizable)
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

void ApplyWindowSettings(QWidget *window, const WindowSettings &settings)
{
    window->setWindowTitle(settings.caption);
    window->setWindowFlags(FlagsFor(settings));
    // Tool windows do not keep an application alive by default; these do:
    // the process ends when its last window, whichever it is, closes.
    window->setAttribute(Qt::WA_QuitOnClose, true);

    const QSize size = twips::Size(settings.clientTwips.width(), settings.clientTwips.height());
    if (settings.border == WindowSettings::Border::Sizable)
        window->resize(size);
    else
        window->setFixedSize(size);

    if (settings.start == WindowSettings::Start::CentreScreen)
        window->setGeometry(CentredOnScreen(size));
    else
        window->setGeometry(QRect(twips::Point(settings.clientOriginTwips.x(), settings.clientOriginTwips.y()),
                                  size));
}

}  // namespace velmora
