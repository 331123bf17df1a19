// What a user reads in what the Qt front end adds to the designed windows:
// the list's menu, 收藏夹's title, find box, buttons, menu and status line,
// against the one table of words the Win32 tests read as well
// (what_users_read.h), in the program as the user starts it.
#include "gui_fixture.h"
#include "what_users_read.h"

#include "ui/favourites/favourites_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextBlock>

#include <algorithm>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The word table holds std::u16string_view entries, so each one is copied into a std::u16string
// for QString::fromStdU16String.
QString Q(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

// An entry as the user reads it: the caption, and a tab and the keys where
// it shows any. Qt writes the Delete key "Del".
QString Shown(const QString &caption, const QKeySequence &keys)
{
    // PortableText gives the untranslated key names, such as "Ctrl+Shift+O". A shortcut that is
    // empty leaves the caption alone, with no trailing tab.
    const QString shortcut = keys.toString(QKeySequence::PortableText);
    return shortcut.isEmpty() ? caption : caption + QLatin1Char('\t') + shortcut;
}

// Builds the expected entries in table order, in the same caption-tab-keys form as Shown. Entries
// marked qtsOwn are left out unless withQtsOwn is set. For example, an entry whose keys read
// "Delete" is expected as its caption, a tab, then "Del".
QStringList Expected(const MenuCaption *entries, std::size_t count, bool withQtsOwn)
{
    QStringList shown;
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].qtsOwn && !withQtsOwn)
            continue;
        QString keys = Q(entries[i].keys);
        keys.replace(QStringLiteral("Delete"), QStringLiteral("Del"));
        shown.append(keys.isEmpty() ? Q(entries[i].caption) : Q(entries[i].caption) + QLatin1Char('\t') + keys);
    }
    return shown;
}

// Qt's own entries of a text box's menu carry the names Qt gives them.
bool IsQtsOwn(const QAction *action)
{
    // Only the names tested here count: any "edit-" prefix, "select-all" and "link-copy".
    const QString name = action->objectName();
    return name.startsWith(QLatin1String("edit-")) || name == QLatin1String("select-all") ||
           name == QLatin1String("link-copy");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On a failure, QVERIFY and QCOMPARE return from WriteFile alone; the test records the
    // failure, but the caller still goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void listMenu();
    void favouritesWindow();
    void favouritesStatusLine();
    void newerFileInTheStatusLine();
};

void CaptionsTest::listMenu()
{
    GeneratorWindow male(WindowId::MaleNames);
    male.generate();
    auto *list = Child<QPlainTextEdit>(male.window, "Text3");
    male.window->show();
    QVERIFY(QTest::qWaitForWindowActive(male.window));
    // Takes the centre of the cursor rectangle at the first block, a point on the first line in
    // viewport coordinates. The event carries that point both locally and mapped to global
    // coordinates.
    const QPoint at = list->cursorRect(QTextCursor(list->document()->findBlockByNumber(0))).center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);

    QStringList added;
    QStringList scripts;
    // Top-level entries that are not separators and not Qt's own go into added. The script
    // submenu's entries go into scripts. The submenu's own entry lands in added, which is why
    // kScriptMenuCaption is appended after the table's entries.
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && !IsQtsOwn(action))
            added.append(Shown(action->text(), action->shortcut()));
        if (action->menu()) {
            for (const QAction *script : action->menu()->actions())
                scripts.append(Shown(script->text(), script->shortcut()));
        }
    }
    menu->close();
    QCOMPARE(added, Expected(kListMenu, std::size(kListMenu), false) << Q(kScriptMenuCaption));
    QStringList expectedScripts;
    for (const std::u16string_view caption : kScriptMenuEntries)
        expectedScripts.append(Q(caption));
    QCOMPARE(scripts, expectedScripts);
}

void CaptionsTest::favouritesWindow()
{
    GuiProgram program;
    // The file is written before favourites() shows the window, so the window opens with this one
    // entry.
    WriteFile(QDir(program.dataFolder.path()).filePath(QStringLiteral("favourites.txt")),
              "velmora-favourites 2\n2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n");
    FavouritesWindow *window = program.program.favourites().showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), Q(kFavouritesWindowTitle));
    QCOMPARE(Child<QLineEdit>(window, "findBox")->placeholderText(), Q(kFindHint));

    // Left to right, as the window shows them.
    QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    // findChildren gives no layout order, so the buttons are sorted by x to compare them left to
    // right against kFavouritesButtons.
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton *a, const QPushButton *b) { return a->x() < b->x(); });
    QStringList captions;
    for (const QPushButton *button : buttons)
        captions.append(button->text());
    QStringList expected;
    for (const std::u16string_view caption : kFavouritesButtons)
        expected.append(Q(caption));
    QCOMPARE(captions, expected);

    // The list's context menu is made of its actions.
    QStringList entries;
    // The table's context menu is built from its actions. Qt's own entries are part of that list,
    // so the expected list includes the entries marked qtsOwn.
    for (const QAction *action : Child<QTableView>(window, "favouritesList")->actions())
        entries.append(Shown(action->text(), action->shortcut()));
    QCOMPARE(entries, Expected(kFavouritesMenu, std::size(kFavouritesMenu), true));
}

void CaptionsTest::favouritesStatusLine()
{
    GuiProgram program;
    const QString file = QDir(program.dataFolder.path()).filePath(QStringLiteral("favourites.txt"));
    // The third entry line carries one field fewer than the other two. It is still expected in the
    // count: the status must read three listed.
    WriteFile(file, "velmora-favourites 2\n"
                    "2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n"
                    "2026-02-01T09:30:00.250Z\t地名\t1\t桃花镇\n"
                    "女\t1\t林黛玉\n");
    FavouritesFeature &favourites = program.program.favourites();
    QStringList told;
    // The notifier collects every message instead of showing it. An empty list at the end shows
    // that neither loading, finding nor adding raised a message.
    favourites.setNotifier([&told](QWidget *, const QString &message) { told.append(message); });
    FavouritesWindow *window = favourites.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *status = Child<QLabel>(window, "statusLabel");
    QCOMPARE(status->text(), Q(kStatus.threeListed));

    QTest::keyClicks(Child<QLineEdit>(window, "findBox"), QStringLiteral("taohua"));
    // Typing into the find box alone changes the status line to the three-listed, one-found
    // wording. The box is then cleared so the next status reflects no filter.
    QCOMPARE(status->text(), Q(kStatus.threeListedOneFound));
    Child<QLineEdit>(window, "findBox")->clear();

    favourites.add({QStringLiteral("贺兰明")}, NameKind::Male);
    QCOMPARE(status->text(), Q(kStatus.fourListed));
    QVERIFY(told.isEmpty());
}

void CaptionsTest::newerFileInTheStatusLine()
{
    GuiProgram program;
    // A newer Velmora's file: one line this version reads.
    WriteFile(QDir(program.dataFolder.path()).filePath(QStringLiteral("favourites.txt")),
              "velmora-favourites 4\n2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n");
    FavouritesFeature &favourites = program.program.favourites();
    // A no-op notifier keeps any message about the newer file from opening a dialog. The status
    // line alone must report it.
    favourites.setNotifier([](QWidget *, const QString &) {});
    FavouritesWindow *window = favourites.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(Child<QLabel>(window, "statusLabel")->text(), Q(kStatus.newerFile));
}

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
