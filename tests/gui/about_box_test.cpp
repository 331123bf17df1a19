#include "gui_fixture.h"
#include "ui/frm_about.h"
#include "ui/system_information.h"
#include "sysinfo/sys_info.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

using namespace velmora;
using namespace velmora::testing;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void showsTitleVersionAndTexts()
    {
        GuiProgram program;
        Form *about = program.forms.Show(FormId::frmAbout);
        QCOMPARE(about->windowTitle(), QStringLiteral("关于 Velmora"));
        QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), QStringLiteral("版本 1.0.1"));
        QCOMPARE(Child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Velmora"));
        QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("制作人："));
        QCOMPARE(Child<QPushButton>(about, "cmdOK")->text(), QStringLiteral("确定"));
        QCOMPARE(Child<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("系统信息(&S)..."));
        QVERIFY(Child<QLabel>(about, "lblDescription")->text().startsWith(QStringLiteral("Velmora 故事小说")));
        const QPixmap picture = Child<QLabel>(about, "picIcon")->pixmap();
        QCOMPARE(picture.size(), QSize(32, 32));
        for (const ControlGeometry &control : FrmAbout::Geometry())
            QCOMPARE(Child<QWidget>(about, control.name)->geometry(), control.rect());
        QCOMPARE(about->size(), QSize(391, 302));
        QCOMPARE(about->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void okEnterAndEscapeCloseAndBringTheMenu_data()
    {
        QTest::addColumn<int>("key");  // 0: click "确定"
        QTest::newRow("click") << 0;
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypadEnter") << int(Qt::Key_Enter);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }

    void okEnterAndEscapeCloseAndBringTheMenu()
    {
        QFETCH(int, key);
        GuiProgram program;
        Form *menu = program.forms.Loaded(FormId::frmMain);
        Form *about = program.forms.Show(FormId::frmAbout);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (key == 0)
            Click(about, "cmdOK");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!program.forms.Loaded(FormId::frmAbout));
        QCOMPARE(program.forms.Loaded(FormId::frmMain), menu);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(program.sysInfoStarts, 0);
    }

    void focusTabAndAltS()
    {
        GuiProgram program;
        Form *about = program.forms.Show(FormId::frmAbout);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSysInfo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));

        // An access key presses its button with a short animation.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(program.sysInfoStarts, 1);

        // Enter on the focused system-information button presses it.
        Child<QWidget>(about, "cmdSysInfo")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(program.sysInfoStarts, 2);
        QVERIFY(program.forms.Loaded(FormId::frmAbout));
    }

    void unavailableSystemInformationSaysSoUnderTheTitle()
    {
        QString title, text, okText;
        int boxes = 0;
        // The message box waits until closed: read it and close it from a timer.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++boxes;
                title = box->windowTitle();
                text = box->text();
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                QCOMPARE(box->buttons().size(), 1);
                okText = box->button(QMessageBox::Ok)->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start();
        // A machine with no system-information program: nothing on the PATH.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        MessageBoxDisplay messages(nullptr);
        StartPlatformSysInfo(messages);
        qputenv("PATH", path);
        closer.stop();
        QCOMPARE(boxes, 1);
        QCOMPARE(title, QStringLiteral("Velmora"));
        QCOMPARE(text, QStringLiteral("此时系统信息不可用"));
        QCOMPARE(okText, QStringLiteral("确定"));  // Qt's own texts speak Simplified Chinese
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
