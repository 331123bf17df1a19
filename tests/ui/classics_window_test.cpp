// 诗文取名: where it opens from and with which sex, what a click of 生成 fills
// its table with, and what the table's context menu and keys do, as a user
// meets them.
#include "gui_fixture.h"

#include "favourites/favourites_store.h"
#include "traditional/name_converter.h"
#include "ui/kit/text.h"
#include "ui/favourites/favourites_window.h"
#include "ui/windows/classics_opener.h"
#include "ui/windows/classics_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QToolTip>
#include <QTreeWidget>

#include <filesystem>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A save runs off the window's thread and ends with fsync.
constexpr int kSavePatienceMs = 60'000;

// What a user sees of one row.
struct Row {
    QString name;
    QString source;  // the line——the citation
    QString line() const { return source.section(QStringLiteral("——"), 0, 0); }
    QString citation() const { return source.section(QStringLiteral("——"), 1); }
};

QTreeWidget *Table(QWidget *window)
{
    return Child<QTreeWidget>(window, "nameTable");
}

QList<Row> Rows(QWidget *window)
{
    QList<Row> rows;
    QTreeWidget *table = Table(window);
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        rows.append({table->topLevelItem(i)->text(0), table->topLevelItem(i)->text(1)});
    return rows;
}

// Whether the characters of given stand in line in their order, not
// necessarily side by side.
bool InOrder(const QString &given, const QString &line)
{
    qsizetype from = 0;
    for (const QChar c : given) {
        const qsizetype at = line.indexOf(c, from);
        if (at < 0)
            return false;
        from = at + 1;
    }
    return true;
}

void CloseMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QMenu *OpenedMenu(QWidget *target, QPoint at, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    QContextMenuEvent event(reason, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *Entry(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

// The entry's text as the menu shows it, its keys after a tab.
QString Shown(const QAction *action)
{
    if (!action)
        return QStringLiteral("no entry");
    const QString keys = action->shortcut().toString(QKeySequence::PortableText);
    return keys.isEmpty() ? action->text() : action->text() + QLatin1Char('\t') + keys;
}

// As a click on the entry does: the menus go, then the entry acts.
void Pick(QAction *action)
{
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    action->trigger();
}

QPoint PointOnRow(QTreeWidget *table, int row)
{
    return table->visualItemRect(table->topLevelItem(row)).center();
}

// The table's context menu as a right click on a row opens it.
QMenu *TableMenu(QWidget *window, int row)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    QTreeWidget *table = Table(window);
    return OpenedMenu(table->viewport(), PointOnRow(table, row));
}

// Selects the rows as Ctrl+clicks do, the first with a plain click.
void SelectRows(QWidget *window, std::initializer_list<int> rows)
{
    QTreeWidget *table = Table(window);
    bool first = true;
    for (const int row : rows) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                          PointOnRow(table, row));
        first = false;
    }
}

QString TipAt(QTreeWidget *table, int row, int column)
{
    QToolTip::hideText();
    const QPoint pos = table->visualRect(table->model()->index(row, column)).center();
    QHelpEvent event(QEvent::ToolTip, pos, table->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(table->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QStringList Checked(QWidget *window)
{
    QStringList checked;
    for (const QRadioButton *option : window->findChildren<QRadioButton *>())
        if (option->isChecked())
            checked << option->objectName();
    checked.sort();
    return checked;
}

ClassicsWindow *OpenWithKeys(velmora::Program &program, QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ClassicsWindow *opened = program.classics().window();
    return opened && opened->isVisible() ? opened : nullptr;
}

// A fresh program from a fixed seed, and its 诗文取名 window.
struct Classics {
    explicit Classics(std::uint64_t seed = 7)
        : program(seed)
        , window(program.program.classics().showWindow())
    {
    }

    // Makes the choices (option names, then the typed surname) and presses 生成.
    QList<Row> generate(const QStringList &options = {}, const QString &surname = {})
    {
        for (const QString &option : options)
            Child<QAbstractButton>(window, option.toLatin1().constData())->click();
        if (!surname.isEmpty())
            Child<QLineEdit>(window, "surnameText")->setText(surname);
        Click(window, "generateButton");
        return Rows(window);
    }

    SeededProgram program;
    QPointer<ClassicsWindow> window;
};

const QStringList kDefaults{QStringLiteral("bookAll"), QStringLiteral("givenRandom"), QStringLiteral("sexMale"),
                            QStringLiteral("surnameRandom")};

}  // namespace

class ClassicsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void cleanup()
    {
        QToolTip::hideText();
        CloseMenus();
    }

    // The main menu's background offers it, with its keys, beside 收藏夹.
    void opensFromTheMainMenusContextMenu()
    {
        SeededProgram p(1);
        QWidget *menuWindow = p.windows.loaded(WindowId::MainMenu);
        QVERIFY(QTest::qWaitForWindowActive(menuWindow));
        QMenu *menu = OpenedMenu(menuWindow, QPoint(4, 4));
        QVERIFY(menu);
        QCOMPARE(Shown(Entry(menu, "openClassics")), QStringLiteral("诗文取名(&N)...\tCtrl+Shift+C"));
        QCOMPARE(Shown(Entry(menu, "openFavourites")), QStringLiteral("收藏夹(&O)...\tCtrl+Shift+O"));
        QVERIFY(!p.program.classics().window());
        // On a button as on the background.
        CloseMenus();
        menu = OpenedMenu(Child<QWidget>(menuWindow, "Command3"), QPoint(5, 5));
        QVERIFY(menu);
        Pick(Entry(menu, "openClassics"));
        ClassicsWindow *window = p.program.classics().window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("诗文取名"));
        QCOMPARE(Table(window)->headerItem()->text(0), QStringLiteral("姓名"));
        QCOMPARE(Table(window)->headerItem()->text(1), QStringLiteral("出处"));
        QCOMPARE(Table(window)->topLevelItemCount(), 0);
        QCOMPARE(Checked(window), kDefaults);
        // The designed window itself is as it was: its size, its buttons.
        QCOMPARE(menuWindow->size(), QSize(283, 138));
        QCOMPARE(menuWindow->findChildren<QPushButton *>().size(), 4);
    }

    // Ctrl+Shift+C in every window of the program; in a generator window
    // of a person's name, with that sex; one window at most.
    void theKeysOpenItFromEveryWindow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("sex");
        QTest::newRow("mainMenu") << QStringLiteral("main") << QStringLiteral("sexMale");
        QTest::newRow("male") << QStringLiteral("male") << QStringLiteral("sexMale");
        QTest::newRow("female") << QStringLiteral("female") << QStringLiteral("sexFemale");
        QTest::newRow("place") << QStringLiteral("place") << QStringLiteral("sexMale");
        QTest::newRow("about") << QStringLiteral("about") << QStringLiteral("sexMale");
        QTest::newRow("favourites") << QStringLiteral("favourites") << QStringLiteral("sexMale");
    }

    void theKeysOpenItFromEveryWindow()
    {
        QFETCH(QString, from);
        QFETCH(QString, sex);
        SeededProgram p(1);
        QWidget *window = from == QLatin1String("main")        ? p.windows.loaded(WindowId::MainMenu)
                          : from == QLatin1String("male")       ? p.windows.show(WindowId::MaleNames)
                          : from == QLatin1String("female")     ? p.windows.show(WindowId::FemaleNames)
                          : from == QLatin1String("place")      ? p.windows.show(WindowId::PlaceNames)
                          : from == QLatin1String("about")      ? static_cast<QWidget *>(p.windows.show(WindowId::AboutBox))
                                                                : p.program.favourites().showWindow();
        ClassicsWindow *opened = OpenWithKeys(p.program, window);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("诗文取名"));
        QVERIFY(Checked(opened).contains(sex));
        // Again, from there and from the window itself: the same window.
        QCOMPARE(OpenWithKeys(p.program, window), opened);
        QCOMPARE(OpenWithKeys(p.program, opened), opened);
        int open = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            open += top->isVisible() && top->windowTitle() == QStringLiteral("诗文取名") ? 1 : 0;
        QCOMPARE(open, 1);
    }

    // The keys a list already had stay its own: Ctrl+Shift+P in a list
    // still shows the reading at its cursor, and opens nothing.
    void aListsReadingKeysStayTheListsOwn()
    {
        SeededProgram p(1);
        Form *male = p.windows.show(WindowId::MaleNames);
        QVERIFY(QTest::qWaitForWindowActive(male));
        Click(male, "Command1");
        auto *box = Child<QPlainTextEdit>(male, "Text3");
        box->setFocus();
        box->setTextCursor(QTextCursor(box->document()));
        QToolTip::hideText();
        QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(!QToolTip::text().isEmpty());
        QVERIFY(!p.program.classics().window());
    }

    // Each generator list's menu offers it, with the keys shown; from the
    // 女 list with 女, from the 男 list with 男, also when it is open.
    void eachGeneratorListOffersIt()
    {
        SeededProgram p(1);
        const auto openFrom = [&p](WindowId id) -> ClassicsWindow * {
            Form *window = p.windows.show(id);
            if (!QTest::qWaitForWindowActive(window))
                return nullptr;
            Click(window, "Command1");
            auto *box = Child<QPlainTextEdit>(window, "Text3");
            QMenu *menu = OpenedMenu(box->viewport(), QPoint(30, 8));
            if (!menu)
                return nullptr;
            QAction *entry = Entry(menu, "openClassics");
            if (Shown(entry) != QStringLiteral("诗文取名(&N)...\tCtrl+Shift+C"))
                return nullptr;
            Pick(entry);
            return p.program.classics().window();
        };
        ClassicsWindow *fromFemale = openFrom(WindowId::FemaleNames);
        QVERIFY(fromFemale);
        QVERIFY(Checked(fromFemale).contains(QStringLiteral("sexFemale")));
        QCOMPARE(openFrom(WindowId::MaleNames), fromFemale);
        QVERIFY(Checked(fromFemale).contains(QStringLiteral("sexMale")));
        // A list of places leaves the choice as it stands.
        Click(fromFemale, "sexFemale");
        QCOMPARE(openFrom(WindowId::PlaceNames), fromFemale);
        QVERIFY(Checked(fromFemale).contains(QStringLiteral("sexFemale")));
    }

    // 生成: a hundred names, each given name taken in order from its row's
    // line, of the book chosen, as long as chosen.
    void aClickFillsTheTable_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("books");  // the books the rows may be of
        QTest::addColumn<QList<int>>("lengths");  // of the given names
        const QStringList all{QStringLiteral("诗经"), QStringLiteral("楚辞"), QStringLiteral("唐诗三百首"),
                              QStringLiteral("宋词三百首")};
        QTest::newRow("all") << QStringLiteral("bookAll") << QStringLiteral("givenRandom") << all
                             << QList<int>{1, 2};
        QTest::newRow("shijing") << QStringLiteral("bookShijing") << QStringLiteral("givenTwo")
                                 << QStringList{QStringLiteral("诗经")} << QList<int>{2};
        QTest::newRow("chuci") << QStringLiteral("bookChuci") << QStringLiteral("givenOne")
                               << QStringList{QStringLiteral("楚辞")} << QList<int>{1};
        QTest::newRow("tangshi") << QStringLiteral("bookTangshi") << QStringLiteral("givenRandom")
                                 << QStringList{QStringLiteral("唐诗三百首")} << QList<int>{1, 2};
        QTest::newRow("songci") << QStringLiteral("bookSongci") << QStringLiteral("givenTwo")
                                << QStringList{QStringLiteral("宋词三百首")} << QList<int>{2};
    }

    void aClickFillsTheTable()
    {
        QFETCH(QString, book);
        QFETCH(QString, given);
        QFETCH(QStringList, books);
        QFETCH(QList<int>, lengths);
        Classics c;
        const QList<Row> rows = c.generate({book, given, QStringLiteral("surnameTyped")}, QStringLiteral("林"));
        QCOMPARE(rows.size(), 100);
        QSet<QString> booksSeen;
        QSet<int> lengthsSeen;
        for (int i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i];
            QVERIFY2(row.name.startsWith(QStringLiteral("林")), qPrintable(row.name));
            const QString givenName = row.name.mid(1);
            lengthsSeen.insert(int(givenName.size()));
            QVERIFY2(InOrder(givenName, row.line()), qPrintable(row.name + QLatin1Char(' ') + row.source));
            QVERIFY2(row.citation().contains(QStringLiteral("《")) && row.citation().endsWith(QStringLiteral("》")),
                     qPrintable(row.source));
            // The book, in the tooltip over the source.
            const QString tip = TipAt(Table(c.window), i < 10 ? i : 0, 1);
            if (i < 10) {
                QVERIFY2(tip.startsWith(row.source + QStringLiteral("\n出自《")), qPrintable(tip));
                const QString bookTitle = tip.section(QStringLiteral("出自《"), 1).chopped(1);
                QVERIFY2(books.contains(bookTitle), qPrintable(tip));
                booksSeen.insert(bookTitle);
            }
            if (book == QLatin1String("bookShijing"))
                QVERIFY2(row.citation().startsWith(QStringLiteral("《诗经·")), qPrintable(row.source));
        }
        QCOMPARE(lengthsSeen, QSet<int>(lengths.begin(), lengths.end()));
        if (books.size() == 1)
            QCOMPARE(booksSeen, QSet<QString>{books.front()});
        else
            QVERIFY(booksSeen.size() > 1);
    }

    // The surname as chosen: typed, whole, read as a surname; one or two
    // characters from the generator's pools.
    void theSurnameAsChosen_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("length");
        QTest::newRow("single") << QStringLiteral("surnameSingle") << 1;
        QTest::newRow("compound") << QStringLiteral("surnameCompound") << 2;
        QTest::newRow("typed") << QStringLiteral("surnameTyped") << 2;
    }

    void theSurnameAsChosen()
    {
        QFETCH(QString, option);
        QFETCH(int, length);
        Classics c;
        const QList<Row> rows = c.generate({option, QStringLiteral("givenOne")}, QStringLiteral("欧阳"));
        QCOMPARE(rows.size(), 100);
        const Pools &pools = c.program.generator.pools();
        for (const Row &row : rows) {
            QCOMPARE(row.name.size(), length + 1);
            const QString surname = row.name.left(length);
            if (option == QLatin1String("surnameTyped"))
                QCOMPARE(surname, QStringLiteral("欧阳"));
            else if (length == 1)
                QVERIFY2(pools.singleSurnames.find(surname.front().unicode()) != Text::npos, qPrintable(row.name));
            else
                QVERIFY2(pools.compoundSurnames.find(CoreText(surname)) != Text::npos, qPrintable(row.name));
        }
        if (option == QLatin1String("surnameTyped"))
            QVERIFY2(TipAt(Table(c.window), 0, 0).startsWith(QStringLiteral("Ōuyáng ")),
                     qPrintable(TipAt(Table(c.window), 0, 0)));
    }

    // The table's menu: the lists' entries with their keys, and what each
    // copies of the selected rows.
    void theMenuCopies()
    {
        Classics c;
        const QList<Row> rows = c.generate();
        QCOMPARE(rows.size(), 100);
        SelectRows(c.window, {1, 3});
        QMenu *menu = TableMenu(c.window, 3);
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                entries << Shown(action);
        QCOMPARE(entries, (QStringList{QStringLiteral("复制(&C)\tCtrl+C"), QStringLiteral("复制姓名及出处(&S)"),
                                       QStringLiteral("复制拼音(&P)"), QStringLiteral("全选(&A)\tCtrl+A"),
                                       QStringLiteral("收藏(&F)\tCtrl+D"),
                                       QStringLiteral("收藏夹(&O)...\tCtrl+Shift+O"), QStringLiteral("文字(&W)")}));

        Pick(Entry(menu, "edit-copy"));
        QCOMPARE(QApplication::clipboard()->text(), rows[1].name + QLatin1Char('\n') + rows[3].name);

        Pick(Entry(TableMenu(c.window, 1), "copyWithSource"));
        QCOMPARE(QApplication::clipboard()->text(), rows[1].name + QLatin1Char('\t') + rows[1].source +
                                                        QLatin1Char('\n') + rows[3].name + QLatin1Char('\t') +
                                                        rows[3].source + QLatin1Char('\n'));

        Pick(Entry(TableMenu(c.window, 1), "copyPinyin"));
        const QString tip1 = TipAt(Table(c.window), 1, 0);
        const QString tip3 = TipAt(Table(c.window), 3, 0);
        QCOMPARE(QApplication::clipboard()->text(), tip1.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') +
                                                        tip3.section(QLatin1Char('\n'), 0, 0));

        // Ctrl+C copies the names alone, as 复制 does, in the table's order
        // however they were picked.
        QApplication::clipboard()->clear();
        SelectRows(c.window, {3, 1});
        Table(c.window)->setFocus();
        QTest::keyClick(Table(c.window), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), rows[1].name + QLatin1Char('\n') + rows[3].name);

        // 全选, then 复制: every name of the table, one a line.
        Pick(Entry(TableMenu(c.window, 0), "select-all"));
        Pick(Entry(TableMenu(c.window, 0), "edit-copy"));
        QStringList all;
        for (const Row &row : rows)
            all << row.name;
        QCOMPARE(QApplication::clipboard()->text(), all.join(QLatin1Char('\n')));
    }

    // One known row from a fixed seed, written out: its name, its line and
    // its citation, the reading over it, and the same in Traditional.
    void aKnownRow()
    {
        constexpr int kRow = 5;
        Classics c;
        const QList<Row> rows = c.generate({QStringLiteral("bookShijing")});
        QCOMPARE(rows.value(kRow).name, QStringLiteral("诸声闻"));
        QCOMPARE(rows.value(kRow).source, QStringLiteral("声闻于外——《诗经·小雅·白华》"));
        QCOMPARE(TipAt(Table(c.window), kRow, 0), QStringLiteral("Zhū Shēngwén\nZhu Shengwen"));
        QCOMPARE(TipAt(Table(c.window), kRow, 1), QStringLiteral("声闻于外——《诗经·小雅·白华》\n出自《诗经》"));

        QMenu *menu = TableMenu(c.window, kRow);
        QVERIFY(menu);
        QAction *scripts = Entry(menu, "scriptMenu");
        QVERIFY(scripts && scripts->menu());
        Pick(scripts->menu()->findChild<QAction *>(QStringLiteral("scriptTraditional")));
        QCOMPARE(Rows(c.window).value(kRow).name, QStringLiteral("諸聲聞"));
        QCOMPARE(Rows(c.window).value(kRow).source, QStringLiteral("聲聞於外——《詩經·小雅·白華》"));
        QCOMPARE(TipAt(Table(c.window), kRow, 0), QStringLiteral("Zhū Shēngwén\nZhu Shengwen"));

        // Kept as shown, with its line as shown.
        SelectRows(c.window, {kRow});
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QTest::keyClick(Table(c.window), Qt::Key_D, Qt::ControlModifier);
        const std::filesystem::path data = c.program.dataFolder.path().toStdU16String();
        QTRY_COMPARE_WITH_TIMEOUT(FavouritesStore(data).items().size(), std::size_t(1), kSavePatienceMs);
        const Favourite kept = FavouritesStore(data).items()[0];
        QCOMPARE(QString::fromStdString(kept.name), QStringLiteral("諸聲聞"));
        QCOMPARE(kept.partLength, 1);
        QCOMPARE(QString::fromStdString(kept.source.book), QStringLiteral("詩經"));
        QCOMPARE(QString::fromStdString(kept.source.title), QStringLiteral("小雅·白華"));
        QCOMPARE(QString::fromStdString(kept.source.author), QString());
        QCOMPARE(QString::fromStdString(kept.source.line), QStringLiteral("聲聞於外"));
    }

    // A right click on a row that is not selected: the menu is for that
    // row; the menu key: for the current row.
    void aMenuWithoutASelectionIsForItsRow()
    {
        Classics c;
        const QList<Row> rows = c.generate();
        QTreeWidget *table = Table(c.window);
        table->clearSelection();
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QMenu *menu = OpenedMenu(table->viewport(), PointOnRow(table, 5));
        QVERIFY(menu);
        Pick(Entry(menu, "edit-copy"));
        QCOMPARE(QApplication::clipboard()->text(), rows[5].name);
        table->clearSelection();
        table->setCurrentItem(table->topLevelItem(7), 0, QItemSelectionModel::NoUpdate);
        menu = OpenedMenu(table->viewport(), QPoint(0, 0), QContextMenuEvent::Keyboard);
        QVERIFY(menu);
        Pick(Entry(menu, "copyWithSource"));
        QCOMPARE(QApplication::clipboard()->text(), rows[7].name + QLatin1Char('\t') + rows[7].source +
                                                        QLatin1Char('\n'));
    }

    // 收藏 and Ctrl+D keep the selected rows' names, of the sex they were
    // made for, in the file.
    void keepingRows_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("female");
        QTest::newRow("menuMale") << false << false;
        QTest::newRow("keysFemale") << true << true;
    }

    void keepingRows()
    {
        QFETCH(bool, byKeys);
        QFETCH(bool, female);
        Classics c;
        const QList<Row> rows =
            c.generate({female ? QStringLiteral("sexFemale") : QStringLiteral("sexMale"), QStringLiteral("surnameTyped")},
                       QStringLiteral("欧阳"));
        SelectRows(c.window, {0, 2, 4});
        if (byKeys) {
            QVERIFY(QTest::qWaitForWindowActive(c.window));
            QTest::keyClick(Table(c.window), Qt::Key_D, Qt::ControlModifier);
        } else {
            Pick(Entry(TableMenu(c.window, 2), "keepFavourite"));
        }
        const std::filesystem::path data = c.program.dataFolder.path().toStdU16String();
        QTRY_COMPARE_WITH_TIMEOUT(FavouritesStore(data).items().size(), std::size_t(3), kSavePatienceMs);
        const std::vector<Favourite> kept = FavouritesStore(data).items();
        QStringList names;
        for (const Favourite &favourite : kept) {
            names << QString::fromStdString(favourite.name);
            QCOMPARE(favourite.kind, female ? NameKind::Female : NameKind::Male);
            QCOMPARE(favourite.partLength, 2);
            // Its line kept with it, as the row shows it.
            bool found = false;
            for (const Row &row : rows) {
                if (row.name == QString::fromStdString(favourite.name)) {
                    found = true;
                    QCOMPARE(QString::fromStdString(favourite.source.line), row.line());
                }
            }
            QVERIFY(found);
        }
        names.sort();
        QStringList expected{rows[0].name, rows[2].name, rows[4].name};
        expected.sort();
        QCOMPARE(names, expected);
    }

    // 文字 in the table's menu writes the table, and every open list, in
    // Traditional characters at once, the same names; chosen in a list, it
    // writes the table too; 简体 brings back the rows as made.
    void theScriptSubmenuRewritesTheTable()
    {
        Classics c;
        const QList<Row> made = c.generate({QStringLiteral("bookShijing"), QStringLiteral("surnameTyped")},
                                           QStringLiteral("钟"));
        Form *male = c.program.windows.show(WindowId::MaleNames);
        Child<QLineEdit>(male, "Text1")->setText(QStringLiteral("钟"));
        Click(male, "Option4");
        Click(male, "Command1");
        QVERIFY(OutputLines(male).value(0).startsWith(QStringLiteral("钟")));

        QMenu *menu = TableMenu(c.window, 0);
        QVERIFY(menu);
        QAction *scriptMenu = Entry(menu, "scriptMenu");
        QVERIFY(scriptMenu && scriptMenu->menu());
        Pick(scriptMenu->menu()->findChild<QAction *>(QStringLiteral("scriptTraditional")));
        const QList<Row> shown = Rows(c.window);
        QCOMPARE(shown.size(), 100);
        QVERIFY(OutputLines(male).value(0).startsWith(QStringLiteral("鍾")));
        std::unique_ptr<NameConverter> converter = NameConverter::Open(NameConverter::DefaultFolder());
        QVERIFY(converter);
        int changed = 0;
        for (int i = 0; i < shown.size(); ++i) {
            // A surname keeps its bearers' character: 钟 is 鍾.
            QVERIFY2(shown[i].name.startsWith(QStringLiteral("鍾")), qPrintable(shown[i].name));
            const GeneratedName name{made[i].name.toStdU16String(), NameKind::Male, 1};
            QCOMPARE(shown[i].name, ToQString(converter->Convert(name, Script::Traditional).text));
            QVERIFY2(shown[i].citation().startsWith(QStringLiteral("《詩經·")), qPrintable(shown[i].source));
            changed += shown[i].line() != made[i].line() ? 1 : 0;
        }
        QVERIFY(changed > 0);

        // Chosen in the male list: the table follows.
        auto *box = Child<QPlainTextEdit>(male, "Text3");
        male->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(male));
        QMenu *listMenu = OpenedMenu(box->viewport(), QPoint(30, 8));
        QVERIFY(listMenu);
        QAction *listScripts = Entry(listMenu, "scriptMenu");
        QVERIFY(listScripts && listScripts->menu());
        Pick(listScripts->menu()->findChild<QAction *>(QStringLiteral("scriptSimplified")));
        const QList<Row> back = Rows(c.window);
        QCOMPARE(back.size(), made.size());
        for (int i = 0; i < back.size(); ++i) {
            QCOMPARE(back[i].name, made[i].name);
            QCOMPARE(back[i].source, made[i].source);
        }
    }

    // The window's own focus order, from the first book over the selected
    // option of each frame, the typed surname, the table and the buttons.
    void focusAndTabOrder()
    {
        Classics c;
        QVERIFY(QTest::qWaitForWindowActive(c.window));
        QCOMPARE(TabStops(c.window, 20),
                 (QStringList{QStringLiteral("bookAll"), QStringLiteral("sexMale"), QStringLiteral("surnameRandom"),
                              QStringLiteral("surnameText"), QStringLiteral("givenRandom"),
                              QStringLiteral("nameTable"), QStringLiteral("generateButton"),
                              QStringLiteral("closeButton")}));
    }

    // The table fills its frame, which stands beside the choices.
    void theTableFillsItsFrame()
    {
        Classics c;
        QVERIFY(QTest::qWaitForWindowExposed(c.window));
        QWidget *frame = Child<QWidget>(c.window, "tableFrame");
        QTreeWidget *table = Table(c.window);
        QCOMPARE(table->parentWidget(), frame);
        QVERIFY(frame->rect().contains(table->geometry()));
        QVERIFY2(table->width() >= frame->width() - 40 && table->height() >= frame->height() - 40,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(table->width())
                                .arg(table->height())
                                .arg(frame->width())
                                .arg(frame->height())));
        QVERIFY(c.window->rect().contains(frame->geometry()));
    }

    // 关闭 and the close box close it; the next one starts afresh.
    void closing_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("closeButton") << true;
        QTest::newRow("closeBox") << false;
    }

    void closing()
    {
        QFETCH(bool, button);
        Classics c;
        c.generate({QStringLiteral("bookChuci")});
        if (button)
            Click(c.window, "closeButton");
        else
            QVERIFY(c.window->close());
        QTRY_VERIFY(!c.window);
        QVERIFY(!c.program.program.classics().window());
        ClassicsWindow *again = c.program.program.classics().showWindow();
        QCOMPARE(Table(again)->topLevelItemCount(), 0);
        QCOMPARE(Checked(again), kDefaults);
    }

    // A name kept that cannot be saved: the table's window, the program's
    // last, asks before anything is lost, as every program window does.
    void theLastWindowAsks()
    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FrozenClockRandom random(7);
        velmora::Program program({&random, folder.filePath(QStringLiteral("data/velmora")).toStdU16String(),
                                  [](QWidget *) {}});
        QStringList questions;
        program.favourites().setUnsavedQuestion([&](QWidget *, const QString &question) {
            questions.append(question);
            return FavouritesFeature::UnsavedChoice::Discard;
        });
        program.start();
        ClassicsWindow *window = program.classics().showWindow();
        Click(window, "generateButton");
        SelectRows(window, {0});
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(Table(window), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(program.favourites().keeper()->hasUnsavedChanges());
        QVERIFY(program.windows().loaded(WindowId::MainMenu)->close());
        QCOMPARE(questions, QStringList());
        QVERIFY(window->close());
        QCOMPARE(questions.size(), 1);
    }
};

QTEST_MAIN(ClassicsWindowTest)
#include "classics_window_test.moc"
