// The script the lists are written in, chosen from a list's context menu as
// a user opens it: every open list is written again at once, in the same
// draws; readings, part lengths and kept names follow what is shown; the
// choice outlives the program; dictionaries that cannot be read are told.
#include "gui_fixture.h"

#include "favourites/favourites_store.h"
#include "traditional/name_converter.h"
#include "ui/names/output_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A save runs off the window's thread and ends with fsync.
constexpr int kSavePatienceMs = 60'000;

// Each pass of a person window draws these in turn (see person_window_test):
// the compound surname 万俟 with Option3, which Traditional writes the same
// (not 萬俟); the female given names 云 and 安 with Option7, the male 壮 and 伟.
const std::vector<float> kDraws{0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f};

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// A whole program over a data folder that outlives it, so that a second
// program reads what the first one kept; its dictionaries where told.
template <typename Random>
struct ProgramOver {
    template <typename Seed>
    ProgramOver(const QString &folder, Seed &&seed, std::string dictionaries = NameConverter::DefaultFolder())
        : random(std::forward<Seed>(seed))
        , program({&random, folder.toStdU16String(), [](QWidget *) {}, std::move(dictionaries)})
    {
        program.start();
    }

    Random random;
    velmora::Program program;
};

OutputBox *Box(QWidget *window)
{
    return qobject_cast<OutputBox *>(Child<QWidget>(window, "Text3"));
}

// Shows a person window, makes its choices and presses "生成" with the draws
// begun again.
Form *PersonList(ProgramOver<ScriptedRandom> &p, WindowId id, int surname, int given, const char *typedBox,
                 const QString &typed)
{
    Form *window = p.program.windows().show(id);
    Child<QLineEdit>(window, typedBox)->setText(typed);
    Click(window, OptionName(surname).constData());
    Click(window, OptionName(given).constData());
    p.random.Script(kDraws);
    Click(window, "Command1");
    return window;
}

QPoint PointOnLine(OutputBox *box, int line)
{
    const QRect r = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(line)));
    return QPoint(40, r.center().y());
}

// The list's context menu as a right click on a line opens it.
QMenu *OpenListMenu(QWidget *window, int line = 0)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    OutputBox *box = Box(window);
    const QPoint at = PointOnLine(box, line);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &rightClick);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QMenu *ScriptSubmenu(QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String("scriptMenu"))
            return action->menu();
    return nullptr;
}

void CloseMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Picks an entry of 文字 in the list's menu of window.
void Choose(QWidget *window, const char *entry)
{
    QMenu *menu = OpenListMenu(window);
    QVERIFY(menu);
    QMenu *scripts = ScriptSubmenu(menu);
    QVERIFY(scripts);
    auto *action = scripts->findChild<QAction *>(QLatin1String(entry));
    QVERIFY(action);
    QVERIFY(action->isCheckable());
    // As a click on the entry does: the menus go, then the entry acts.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    const QPointer<QMenu> opened(menu);
    action->trigger();
    if (opened)
        opened->deleteLater();
}

// The entries of 文字 checked when the menu opens.
QStringList Checked(QWidget *window)
{
    QMenu *menu = OpenListMenu(window);
    QMenu *scripts = menu ? ScriptSubmenu(menu) : nullptr;
    QStringList checked;
    if (!scripts)
        return {QStringLiteral("no menu")};
    for (const QAction *action : scripts->actions())
        if (action->isChecked())
            checked << action->objectName();
    CloseMenus();
    return checked;
}

QStringList Repeated(const char *name, int times)
{
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines << QString::fromUtf8(name);
    return lines;
}

QString TipAt(OutputBox *box, int line)
{
    QToolTip::hideText();
    const QPoint pos = PointOnLine(box, line);
    QHelpEvent event(QEvent::ToolTip, pos, box->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(box->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The dictionaries the converter reads, copied where a test may take them
// away.
void CopyDictionaries(const QString &to)
{
    QVERIFY(QDir().mkpath(to));
    for (const char *file : {"STPhrases.ocd2", "STCharacters.ocd2", "TWVariants.ocd2", "HKVariants.ocd2"}) {
        const QString from = QDir(QString::fromStdString(NameConverter::DefaultFolder())).filePath(QLatin1String(file));
        QVERIFY2(QFile::copy(from, QDir(to).filePath(QLatin1String(file))), file);
    }
}

}  // namespace

class ListScriptMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void cleanup()
    {
        QToolTip::hideText();
        CloseMenus();
    }

    // 繁体 from the male window's menu: its list and the female window's are
    // written again at once, the same names; what is kept is what is shown.
    void traditionalRewritesEveryOpenList()
    {
        QTemporaryDir folder;
        ProgramOver<ScriptedRandom> p(folder.path(), kDraws);
        Form *male = PersonList(p, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        Form *female = PersonList(p, WindowId::FemaleNames, 4, 7, "Text1", QStringLiteral("欧阳"));
        QCOMPARE(OutputLines(male), Repeated("万俟群说", 101));
        QCOMPARE(OutputLines(female), Repeated("欧阳云安", 100));
        QCOMPARE(Checked(male), QStringList{QStringLiteral("scriptSimplified")});

        Choose(male, "scriptTraditional");
        QCOMPARE(OutputLines(male), Repeated("万俟羣說", 101));
        QCOMPARE(OutputLines(female), Repeated("歐陽雲安", 100));
        QCOMPARE(Box(male)->partLengthAt(100), 2);
        QCOMPARE(Box(female)->partLengthAt(0), 2);
        QCOMPARE(Checked(female), QStringList{QStringLiteral("scriptTraditional")});

        // A new list comes in the choice at once.
        Child<QLineEdit>(male, "Text2")->setText(QStringLiteral("发"));
        p.random.Script(kDraws);
        Click(male, "Command1");
        QCOMPARE(OutputLines(male), Repeated("万俟發", 101));

        // Ctrl+D keeps the name as it is shown, its surname two characters.
        OutputBox *box = Box(male);
        male->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(male));
        box->setFocus();
        box->setTextCursor(QTextCursor(box->document()->findBlockByNumber(3)));
        QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(p.program.favourites().keeper()->store().items().size(), std::size_t(1));
        const std::filesystem::path data = folder.path().toStdU16String();
        QTRY_COMPARE_WITH_TIMEOUT(FavouritesStore(data).items().size(), std::size_t(1), kSavePatienceMs);
        QCOMPARE(FavouritesStore(data).items()[0].name, Utf8(QStringLiteral("万俟發")));
        QCOMPARE(FavouritesStore(data).items()[0].partLength, 2);

        // Back to Simplified: the names as they were drawn.
        Choose(female, "scriptSimplified");
        QCOMPARE(OutputLines(male), Repeated("万俟发", 101));
        QCOMPARE(OutputLines(female), Repeated("欧阳云安", 100));
    }

    // Each entry writes the names in its own forms, and is the one checked
    // the next time the menu opens.
    void eachEntryAndItsCheck_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<QString>("line");
        QTest::newRow("simplified") << QByteArray("scriptSimplified") << QStringLiteral("用简体字书写名字")
                                    << QStringLiteral("万俟群说");
        QTest::newRow("traditional") << QByteArray("scriptTraditional")
                                     << QStringLiteral("用繁体字书写名字（OpenCC 标准）") << QStringLiteral("万俟羣說");
        QTest::newRow("taiwan") << QByteArray("scriptTaiwan") << QStringLiteral("用台湾通行的繁体字书写名字")
                                << QStringLiteral("万俟群說");
        QTest::newRow("hongKong") << QByteArray("scriptHongKong") << QStringLiteral("用香港通行的繁体字书写名字")
                                  << QStringLiteral("万俟羣説");
    }

    void eachEntryAndItsCheck()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, statusTip);
        QFETCH(QString, line);
        QTemporaryDir folder;
        ProgramOver<ScriptedRandom> p(folder.path(), kDraws);
        Form *male = PersonList(p, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        {
            QMenu *menu = OpenListMenu(male);
            QVERIFY(menu);
            QMenu *scripts = ScriptSubmenu(menu);
            QVERIFY(scripts);
            QCOMPARE(scripts->menuAction()->statusTip(), QStringLiteral("名字用简体字或繁体字书写"));
            auto *action = scripts->findChild<QAction *>(QLatin1String(entry));
            QVERIFY(action);
            QCOMPARE(action->statusTip(), statusTip);
            CloseMenus();
        }
        // From another script, so that the entry is a change even for 简体.
        Choose(male, entry == "scriptTaiwan" ? "scriptHongKong" : "scriptTaiwan");
        Choose(male, entry.constData());
        QCOMPARE(OutputLines(male).value(0), line);
        QCOMPARE(OutputLines(male).size(), 101);
        QCOMPARE(Checked(male), QStringList{QString::fromLatin1(entry)});
    }

    // The next run writes in the script chosen in this one, from its first
    // list, and checks it in the menu.
    void theChoiceOutlivesTheProgram()
    {
        QTemporaryDir folder;
        {
            ProgramOver<ScriptedRandom> first(folder.path(), kDraws);
            Form *male = PersonList(first, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
            Choose(male, "scriptTaiwan");
        }
        ProgramOver<ScriptedRandom> second(folder.path(), kDraws);
        Form *male = PersonList(second, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        QCOMPARE(OutputLines(male), Repeated("万俟群說", 101));
        QCOMPARE(Checked(male), QStringList{QStringLiteral("scriptTaiwan")});
    }

    // A program started in Traditional reads the dictionaries once its menu
    // has been painted, not before: taken away after that paint, the lists
    // are still Traditional; taken away before it, they are not.
    void dictionariesAreReadAfterTheMenusFirstPaint_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::newRow("afterPaint") << true;
        QTest::newRow("beforePaint") << false;
    }

    void dictionariesAreReadAfterTheMenusFirstPaint()
    {
        QFETCH(bool, painted);
        QTemporaryDir folder;
        const QString dictionaries = QDir(folder.path()).filePath(QStringLiteral("opencc"));
        CopyDictionaries(dictionaries);
        {
            QFile settings(QDir(folder.path()).filePath(QStringLiteral("settings.txt")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("script=traditional\n");
        }
        ProgramOver<ScriptedRandom> p(folder.path(), kDraws, dictionaries.toStdString());
        if (painted) {
            QWidget *menu = p.program.windows().loaded(WindowId::MainMenu);
            bool seen = false;
            struct PaintSeen : QObject {
                bool *seen;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    *seen = *seen || event->type() == QEvent::Paint;
                    return false;
                }
            } watcher;
            watcher.seen = &seen;
            menu->installEventFilter(&watcher);
            QTRY_VERIFY(seen);
            menu->removeEventFilter(&watcher);
            // What waits for the paint runs from the loop right after it.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(QDir(dictionaries).removeRecursively());
        // Read too late, the remembered choice is said to be out of reach.
        int told = 0;
        MessageBoxWatcher messages([&told](QMessageBox *box) {
            ++told;
            ReadAndClose(box);
        });
        Form *male = PersonList(p, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        QCOMPARE(OutputLines(male).value(0), painted ? QStringLiteral("万俟羣說") : QStringLiteral("万俟群说"));
        QCOMPARE(told, painted ? 0 : 1);
    }

    // Without the dictionaries the user is told, and the lists, the check
    // and the remembered choice stay Simplified.
    void unreadableDictionariesAreTold()
    {
        QTemporaryDir folder;
        const std::string missing = Utf8(QDir(folder.path()).filePath(QStringLiteral("no-opencc")));
        ProgramOver<ScriptedRandom> p(folder.path(), kDraws, missing);
        Form *male = PersonList(p, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        Form *female = PersonList(p, WindowId::FemaleNames, 4, 7, "Text1", QStringLiteral("欧阳"));

        QList<MessageSeen> seen;
        MessageBoxWatcher watcher([&seen](QMessageBox *box) { seen << ReadAndClose(box); });
        Choose(male, "scriptTraditional");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Velmora"));
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("无法读取繁体字转换词典 ")), qPrintable(seen[0].text));
        QVERIFY2(seen[0].text.contains(QStringLiteral("STPhrases.ocd2")), qPrintable(seen[0].text));
        QCOMPARE(OutputLines(male), Repeated("万俟群说", 101));
        QCOMPARE(OutputLines(female), Repeated("欧阳云安", 100));
        QCOMPARE(Checked(male), QStringList{QStringLiteral("scriptSimplified")});
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("settings.txt"))));
    }

    // 繁体 remembered from a run that had the dictionaries, in a run that has
    // none: the first list says why it is Simplified, once; the next do not.
    void aRememberedScriptWithoutDictionariesIsSaidOnce()
    {
        QTemporaryDir folder;
        {
            ProgramOver<ScriptedRandom> first(folder.path(), kDraws);
            Form *male = PersonList(first, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
            Choose(male, "scriptTraditional");
        }
        const std::string missing = Utf8(QDir(folder.path()).filePath(QStringLiteral("no-opencc")));
        ProgramOver<ScriptedRandom> second(folder.path(), kDraws, missing);
        QList<MessageSeen> seen;
        MessageBoxWatcher watcher([&seen](QMessageBox *box) { seen << ReadAndClose(box); });
        Form *male = PersonList(second, WindowId::MaleNames, 3, 8, "Text2", QStringLiteral("群说"));
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("无法读取繁体字转换词典 ")), qPrintable(seen[0].text));
        QCOMPARE(OutputLines(male), Repeated("万俟群说", 101));
        Form *female = PersonList(second, WindowId::FemaleNames, 4, 7, "Text1", QStringLiteral("欧阳"));
        Click(male, "Command1");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(OutputLines(female), Repeated("欧阳云安", 100));
    }

    // A list of every shape from the real generator: written line by line,
    // each line's surname the same length, read aloud the same.
    void readingsAndPartLengthsFollowTheShownList()
    {
        QTemporaryDir folder;
        ProgramOver<FrozenClockRandom> p(folder.path(), std::uint64_t(4));
        Form *male = p.program.windows().show(WindowId::MaleNames);
        Click(male, "Command1");
        OutputBox *box = Box(male);
        const QStringList made = OutputLines(male);
        std::vector<int> lengths;
        for (int line = 0; line < made.size(); ++line)
            lengths.push_back(box->partLengthAt(line));
        QVERIFY(std::count(lengths.begin(), lengths.end(), 1) > 0);
        QVERIFY(std::count(lengths.begin(), lengths.end(), 2) > 0);
        QVERIFY(QTest::qWaitForWindowExposed(male));
        QStringList tips;
        for (int line = 0; line < 5; ++line)
            tips << TipAt(box, line);

        Choose(male, "scriptTraditional");
        const QStringList shown = OutputLines(male);
        QCOMPARE(shown.size(), made.size());
        std::unique_ptr<NameConverter> converter = NameConverter::Open(NameConverter::DefaultFolder());
        QVERIFY(converter);
        int changed = 0;
        for (int line = 0; line < made.size(); ++line) {
            const GeneratedName name{made[line].toStdU16String(), NameKind::Male,
                                     static_cast<std::size_t>(lengths[std::size_t(line)])};
            QCOMPARE(shown[line], QString::fromStdU16String(converter->Convert(name, Script::Traditional).text));
            QCOMPARE(box->partLengthAt(line), lengths[std::size_t(line)]);
            changed += shown[line] != made[line] ? 1 : 0;
        }
        QVERIFY(changed > 0);
        for (int line = 0; line < 5; ++line) {
            QVERIFY(!tips[line].isEmpty());
            QCOMPARE(TipAt(box, line), tips[line]);
        }

        // 單于 read as the surname it is, as 单于 is, not as the word dānyú,
        // in the tooltip and in 复制拼音.
        const int chanyu = int(shown.indexOf(QStringLiteral("單于元樹")));
        QVERIFY2(chanyu >= 0 && chanyu < 5, qPrintable(shown.mid(0, 5).join(QLatin1Char(' '))));
        QCOMPARE(TipAt(box, chanyu), QStringLiteral("Chányú Yuánshù\nChanyu Yuanshu"));
        QMenu *menu = OpenListMenu(male, chanyu);
        QVERIFY(menu);
        auto *copyReading = menu->findChild<QAction *>(QStringLiteral("copyPinyin"));
        QVERIFY(copyReading);
        copyReading->trigger();
        CloseMenus();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Chányú Yuánshù"));
    }
};

QTEST_MAIN(ListScriptMenuTest)
#include "list_script_menu_test.moc"
