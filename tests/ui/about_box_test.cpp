#include "gui_fixture.h"
#include "ui/kit/system_information.h"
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
        Form *about = program.windows.show(WindowId::AboutBox);
        QCOMPARE(about->windowTitle(), QStringLiteral("关于 Velmora"));
        QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), QStringLiteral("版本 1.0.1"));
        QCOMPARE(Child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Velmora"));
        QCOMPARE(Child<QLabel>(about, "lblDescription")->text(),
                 QStringLiteral("Velmora 故事小说姓名地名生成器是一款用于写作故事和小说时为取姓名和地名而心烦的人制作的一款小软件。"));
        QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("制作人："));
        QCOMPARE(Child<QLabel>(about, "Label2")->text(), QStringLiteral("Velmora 开发组：程序与界面"));
        QCOMPARE(Child<QLabel>(about, "Label3")->text(), QStringLiteral("Velmora 开发组：姓氏与用字整理"));
        QCOMPARE(Child<QLabel>(about, "lblDisclaimer")->text(),
                 QStringLiteral("本软件生成的姓名与地名均为随机组合，仅供创作参考；如与真实的人名、地名相同，纯属巧合。"));
        QCOMPARE(Child<QPushButton>(about, "cmdOK")->text(), QStringLiteral("确定"));
        QCOMPARE(Child<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("系统信息(&S)..."));
        QVERIFY(Child<QPushButton>(about, "cmdOK")->isDefault());
        QVERIFY(!Child<QPushButton>(about, "cmdSysInfo")->isDefault());
        const QPixmap picture = Child<QLabel>(about, "picIcon")->pixmap();
        QCOMPARE(picture.size(), QSize(32, 32));

        // Every label wraps its text, left-aligned, in its fixed box.
        for (QLabel *label : about->findChildren<QLabel *>()) {
            if (label->objectName() == QLatin1String("picIcon"))
                continue;
            QVERIFY2(label->wordWrap(), qPrintable(label->objectName()));
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }

        // Client area 5865 x 4530 twips; twips / 15 = pixels.
        QCOMPARE(about->size(), QSize(391, 302));
        QCOMPARE(about->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(Child<QWidget>(about, "picIcon")->geometry(), QRect(16, 16, 36, 36));
        QCOMPARE(Child<QWidget>(about, "lblTitle")->geometry(), QRect(70, 16, 305, 32));
        QCOMPARE(Child<QWidget>(about, "lblDisclaimer")->geometry(), QRect(16, 232, 258, 55));
        QCOMPARE(Child<QWidget>(about, "cmdOK")->geometry(), QRect(283, 239, 98, 23));
        QCOMPARE(Child<QWidget>(about, "cmdSysInfo")->geometry(), QRect(284, 269, 97, 23));
    }

    // lblTitle, lblDescription and lblDisclaimer are black; the other labels
    // keep the toolkit's text colour, and no text sets a font of its own.
    void textColoursAndFonts()
    {
        GuiProgram program;
        Form *about = program.windows.show(WindowId::AboutBox);
        const QColor black(0, 0, 0);
        for (const char *name : {"lblTitle", "lblDescription", "lblDisclaimer"})
            QCOMPARE(Child<QLabel>(about, name)->palette().color(QPalette::WindowText), black);
        const QColor standard = QApplication::palette(about).color(QPalette::WindowText);
        for (const char *name : {"lblVersion", "Label1", "Label2", "Label3"}) {
            QVERIFY(!Child<QWidget>(about, name)->testAttribute(Qt::WA_SetPalette));
            QCOMPARE(Child<QLabel>(about, name)->palette().color(QPalette::WindowText), standard);
        }
        QCOMPARE(Child<QLabel>(about, "picIcon")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        for (QWidget *widget : about->findChildren<QWidget *>())
            QVERIFY2(!widget->testAttribute(Qt::WA_SetFont), qPrintable(widget->objectName()));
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
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        Form *about = program.windows.show(WindowId::AboutBox);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (key == 0)
            Click(about, "cmdOK");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!program.windows.loaded(WindowId::AboutBox));
        QCOMPARE(program.windows.loaded(WindowId::MainMenu), menu);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(program.sysInfoStarts, 0);
    }

    void focusTabAndAltS()
    {
        GuiProgram program;
        Form *about = program.windows.show(WindowId::AboutBox);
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
        QVERIFY(program.windows.loaded(WindowId::AboutBox));
    }

    // The system-information message is open over the About box, and the
    // user closes either first. With the real message box: whatever the
    // order, nothing is freed twice (run under AddressSanitizer in CI).
    void closingTheBoxAndItsMessageInEitherOrder_data()
    {
        QTest::addColumn<bool>("aboutFirst");
        QTest::newRow("aboutFirst") << true;
        QTest::newRow("messageFirst") << false;
    }

    void closingTheBoxAndItsMessageInEitherOrder()
    {
        QFETCH(bool, aboutFirst);
        ScriptedRandom random({0.5f});
        NameGenerator generator(random);
        WindowManager windows(generator, [](QWidget *parent) {
            MessageBoxDisplay messages(parent);
            messages.Show("此时系统信息不可用");
        });
        Main(windows, generator);
        QPointer<Form> about = windows.show(WindowId::AboutBox);

        QPointer<QMessageBox> message;
        QString text;
        MessageBoxWatcher watcher([&](QMessageBox *box) {
            message = box;
            text = box->text();
            if (aboutFirst)
                about->close();  // by the window system
            else
                box->button(QMessageBox::Ok)->click();
        });
        Click(about, "cmdSysInfo");
        QCOMPARE(watcher.boxes(), 1);
        QCOMPARE(text, QStringLiteral("此时系统信息不可用"));
        QTRY_VERIFY(message.isNull());
        if (aboutFirst) {
            QTRY_VERIFY(about.isNull());
            QVERIFY(!windows.loaded(WindowId::AboutBox));
        } else {
            QCOMPARE(windows.loaded(WindowId::AboutBox), about.data());
            Click(about, "cmdOK");
            QTRY_VERIFY(about.isNull());
        }
        QVERIFY(windows.loaded(WindowId::MainMenu)->isVisible());
    }

    void unavailableSystemInformationSaysSoUnderTheTitle()
    {
        QString title, text, okText;
        int boxes = 0;
        int width = 0;
        int titleRoom = 0;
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
                width = box->width();
                titleRoom = box->fontMetrics().horizontalAdvance(box->windowTitle()) + 8 * box->fontMetrics().height();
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
        // Wide enough for the title beside a title bar's icon and buttons,
        // which a window manager would otherwise cut to "Ve…ra".
        QVERIFY2(width >= titleRoom, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleRoom)));
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
