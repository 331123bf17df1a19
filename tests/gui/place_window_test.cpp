#include "gui_fixture.h"
#include "ui/frm_dm.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Draws: BoyCharB "伟", GirlCharB "安", PlaceSuffix "楼".
const std::vector<float> kScript{0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};

}  // namespace

class PlaceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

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
        GuiProgram program(kScript);
        Form *window = program.windows.show(FormId::frmDM);
        Child<QLineEdit>(window, "Text1")->setText(placeText);
        Child<QLineEdit>(window, "Text2")->setText(levelText);
        Click(window, qPrintable(placeOption));
        Click(window, qPrintable(levelOption));
        Click(window, "Command1");
        const QStringList lines = OutputLines(window);
        QCOMPARE(lines.size(), 101);
        QCOMPARE(lines.count(expected), 101);
    }

    void bothTypedNeitherDrawsNorYields()
    {
        GuiProgram program(kScript);
        Form *window = program.windows.show(FormId::frmDM);
        Child<QRadioButton>(window, "Option2")->setChecked(true);
        Child<QRadioButton>(window, "Option4")->setChecked(true);
        Click(window, "Command1");
        QVERIFY(Child<QPlainTextEdit>(window, "Text3")->toPlainText().isEmpty());
        QCOMPARE(program.random.reseeds(), 0);
    }

    void defaultNamesAreThreeDrawnCharacters()
    {
        SeededProgram program(8);
        WindowManager &windows = program.windows;
        Form *window = windows.show(FormId::frmDM);
        Click(window, "Command1");
        const GeneratorState &s = program.module.State();
        const QStringList lines = OutputLines(window);
        QCOMPARE(lines.size(), 101);
        for (const QString &name : lines) {
            QCOMPARE(name.size(), 3);
            QVERIFY(s.BoyChars.find(name[0].unicode()) != Text::npos);
            QVERIFY(s.GirlChars.find(name[1].unicode()) != Text::npos);
            QVERIFY(s.PlaceSuffixes.find(name[2].unicode()) != Text::npos);
        }
    }

    void enablingRules()
    {
        GuiProgram program;
        Form *window = program.windows.show(FormId::frmDM);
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
        Form *window = program.windows.show(FormId::frmDM);
        QCOMPARE(window->windowTitle(), QStringLiteral("中国地名生成"));
        QCOMPARE(window->geometry(), QRect(373, 208, 303, 368));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(Child<QGroupBox>(window, "Frame2")->title(), QStringLiteral("级别"));
        QCOMPARE(Child<QGroupBox>(window, "Frame4")->title(), QStringLiteral("地名"));
        QCOMPARE(Child<QPlainTextEdit>(window, "Text3")->font().pointSize(), 12);
    }

    void focusAndTabOrder()
    {
        GuiProgram program;
        Form *window = program.windows.show(FormId::frmDM);
        QCOMPARE(TabStops(window, 6),
                 (QStringList{"Option1", "Text1", "Option3", "Text2", "Text3", "Command1"}));
        Click(window, "Option2");
        Child<QWidget>(window, "Option2")->setFocus();
        QCOMPARE(TabStops(window, 6), (QStringList{"Option2", "Text1", "Option3", "Text3", "Command1", "Command3"}));
    }

    void longTypedPlaceNameStandsWhole()
    {
        GuiProgram program(kScript);
        Form *window = program.windows.show(FormId::frmDM);
        const QString place = QString(100'000, QChar(u'桃'));
        Child<QLineEdit>(window, "Text1")->setText(place);
        Click(window, "Option2");
        Click(window, "Command1");
        QCOMPARE(OutputLines(window).count(place + QStringLiteral("楼")), 101);
    }
};

QTEST_MAIN(PlaceWindowTest)
#include "place_window_test.moc"
