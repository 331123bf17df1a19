#include "gui_fixture.h"
#include "ui/frm_about.h"
#include "ui/system_information.h"
#include "ui/sysinfo/start_sys_info.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A machine with no system-information program: nothing in the registry.
class EmptyRegistry final : public Registry {
public:
    std::int32_t OpenKey(std::uint32_t, const std::string &, std::uint32_t, KeyHandle &key) override
    {
        key = 0;
        return kErrorFileNotFound;
    }
    std::int32_t QueryValue(KeyHandle, const std::string &, std::uint32_t &, std::span<char>,
                            std::uint32_t &) override
    {
        return kErrorFileNotFound;
    }
    std::int32_t CloseKey(KeyHandle) override { return kErrorInvalidHandle; }
};

class NoFiles final : public FileProbe {
public:
    bool IsPlainFile(const std::string &) const override { return false; }
};

class CountingLauncher final : public ProgramLauncher {
public:
    bool Start(const std::string &) override
    {
        ++starts;
        return false;
    }
    int starts = 0;
};

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void showsTitleVersionAndTexts()
    {
        GuiProgram program;
        Form *about = program.windows.show(FormId::frmAbout);
        QCOMPARE(about->windowTitle(), QStringLiteral("关于 Velmora"));
        QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), QStringLiteral("版本 1.0.1"));
        QCOMPARE(Child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Velmora"));
        QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("制作人："));
        QCOMPARE(Child<QPushButton>(about, "cmdOK")->text(), QStringLiteral("确定"));
        QCOMPARE(Child<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("系统信息(&S)..."));
        QVERIFY(Child<QLabel>(about, "lblDescription")->text().startsWith(QStringLiteral("Velmora 故事小说")));
        const QPixmap picture = Child<QLabel>(about, "picIcon")->pixmap();
        QCOMPARE(picture.size(), QSize(32, 32));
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
        Form *menu = program.windows.loaded(FormId::frmMain);
        Form *about = program.windows.show(FormId::frmAbout);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (key == 0)
            Click(about, "cmdOK");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!program.windows.loaded(FormId::frmAbout));
        QCOMPARE(program.windows.loaded(FormId::frmMain), menu);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(program.sysInfoStarts, 0);
    }

    void focusTabAndAltS()
    {
        GuiProgram program;
        Form *about = program.windows.show(FormId::frmAbout);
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
        QVERIFY(program.windows.loaded(FormId::frmAbout));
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
        EmptyRegistry registry;
        NoFiles files;
        CountingLauncher launcher;
        MessageBoxDisplay messages(nullptr);
        StartSysInfo(registry, files, launcher, messages);
        closer.stop();
        QCOMPARE(launcher.starts, 0);
        QCOMPARE(boxes, 1);
        QCOMPARE(title, QStringLiteral("Velmora"));
        QCOMPARE(text, QStringLiteral("此时系统信息不可用"));
        QCOMPARE(okText, QStringLiteral("确定"));  // Qt's own texts speak Simplified Chinese
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
