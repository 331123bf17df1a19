// The output box of every generator window: how it looks, what it lets the
// user do, what it tells features that extend it, and which names a command
// on it works on.
#include "gui_fixture.h"
#include "ui/names/output_box.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>

using namespace velmora;
using namespace velmora::testing;

namespace {

OutputBox *Box(QWidget *window)
{
    auto *box = qobject_cast<OutputBox *>(Child<QWidget>(window, "Text3"));
    if (!box)
        qFatal("Text3 of %s is no OutputBox", qPrintable(window->objectName()));
    return box;
}

}  // namespace

// A part length drawn name by name: a surname of one character or two.
constexpr int kDrawnSurname = -2;

class OutputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void looksAndBehavesAsDesigned_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        QTest::newRow("frmBoyName") << int(WindowId::MaleNames) << int(NameKind::Male);
        QTest::newRow("frmGirlName") << int(WindowId::FemaleNames) << int(NameKind::Female);
        QTest::newRow("frmDM") << int(WindowId::PlaceNames) << int(NameKind::Place);
    }

    void looksAndBehavesAsDesigned()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        GeneratorWindow generator{WindowId(form)};
        OutputBox *box = Box(generator.window);
        QCOMPARE(int(box->kind()), kind);

        // "宋体" 12 point, regular weight: a serif Song face, never bold.
        const QFont font = box->font();
        QCOMPARE(font.families().value(0), QStringLiteral("宋体"));
        QVERIFY(font.families().contains(QStringLiteral("SimSun")));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.bold() && !font.italic());
        QCOMPARE(font.styleHint(), QFont::Serif);
        const QStringList songFaces{QStringLiteral("宋体"), QStringLiteral("SimSun"),
                                    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                    QStringLiteral("AR PL UMing CN")};
        bool installed = false;
        for (const QString &face : songFaces)
            installed = installed || QFontDatabase::hasFamily(face);
        const QFontInfo shown(font);
        if (installed)
            QVERIFY2(songFaces.contains(shown.family()), qPrintable(shown.family()));
        QVERIFY(!shown.bold());
        QCOMPARE(shown.pointSize(), 12);

        // A vertical scroll bar, always; locked against typing, open to
        // selecting and copying; a stop of the Tab key.
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        QVERIFY(box->tabChangesFocus());
        const QStringList names = generator.generate();
        QVERIFY(names.size() >= 100);
        QVERIFY(QTest::qWaitForWindowActive(generator.window));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(OutputLines(generator.window), names);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), names.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(box->verticalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
    }

    // How many characters of each name of a click are its surname (person
    // windows) or its level (place window): as typed or chosen, or as drawn
    // (kDrawnSurname: one character or two, name by name).
    void partLengthOfEveryClick_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<QString>("typed");  // into Text1 (person) or Text2 (place)
        QTest::addColumn<int>("partLength");
        for (WindowId id : {WindowId::MaleNames, WindowId::FemaleNames}) {
            const char *w = id == WindowId::MaleNames ? "boy" : "girl";
            QTest::addRow("%s_random", w) << int(id) << QList<int>{} << QString() << kDrawnSurname;
            QTest::addRow("%s_single", w) << int(id) << QList<int>{2} << QString() << 1;
            QTest::addRow("%s_compound", w) << int(id) << QList<int>{3, 7} << QString() << 2;
            QTest::addRow("%s_typed", w) << int(id) << QList<int>{4} << QStringLiteral("欧阳") << 2;
            QTest::addRow("%s_typedOne", w) << int(id) << QList<int>{4} << QStringLiteral("林") << 1;
            QTest::addRow("%s_typedEmpty", w) << int(id) << QList<int>{4} << QString() << 0;
            QTest::addRow("%s_randomAgain", w) << int(id) << QList<int>{3, 1} << QString() << kDrawnSurname;
        }
        QTest::newRow("girl_typedOutsideBmp") << int(WindowId::FemaleNames) << QList<int>{4}
                                              << QStringLiteral("𠀀林司") << 3;
        const int place = int(WindowId::PlaceNames);
        QTest::newRow("place_drawn") << place << QList<int>{} << QString() << 1;
        QTest::newRow("place_typedName") << place << QList<int>{2} << QString() << 1;
        QTest::newRow("place_typedLevel") << place << QList<int>{4} << QStringLiteral("自治县") << 3;
        QTest::newRow("place_typedLevelOutsideBmp") << place << QList<int>{4} << QStringLiteral("𪚥县") << 2;
        QTest::newRow("place_typedEmptyLevel") << place << QList<int>{4} << QString() << 0;
    }

    void partLengthOfEveryClick()
    {
        QFETCH(int, form);
        QFETCH(QList<int>, options);
        QFETCH(QString, typed);
        QFETCH(int, partLength);
        GeneratorWindow generator{WindowId(form)};
        OutputBox *box = Box(generator.window);
        box->setPartLengths({-1});
        const char *typedBox = WindowId(form) == WindowId::PlaceNames ? "Text2" : "Text1";
        Child<QLineEdit>(generator.window, typedBox)->setText(typed);
        for (int option : options)
            Click(generator.window, OptionName(option));
        QCOMPARE(box->partLengthAt(0), -1);  // set by the click, not by the choice
        const QStringList names = generator.generate();
        QVERIFY(names.size() >= 100);
        for (int line = 0; line < names.size(); ++line) {
            const int length = box->partLengthAt(line);
            if (partLength == kDrawnSurname)
                QVERIFY2(length == 1 || length == 2, qPrintable(names[line]));
            else
                QCOMPARE(length, partLength);
        }
        QCOMPARE(box->partLengthAt(int(names.size())), 0);  // past the last name
    }

    void extensionReachesEveryGeneratorWindow()
    {
        GuiProgram program;
        QStringList extended;
        program.windows.setOutputBoxExtension([&extended](OutputBox *box) {
            extended << box->window()->objectName() + QLatin1Char('.') + box->objectName();
        });
        for (WindowId id : {WindowId::MainMenu, WindowId::MaleNames, WindowId::FemaleNames, WindowId::PlaceNames,
                            WindowId::AboutBox})
            program.windows.show(id);
        QCOMPARE(extended, (QStringList{"frmBoyName.Text3", "frmGirlName.Text3", "frmDM.Text3"}));

        // Once per window created: showing an open window again adds
        // nothing, a window made afresh is extended afresh.
        program.windows.show(WindowId::PlaceNames);
        QCOMPARE(extended.size(), 3);
        Click(program.windows.loaded(WindowId::PlaceNames), "Command3");
        program.windows.show(WindowId::PlaceNames);
        QCOMPARE(extended.size(), 4);
        QCOMPARE(extended.last(), QStringLiteral("frmDM.Text3"));
    }

    // Which names a command of the box works on: every line the selection
    // touches, whole; else the line under the mouse or the text cursor;
    // nothing below the last line.
    void namesForACommand_data()
    {
        QTest::addColumn<int>("selectFrom");  // -1: no selection
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<int>("mouseAt");     // a position in the text, -1: below the last line
        QTest::addColumn<QStringList>("atMouse");
        QTest::addColumn<QStringList>("atCursor");
        // "赵伟\n万俟云安\n林明\n": 赵 at 0, 万 at 3, 林 at 8, the end at 11.
        const QStringList zhao{"赵伟"}, moqi{"万俟云安"}, lin{"林明"};
        QTest::newRow("mouseOnALine") << -1 << 4 << 5 << moqi << moqi;
        QTest::newRow("mouseOnTheFirstLine") << -1 << 9 << 1 << zhao << lin;
        QTest::newRow("mouseBelowTheLastLine") << -1 << 1 << -1 << QStringList() << zhao;
        QTest::newRow("cursorAfterTheLastLine") << -1 << 11 << 9 << lin << QStringList();
        QTest::newRow("partOfALine") << 4 << 5 << 9 << moqi << moqi;
        QTest::newRow("acrossTwoLines") << 1 << 5 << 9 << (zhao + moqi) << (zhao + moqi);
        QTest::newRow("backwards") << 9 << 1 << -1 << (zhao + moqi + lin) << (zhao + moqi + lin);
        QTest::newRow("endingAtALineStart") << 0 << 8 << 9 << (zhao + moqi) << (zhao + moqi);
        QTest::newRow("everything") << 0 << 11 << -1 << (zhao + moqi + lin) << (zhao + moqi + lin);
    }

    void namesForACommand()
    {
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(int, mouseAt);
        QFETCH(QStringList, atMouse);
        QFETCH(QStringList, atCursor);
        OutputBox box(NameKind::Male);
        box.resize(105, 369);
        box.setPlainText(QStringLiteral("赵伟\n万俟云安\n林明\n"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QTextCursor cursor(box.document());
        cursor.setPosition(selectFrom < 0 ? selectTo : selectFrom);
        if (selectFrom >= 0)
            cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);

        QPoint mouse(box.viewport()->width() / 2, box.viewport()->height() - 4);
        if (mouseAt >= 0) {
            QTextCursor at(box.document());
            at.setPosition(mouseAt);
            mouse = box.cursorRect(at).center();
        }
        QCOMPARE(box.namesAt(mouse), atMouse);
        QCOMPARE(box.namesAtCursor(), atCursor);
        if (mouseAt < 0 && selectFrom < 0)
            QVERIFY(box.nameAt(mouse).isEmpty());
    }
};

QTEST_MAIN(OutputBoxTest)
#include "output_box_test.moc"
