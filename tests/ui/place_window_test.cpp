/*
 * Tests the place-name window through its widgets. Scripted draws check what each pair of choices
 * yields, and a seeded run checks where drawn characters come from. Other tests cover which
 * controls each radio button disables, the fixed layout converted from twips, the Tab chain and
 * arrow-key movement. Each test builds its own program object after initTestCase has set up the
 * application.
 */
#include "gui_fixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Draws: male B "伟", female B "安", place type "楼".
const std::vector<float> kScript{0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};

}  // namespace

class PlaceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test slot, so every window below is built on an application already
    // set up.
    void initTestCase() { SetUpApplication(*qApp); }

    // Each row pairs a place choice with a level choice. A typed text stands in place of its drawn
    // part, and an empty typed text leaves that part out. For example, emptyPlace yields only the
    // drawn "楼", and emptyLevel only the drawn "安伟".
    void everyCellThroughTheOptionButtons_data()
    {
        QTest::addColumn<QString>("placeOption");
        QTest::addColumn<QString>("levelOption");
        QTest::addColumn<QString>("placeText");
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drawnDrawn") << "Option1" << "Option3" << "长安" << "县" << "伟安楼";
        QTest::newRow("drawnTypedLevel") << "Option1" << "Option4" << "长安" << "县" << "安伟县";
        QTest::newRow("typedPlaceDrawn") << "Option2" << "Option3" << "长安" << "县" << "长安楼";
        QTest::newRow("typedLongLevel") << "Option1" << "Option4" << "" << "自治县" << "安伟自治县";
        QTest::newRow("emptyPlace") << "Option2" << "Option3" << "" << "" << "楼";
        QTest::newRow("emptyLevel") << "Option1" << "Option4" << "" << "" << "安伟";
    }

    void everyCellThroughTheOptionButtons()
    {
        QFETCH(QString, placeOption);
        QFETCH(QString, levelOption);
        QFETCH(QString, placeText);
        QFETCH(QString, levelText);
        QFETCH(QString, expected);
        GeneratorWindow place(WindowId::PlaceNames, kScript);
        Child<QLineEdit>(place.window, "Text1")->setText(placeText);
        Child<QLineEdit>(place.window, "Text2")->setText(levelText);
        // The option number is the text after "Option". For example, "Option4".mid(6) is "4", so
        // drawnTypedLevel passes {1, 4}.
        const QStringList lines = place.generate({placeOption.mid(6).toInt(), levelOption.mid(6).toInt()});
        QCOMPARE(lines.size(), 101);
        // Every one of the 101 lines must equal the expected name, not just one of them.
        QCOMPARE(lines.count(expected), 101);
    }

    // The buttons are checked with setChecked rather than clicked. A click on Option2 disables
    // Option4 (see enablingRules), so clicks cannot reach this state. No output and zero reseeds
    // show that 生成 does nothing here.
    void bothTypedNeitherDrawsNorYields()
    {
        GuiProgram program(kScript);
        Form *window = program.windows.show(WindowId::PlaceNames);
        Child<QRadioButton>(window, "Option2")->setChecked(true);
        Child<QRadioButton>(window, "Option4")->setChecked(true);
        Click(window, "Command1");
        QVERIFY(Child<QPlainTextEdit>(window, "Text3")->toPlainText().isEmpty());
        QCOMPARE(program.random.reseeds(), 0);
    }

    // Uses a seeded source instead of a script. Each of the 101 names must be three characters,
    // taken in order from the male pool, the female pool and the place suffixes.
    void defaultNamesAreThreeDrawnCharacters()
    {
        SeededProgram program(8);
        Form *window = program.windows.show(WindowId::PlaceNames);
        Click(window, "Command1");
        const Pools &s = program.generator.pools();
        const QStringList lines = OutputLines(window);
        QCOMPARE(lines.size(), 101);
        for (const QString &name : lines) {
            QCOMPARE(name.size(), 3);
            QVERIFY(s.maleChars.find(name[0].unicode()) != Text::npos);
            QVERIFY(s.femaleChars.find(name[1].unicode()) != Text::npos);
            QVERIFY(s.placeSuffixes.find(name[2].unicode()) != Text::npos);
        }
    }

    // Choosing a typed place disables the typed level and its box, and the reverse. Each choice
    // comes back when its own group returns to 随机.
    void enablingRules()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::PlaceNames);
        auto enabled = [window](const char *name) { return Child<QWidget>(window, name)->isEnabled(); };

        Click(window, "Option2");
        QVERIFY(!enabled("Option4") && !enabled("Text2"));
        QVERIFY(enabled("Option2") && enabled("Text1"));
        Click(window, "Option1");
        QVERIFY(enabled("Option4") && enabled("Text2"));

        Click(window, "Option4");
        QVERIFY(!enabled("Option2") && !enabled("Text1"));
        Click(window, "Option3");
        QVERIFY(enabled("Option2") && enabled("Text1"));
    }

    void designAndPlaceOnScreen()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::PlaceNames);
        // The worked numbers follow the twips rule: 5595 / 15 = 373, 3120 / 15 = 208, 4545 / 15 =
        // 303 and 5520 / 15 = 368.
        QCOMPARE(window->windowTitle(), QStringLiteral("中国地名生成"));
        // Client area at 5595, 3120, 4545 x 5520 twips; twips / 15 = pixels.
        QCOMPARE(window->geometry(), QRect(373, 208, 303, 368));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

        // Each frame's title, its geometry and the controls whose parent widget it must be.
        const struct {
            const char *frame;
            const char *title;
            QRect rect;
            QList<const char *> holds;
        } frames[] = {
            {"Frame1", "地名", {8, 8, 153, 105}, {"Option1", "Option2", "Text1"}},
            {"Frame2", "级别", {8, 192, 153, 97}, {"Option3", "Option4", "Text2"}},
            {"Frame4", "地名", {168, 8, 129, 281}, {"Text3"}},
        };
        for (const auto &f : frames) {
            auto *frame = Child<QGroupBox>(window, f.frame);
            QCOMPARE(frame->title(), QString::fromUtf8(f.title));
            QCOMPARE(frame->geometry(), f.rect);
            for (const char *name : f.holds)
                QCOMPARE(Child<QWidget>(window, name)->parentWidget(), frame);
        }
        const QStringList captions{"随机", "指定为：", "随机", "指定为："};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Child<QRadioButton>(window, OptionName(i + 1))->text(), captions[i]);
        QVERIFY(Child<QRadioButton>(window, "Option1")->isChecked());
        QVERIFY(Child<QRadioButton>(window, "Option3")->isChecked());

        // Text1 at 1080, 960, 1095 x 270 in its frame; Text3 at 240, 240,
        // 1575 x 3855; the buttons at 360, 4800 and 3360, 4800, 735 x 495.
        QCOMPARE(Child<QWidget>(window, "Text1")->geometry(), QRect(72, 64, 73, 18));
        QCOMPARE(Child<QWidget>(window, "Text3")->geometry(), QRect(16, 16, 105, 257));
        QCOMPARE(Child<QPushButton>(window, "Command1")->text(), QStringLiteral("生成"));
        QCOMPARE(Child<QPushButton>(window, "Command3")->text(), QStringLiteral("关闭"));
        QCOMPARE(Child<QWidget>(window, "Command1")->geometry(), QRect(24, 320, 49, 33));
        QCOMPARE(Child<QWidget>(window, "Command3")->geometry(), QRect(224, 320, 49, 33));
        // 生成 is not the default button.
        QVERIFY(!Child<QPushButton>(window, "Command1")->isDefault());
    }

    // Only the checked button of each radio group appears in the chain. Once Option2 is checked,
    // the disabled Text2 drops out, leaving six stops.
    void focusAndTabOrder()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::PlaceNames);
        QCOMPARE(TabStops(window, 7),
                 (QStringList{"Option1", "Text1", "Option3", "Text2", "Text3", "Command1", "Command3"}));
        Click(window, "Option2");
        Child<QWidget>(window, "Option2")->setFocus();
        QCOMPARE(TabStops(window, 6), (QStringList{"Option2", "Text1", "Option3", "Text3", "Command1", "Command3"}));
    }

    void arrowKeysMoveInsideAGroup()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::PlaceNames);
        // Waits until the window is active so that a focus widget exists to receive the keys.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Down moves focus to Option2 and checks it, which disables Option4 as a click would. Up
        // returns to Option1 and enables Option4 again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option2"));
        QVERIFY(Child<QRadioButton>(window, "Option2")->isChecked());
        QVERIFY(!Child<QWidget>(window, "Option4")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option1"));
        QVERIFY(Child<QWidget>(window, "Option4")->isEnabled());
    }

    void longTypedPlaceNameStandsWhole()
    {
        GuiProgram program(kScript);
        Form *window = program.windows.show(WindowId::PlaceNames);
        // A typed place of 100,000 characters must come out whole, followed by the drawn "楼", on
        // all 101 lines.
        const QString place = QString(100'000, QChar(u'桃'));
        Child<QLineEdit>(window, "Text1")->setText(place);
        Click(window, "Option2");
        Click(window, "Command1");
        QCOMPARE(OutputLines(window).count(place + QStringLiteral("楼")), 101);
    }
};

QTEST_MAIN(PlaceWindowTest)
#include "place_window_test.moc"
