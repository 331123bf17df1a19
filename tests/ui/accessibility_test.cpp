/*
 * Opens each designed window and checks that every control it names gives assistive technology a
 * non-empty accessible name, then checks chosen controls' names against exact text. The first
 * check is data-driven, one row per window id, and builds a fresh GuiProgram for each row. The
 * second opens three windows in one program. SetUpApplication runs once, before any slot.
 */
#include "gui_fixture.h"
#include "ui/kit/line_widget.h"

#include <QAccessible>
#include <QLabel>

using namespace velmora;
using namespace velmora::testing;

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("frmMain") << int(WindowId::MainMenu);
        QTest::newRow("frmBoyName") << int(WindowId::MaleNames);
        QTest::newRow("frmGirlName") << int(WindowId::FemaleNames);
        QTest::newRow("frmDM") << int(WindowId::PlaceNames);
        QTest::newRow("frmAbout") << int(WindowId::AboutBox);
    }

    // What a screen reader announces: the name of every control the window
    // designs (its own object name), separators aside.
    void everyControlHasAName()
    {
        QFETCH(int, form);
        GuiProgram program;
        Form *window = program.windows.show(WindowId(form));
        int controls = 0;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // Skipped are unnamed widgets, children whose names start with Qt's own "qt_" prefix,
            // and LineWidget separators. Only controls the window itself names are counted.
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<LineWidget *>(control))
                continue;
            ++controls;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            // The failure message is the control's object name, so a failing row says which
            // control is silent.
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        // Requiring at least four counted controls keeps the check from passing when the filter
        // lets nothing through.
        QVERIFY(controls >= 4);
    }

    void namesSayWhatTheControlsAre()
    {
        GuiProgram program;
        Form *boy = program.windows.show(WindowId::MaleNames);
        // Each name is read through the same accessibility interface a screen reader queries. The
        // label text of a control is therefore not compared here.
        auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(name(Child<QWidget>(boy, "Text3")), QStringLiteral("姓名"));
        QCOMPARE(name(Child<QWidget>(boy, "Option4")), QStringLiteral("指定为："));
        QCOMPARE(name(Child<QWidget>(boy, "Frame3")), QStringLiteral("范围"));
        QCOMPARE(name(Child<QWidget>(boy, "Text1")), QStringLiteral("指定的姓"));
        Form *place = program.windows.show(WindowId::PlaceNames);
        QCOMPARE(name(Child<QWidget>(place, "Text3")), QStringLiteral("地名"));
        QCOMPARE(name(Child<QWidget>(place, "Text2")), QStringLiteral("指定的级别"));
        Form *about = program.windows.show(WindowId::AboutBox);
        QCOMPARE(name(Child<QWidget>(about, "cmdSysInfo")), QStringLiteral("系统信息"));
        QCOMPARE(name(Child<QWidget>(about, "lblVersion")), QStringLiteral("版本 1.0.1"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
