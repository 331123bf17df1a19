/*
 * Tests of the male and female name windows, driven through the shared GUI fixtures. Script builds
 * a fixed list of draws so that each option pair yields one known name on every line, while
 * SeededProgram gives seeded draws for checks on the shapes and variety of names. Every slot
 * builds its own program or window, so options, typed text and draws never carry from one slot to
 * the next; only the clipboard and the keyboard focus are shared. The checks cover what each
 * option pair produces, the enabling rules between the typed-surname and typed-given-name options,
 * layout and captions, Tab and arrow-key focus, and the length limits of the typed boxes.
 */
#include "gui_fixture.h"
#include "ui/kit/text.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Draws: single surname "赵", compound "万俟", male A "壮" and B "伟",
// female A "云" and B "安"; then, for the cells that roll, u = 0.
std::vector<float> Script(bool rolls)
{
    // Seven draws in the order the comment above lists; only cells that roll get an eighth value,
    // so rolling cells are given eight values and the others seven.
    std::vector<float> script{0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f};
    if (rolls)
        script.push_back(0.0f);
    return script;
}

// Maps the bool column of the data tables to a window: true gives MaleNames, false gives
// FemaleNames.
WindowId PersonForm(bool male)
{
    return male ? WindowId::MaleNames : WindowId::FemaleNames;
}

}  // namespace

// Every slot starts from its own GuiProgram, SeededProgram or GeneratorWindow, so no slot sees
// windows or options left over by another.
class PersonWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any slot, on the application that QTEST_MAIN creates.
    void initTestCase() { SetUpApplication(*qApp); }

    // Each row is one surname option paired with one given-name option; the expected name uses 林
    // and 明 because the test types those into Text1 and Text2.
    void everyCellThroughTheOptionButtons_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("surname");  // Option1..Option4
        QTest::addColumn<int>("given");    // Option5..Option8
        QTest::addColumn<bool>("rolls");
        QTest::addColumn<QString>("expected");

        // A row keeps both expected names, so one table serves both windows and only the
        // given-name characters differ between boy and girl.
        struct Row {
            int surname, given;
            bool rolls;
            const char *boy, *girl;
        };
        // Rolls of u = 0: Roll(100, 1) = 1 and Roll(50, 1) = 1, odd and
        // single; Roll(100, 51) = 51, compound with one character.
        const Row rows[] = {
            {1, 5, true, "赵伟", "赵安"},      {1, 6, true, "赵伟", "赵安"},
            {1, 7, true, "赵壮伟", "赵云安"},  {1, 8, true, "赵明", "赵明"},
            {2, 5, true, "赵伟", "赵安"},      {2, 6, false, "赵伟", "赵安"},
            {2, 7, false, "赵壮伟", "赵云安"}, {2, 8, false, "赵明", "赵明"},
            {3, 5, true, "万俟伟", "万俟安"},  {3, 6, false, "万俟伟", "万俟安"},
            {3, 7, false, "万俟壮伟", "万俟云安"}, {3, 8, false, "万俟明", "万俟明"},
            {4, 5, true, "林伟", "林安"},      {4, 6, false, "林伟", "林安"},
            {4, 7, false, "林壮伟", "林云安"},
        };
        // Every row is added once per window, giving 30 rows named like "boy_1_5" or "girl_3_7".
        for (bool male : {true, false}) {
            for (const Row &r : rows) {
                QTest::addRow("%s_%d_%d", male ? "boy" : "girl", r.surname, r.given)
                    << male << r.surname << r.given << r.rolls << QString::fromUtf8(male ? r.boy : r.girl);
            }
        }
    }

    void everyCellThroughTheOptionButtons()
    {
        QFETCH(bool, male);
        QFETCH(int, surname);
        QFETCH(int, given);
        QFETCH(bool, rolls);
        QFETCH(QString, expected);

        // With the scripted draws every pass makes the same name, so the check below needs every
        // line to equal the expected one, not just most of them.
        GeneratorWindow person(PersonForm(male), Script(rolls));
        Child<QLineEdit>(person.window, "Text1")->setText(QStringLiteral("林"));
        Child<QLineEdit>(person.window, "Text2")->setText(QStringLiteral("明"));
        const QStringList lines = person.generate({surname, given});
        // The male window must list 101 lines per click and the female window 100, as generate
        // returns them.
        QCOMPARE(lines.size(), male ? 101 : 100);
        QCOMPARE(lines.count(expected), lines.size());
    }

    void typedSurnameAndTypedGivenNameTogetherYieldNothing()
    {
        GuiProgram program(Script(false));
        // Option4 and Option8 together is the one pair the data table above leaves out, because
        // here it must produce nothing.
        Form *window = program.windows.show(WindowId::FemaleNames);
        // The enabling rules keep a user from this; force both buttons on.
        Child<QRadioButton>(window, "Option4")->setChecked(true);
        Child<QRadioButton>(window, "Option8")->setChecked(true);
        Click(window, "Command1");
        QVERIFY(Child<QPlainTextEdit>(window, "Text3")->toPlainText().isEmpty());
        // Even with nothing written, each of the 100 passes must still reseed once.
        QCOMPARE(program.random.reseeds(), 100);  // every pass still draws
    }

    void defaultsGiveAllFourShapes()
    {
        // Seed 4 and five clicks must between them produce names of two, three and four
        // characters; the seed fixes which names come out.
        SeededProgram program(4);
        Form *window = program.windows.show(WindowId::MaleNames);
        const Pools &s = program.generator.pools();
        QSet<int> lengths;
        for (int click = 0; click < 5; ++click) {
            Click(window, "Command1");
            for (const QString &name : OutputLines(window)) {
                // The size check comes first, so name.front() and name.left(2) below always have
                // characters to read.
                QVERIFY(name.size() >= 2 && name.size() <= 4);
                QVERIFY(s.singleSurnames.find(name.front().unicode()) != Text::npos
                        || s.compoundSurnames.find(CoreText(name.left(2))) != Text::npos);
                lengths.insert(name.size());
            }
        }
        QCOMPARE(lengths, (QSet<int>{2, 3, 4}));
    }

    void secondClickReplacesTheList()
    {
        SeededProgram program(5);
        WindowManager &windows = program.windows;
        Form *window = windows.show(WindowId::FemaleNames);
        Click(window, "Command1");
        const QStringList first = OutputLines(window);
        Click(window, "Command1");
        const QStringList second = OutputLines(window);
        // Exactly 100 lines means the second click replaced the first list; appending would have
        // left 200.
        QCOMPARE(second.size(), 100);
        QVERIFY(second != first);
    }

    void rangeChangesNothing()
    {
        // A fresh window for each range, so the option chosen in one pass cannot stay selected in
        // the next.
        for (int range : {9, 10, 11, 12}) {
            GeneratorWindow boy(WindowId::MaleNames, Script(true));
            // With the default options 1 and 5 and a rolling script, every range option must give
            // the same 101 lines of 赵伟 as row boy_1_5.
            QCOMPARE(boy.generate({range}).count(QStringLiteral("赵伟")), 101);
        }
    }

    void enablingRules_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("givenTypedEnabled");    // Option8, Text2
        QTest::addColumn<bool>("surnameTypedEnabled");  // Option4, Option9..12, Text1
        QTest::newRow("start") << QList<int>{} << true << true;
        // Choosing a typed surname disables the typed given name; choosing any other surname
        // option after it enables it again, and the same holds the other way round.
        QTest::newRow("typedSurname") << QList<int>{4} << false << true;
        for (int option : {1, 2, 3})
            QTest::addRow("typedSurnameThen%d", option) << QList<int>{4, option} << true << true;
        QTest::newRow("typedGiven") << QList<int>{8} << true << false;
        for (int option : {5, 6, 7})
            QTest::addRow("typedGivenThen%d", option) << QList<int>{8, option} << true << true;
    }

    void enablingRules()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, givenTypedEnabled);
        QFETCH(bool, surnameTypedEnabled);
        // Each row is checked on both windows, each time in a fresh program that starts from the
        // default options.
        for (WindowId id : {WindowId::MaleNames, WindowId::FemaleNames}) {
            GuiProgram program;
            Form *window = program.windows.show(id);
            for (int option : clicks)
                Click(window, OptionName(option));
            QCOMPARE(Child<QWidget>(window, "Option8")->isEnabled(), givenTypedEnabled);
            QCOMPARE(Child<QWidget>(window, "Text2")->isEnabled(), givenTypedEnabled);
            for (const char *name : {"Option4", "Option9", "Option10", "Option11", "Option12", "Text1"})
                QCOMPARE(Child<QWidget>(window, name)->isEnabled(), surnameTypedEnabled);
            // Nothing else is ever disabled.
            for (const char *name : {"Option1", "Option5", "Text3", "Command1", "Command3"})
                QVERIFY(Child<QWidget>(window, name)->isEnabled());
        }
    }

    void designAndPlaceOnScreen_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("clientArea");
        QTest::addColumn<QRect>("generateButton");
        QTest::addColumn<QRect>("closeButton");
        // Twips / 15 = pixels, rounded: the client area at 5595, 2745 (boy)
        // or 2565 (girl), 4200 x 6915 or 4230 x 6900; the buttons at 360,
        // 6360 and 3000, 6360, 735 or 855 x 495.
        QTest::newRow("boy") << true << "男姓名生成" << QRect(373, 183, 280, 461) << QRect(24, 424, 49, 33)
                             << QRect(200, 424, 49, 33);
        // For the girl window: 2565 / 15 = 171, 4230 / 15 = 282, 6900 / 15 = 460, and 855 / 15 =
        // 57 for the width of both buttons.
        QTest::newRow("girl") << false << "女姓名生成" << QRect(373, 171, 282, 460) << QRect(24, 424, 57, 33)
                              << QRect(200, 424, 57, 33);
    }

    void designAndPlaceOnScreen()
    {
        QFETCH(bool, male);
        QFETCH(QString, caption);
        QFETCH(QRect, clientArea);
        QFETCH(QRect, generateButton);
        QFETCH(QRect, closeButton);
        GuiProgram program;
        Form *window = program.windows.show(PersonForm(male));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->geometry(), clientArea);
        QCOMPARE(window->minimumSize(), window->maximumSize());  // a fixed border
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no taskbar entry
        QVERIFY(!(window->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

        QCOMPARE(Child<QPushButton>(window, "Command1")->text(), QStringLiteral("生成"));
        QCOMPARE(Child<QPushButton>(window, "Command3")->text(), QStringLiteral("关闭"));
        QCOMPARE(Child<QWidget>(window, "Command1")->geometry(), generateButton);
        QCOMPARE(Child<QWidget>(window, "Command3")->geometry(), closeButton);
        // Both buttons sit on the window itself, outside every frame, and neither is the default
        // button.
        for (const char *name : {"Command1", "Command3"}) {
            QVERIFY(!Child<QPushButton>(window, name)->isDefault());
            QCOMPARE(Child<QWidget>(window, name)->parentWidget(), window);
        }

        // Frames, their titles and what each holds, at 120, 120 / 120, 2160
        // / 120, 4320 / 2160, 120, in twips.
        const struct {
            const char *frame;
            const char *title;
            QRect rect;
            QList<const char *> holds;
        } frames[] = {
            {"Frame1", "姓", {8, 8, 121, 105}, {"Option1", "Option2", "Option3", "Option4", "Text1"}},
            {"Frame2", "名", {8, 144, 121, 113}, {"Option5", "Option6", "Option7", "Option8", "Text2"}},
            {"Frame3", "范围", {8, 288, 121, 113}, {"Option9", "Option10", "Option11", "Option12"}},
            {"Frame4", "姓名", {144, 8, 129, 393}, {"Text3"}},
        };
        // Each listed control must have the frame itself as its direct parent, not just some
        // ancestor inside it.
        for (const auto &f : frames) {
            auto *frame = Child<QGroupBox>(window, f.frame);
            QCOMPARE(frame->title(), QString::fromUtf8(f.title));
            QCOMPARE(frame->geometry(), f.rect);
            for (const char *name : f.holds)
                QCOMPARE(Child<QWidget>(window, name)->parentWidget(), frame);
        }

        // Spot checks inside the frames: Option4 at 120, 1200, 1215 x 255;
        // Text1 at 1080, 1200, 615 x 270; Option8 at 120, 1320, 1095 x 300;
        // Text3 at 240, 240, 1575 x 5535.
        QCOMPARE(Child<QWidget>(window, "Option4")->geometry(), QRect(8, 80, 81, 17));
        QCOMPARE(Child<QWidget>(window, "Text1")->geometry(), QRect(72, 80, 41, 18));
        QCOMPARE(Child<QWidget>(window, "Option8")->geometry(), QRect(8, 88, 73, 20));
        // 1575 / 15 = 105 and 5535 / 15 = 369, the same size the output box test gives its box.
        QCOMPARE(Child<QWidget>(window, "Text3")->geometry(), QRect(16, 16, 105, 369));

        // Captions in the order Option1 to Option12; the two groups of four repeat "随机" and "指定为："
        // for the surname and the given name.
        const QStringList captions{"随机", "单姓", "复姓", "指定为：", "随机", "一个字", "二个字", "指定为：",
                                   "最常用字", "较常用字", "常用字", "全部"};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(Child<QRadioButton>(window, OptionName(i + 1))->text(), captions[i]);
        for (int option = 1; option <= 12; ++option) {
            // By default only the first option of each group is selected: 1, 5 and 9.
            const bool selected = option == 1 || option == 5 || option == 9;
            QCOMPARE(Child<QRadioButton>(window, OptionName(option))->isChecked(), selected);
        }
    }

    void focusAndTabOrder_data()
    {
        QTest::addColumn<bool>("male");
        QTest::newRow("boy") << true;
        QTest::newRow("girl") << false;
    }

    void focusAndTabOrder()
    {
        QFETCH(bool, male);
        GuiProgram program;
        Form *window = program.windows.show(PersonForm(male));
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("Option1"));
        const QStringList start{"Option1", "Text1", "Option5", "Text2", "Option9", "Text3", "Command1", "Command3"};
        // At first every control is enabled, so the window has eight stops: one per option group,
        // two typed boxes, the output box and both buttons.
        QCOMPARE(TabStops(window, 8), start);

        // The selected option of a group is its stop; disabled controls are passed over.
        Click(window, "Option4");
        // Focus is cleared and set again so that the Tab walk starts from Option4, the option just
        // selected, and not from wherever the click left it.
        window->focusWidget()->clearFocus();
        Child<QWidget>(window, "Option4")->setFocus();
        // Option4 disables Option8 and Text2, so the given-name frame keeps only the stop of
        // Option5 and the walk drops to seven.
        QCOMPARE(TabStops(window, 7),
                 (QStringList{"Option4", "Text1", "Option5", "Option9", "Text3", "Command1", "Command3"}));

        // Key events change the focus only in an active window, so the test waits for activation
        // before pressing Tab.
        QVERIFY(QTest::qWaitForWindowActive(window));
        Child<QWidget>(window, "Option4")->setFocus();
        // The last Tab from Command3 wraps round to Option4, closing the cycle.
        const QStringList keys{"Text1", "Option5", "Option9", "Text3", "Command1", "Command3", "Option4"};
        for (const QString &next : keys) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // As in a classic dialog, the arrow keys move the selection inside a
    // group, selecting as they go, and the enabling rules follow.
    void arrowKeysMoveInsideAGroup()
    {
        GuiProgram program;
        Form *window = program.windows.show(WindowId::FemaleNames);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto focused = [] { return QApplication::focusWidget()->objectName(); };
        auto checked = [window](int option) { return Child<QRadioButton>(window, OptionName(option))->isChecked(); };

        QCOMPARE(focused(), QStringLiteral("Option1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Option2"));
        QVERIFY(checked(2) && !checked(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Option4"));
        QVERIFY(checked(4));
        // Selecting Option4 with the keyboard disables Option8 just as a mouse click does; moving
        // Up to Option3 enables it again.
        QVERIFY(!Child<QWidget>(window, "Option8")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("Option3"));
        QVERIFY(checked(3) && !checked(4));
        QVERIFY(Child<QWidget>(window, "Option8")->isEnabled());

        // The given-name group and the range group are groups of their own.
        Child<QWidget>(window, "Option5")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Option6"));
        // Option3 stays selected while Option6 is chosen, so the surname group and the given-name
        // group are separate exclusive groups.
        QVERIFY(checked(6) && checked(3));
        Child<QWidget>(window, "Option9")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Option10"));
        QVERIFY(checked(10) && checked(6) && checked(3));
    }

    void maleLengthLimitsCountCharacters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("hint");
        // Limits count characters, not UTF-16 units: 𠀀𠀁𠀂 is six units but three characters, so two
        // characters are kept; a𝒜b😀c is seven units and five characters, so four are kept.
        QTest::newRow("surnameTyped") << "Text1" << "欧阳修" << "欧阳" << "最多可输入 2 个字";
        QTest::newRow("givenTyped") << "Text2" << "司马相如文" << "司马相如" << "最多可输入 4 个字";
        QTest::newRow("surnameOutsideBmp") << "Text1" << "𠀀𠀁𠀂" << "𠀀𠀁" << "最多可输入 2 个字";
        QTest::newRow("givenMixed") << "Text2" << "a𝒜b😀c" << "a𝒜b😀" << "最多可输入 4 个字";
    }

    void maleLengthLimitsCountCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, hint);
        GuiProgram program;
        Form *window = program.windows.show(WindowId::MaleNames);
        auto *edit = Child<QLineEdit>(window, qPrintable(box));
        // The limit is said where the user types, so that a cut is no surprise.
        QCOMPARE(edit->toolTip(), hint);

        edit->setFocus();
        TypeText(edit, typed);
        // Typing stops at the limit, so the last character is dropped and no surrogate half is
        // left behind.
        QCOMPARE(edit->text(), kept);

        // A paste keeps as much as fits, and never half a character.
        edit->clear();
        QGuiApplication::clipboard()->setText(typed);
        edit->paste();
        QCOMPARE(edit->text(), kept);

        // Typing into a full box changes nothing, wherever the cursor is.
        edit->setCursorPosition(0);
        TypeText(edit, QStringLiteral("字"));
        QCOMPARE(edit->text(), kept);
    }

    void femaleBoxesTakeAnyLength()
    {
        GuiProgram program(Script(false));
        Form *window = program.windows.show(WindowId::FemaleNames);
        QString text;
        // 100,000 characters cycling through 20,000 code points from 一, then one character outside
        // the BMP, well past any likely limit.
        for (int i = 0; i < 100'000; ++i)
            text.append(QChar(u'一' + i % 20'000));
        text.append(QStringLiteral("😀"));
        auto *given = Child<QLineEdit>(window, "Text2");
        // No limit, nothing to say of one.
        QCOMPARE(given->toolTip(), QString());
        QCOMPARE(Child<QLineEdit>(window, "Text1")->toolTip(), QString());
        QGuiApplication::clipboard()->setText(text);
        given->paste();
        // The whole paste must arrive unchanged, the character outside the BMP included.
        QCOMPARE(given->text(), text);

        // Option2 chooses single surnames and Option8 the typed given name; with Script(false) the
        // surname drawn is 赵 on every line.
        Click(window, "Option2");
        Click(window, "Option8");
        Click(window, "Command1");
        const QStringList lines = OutputLines(window);
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines.count(QStringLiteral("赵") + text), 100);
    }

    void emptyTypedGivenNameYieldsBareSurnames()
    {
        SeededProgram program(6);
        WindowManager &windows = program.windows;
        Form *window = windows.show(WindowId::FemaleNames);
        // Option8 with Text2 left empty, so each name is its surname alone.
        Click(window, "Option8");
        Click(window, "Command1");
        int compound = 0;
        for (const QString &name : OutputLines(window)) {
            // Bare surnames only: one character when single, two when compound.
            QVERIFY(name.size() == 1 || name.size() == 2);
            compound += name.size() == 2;
        }
        // With seed 6, both single and compound surnames must make up a fair share of the 100
        // lines, more than 25 and fewer than 75 compound.
        QVERIFY(compound > 25 && compound < 75);
        // The bare surnames are as designed, and said to be so beside the empty box.
        auto *given = Child<QLineEdit>(window, "Text2");
        // The note is looked up as a QLabel named passingNote among the children of the given-name
        // box.
        const auto *note = given->findChild<QLabel *>(QStringLiteral("passingNote"));
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("指定的名是空的，所以只列出姓"));
    }
};

QTEST_MAIN(PersonWindowTest)
#include "person_window_test.moc"
