/*
 * Drives the whole program through a GuiProgram to check the main menu's look, buttons and tab
 * order, how Enter and Space press buttons, and how windows open, close and come back. Each test
 * builds its own GuiProgram. Its windows registry's loaded() returns the live window for an id, or
 * null once that window is unloaded. Its show() opens a window. Click, Child, OutputLines and
 * TabStops act on widgets found by object name. Closed windows are watched through QPointer and
 * QTRY_VERIFY, because the window object is gone only after events have been processed.
 */
#include "gui_fixture.h"

#include <QSignalSpy>
#include <QTimer>

using namespace velmora;
using namespace velmora::testing;

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test, on the single application object that every test in this class
    // shares.
    void initTestCase() { SetUpApplication(*qApp); }

    void mainMenuAsDesigned()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        // Building a GuiProgram is enough for the main menu to be loaded and visible.
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(menu->windowTitle(), QStringLiteral("姓名地名生成器"));
        // 4245 / 15 = 283 and 2070 / 15 = 138.
        QCOMPARE(menu->size(), QSize(283, 138));  // 4245 x 2070 twips
        QCOMPARE(menu->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        // The window has no maximize or minimize hint, and its type is a plain top-level Window
        // rather than a dialog or tool window.
        QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(menu->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(menu->windowFlags() & Qt::WindowType_Mask, Qt::Window);

        const QStringList captions{QStringLiteral("男姓名生成"), QStringLiteral("女姓名生成"),
                                   QStringLiteral("中国地名生成"), QStringLiteral("关于")};
        // The buttons are named Command1 to Command4 in caption order.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Child<QPushButton>(menu, qPrintable(QStringLiteral("Command%1").arg(i + 1)))->text(),
                     captions[i]);
        // 360, 240 and 2400, 1200, 1455 x 615 twips; twips / 15 = pixels.
        QCOMPARE(Child<QWidget>(menu, "Command1")->geometry(), QRect(24, 16, 97, 41));
        // Command4 sits at 2400, 1200 twips, which is 160, 80 pixels. Both buttons are 1455 / 15 =
        // 97 wide and 615 / 15 = 41 high.
        QCOMPARE(Child<QWidget>(menu, "Command4")->geometry(), QRect(160, 80, 97, 41));
        // No button is the default, so Enter may press only the focused button, as the Enter tests
        // below check.
        for (const char *name : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY(!Child<QPushButton>(menu, name)->isDefault());
    }

    // A sizable border: the user can resize the menu, and the buttons stay
    // where they are.
    void mainMenuIsResizable()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        // Different minimum and maximum sizes show that the window can be resized. The fixed-size
        // hint would prevent that on Windows.
        QVERIFY(menu->minimumSize() != menu->maximumSize());
        QVERIFY(!(menu->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        menu->resize(500, 300);
        QCOMPARE(menu->size(), QSize(500, 300));
        // At 200 x 100 the window is smaller than Command4's right edge at 257, yet the button
        // keeps its design geometry.
        menu->resize(200, 100);
        QCOMPARE(menu->size(), QSize(200, 100));
        QCOMPARE(Child<QWidget>(menu, "Command4")->geometry(), QRect(160, 80, 97, 41));
    }

    // Enter, on the main keys or the keypad, presses the focused button, as
    // Space does, in every window.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        const int menu = int(WindowId::MainMenu);
        const int male = int(WindowId::MaleNames);
        const int female = int(WindowId::FemaleNames);
        const int place = int(WindowId::PlaceNames);
        // Each row is added once for Return and once for keypad Enter, with the key named in the
        // row suffix, e.g. menuFemale_return and menuFemale_keypadEnter.
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const char *k = key == Qt::Key_Return ? "return" : "keypadEnter";
            // The outcome string is read by the test: ending in "opens" means a window opened,
            // ending in "names" gives a line count, and anything else means the window closed.
            QTest::addRow("menuFemale_%s", k) << menu << "Command2" << key << "frmGirlName opens";
            QTest::addRow("menuAbout_%s", k) << menu << "Command4" << key << "frmAbout opens";
            // The male and place lists hold 101 lines and the female list 100.
            QTest::addRow("boyGenerate_%s", k) << male << "Command1" << key << "101 names";
            QTest::addRow("girlGenerate_%s", k) << female << "Command1" << key << "100 names";
            QTest::addRow("placeGenerate_%s", k) << place << "Command1" << key << "101 names";
            QTest::addRow("boyClose_%s", k) << male << "Command3" << key << "back to the menu";
            QTest::addRow("placeClose_%s", k) << place << "Command3" << key << "back to the menu";
        }
        // Space is checked once, on the female window's generate button.
        QTest::newRow("space") << female << "Command1" << int(Qt::Key_Space) << "100 names";
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, form);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        GuiProgram program;
        QPointer<Form> window = program.windows.show(WindowId(form));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *pressed = Child<QWidget>(window, qPrintable(button));
        pressed->setFocus();
        QCOMPARE(QApplication::focusWidget(), pressed);
        // Keypad Enter is sent with KeypadModifier, as a real keypad key arrives. Return is sent
        // with no modifier.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(pressed, Qt::Key(key), modifiers);

        if (outcome.endsWith(QLatin1String("opens"))) {
            // Only two rows open a window: Command2 on the menu opens the female window and
            // Command4 opens the About box.
            const bool female = outcome.startsWith(QLatin1String("frmGirlName"));
            Form *opened = program.windows.loaded(female ? WindowId::FemaleNames : WindowId::AboutBox);
            QVERIFY(opened && opened->isVisible());
        } else if (outcome.endsWith(QLatin1String("names"))) {
            // The outcome text is rebuilt from the line count, so 101 lines give "101 names".
            QCOMPARE(QString::number(OutputLines(window).size()) + QStringLiteral(" names"), outcome);
        } else {
            // For the close rows, the registry must forget the window right after the key, while
            // the object itself may disappear only later.
            QVERIFY(!program.windows.loaded(WindowId(form)));
            QTRY_VERIFY(window.isNull());
            QVERIFY(program.windows.loaded(WindowId::MainMenu)->isVisible());
        }
    }

    // Enter on anything but a button presses nothing: no window has a
    // default button but the About box.
    void enterElsewherePressesNothing()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::MaleNames);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // An option, the line edit and the output box each get Return. None of them may make a
        // list or close the window.
        for (const char *name : {"Option1", "Text1", "Text3"}) {
            Child<QWidget>(window, name)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(OutputLines(window).isEmpty());
        QCOMPARE(program.windows.loaded(WindowId::MaleNames), window);
    }

    void mainMenuFocusAndTabOrder()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("Command1"));
        // The expected tab chain is just the four buttons in caption order.
        QCOMPARE(TabStops(menu, 5), (QStringList{QStringLiteral("Command1"), QStringLiteral("Command2"),
                                                 QStringLiteral("Command3"), QStringLiteral("Command4")}));
        // Tab moves focus only in an active window, so the test waits for activation before
        // pressing it.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    }

    void eachButtonOpensItsWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::newRow("male") << "Command1" << int(WindowId::MaleNames) << "frmBoyName";
        QTest::newRow("female") << "Command2" << int(WindowId::FemaleNames) << "frmGirlName";
        QTest::newRow("place") << "Command3" << int(WindowId::PlaceNames) << "frmDM";
        QTest::newRow("about") << "Command4" << int(WindowId::AboutBox) << "frmAbout";
    }

    void eachButtonOpensItsWindow()
    {
        QFETCH(QString, button);
        QFETCH(int, form);
        QFETCH(QString, name);
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        Click(menu, qPrintable(button));
        Form *opened = program.windows.loaded(WindowId(form));
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->objectName(), name);
        QVERIFY(menu->isVisible());  // the menu stays open beside it
    }

    void secondPressOpensNoSecondWindowAndKeepsTheList()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        // A second press of Command1 must return the same window with its 101-line list untouched.
        Click(menu, "Command1");
        Form *boy = program.windows.loaded(WindowId::MaleNames);
        Click(boy, "Command1");
        const QStringList list = OutputLines(boy);
        QCOMPARE(list.size(), 101);

        Click(menu, "Command1");
        QCOMPARE(program.windows.loaded(WindowId::MaleNames), boy);
        QCOMPARE(OutputLines(boy), list);
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += w->objectName() == QStringLiteral("frmBoyName") && w->isVisible();
        QCOMPARE(windows, 1);
    }

    void closeReturnsToMenuAndReopenedWindowStartsFresh()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        Click(menu, "Command3");
        QPointer<Form> place = program.windows.loaded(WindowId::PlaceNames);
        // The geometry is saved so the reopened window can be compared against it.
        const QRect where = place->geometry();
        // The option, text and list are all changed here, and all of them must be back to defaults
        // after reopening.
        Click(place, "Option2");
        Child<QLineEdit>(place, "Text1")->setText(QStringLiteral("桃源"));
        Click(place, "Command1");

        Click(place, "Command3");
        QVERIFY(!program.windows.loaded(WindowId::PlaceNames));
        QTRY_VERIFY(place.isNull());  // destroyed, not hidden
        QCOMPARE(program.windows.loaded(WindowId::MainMenu), menu);

        Click(menu, "Command3");
        Form *again = program.windows.loaded(WindowId::PlaceNames);
        QVERIFY(again);
        QVERIFY(OutputLines(again).isEmpty());
        QVERIFY(Child<QRadioButton>(again, "Option1")->isChecked());
        // Option1 and Option3 are both checked, so they belong to separate radio groups.
        QVERIFY(Child<QRadioButton>(again, "Option3")->isChecked());
        QVERIFY(Child<QLineEdit>(again, "Text1")->text().isEmpty());
        QVERIFY(Child<QWidget>(again, "Option4")->isEnabled());
        QCOMPARE(again->geometry(), where);
    }

    void closingByTheWindowSystemUnloadsToo()
    {
        GuiProgram program;
        Click(program.windows.loaded(WindowId::MainMenu), "Command2");
        QPointer<Form> girl = program.windows.loaded(WindowId::FemaleNames);
        Click(girl, "Command1");
        // close() goes through the same close event as a close from the window system, so the
        // registry must unload the window this way too.
        girl->close();
        QVERIFY(!program.windows.loaded(WindowId::FemaleNames));
        QTRY_VERIFY(girl.isNull());
        Form *again = program.windows.show(WindowId::FemaleNames);
        QVERIFY(OutputLines(again).isEmpty());
    }

    // Whether the process ends shows only in a running event loop, so these
    // two run their steps from timers inside one.
    void closingTheMenuLeavesTheOthersAndCloseBringsANewCentredMenu()
    {
        GuiProgram program;
        QPointer<Form> menu = program.windows.loaded(WindowId::MainMenu);
        Click(menu, "Command2");
        Form *girl = program.windows.loaded(WindowId::FemaleNames);

        // The timers only store results. The checks run after exec returns, because a QVERIFY
        // inside a lambda would leave only the lambda.
        bool girlStayed = false;
        bool quitByTest = false;
        bool newMenuShown = false;
        QPoint newMenuCentre;
        QString newMenuFocus;
        // At 0 ms the menu closes while the female window stays open, and the process must keep
        // running.
        QTimer::singleShot(0, [&] { menu->close(); });
        QTimer::singleShot(50, [&] {
            girlStayed = menu.isNull() && girl->isVisible();
            // Command3 closes the female window, and a new main menu must appear.
            Click(girl, "Command3");
            // Quitting closes every window, so look at the new menu now.
            Form *newMenu = program.windows.loaded(WindowId::MainMenu);
            newMenuShown = newMenu && newMenu->isVisible();
            newMenuCentre = newMenu ? newMenu->geometry().center() : QPoint();
            newMenuFocus = newMenu && newMenu->focusWidget() ? newMenu->focusWidget()->objectName() : QString();
        });
        // If the loop had ended when the first menu closed, this timer would never run and
        // quitByTest would stay false.
        QTimer::singleShot(100, [&] {
            quitByTest = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();

        QVERIFY(quitByTest);  // the process went on until the test ended it
        QVERIFY(girlStayed);
        QVERIFY(newMenuShown);
        // The new menu is centred on the screen and starts with focus on Command1, just like the
        // first one.
        QCOMPARE(newMenuCentre, QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(newMenuFocus, QStringLiteral("Command1"));
    }

    void theProcessEndsWhenItsLastWindowCloses()
    {
        GuiProgram program;
        Form *menu = program.windows.loaded(WindowId::MainMenu);
        // After these clicks the About box, the place window and the menu are all open.
        Click(menu, "Command4");
        Click(menu, "Command3");
        bool timedOut = false;
        // At 0 ms two of the three windows close, leaving only the About box.
        QTimer::singleShot(0, [&] {
            program.windows.loaded(WindowId::PlaceNames)->close();
            menu->close();
        });
        QTimer::singleShot(50, [&] {
            Click(program.windows.loaded(WindowId::AboutBox), "cmdOK");  // brings a new menu
            // Once this menu is closed as well, no window is left.
            program.windows.loaded(WindowId::MainMenu)->close();
        });
        // This timer fires only if the loop never ends by itself, and then timedOut fails the
        // test.
        QTimer::singleShot(5000, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
        QVERIFY(!timedOut);
        QVERIFY(!program.windows.loaded(WindowId::MainMenu));
        QVERIFY(!program.windows.loaded(WindowId::AboutBox));
    }

    void windowsCarryTheProgramIcon()
    {
        // Given once the main menu has been painted.
        GuiProgram program;
        QWidget *menu = program.windows.loaded(WindowId::MainMenu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // QTRY_COMPARE polls because the icon is in place only some time after exposure. The icon
        // must carry seven sizes.
        QTRY_COMPARE(menu->windowIcon().availableSizes().size(), 7);
        QVERIFY(!menu->windowIcon().isNull());
    }

    void poolsAreFullAfterMain()
    {
        GuiProgram program;
        // The pool holds 404 single surnames as soon as the program is built, before any generate
        // click.
        QCOMPARE(program.generator.pools().singleSurnames.size(), 404u);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
