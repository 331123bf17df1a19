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

// Runs its work once the window it watches has been painted, then goes.
class WorkAfterPaint : public QObject {
public:
    WorkAfterPaint(QObject *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Dropped with the window: what it needed may be gone too.
            QTimer::singleShot(0, watched, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

void SetWindowIconAfterFirstPaint(QWidget *window)
{
    AfterFirstPaint(window, [] {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/velmora/icon-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
}

void AfterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new WorkAfterPaint(window, std::move(work)));
}

}  // namespace velmora
