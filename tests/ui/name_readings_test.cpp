// The readings an output box gives of its names: tooltip, menu entry, keys.
#include "ui/names/name_readings.h"
#include "ui/names/output_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <vector>

#include <memory>

using namespace velmora;

namespace {

// A shown box holding lines, with the readings attached; each line's part
// length from partLengths, else partLength.
std::unique_ptr<OutputBox> MakeBox(NameKind kind, const QString &lines, int partLength = 0,
                                   std::vector<int> partLengths = {})
{
    // The returned unique_ptr owns the box, so each box is destroyed, and its window closed, when
    // the test function returns.
    auto box = std::make_unique<OutputBox>(kind);
    box->setReadOnly(true);
    box->setPlainText(lines);
    // With no per-line list given, each line gets partLength. The line count is the newline count
    // plus one, so "欧阳修\n单明月\n吕嘉安" with 0 gives {0, 0, 0}.
    if (partLengths.empty())
        partLengths.assign(static_cast<std::size_t>(lines.count(QLatin1Char('\n')) + 1), partLength);
    box->setPartLengths(std::move(partLengths));
    box->resize(320, 240);
    // The readings are attached after the text and part lengths are set and before the box is
    // shown.
    AttachNameReadings(box.get());
    box->show();
    // The box is activated and focused for the keyboard test, which sends its keys to the box.
    box->activateWindow();
    box->setFocus();
    return box;
}

QTextCursor CursorAtLine(const OutputBox &box, int line)
{
    // setPlainText makes one block per line, so block number equals line number. The cursor sits
    // at the start of that block.
    return QTextCursor(box.document()->findBlockByNumber(line));
}

// The middle of a line, in viewport coordinates.
QPoint PointOnLine(const OutputBox &box, int line)
{
    // Only the height of the line's cursor rectangle is used. x is a fixed 40 for every line.
    const QRect r = box.cursorRect(CursorAtLine(box, line));
    return QPoint(40, r.center().y());
}

void Hover(OutputBox &box, QPoint pos)
{
    // The synthetic ToolTip event carries both the viewport position and its global position, and
    // it goes to the viewport, where a scroll area gets its mouse events.
    QHelpEvent event(QEvent::ToolTip, pos, box.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(box.viewport(), &event);
}

QLabel *TipLabel()
{
    // Qt shows tooltips in a shared top-level label named qtooltip_label. A hidden one may linger,
    // so only a visible label counts.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    return nullptr;
}

// Opens the box's context menu as the mouse or the keyboard does and returns
// the reading entry in it.
QAction *CopyReadingEntry(OutputBox &box, QContextMenuEvent::Reason reason, QPoint pos)
{
    // The menu is looked up among the box's children after the event, and the entry by its object
    // name. A null result makes the caller's QVERIFY(copy) fail.
    QContextMenuEvent event(reason, pos, box.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(box.viewport(), &event);
    QMenu *menu = box.findChild<QMenu *>();
    return menu ? menu->findChild<QAction *>(QStringLiteral("copyPinyin")) : nullptr;
}

void SelectLines(OutputBox &box, int first, int last)
{
    QTextCursor cursor = CursorAtLine(box, first);
    cursor.setPosition(box.document()->findBlockByNumber(last).position() + 1, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

}  // namespace

class NameReadingsTest : public QObject {
    Q_OBJECT

private slots:
    // Hides the shared tooltip and closes any open menu, so one test's tip or popup cannot satisfy
    // the next test's checks.
    void cleanup()
    {
        QToolTip::hideText();
        // activePopupWidget is asked again after each close, so stacked popups are closed one at a
        // time until none is left.
        for (QWidget *popup = QApplication::activePopupWidget(); popup;
             popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Each row hovers one line. With partLength 0 the reading code chooses the split, so 欧阳修 reads
    // with the compound surname Ōuyáng. With 1 the first character alone is the surname. For
    // places the part is the level at the end: 3 takes 自治区 from 西安自治区.
    void tooltipShowsBothForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("partLength");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("tip");

        const int male = int(NameKind::Male);
        const int female = int(NameKind::Female);
        const int place = int(NameKind::Place);
        const QString persons = QStringLiteral("欧阳修\n单明月\n吕嘉安");
        QTest::newRow("compound") << male << 0 << persons << 0 << QStringLiteral("Ōuyáng Xiū\nOuyang Xiu");
        QTest::newRow("surnameReading") << male << 0 << persons << 1
                                        << QStringLiteral("Shàn Míngyuè\nShan Mingyue");
        // The second line spells ǚ as yu, and an apostrophe comes before a syllable that starts
        // with a vowel.
        QTest::newRow("umlautApostrophe") << female << 0 << persons << 2
                                          << QStringLiteral("Lǚ Jiā'ān\nLyu Jia'an");
        QTest::newRow("typedSurnameLength") << male << 1 << persons << 0
                                            << QStringLiteral("Ōu Yángxiū\nOu Yangxiu");
        QTest::newRow("place") << place << 0 << QStringLiteral("盛又郡\n西安府") << 1
                               << QStringLiteral("Xī'ān Fǔ\nXi'an Fu");
        QTest::newRow("typedLevel") << place << 3 << QStringLiteral("西安自治区") << 0
                                    << QStringLiteral("Xī'ān Zìzhìqū\nXi'an Zizhiqu");
    }

    void tooltipShowsBothForms()
    {
        QFETCH(int, kind);
        QFETCH(int, partLength);
        QFETCH(QString, lines);
        QFETCH(int, line);
        QFETCH(QString, tip);
        auto box = MakeBox(NameKind(kind), lines, partLength);
        // Waiting for exposure means the cursor rectangles used by PointOnLine come from a
        // laid-out document.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        Hover(*box, PointOnLine(*box, line));
        // QTRY_VERIFY processes events while it polls, since the tip may appear only after the
        // loop runs.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }

    // The box counts a character outside the BMP as one; the reading must cut
    // the name at the same place.
    void partLengthCountsCharacters()
    {
        // 𠀋 is one character but two UTF-16 units. A part length of 2 characters, 𠀋林 in the person
        // name and 𠀋镇 in the place name, therefore spans 3 units in the lower-level functions.
        const QString person = QStringLiteral("𠀋林明");
        const QString place = QStringLiteral("西安𠀋镇");
        // Converts a name to the UTF-16 string that the lower-level reading functions take.
        const auto core = [](const QString &name) { return std::u16string(name.toStdU16String()); };
        QCOMPARE(NameReading(person, NameKind::Male, 2, PinyinStyle::Marks),
                 QString::fromStdU16String(PersonNameReading(core(person), 3, PinyinStyle::Marks)));
        // Passing 2 straight to the UTF-16 function gives a different reading, which shows the
        // count really matters.
        QVERIFY(NameReading(person, NameKind::Male, 2, PinyinStyle::Marks) !=
                QString::fromStdU16String(PersonNameReading(core(person), 2, PinyinStyle::Marks)));
        QCOMPARE(NameReading(place, NameKind::Place, 2, PinyinStyle::Ascii),
                 QString::fromStdU16String(PlaceNameReading(core(place), 3, PinyinStyle::Ascii)));
        QVERIFY(NameReading(place, NameKind::Place, 2, PinyinStyle::Ascii) !=
                QString::fromStdU16String(PlaceNameReading(core(place), 2, PinyinStyle::Ascii)));
    }

    void tooltipHasAnAccessibleName()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        Hover(*box, PointOnLine(*box, 0));
        QTRY_VERIFY(TipLabel());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(TipLabel());
        QVERIFY(accessible);
        // The accessible name puts both forms on one line, after 拼音：, joined by " / ".
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("拼音：Ōuyáng Xiū / Ouyang Xiu"));

        // Once ours is gone, the shared label carries no stale name.
        QPointer<QLabel> label = TipLabel();
        QToolTip::hideText();
        // The shared label may be deleted or only hidden, and either counts as gone. QPointer
        // becomes null if the label is deleted.
        QTRY_VERIFY(!label || !label->isVisible());
        if (label)
            QVERIFY(label->accessibleName().isEmpty());
    }

    void noTooltipBelowTheNames()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // Five pixels above the viewport's bottom is below the only line.
        Hover(*box, QPoint(40, box->viewport()->height() - 5));
        QTest::qWait(50);  // nothing must appear; give a wrong tip its chance
        QVERIFY(!QToolTip::isVisible());
    }

    void copyReadingOfTheNameUnderTheMouse()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修\n单明月\n尉迟恭"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Mouse, PointOnLine(*box, 1));
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        copy->trigger();
        // The copy holds only the tone-mark form, without the ASCII line that the tooltip adds.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Shàn Míngyuè"));
    }

    void copyReadingsOfTheSelectedNames()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修\n单明月\n尉迟恭"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        SelectLines(*box, 1, 2);
        // The mouse on the first line: the selection wins.
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Mouse, PointOnLine(*box, 0));
        QVERIFY(copy);
        copy->trigger();
        // The readings of the selected lines are joined by a newline, in line order.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Shàn Míngyuè\nYùchí Gōng"));
    }

    // Each line read with its own part length: a drawn single surname 欧
    // before 阳 is not the compound 欧阳.
    void eachLineItsOwnPartLength()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修\n欧阳修"), 0, {2, 1});
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        SelectLines(*box, 0, 1);
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Mouse, PointOnLine(*box, 0));
        QVERIFY(copy);
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ōuyáng Xiū\nŌu Yángxiū"));
        // Placing the cursor clears the selection before the hover.
        box->setTextCursor(CursorAtLine(*box, 1));
        Hover(*box, PointOnLine(*box, 1));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Ōu Yángxiū\nOu Yangxiu"));
    }

    void menuEntryFromTheKeyboardTakesTheCursorLine()
    {
        auto box = MakeBox(NameKind::Place, QStringLiteral("盛又郡\n西安府"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->setTextCursor(CursorAtLine(*box, 0));
        const QPoint at = box->cursorRect().center();
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Keyboard, at + QPoint(0, 1000));
        QVERIFY(copy);
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Shèngyòu Jùn"));
    }

    void menuEntryHasItsNameAndPlace()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Mouse, PointOnLine(*box, 0));
        QVERIFY(copy);
        QMenu *menu = box->findChild<QMenu *>();
        QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessibleMenu);
        QStringList names;
        for (int i = 0; i < accessibleMenu->childCount(); ++i)
            names.append(accessibleMenu->child(i)->text(QAccessible::Name));
        // If the entry is missing, the message lists every accessible name joined by |.
        QVERIFY2(names.contains(QStringLiteral("复制拼音(P)")), qPrintable(names.join(QLatin1Char('|'))));
        // Next to the plain Copy.
        const QList<QAction *> actions = menu->actions();
        const qsizetype at = actions.indexOf(copy);
        // at > 0 makes actions[at - 1] valid. That entry must be the standard Copy, known by its
        // object name edit-copy.
        QVERIFY(at > 0);
        QCOMPARE(actions[at - 1]->objectName(), QStringLiteral("edit-copy"));
    }

    void menuEntryIsOffWithoutAName()
    {
        auto box = MakeBox(NameKind::Male, QStringLiteral("欧阳修"));
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // With the point below the only line, the entry is still present but disabled.
        QAction *copy = CopyReadingEntry(*box, QContextMenuEvent::Mouse,
                                         QPoint(40, box->viewport()->height() - 5));
        QVERIFY(copy);
        QVERIFY(!copy->isEnabled());
    }

    void keysShowTheReadingAtTheCursor()
    {
        auto box = MakeBox(NameKind::Female, QStringLiteral("欧阳修\n吕女"));
        // Keys go to the focused widget of the active window, so this test waits for activation,
        // not only exposure.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        box->setTextCursor(CursorAtLine(*box, 1));
        QTest::keySequence(box.get(), ShowReadingKeys());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Lǚ Nǚ\nLyu Nyu"));
    }
};

QTEST_MAIN(NameReadingsTest)
#include "name_readings_test.moc"
