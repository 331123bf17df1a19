// 收藏夹 as the user meets it: keeping names from an output box by its
// context menu and Ctrl+D, and the window's list, removal, undo, copy and
// export, with the mouse and the keyboard. The files are real.
#include "favourites/favourites_file.h"
#include "favourites/favourites_store.h"
#include "favourites/file_system.h"
#include "ui/favourites/favourites_export_file.h"
#include "ui/favourites/favourites_feature.h"
#include "ui/favourites/favourites_window.h"
#include "ui/names/output_box.h"
#include "what_users_read.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTreeView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A save runs off the window's thread and ends with fsync: on a busy machine,
// with another test filling a disk, that can take seconds.
constexpr int kSavePatienceMs = 60'000;

// Two favourites kept in January and February 2026, the file as written.
const QByteArray kTwoFavourites = "velmora-favourites 1\n"
                                  "2026-01-31T08:00:00.000Z\t男\t欧阳明\n"
                                  "2026-02-01T09:30:00.250Z\t地名\t王,\"五\"\n";

// Returns the whole file, or an empty array when it cannot be opened. A byte comparison then fails
// rather than the test stopping, so a missing export and an empty one look alike here.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file and writes the bytes. A failed QVERIFY or QCOMPARE returns from
// this helper only, so the test is marked failed while the calling test function carries on.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads one column as the view's model presents it, top row first. After a find narrows the list,
// only the rows found come back; each cell is its display text.
QStringList Column(QTableView *list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        cells.append(list->model()->index(row, column).data().toString());
    return cells;
}

// Turns the store's items, in the store's own order, into kind:name strings with the kind written
// by KindToken. The tests compare these lists in order, e.g. a female 李娜 appears as 女:李娜.
QStringList Kept(FavouritesStore &store)
{
    QStringList kept;
    for (const Favourite &favourite : store.items())
        kept.append(QString::fromUtf8(KindToken(favourite.kind)) + QLatin1Char(':') +
                    QString::fromStdString(favourite.name));
    return kept;
}

// What another program reading the folder finds.
QStringList KeptOnDisk(const QString &folder)
{
    // A new store is built for each call, so its items come from the folder and not from the
    // feature's memory; polling this with QTRY_COMPARE waits for a background save to land.
    FavouritesStore store(folder.toStdU16String());
    return Kept(store);
}

// Builds the path from UTF-16 rather than a narrow string, so no local 8-bit encoding stands
// between the temporary folder's name and the store.
std::filesystem::path Folder(const QTemporaryDir &dir)
{
    return dir.path().toStdU16String();
}

// Makes the first given row current without selecting through it, then selects each given row
// whole. The list must not be empty, since its first element is read. Passing {2, 0} leaves row 2
// current with both rows selected.
void SelectRows(QTableView *list, std::initializer_list<int> rows)
{
    list->selectionModel()->setCurrentIndex(list->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
    // Clearing after setting the current index drops whatever was selected before, so only the
    // listed rows end up selected.
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The context menu as a right click at the start of line `line` builds it.
std::unique_ptr<QMenu> ContextMenu(OutputBox *box, int line)
{
    // The menu starts empty and belongs to the caller. The box's contextMenuOpening signal lets
    // the attached feature add its entries, so a test can trigger them without a real popup.
    auto menu = std::make_unique<QMenu>();
    // Blocks are counted from 0: in the box of 张秀英, 李娜, 王芳, block 1 is 李娜.
    const QTextBlock block = box->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    // The centre of the caret rectangle at the start of the line lies inside that line, and
    // namesAt and linesAt are asked what lies under it.
    const QPoint at = box->cursorRect(cursor).center();
    emit box->contextMenuOpening(menu.get(), box->namesAt(at), box->linesAt(at));
    return menu;
}

// What a note or tooltip on show says, however it is made: empty when none
// is shown.
QString ShownNote()
{
    // Looks at every widget for a visible top-level label of tooltip type and returns the first
    // one's text; a note made as any other kind of widget is not seen by this helper.
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isWindow() && label->isVisible() && label->windowType() == Qt::ToolTip)
            return label->text();
    }
    return {};
}

// Matches the whole action text, ampersand of the access key included, so callers pass e.g.
// 收藏(&F). A null result means no such entry, and callers that call through it at once expect it to
// exist.
QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

}  // namespace

// init runs before each test function and cleanup after, so every test gets a new temporary
// folder, a feature over it and an output box of three female names attached to that feature.
class FavouritesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextMenuKeepsTheNamesOnce();
    void ctrlDKeepsTheNamesAtTheCursor();
    void keepingFromTheMenuIsSeenToWork();
    void keptNotesSayWhatWasKept();
    void keptNamesKeepWhereTheirSurnameEnds();
    void nothingIsReadUntilFirstUse();
    void problemIsToldInAMessageBox();
    void oneWindowHoweverOftenAsked();
    void listsNewestFirstWithKindAndTime();
    void readingColumnShowsWhenGiven();
    void sourceColumnShowsTheLineAndWhereItComesFrom();
    void deleteRemovesAndUndoPutsBack();
    void findNarrowsTheListByNameOrReading();
    void buttonsRemoveAndUndoToo();
    void undoPutsBackEveryRemovalInItsPlace();
    void namesKeptInARowAreEveryOneKept();
    void escapeClearsTheFindFirst();
    void copyPutsSelectedNamesOnTheClipboard();
    // Supplies rows for exportWritesTheList, which runs once per row through QTest's data-driven
    // mechanism.
    void exportWritesTheList_data();
    void exportWritesTheList();
    void exportThatFailsIsTold();
    void unsavedNamesStayAndAreSaidToBeUnsaved();
    void lockedFileIsSavedByTheRetry();
    void newerFileIsListedReadOnly();
    void nameThatCannotBeSavedIsRefusedWithAWord();
    void closingTheLastWindowAsksAboutUnsavedNames_data();
    void closingTheLastWindowAsksAboutUnsavedNames();
    void theQuestionLosesNothingOnEnterOrEsc();
    void keyboardReachesEveryCommand();
    void everyWindowOpensFavouritesWithItsKeys();
    void findSelectsAndExportsWhatItFinds();
    void exportDialogSpeaksTheProgramsLanguage();
    void exportStartsAmongTheUsersDocuments();

private:
    // Shows the feature's window and waits for it to become active. A window that never activates
    // only warns, so it is the later checks that need focus which fail.
    FavouritesWindow *openWindow();
    // A feature over a folder whose place a file takes: nothing saves.
    void useUnwritableFolder();

    // Reset last in cleanup, after the feature that saves into the folder and the box.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The feature under test; some tests replace it with one whose folder cannot be made.
    std::unique_ptr<FavouritesFeature> m_feature;
    std::unique_ptr<OutputBox> m_box;
    // Every message the notifier received, in order; tests expect it empty where nothing went
    // wrong.
    QStringList m_told;
    // What the export path chooser returns. Left empty, the chooser returns an empty path, and the
    // tests then expect no file written.
    QString m_exportPath;
};

void FavouritesWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_told.clear();
    m_exportPath.clear();
    // The feature is built over the fresh folder before anything is attached, so nothing exists on
    // disk yet.
    m_feature = std::make_unique<FavouritesFeature>(Folder(*m_dir));
    // The notifier and chooser replace the program's message boxes and file dialog, so a test
    // reads what would have been told and picks the export path without a modal dialog blocking
    // it.
    m_feature->setNotifier([this](QWidget *, const QString &message) { m_told.append(message); });
    m_feature->setExportPathChooser([this](QWidget *) { return m_exportPath; });
    // A read-only box of female names, one per line: 张秀英, 李娜, 王芳.
    m_box = std::make_unique<OutputBox>(NameKind::Female);
    m_box->setReadOnly(true);
    m_box->setPlainText(QStringLiteral("张秀英\n李娜\n王芳\n"));
    // Attaching is what puts the 收藏 entries into this box's context menu and makes Ctrl+D in it
    // keep names.
    m_feature->attach(m_box.get());
}

void FavouritesWindowTest::cleanup()
{
    // The feature goes first, then the box it was attached to, then the folder both used.
    m_feature.reset();
    m_box.reset();
    m_dir.reset();
}

FavouritesWindow *FavouritesWindowTest::openWindow()
{
    FavouritesWindow *window = m_feature->showWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the favourites window is not active");
    return window;
}

void FavouritesWindowTest::contextMenuKeepsTheNamesOnce()
{
    {
        // The inner block destroys the menu before the save is awaited, as a real menu closes once
        // an entry is chosen.
        auto menu = ContextMenu(m_box.get(), 1);
        QAction *keep = Entry(menu.get(), QStringLiteral("收藏(&F)"));
        QVERIFY(keep);
        // The same menu also offers to open the favourites window.
        QVERIFY(Entry(menu.get(), QStringLiteral("收藏夹(&O)...")));
        keep->trigger();
    }
    // The menu was built at the second line, 李娜, so that one name is kept; the wait polls the file
    // until a background save has written it.
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), QStringList{QStringLiteral("女:李娜")}, kSavePatienceMs);

    // A selection of lines keeps every one; what is there already, once.
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(0);
    // The selection runs from the start of the first line down two lines and on to the end of the
    // third, covering all three names.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
    // Built at the first line, but with a selection the entry keeps the selected lines: 李娜, kept
    // before, stays once and first, and 张秀英 and 王芳 follow in the box's order.
    Entry(ContextMenu(m_box.get(), 0).get(), QStringLiteral("收藏(&F)"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()),
             (QStringList{QStringLiteral("女:李娜"), QStringLiteral("女:张秀英"), QStringLiteral("女:王芳")}), kSavePatienceMs);

    // Below the last name there is nothing to keep.
    m_box->setTextCursor(QTextCursor(m_box->document()));
    auto menu = std::make_unique<QMenu>();
    // A menu given no names and no lines, as below the last line, still has the entry; the caret
    // was moved to the start first so no selection feeds it.
    emit m_box->contextMenuOpening(menu.get(), {}, {});
    // The entry is there but disabled, which the dereference relies on.
    QVERIFY(!Entry(menu.get(), QStringLiteral("收藏(&F)"))->isEnabled());
    // Nothing in this test reached the notifier.
    QVERIFY(m_told.isEmpty());
}

void FavouritesWindowTest::ctrlDKeepsTheNamesAtTheCursor()
{
    // Ctrl+D goes through real key events, which need a shown and active box.
    m_box->show();
    QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
    QTextCursor cursor(m_box->document()->findBlockByNumber(2));
    m_box->setTextCursor(cursor);
    QTest::keyClick(m_box.get(), Qt::Key_D, Qt::ControlModifier);
    // Checked in memory at once rather than on disk: the keep is in the store before its
    // background save.
    QCOMPARE(Kept(m_feature->keeper()->store()), QStringList{QStringLiteral("女:王芳")});

    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
    // With all three lines selected, Ctrl+D keeps the whole selection: 王芳 stays once and first,
    // then 张秀英 and 李娜 follow in the box's order.
    QTest::keyClick(m_box.get(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()),
             (QStringList{QStringLiteral("女:王芳"), QStringLiteral("女:张秀英"), QStringLiteral("女:李娜")}), kSavePatienceMs);
    // The text of the box is as it was.
    QCOMPARE(m_box->toPlainText(), QStringLiteral("张秀英\n李娜\n王芳\n"));
}

// The real menu, opened by a right click and closed by its access key F:
// the word that the name was kept outlasts the menu's closing, and goes.
void FavouritesWindowTest::keepingFromTheMenuIsSeenToWork()
{
    m_box->show();
    QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
    // A point inside the second line, 李娜, in viewport coordinates.
    const QPoint at = m_box->cursorRect(QTextCursor(m_box->document()->findBlockByNumber(1))).center();
    // The event carries both the local point and its global position, and is sent to the viewport,
    // where the box takes its mouse events.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, m_box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_box->viewport(), &rightClick);
    // Finding an active popup proves the right click opened the real menu.
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    // F is the access key of 收藏(&F), so this chooses it and the menu closes.
    QTest::keyClick(menu, Qt::Key_F);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), QStringList{QStringLiteral("女:李娜")}, kSavePatienceMs);
    // The note must still be there a moment after the menu has gone, not only while it was open.
    QTest::qWait(300);
    // The note is the one-name prefix from kKeptNotes followed by the name kept.
    QCOMPARE(ShownNote(), QString::fromStdU16String(std::u16string(kKeptNotes.oneBefore)) + QStringLiteral("李娜"));
    // Then it goes away by itself within ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(ShownNote(), QString(), 10000);
}

// 收藏 is answered where the user looks: how many names or places were
// kept, or that they were there already.
void FavouritesWindowTest::keptNotesSayWhatWasKept()
{
    // Turns a UTF-16 note text into a QString for comparison.
    const auto note = [](std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); };
    // The note on show beside that box.
    const auto shownBeside = [](OutputBox *box) {
        // Found by object name as a child of the box, so this sees the note beside that box and
        // not a tooltip elsewhere.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("passingNote"));
        return label && label->isVisible() ? label->text() : QString();
    };
    // A second box of place names attached to the same feature, so the note can be checked for
    // both kinds.
    OutputBox places(NameKind::Place);
    places.setReadOnly(true);
    places.setPlainText(QStringLiteral("桃花镇\n白云县\n"));
    m_feature->attach(&places);
    for (OutputBox *box : {m_box.get(), &places}) {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTextCursor cursor(box->document());
        // From the document start, down one line and to its end: the first two lines are selected,
        // so two names are kept.
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        Entry(ContextMenu(box, 0).get(), QStringLiteral("收藏(&F)"))->trigger();
        // Two items kept give the several note, or severalPlaces for the place box, chosen by the
        // box's kind.
        QTRY_COMPARE(shownBeside(box), note(box == &places ? kKeptNotes.severalPlaces : kKeptNotes.several));
        Entry(ContextMenu(box, 0).get(), QStringLiteral("收藏(&F)"))->trigger();
        // The same selection kept again finds both there already, and the note says so.
        QTRY_COMPARE(shownBeside(box), note(kKeptNotes.already));
        box->hide();
    }
}

// 贺 + 兰明 and 贺兰 + 明 are one text: the list's part length goes with the
// name into the file and on to the reading column.
void FavouritesWindowTest::keptNamesKeepWhereTheirSurnameEnds()
{
    OutputBox box(NameKind::Male);
    box.setReadOnly(true);
    box.setPlainText(QStringLiteral("贺兰明\n欧阳修\n林冲\n"));
    // One part length per line: 贺兰明 split after 1 character, 欧阳修 after 2, 林冲 after 1.
    box.setPartLengths({1, 2, 1});
    m_feature->attach(&box);
    // The menu at the first line keeps 贺兰明; the Ctrl+D below, at the second line, keeps 欧阳修.
    Entry(ContextMenu(&box, 0).get(), QStringLiteral("收藏(&F)"))->trigger();
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(1)));
    QTest::keyClick(&box, Qt::Key_D, Qt::ControlModifier);

    // Saved a moment later, off the window's thread.
    QTRY_COMPARE_WITH_TIMEOUT(FavouritesStore(Folder(*m_dir)).items().size(), std::size_t(2), kSavePatienceMs);
    FavouritesStore onDisk(Folder(*m_dir));
    // The store lists the earlier keep first: items[0] is 贺兰明 with part length 1, items[1] is 欧阳修
    // with 2.
    QCOMPARE(onDisk.items()[0].name, std::string("贺兰明"));
    QCOMPARE(onDisk.items()[0].partLength, 1);
    QCOMPARE(onDisk.items()[1].partLength, 2);

    // The reading puts a bar at the part length, e.g. 贺兰明 with 1 gives 贺|兰明, so the column shows
    // which length came back from the file.
    m_feature->setReading([](const QString &name, NameKind, int partLength) {
        return name.left(partLength) + QLatin1Char('|') + name.mid(partLength);
    });
    auto *list = openWindow()->findChild<QTableView *>(QStringLiteral("favouritesList"));
    // Newest first, so 欧阳|修 sits above 贺|兰明; column 3 is the reading column.
    QCOMPARE(Column(list, 3), (QStringList{QStringLiteral("欧阳|修"), QStringLiteral("贺|兰明")}));
}

void FavouritesWindowTest::nothingIsReadUntilFirstUse()
{
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt"));
    // A file with no header line, whose second line the feature will report as a problem.
    Write(path, "男\t关羽\n猫\t张飞\n");
    FavouritesFeature feature(Folder(*m_dir));
    feature.setNotifier([this](QWidget *, const QString &message) { m_told.append(message); });
    OutputBox box(NameKind::Male);
    feature.attach(&box);
    // Attaching and running pending events must leave the file as written and tell nothing.
    QCoreApplication::processEvents();
    QCOMPARE(ReadAll(path), QByteArray("男\t关羽\n猫\t张飞\n"));
    QVERIFY(m_told.isEmpty());

    // The first add reads the file: its second line is reported, and 赵云 is added after the one
    // readable name, 关羽.
    feature.add({QStringLiteral("赵云")}, NameKind::Male);
    QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 1, kSavePatienceMs);
    // The message names the line as 第 2 行.
    QVERIFY2(m_told.first().contains(QStringLiteral("第 2 行")), qPrintable(m_told.first()));
    QCOMPARE(Kept(feature.keeper()->store()), (QStringList{QStringLiteral("男:关羽"), QStringLiteral("男:赵云")}));
}

void FavouritesWindowTest::problemIsToldInAMessageBox()
{
    // The feature as the program has it, with its own message box.
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), "猫\t张飞\n");
    // No notifier is set on this feature, so a problem reaches the user as a visible QMessageBox.
    FavouritesFeature feature(Folder(*m_dir));
    feature.add({QStringLiteral("赵云")}, NameKind::Male);
    QMessageBox *message = nullptr;
    // Polls all widgets for a visible message box and remembers the last found, so QTRY_VERIFY can
    // wait for one to appear.
    const auto shown = [&message] {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                message = box;
        }
        return message != nullptr;
    };
    QTRY_VERIFY(shown());
    const QString title = message->windowTitle();
    const QString text = message->text();
    // Title and text are read before accept closes the box.
    message->accept();
    QCOMPARE(title, QStringLiteral("Velmora"));
    // The text names a file beside favourites.txt with a damaged- suffix; what follows the suffix
    // is not checked.
    QVERIFY2(text.contains(QStringLiteral("favourites.txt.damaged-")), qPrintable(text));
}

void FavouritesWindowTest::oneWindowHoweverOftenAsked()
{
    FavouritesWindow *window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("收藏夹"));
    // Opening from the box's menu while the window is open brings up the same window, the one
    // showWindow returns.
    Entry(ContextMenu(m_box.get(), 0).get(), QStringLiteral("收藏夹(&O)..."))->trigger();
    QCOMPARE(m_feature->showWindow(), window);
    int windows = 0;
    // Counts visible top-level FavouritesWindow widgets, each bool adding 0 or 1.
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<FavouritesWindow *>(widget) && widget->isVisible();
    QCOMPARE(windows, 1);

    // Closed, it goes; asked again, a new one shows what is kept now.
    window->close();
    // Closing clears the feature's window pointer, possibly once events have run, hence the wait.
    QTRY_VERIFY(!m_feature->window());
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    // The new window lists 李娜, added after the old one closed, so its list comes from the store as
    // it is now.
    window = openWindow();
    QCOMPARE(Column(window->findChild<QTableView *>(QStringLiteral("favouritesList")), 0),
             QStringList{QStringLiteral("李娜")});
}

void FavouritesWindowTest::listsNewestFirstWithKindAndTime()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    QStringList headers;
    // Only three headers are read; without a reading function the fourth, the reading column, is
    // hidden.
    for (int column = 0; column < 3; ++column)
        headers.append(list->model()->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{QStringLiteral("名称"), QStringLiteral("类别"), QStringLiteral("收藏时间")}));
    QVERIFY(list->isColumnHidden(3));
    // The file holds 欧阳明 first and 王,"五" second; the list puts the later time on top, with comma
    // and quotes kept in the name.
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    // The kind 男 from the file shows as 男名, and 地名 as 地名.
    QCOMPARE(Column(list, 1), (QStringList{QStringLiteral("地名"), QStringLiteral("男名")}));
    // Shown in local time; the test runs in UTC.
    QCOMPARE(Column(list, 2), (QStringList{QStringLiteral("2026-02-01 09:30"), QStringLiteral("2026-01-31 08:00")}));

    // Names kept later, here or by another program, come on top.
    FavouritesStore other(Folder(*m_dir));
    // A second store over the same folder writes 孙权 as another program would, without the feature
    // knowing.
    other.add({Favourite{"孙权", NameKind::Male, std::nullopt}});
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    m_feature->add({QStringLiteral("洛阳")}, NameKind::Place);
    // The other program's name shows once the save that met it has ended.
    QTRY_COMPARE(Column(list, 0), (QStringList{QStringLiteral("洛阳"), QStringLiteral("李娜"), QStringLiteral("孙权"),
                                           QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    // Each kind follows its name: 洛阳 as 地名, 李娜 as 女名, 孙权 as 男名.
    QCOMPARE(Column(list, 1), (QStringList{QStringLiteral("地名"), QStringLiteral("女名"), QStringLiteral("男名"),
                                           QStringLiteral("地名"), QStringLiteral("男名")}));
    // The status counts all five.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(), QStringLiteral("共 5 条"));
}

void FavouritesWindowTest::readingColumnShowsWhenGiven()
{
    // Appends /place or /person by kind, so each cell shows the function got that name's kind.
    m_feature->setReading([](const QString &name, NameKind kind, int) {
        return name + (kind == NameKind::Place ? QStringLiteral("/place") : QStringLiteral("/person"));
    });
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    auto *list = openWindow()->findChild<QTableView *>(QStringLiteral("favouritesList"));
    // Given a reading, column 3 is shown and titled 拼音.
    QVERIFY(!list->isColumnHidden(3));
    QCOMPARE(list->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("拼音"));
    QCOMPARE(Column(list, 3), (QStringList{QStringLiteral("王,\"五\"/place"), QStringLiteral("欧阳明/person")}));
}

// Names kept from the classics: 出处 after the other columns, the line and
// its citation; the find box finds a name by its line; copy and export as
// text still give what they gave, the names, with the export's line beside.
void FavouritesWindowTest::sourceColumnShowsTheLineAndWhereItComesFrom()
{
    // A version 3 file whose later fields feed the 出处 column: line, author and title give
    // 天生我材必有用——李白《將進酒》, and with the author empty, book and section join inside the brackets as
    // 在河之洲——《诗经·周南·关雎》. 欧阳明 has no such fields.
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")),
          "velmora-favourites 3\n"
          "2026-05-01T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"
          "2026-05-02T08:00:00.000Z\t男\t2\t欧阳明\n"
          "2026-05-03T08:00:00.000Z\t女\t1\t蘇天材\t唐詩三百首\t將進酒\t李白\t天生我材必有用\n");
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    // Column 3 is the reading column, so 出处 is the fifth column.
    QCOMPARE(list->model()->columnCount(), 5);
    QCOMPARE(list->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("出处"));
    QVERIFY(!list->isColumnHidden(4));
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("蘇天材"), QStringLiteral("欧阳明"), QStringLiteral("林在洲")}));
    // The entry with no source gives an empty cell.
    QCOMPARE(Column(list, 4), (QStringList{QStringLiteral("天生我材必有用——李白《將進酒》"), QString(),
                                           QStringLiteral("在河之洲——《诗经·周南·关雎》")}));

    auto *find = window->findChild<QLineEdit *>(QStringLiteral("findBox"));
    // 河之 is in no name, only in 林在洲's source line, so the find also searches the 出处 text.
    find->setText(QStringLiteral("河之"));
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("林在洲")});
    find->clear();
    QCOMPARE(list->model()->rowCount(), 3);

    QApplication::clipboard()->clear();
    SelectRows(list, {0, 2});
    // Copy gives names only, one per line in row order, without the source.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("蘇天材\n林在洲"));

    m_exportPath = QDir(m_dir->path()).filePath(QStringLiteral("names.txt"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);
    // The text export puts the source line after a tab where there is one; 欧阳明 is the name alone.
    QCOMPARE(ReadAll(m_exportPath), QByteArray("蘇天材\t天生我材必有用\n欧阳明\n林在洲\t在河之洲\n"));
}

void FavouritesWindowTest::deleteRemovesAndUndoPutsBack()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    // With 李娜 added after the two from the file, the list reads 李娜, 王,"五", 欧阳明.
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    auto *undo = window->findChild<QPushButton *>(QStringLiteral("undoButton"));
    // Nothing to undo yet.
    QVERIFY(!undo->isEnabled());

    SelectRows(list, {1});
    // Delete removes the selected second row, 王,"五".
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("李娜"), QStringLiteral("欧阳明")}));
    // On disk the order is oldest first: 欧阳明, then 李娜.
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), (QStringList{QStringLiteral("男:欧阳明"), QStringLiteral("女:李娜")}), kSavePatienceMs);
    QVERIFY(undo->isEnabled());
    // The next name is selected, so that Delete can go on.
    QCOMPARE(list->currentIndex().row(), 1);

    // Ctrl+Z puts the entry back between the other two, with its old time of 09:30 rather than a
    // new one.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("李娜"), QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    QCOMPARE(Column(list, 2).at(1), QStringLiteral("2026-02-01 09:30"));
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()).size(), 3, kSavePatienceMs);
    // Back where it was, and selected.
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 1);
    // Disabled again: the one removal is used up.
    QVERIFY(!undo->isEnabled());
    // One undo: a second does nothing.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list->model()->rowCount(), 3);
    QVERIFY(m_told.isEmpty());
}

void FavouritesWindowTest::findNarrowsTheListByNameOrReading()
{
    // 欧阳明 reads Ōuyáng Míng and every other name Wáng Wǔ, both with tone marks.
    m_feature->setReading([](const QString &name, NameKind, int) {
        return name == QStringLiteral("欧阳明") ? QStringLiteral("Ōuyáng Míng") : QStringLiteral("Wáng Wǔ");
    });
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    auto *find = window->findChild<QLineEdit *>(QStringLiteral("findBox"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("statusLabel"));
    QVERIFY(find);

    // Ctrl+F goes to the find box; the reading is found without its tone
    // marks and case.
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->hasFocus());
    // OUYANG, in capitals and without marks, matches Ōuyáng.
    QTest::keyClicks(find, QStringLiteral("OUYANG"));
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("欧阳明")});
    // The status gives the total and the number found.
    QCOMPARE(status->text(), QStringLiteral("共 3 条，找到 1 条"));
    // 李 matches 李娜 by its name; that name's reading, Wáng Wǔ, holds no 李.
    find->setText(QStringLiteral("李"));
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("李娜")});

    // What is removed is the name found, not the row of the whole list.
    SelectRows(list, {0});
    QTest::keyClick(list, Qt::Key_Delete);
    // The disk keeps 欧阳明 and 王,"五" in kept order, so the removal reached the store and not only
    // the view.
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), (QStringList{QStringLiteral("男:欧阳明"), QStringLiteral("地名:王,\"五\"")}), kSavePatienceMs);
    // With 李娜 gone, the find matches nothing.
    QCOMPARE(list->model()->rowCount(), 0);

    find->clear();
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    QCOMPARE(status->text(), QStringLiteral("共 2 条"));
}

void FavouritesWindowTest::buttonsRemoveAndUndoToo()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    // Rows 0 and 2 are 李娜 and 欧阳明, removed together by the button, leaving 王,"五".
    SelectRows(list, {0, 2});
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), QStringList{QStringLiteral("地名:王,\"五\"")}, kSavePatienceMs);
    // The latest removal comes back first, then the one before.
    SelectRows(list, {0});
    // A second removal takes the last row; the undo after it brings back only that one.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("removeButton")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("undoButton")), Qt::LeftButton);
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("王,\"五\"")});
    // The disk held this list before the removal too, and the removal's own
    // save may land after this point: look once every save has ended.
    FavouritesStore &store = m_feature->keeper()->store();
    QTRY_VERIFY_WITH_TIMEOUT(!store.saving() && !store.hasUnsavedChanges(), kSavePatienceMs);
    // With every save ended, the file must hold the single name.
    QCOMPARE(KeptOnDisk(m_dir->path()), QStringList{QStringLiteral("地名:王,\"五\"")});
    // The next undo brings back both names of the first removal, each in its row.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("undoButton")), Qt::LeftButton);
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("李娜"), QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()).size(), 3, kSavePatienceMs);
}

// Two names deleted one after the other, two Ctrl+Z: both are back, each in
// its row, and nothing is lost.
void FavouritesWindowTest::undoPutsBackEveryRemovalInItsPlace()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    const QStringList before{QStringLiteral("李娜"), QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")};
    QCOMPARE(Column(list, 0), before);
    SelectRows(list, {1});
    QTest::keyClick(list, Qt::Key_Delete);
    // Removing a row selects the next, so this second Delete removes 欧阳明.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("李娜")});
    // Undo goes latest first: 欧阳明 comes back before 王,"五".
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("李娜"), QStringLiteral("欧阳明")}));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Column(list, 0), before);
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()).size(), 3, kSavePatienceMs);
    // Both removals undone, the button is disabled.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("undoButton"))->isEnabled());
}

// Click a name, Ctrl+D, click the next at once, Ctrl+D, down the list: the
// note that a name was kept lets the next click reach the name it was
// meant for, and every name is kept.
void FavouritesWindowTest::namesKeptInARowAreEveryOneKept()
{
    m_box->setPlainText(QStringLiteral("林黛玉\n薛宝钗\n史湘云\n妙玉\n"));
    // A fixed size, so the line positions below do not depend on a default window size.
    m_box->resize(300, 200);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
    for (int line = 0; line < 4; ++line) {
        // Where the user clicks: near the start of the line, as a pointer
        // on a short name is.
        const QRect shown = m_box->cursorRect(QTextCursor(m_box->document()->findBlockByNumber(line)));
        // Six pixels into the line at its vertical centre, mapped to the screen.
        const QPoint global = m_box->viewport()->mapToGlobal(QPoint(shown.left() + 6, shown.center().y()));
        QWidget *under = QApplication::widgetAt(global);
        // widgetAt proves nothing covers the point, such as the note from the last keep; if
        // something does, its object name is printed.
        QVERIFY2(under == m_box->viewport(), qPrintable(under ? under->objectName() : QStringLiteral("none")));
        // The click goes to whatever is under the point, in its own coordinates, placing the caret
        // on that line.
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
        QTest::keyClick(m_box.get(), Qt::Key_D, Qt::ControlModifier);
        // Nor does the note cover the next name.
        const QRect next = m_box->cursorRect(QTextCursor(m_box->document()->findBlockByNumber(line + 1)));
        const QRect nextOnScreen(m_box->viewport()->mapToGlobal(QPoint(0, next.top())),
                                 QSize(m_box->viewport()->width(), next.height()));
        // The note is the box's child named passingNote, and must be visible after each Ctrl+D.
        QWidget *note = m_box->findChild<QWidget *>(QStringLiteral("passingNote"));
        QVERIFY(note && note->isVisible());
        // The note must not overlap the strip across the viewport where the next line sits.
        QVERIFY(!note->frameGeometry().intersects(nextOnScreen));
    }
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), (QStringList{QStringLiteral("女:林黛玉"), QStringLiteral("女:薛宝钗"),
                                                     QStringLiteral("女:史湘云"), QStringLiteral("女:妙玉")}), kSavePatienceMs);
    // A tooltip-type note names the last name kept, 妙玉.
    QCOMPARE(ShownNote(), QStringLiteral("已收藏 妙玉"));
}

// Esc in the find box clears the find; the next Esc closes the window.
void FavouritesWindowTest::escapeClearsTheFindFirst()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    auto *find = window->findChild<QLineEdit *>(QStringLiteral("findBox"));
    find->setFocus();
    find->setText(QStringLiteral("欧阳"));
    // The first Esc empties the find box and leaves the window open.
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(find->text(), QString());
    QTest::keyClick(find, Qt::Key_Escape);
    // The second closes it; the feature may drop the window or only hide it, and either passes.
    QTRY_VERIFY(!m_feature->window() || !m_feature->window()->isVisible());
}

void FavouritesWindowTest::copyPutsSelectedNamesOnTheClipboard()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    QApplication::clipboard()->clear();
    // Selected as 2 then 0, the names still copy in row order: 李娜 above 欧阳明.
    SelectRows(list, {2, 0});
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("李娜\n欧阳明"));
    SelectRows(list, {1});
    // The button copies a single selected row the same way.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("copyButton")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("王,\"五\""));
}

void FavouritesWindowTest::exportWritesTheList_data()
{
    // Each row gives the export file name, whether a reading function is set, and the exact bytes
    // expected.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<QByteArray>("expected");
    // Plain text: names only, newest first, each followed by a newline.
    QTest::newRow("text") << QStringLiteral("names.txt") << false << QByteArray("王,\"五\"\n欧阳明\n");
    // CSV: a three-byte prefix, then a header; lines end in CRLF, times show seconds, and a field
    // with a comma or quote is quoted with inner quotes doubled, so 王,"五" is written "王,""五""".
    QTest::newRow("csv") << QStringLiteral("names.csv") << false
                         << QByteArray("\xEF\xBB\xBF名称,类别,收藏时间\r\n"
                                       "\"王,\"\"五\"\"\",地名,2026-02-01 09:30:00\r\n"
                                       "欧阳明,男名,2026-01-31 08:00:00\r\n");
    // NAMES.CSV gives the same bytes, so the extension is matched regardless of case.
    QTest::newRow("csv-upper-case") << QStringLiteral("NAMES.CSV") << false
                                    << QByteArray("\xEF\xBB\xBF名称,类别,收藏时间\r\n"
                                                  "\"王,\"\"五\"\"\",地名,2026-02-01 09:30:00\r\n"
                                                  "欧阳明,男名,2026-01-31 08:00:00\r\n");
    // A reading adds a 拼音 column; ōu,yáng holds a comma and is quoted, while wáng wǔ, with only a
    // space, is not.
    QTest::newRow("csv-reading") << QStringLiteral("names.csv") << true
                                 << QByteArray("\xEF\xBB\xBF名称,类别,收藏时间,拼音\r\n"
                                               "\"王,\"\"五\"\"\",地名,2026-02-01 09:30:00,wáng wǔ\r\n"
                                               "欧阳明,男名,2026-01-31 08:00:00,\"ōu,yáng\"\r\n");
}

void FavouritesWindowTest::exportWritesTheList()
{
    QFETCH(QString, file);
    QFETCH(bool, reading);
    QFETCH(QByteArray, expected);
    // Set before the window opens, so the export has the reading.
    if (reading) {
        m_feature->setReading([](const QString &name, NameKind, int) {
            return name == QStringLiteral("欧阳明") ? QStringLiteral("ōu,yáng") : QStringLiteral("wáng wǔ");
        });
    }
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    m_exportPath = QDir(m_dir->path()).filePath(file);
    // Ctrl+S in the list exports to the path the chooser returns.
    QTest::keyClick(window->findChild<QTableView *>(QStringLiteral("favouritesList")), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadAll(m_exportPath), expected);
    QVERIFY(m_told.isEmpty());
    // Said where the user looks, once it is done.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
             QString::fromStdU16String(std::u16string(kStatus.exported)) + QDir::toNativeSeparators(m_exportPath));

    // Declined in the dialog: nothing written.
    QVERIFY(QFile::remove(m_exportPath));
    m_exportPath.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);
    // The file just written was removed first, so no CSV or names file may be left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.csv"), QStringLiteral("names*")}), QStringList());
}

void FavouritesWindowTest::exportThatFailsIsTold()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    // A folder whose place a file takes: no one can write there.
    m_exportPath = QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt/names.txt"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);
    // One message, saying 无法导出.
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(m_told.first().contains(QStringLiteral("无法导出")), qPrintable(m_told.first()));
    // The favourites file under that path is left byte for byte as written.
    QCOMPARE(ReadAll(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt"))), kTwoFavourites);
}

void FavouritesWindowTest::unsavedNamesStayAndAreSaidToBeUnsaved()
{
    // The data folder's place is taken by a file: nothing can be saved.
    const QString folder = QDir(m_dir->path()).filePath(QStringLiteral("data"));
    Write(folder, "a file");
    // Assigning destroys the feature from init; the new one is over a path a file holds, and the
    // box is attached to it again.
    m_feature = std::make_unique<FavouritesFeature>(folder.toStdU16String());
    m_feature->setNotifier([this](QWidget *, const QString &message) { m_told.append(message); });
    m_feature->setExportPathChooser([this](QWidget *) { return m_exportPath; });
    m_feature->attach(m_box.get());

    Entry(ContextMenu(m_box.get(), 0).get(), QStringLiteral("收藏(&F)"))->trigger();
    // The keep still happens in memory; the failed save is told once, with 保存失败.
    QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 1, kSavePatienceMs);
    QVERIFY2(m_told.first().contains(QStringLiteral("保存失败")), qPrintable(m_told.first()));
    FavouritesWindow *window = openWindow();
    // The window lists the unsaved name, 张秀英 from the first line, and the status says the change
    // failed to save.
    QCOMPARE(Column(window->findChild<QTableView *>(QStringLiteral("favouritesList")), 0),
             QStringList{QStringLiteral("张秀英")});
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("共 1 条；更改保存失败"));

    // They can still be taken elsewhere.
    m_exportPath = QDir(m_dir->path()).filePath(QStringLiteral("elsewhere.txt"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);
    // The unsaved name still reaches the exported file.
    QCOMPARE(ReadAll(m_exportPath), QByteArray("张秀英\n"));
}

void FavouritesWindowTest::useUnwritableFolder()
{
    const QString folder = QDir(m_dir->path()).filePath(QStringLiteral("data"));
    Write(folder, "a file");
    // Assigning destroys the feature from init before the new one, over a path a file holds, is
    // set up like it.
    m_feature = std::make_unique<FavouritesFeature>(folder.toStdU16String());
    m_feature->setNotifier([this](QWidget *, const QString &message) { m_told.append(message); });
    m_feature->setExportPathChooser([this](QWidget *) { return m_exportPath; });
    m_feature->attach(m_box.get());
}

void FavouritesWindowTest::lockedFileIsSavedByTheRetry()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    auto *status = window->findChild<QLabel *>(QStringLiteral("statusLabel"));
    // Another program holds the file: the window does not wait for it.
    files::FileLock other;
    // The test takes the store's lock itself without waiting, as another program holding the file
    // would.
    QVERIFY(!files::FileLock::Take(m_feature->keeper()->store().lockPath(), std::chrono::milliseconds(0), other));
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    // The add is in memory at once though the file cannot be written.
    QVERIFY(m_feature->keeper()->hasUnsavedChanges());
    // The status counts three and says the file is in use, while the file itself still holds two.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("共 3 条；收藏夹文件正被另一个 Velmora 占用，稍后再保存"), kSavePatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()).size(), 2, kSavePatienceMs);

    // Free again, the change is saved without the user doing anything.
    other = files::FileLock();
    // A retry saves without any action: the status drops its note, the file grows to three, and
    // nothing is told.
    QTRY_VERIFY_WITH_TIMEOUT(!m_feature->keeper()->hasUnsavedChanges(), kSavePatienceMs);
    QCOMPARE(status->text(), QStringLiteral("共 3 条"));
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()).size(), 3, kSavePatienceMs);
    QVERIFY(m_told.isEmpty());
}

void FavouritesWindowTest::newerFileIsListedReadOnly()
{
    // The same two entries under a header whose number is raised from 1 to 4, which the status
    // calls a newer version.
    const QByteArray newer = QByteArray(kTwoFavourites).replace("favourites 1", "favourites 4");
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), newer);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    QCOMPARE(Column(list, 0), (QStringList{QStringLiteral("王,\"五\""), QStringLiteral("欧阳明")}));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("共 2 条；收藏夹文件由较新版本的 Velmora 写成，只能查看和导出"));
    // A message says so once too.
    QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 1, kSavePatienceMs);
    QVERIFY2(m_told.first().contains(QStringLiteral("较新版本")), qPrintable(m_told.first()));

    SelectRows(list, {0});
    // Remove is disabled and Delete does nothing: both rows stay.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("removeButton"))->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->model()->rowCount(), 2);
    m_exportPath = QDir(m_dir->path()).filePath(QStringLiteral("names.txt"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("exportButton")), Qt::LeftButton);
    QCOMPARE(ReadAll(m_exportPath), QByteArray("王,\"五\"\n欧阳明\n"));
    // Export still works, and the favourites file is left exactly as written.
    QCOMPARE(ReadAll(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt"))), newer);
}

void FavouritesWindowTest::nameThatCannotBeSavedIsRefusedWithAWord()
{
    // A lone surrogate, as a typed text pasted from a broken source has it.
    const QString broken = QStringLiteral("林") + QChar(0xD800);
    m_box->setPlainText(broken + QStringLiteral("\n李娜\n"));
    m_box->show();
    QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
    m_box->selectAll();
    // Ctrl+D over the whole text keeps 李娜 and refuses the broken name.
    QTest::keyClick(m_box.get(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(KeptOnDisk(m_dir->path()), QStringList{QStringLiteral("女:李娜")}, kSavePatienceMs);
    // One note says what was kept and counts the names refused.
    QCOMPARE(ShownNote(), QStringLiteral("已收藏 李娜；1 个名字含有无法保存的字符，无法收藏"));
}

void FavouritesWindowTest::closingTheLastWindowAsksAboutUnsavedNames_data()
{
    using Choice = FavouritesFeature::UnsavedChoice;
    // answers are handed to the question in turn, exportable says whether the chooser returns a
    // path, and questions is how often the question must be asked.
    QTest::addColumn<QList<Choice>>("answers");
    QTest::addColumn<bool>("exportable");
    QTest::addColumn<int>("questions");
    QTest::newRow("discard") << QList<Choice>{Choice::Discard} << false << 1;
    // Retrying an unwritable folder fails again and asks again: two retries and a discard make
    // three questions.
    QTest::newRow("retry-then-discard") << QList<Choice>{Choice::Retry, Choice::Retry, Choice::Discard} << false << 3;
    // Export with a path writes the names elsewhere and ends the asking.
    QTest::newRow("export") << QList<Choice>{Choice::Export} << true << 1;
    // Declined in the dialog: asked again.
    QTest::newRow("export-declined") << QList<Choice>{Choice::Export, Choice::Discard} << false << 2;
}

void FavouritesWindowTest::closingTheLastWindowAsksAboutUnsavedNames()
{
    using Choice = FavouritesFeature::UnsavedChoice;
    QFETCH(QList<Choice>, answers);
    QFETCH(bool, exportable);
    QFETCH(int, questions);
    useUnwritableFolder();
    QStringList reasons;
    // Records each reason and answers from the list in turn, Discard once it runs out, so asking
    // too often still ends.
    m_feature->setUnsavedQuestion([&](QWidget *, const QString &reason) {
        reasons.append(reason);
        return answers.isEmpty() ? Choice::Discard : answers.takeFirst();
    });
    m_exportPath = exportable ? QDir(m_dir->path()).filePath(QStringLiteral("rescued.txt")) : QString();
    // The menu at the second line keeps 李娜, which cannot be saved.
    Entry(ContextMenu(m_box.get(), 1).get(), QStringLiteral("收藏(&F)"))->trigger();
    QVERIFY(m_feature->keeper()->hasUnsavedChanges());

    // Another window still open: the names stay in the program, unasked.
    auto other = std::make_unique<QWidget>();
    other->show();
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    // Another top-level window is visible, so closing the box asks nothing.
    QVERIFY(m_box->close());
    QVERIFY(reasons.isEmpty());

    // The last one asks until the names are saved, exported or given up.
    m_box->show();
    // Closing the other window asks nothing while the box is still open.
    other->close();
    QVERIFY(reasons.isEmpty());
    // Now the box is the last window, and closing it asks.
    QVERIFY(m_box->close());
    QCOMPARE(reasons.size(), questions);
    // The reason given is that the folder cannot be made.
    QVERIFY2(reasons.first().contains(QStringLiteral("无法建立文件夹")), qPrintable(reasons.first()));
    if (exportable)
        QCOMPARE(ReadAll(m_exportPath), QByteArray("李娜\n"));
}

void FavouritesWindowTest::theQuestionLosesNothingOnEnterOrEsc()
{
    // The feature as the program has it, over a folder that cannot be made.
    const QString folder = QDir(m_dir->path()).filePath(QStringLiteral("data"));
    Write(folder, "a file");
    m_feature = std::make_unique<FavouritesFeature>(folder.toStdU16String());
    // No question function is set, so closing the last window shows the program's own message box.
    m_feature->add({QStringLiteral("李娜")}, NameKind::Female);
    QVERIFY(m_feature->keeper()->hasUnsavedChanges());
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));

    // The program's own question: Esc, then Enter, retry; then 放弃.
    QStringList seen;
    int asked = 0;
    // Runs from a timer while the close waits inside the modal box; until the active modal widget
    // is that box, found by object name, it tries again ten milliseconds later.
    std::function<void()> answer = [&] {
        auto *box = QApplication::activeModalWidget()
                        ? qobject_cast<QMessageBox *>(QApplication::activeModalWidget())
                        : nullptr;
        if (!box || box->objectName() != QStringLiteral("unsavedFavouritesBox")) {
            QTimer::singleShot(10, answer);
            return;
        }
        ++asked;
        QStringList buttons;
        // Button texts are sorted so the record does not depend on their layout order.
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        std::sort(buttons.begin(), buttons.end());
        // Each visit records the buttons, then the default button, then the escape button.
        seen.append(buttons.join(QLatin1Char('|')) + QLatin1Char('/') + box->defaultButton()->text() +
                    QLatin1Char('/') + box->escapeButton()->text());
        if (asked == 1) {
            // The first answer is Esc and the second Enter; each must lead to another question
            // rather than losing the names.
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (asked == 2) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            // The third clicks discard and sets no timer, so the close can finish.
            box->findChild<QPushButton *>(QStringLiteral("discardButton"))->click();
            return;
        }
        QTimer::singleShot(10, answer);
    };
    QTimer::singleShot(10, answer);
    // close returns once the question is answered with discard.
    QVERIFY(m_box->close());
    QCOMPARE(asked, 3);
    QStringList captions;
    for (const std::u16string_view caption : kQuitQuestionButtons)
        captions.append(QString::fromStdU16String(std::u16string(caption)));
    const QString first = captions.first();
    std::sort(captions.begin(), captions.end());
    // The box shows exactly the captions of kQuitQuestionButtons, and the first of them is both
    // its default and its escape button.
    QCOMPARE(seen.first(), captions.join(QLatin1Char('|')) + QLatin1Char('/') + first + QLatin1Char('/') + first);
}

void FavouritesWindowTest::keyboardReachesEveryCommand()
{
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    // The list has focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->accessibleName(), QStringLiteral("收藏的名字"));

    // Tab goes from the list through every button, in order, and round to
    // the find box above the list.
    QStringList order;
    QStringList names;
    QWidget *widget = list;
    // Walks the focus chain from the list, keeping visible widgets that take Tab focus, and stops
    // back at the list or after twenty, so a chain that never returns cannot loop forever.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()) {
            order.append(widget->objectName());
            names.append(widget->accessibleName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != list && order.size() < 20);
    QCOMPARE(order, (QStringList{QStringLiteral("favouritesList"), QStringLiteral("removeButton"),
                                 QStringLiteral("undoButton"), QStringLiteral("copyButton"),
                                 QStringLiteral("exportButton"), QStringLiteral("closeButton"),
                                 QStringLiteral("findBox")}));
    QCOMPARE(names, (QStringList{QStringLiteral("收藏的名字"), QStringLiteral("删除"), QStringLiteral("撤销删除"),
                                 QStringLiteral("复制"), QStringLiteral("导出"), QStringLiteral("关闭"),
                                 QStringLiteral("查找")}));
    // Access keys: D to delete, E to export.
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("removeButton"))->text(), QStringLiteral("删除(&D)"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("exportButton"))->text(), QStringLiteral("导出(&E)..."));

    // The first name is current: Delete works at once, and Tab moves on.
    QCOMPARE(list->currentIndex().row(), 0);
    // Shift+Down from the first row selects both rows, and Delete removes both.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->model()->rowCount(), 0);
    // Tab from the list lands on the undo button rather than remove.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("undoButton"));
    // Space presses the focused button, and both rows return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(list->model()->rowCount(), 2);

    // Escape closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_feature->window());
}


// Ctrl+Shift+O opens 收藏夹 from any window of the program, and the list's
// menu says so.
void FavouritesWindowTest::everyWindowOpensFavouritesWithItsKeys()
{
    QWidget window;
    // A plain top-level widget with no favourites code attached.
    window.setAttribute(Qt::WA_QuitOnClose);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!m_feature->window());
    // Ctrl+Shift+O in it opens the favourites window.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_feature->window());
    QVERIFY(m_feature->window()->isVisible());

    auto menu = ContextMenu(m_box.get(), 0);
    QAction *open = Entry(menu.get(), QStringLiteral("收藏夹(&O)..."));
    QVERIFY(open);
    // The menu entry carries the same shortcut.
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
}

// A find selects the first name found, spaces in a reading do not matter,
// and an export while a find narrows the list writes what is found.
void FavouritesWindowTest::findSelectsAndExportsWhatItFinds()
{
    m_feature->setReading([](const QString &name, NameKind, int) {
        return name == QStringLiteral("欧阳明") ? QStringLiteral("Ōuyáng Míng") : QStringLiteral("Wáng Wǔ");
    });
    Write(QDir(m_dir->path()).filePath(QStringLiteral("favourites.txt")), kTwoFavourites);
    FavouritesWindow *window = openWindow();
    auto *list = window->findChild<QTableView *>(QStringLiteral("favouritesList"));
    auto *find = window->findChild<QLineEdit *>(QStringLiteral("findBox"));
    find->setFocus();
    // ouyangming, with no space, matches Ōuyáng Míng: spaces, tone marks and case are ignored.
    QTest::keyClicks(find, QStringLiteral("ouyangming"));
    QCOMPARE(Column(list, 0), QStringList{QStringLiteral("欧阳明")});
    // The match is selected as well.
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // Enter goes on to the names found, where Delete removes.
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(list->hasFocus());

    m_exportPath = QDir(m_dir->path()).filePath(QStringLiteral("found.txt"));
    // Ctrl+S exports only the name found.
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadAll(m_exportPath), QByteArray("欧阳明\n"));
    // The status gives the total, the number found and where they went.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("共 2 条，找到 1 条；已导出 1 条找到的名称到 %1").arg(QDir::toNativeSeparators(m_exportPath)));
}

// Qt's own save dialog lists sizes, kinds and dates in the program's
// language, not the system's (this test runs in whatever the machine has,
// English on a bare one).
void FavouritesWindowTest::exportDialogSpeaksTheProgramsLanguage()
{
    // The default locale is saved, set to Simplified Chinese for the dialog, and restored before
    // the checks, so a failing check leaves no Chinese default behind.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    const QDir dir(m_dir->path());
    dir.mkdir(QStringLiteral("第一章"));
    // A 1234-byte file, shown in the size column as 1.2 kB.
    Write(dir.filePath(QStringLiteral("人物.txt")), QByteArray(1234, 'x'));
    const std::unique_ptr<QFileDialog> dialog = MakeExportDialog(nullptr);
    // Its list fills without the dialog on screen.
    dialog->setDirectory(dir);
    // The detail view is found by object name inside the dialog.
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);
    const QAbstractItemModel *model = view->model();
    // The model fills in the background; two rows are expected, the folder and the file.
    QTRY_COMPARE(model->rowCount(view->rootIndex()), 2);
    QHash<QString, QStringList> rows;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        QStringList cells;
        // Columns 1 to 3 hold size, kind and date, keyed by the name in column 0.
        for (int column = 1; column < 4; ++column)
            cells.append(model->index(row, column, view->rootIndex()).data().toString());
        rows.insert(model->index(row, 0, view->rootIndex()).data().toString(), cells);
    }
    QLocale::setDefault(before);
    // A folder has no size, and its kind reads 文件夹.
    QCOMPARE(rows.value(QStringLiteral("第一章")).value(0), QString());
    QCOMPARE(rows.value(QStringLiteral("第一章")).value(1), QStringLiteral("文件夹"));
    QCOMPARE(rows.value(QStringLiteral("人物.txt")).value(0), QStringLiteral("1.2 kB"));
    // Year, month and day with slashes, then hours and minutes.
    const QRegularExpression chineseDate(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$"));
    QVERIFY2(chineseDate.match(rows.value(QStringLiteral("第一章")).value(2)).hasMatch(),
             qPrintable(rows.value(QStringLiteral("第一章")).value(2)));
}

// The export is offered among the user's documents, or at home where there
// is no such folder, and never in the folder the program was started from
// (a source checkout, say). HOME and XDG_CONFIG_HOME name both; the dialog
// itself is not made here, since fontconfig reloads under a new HOME.
void FavouritesWindowTest::exportStartsAmongTheUsersDocuments()
{
    // Environment and working folder are saved and put back before any check, so a failure leaves
    // them as they were.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString workingFolder = QDir::currentPath();
    const QDir dir(m_dir->path());
    dir.mkpath(QStringLiteral("home"));
    dir.mkpath(QStringLiteral("config"));
    dir.mkpath(QStringLiteral("started-here"));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // The working folder becomes started-here, so a start folder taken from it would differ from
    // home.
    QDir::setCurrent(dir.filePath(QStringLiteral("started-here")));

    // With no Documents folder under home, the start is home itself.
    const QString noDocuments = ExportStartFolder();
    dir.mkpath(QStringLiteral("home/Documents"));
    // Once home/Documents exists, the same call gives it.
    const QString documents = ExportStartFolder();

    QDir::setCurrent(workingFolder);
    qputenv("HOME", home);
    // An XDG_CONFIG_HOME that was unset is unset again rather than set empty.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    QCOMPARE(QDir(noDocuments).absolutePath(), dir.filePath(QStringLiteral("home")));
    QCOMPARE(QDir(documents).absolutePath(), dir.filePath(QStringLiteral("home/Documents")));
}

int main(int argc, char **argv)
{
    // Times are shown in local time; the expected texts are in UTC.
    qputenv("TZ", "UTC");
    // TZ is set before the application exists, so the local time Qt shows is UTC from the start.
    QApplication app(argc, argv);
    FavouritesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "favourites_window_test.moc"
