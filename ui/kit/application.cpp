#include "ui/kit/application.h"

#include "ui/kit/fonts.h"
#include "ui/kit/text.h"
#include "window_logic/app_info.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace velmora {

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(ToQString(AppVersion()));
    QApplication::setOrganizationDomain(QStringLiteral("velmora.app"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.velmora.Velmora"));
    QApplication::setQuitOnLastWindowClosed(true);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    QApplication::setFont(UiFont());
}

namespace {

// Sets the program's icon once the window it watches has been painted, then
// goes.
class IconAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QIcon icon;
                for (int size : {16, 24, 32, 48, 64, 128, 256})
                    icon.addFile(QStringLiteral(":/velmora/icon-%1.png").arg(size), QSize(size, size));
                QApplication::setWindowIcon(icon);
            });
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void SetWindowIconAfterFirstPaint(QWidget *window)
{
    window->installEventFilter(new IconAfterPaint(window));
}

}  // namespace velmora
