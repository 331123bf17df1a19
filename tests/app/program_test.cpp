// The program as it is wired together: every generator window's list offers
// the readings and the favourites, and the favourites window lists what was
// kept with its reading.
#include "app/program.h"
#include "ui/gui_fixture.h"
#include "ui/names/output_box.h"

#include <QFile>
#include <QMenu>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTableView>

using namespace velmora;
using namespace velmora::testing;

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void everyListOffersReadingsAndFavourites_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("frmBoyName") << int(WindowId::MaleNames);
        QTest::newRow("frmGirlName") << int(WindowId::FemaleNames);
        QTest::newRow("frmDM") << int(WindowId::PlaceNames);
    }

    void everyListOffersReadingsAndFavourites()
    {
        QFETCH(int, form);
        // The shipped wiring, the favourites in a test folder, not the user's.
        QTemporaryDir folder;
        velmora::Program program({nullptr, folder.path().toStdU16String(), {}});
        program.start();
        QWidget *window = program.windows().show(WindowId(form));
        auto *box = qobject_cast<OutputBox *>(Child<QWidget>(window, "Text3"));
        QVERIFY(box);

        QMenu menu;
        emit box->contextMenuOpening(&menu, {QStringLiteral("欧阳修")}, {0});
        QStringList entries;
        for (QAction *action : menu.actions())
            entries.append(action->text());
        QVERIFY2(entries.contains(QStringLiteral("复制拼音(&P)")), qPrintable(entries.join(u'|')));
        QVERIFY2(entries.contains(QStringLiteral("收藏(&F)")), qPrintable(entries.join(u'|')));
        QVERIFY2(entries.contains(QStringLiteral("收藏夹(&O)...")), qPrintable(entries.join(u'|')));
    }

    void keptNamesShowTheirReading()
    {
        // The shipped wiring, the favourites in a test folder, not the user's.
        QTemporaryDir folder;
        velmora::Program program({nullptr, folder.path().toStdU16String(), {}});
        program.start();
        QWidget *window = program.windows().show(WindowId::MaleNames);
        auto *box = qobject_cast<OutputBox *>(Child<QWidget>(window, "Text3"));
        QVERIFY(box);

        // 贺 + 兰明, as a list of random surnames may draw it.
        box->setPlainText(QStringLiteral("贺兰明\n"));
        box->setPartLengths({1});
        QMenu menu;
        emit box->contextMenuOpening(&menu, {QStringLiteral("贺兰明")}, {0});
        const auto find = [&menu](const QString &text) -> QAction * {
            for (QAction *action : menu.actions())
                if (action->text() == text)
                    return action;
            return nullptr;
        };
        QVERIFY(find(QStringLiteral("收藏(&F)")));
        find(QStringLiteral("收藏(&F)"))->trigger();
        find(QStringLiteral("收藏夹(&O)..."))->trigger();

        QWidget *favourites = nullptr;
        QTRY_VERIFY((favourites = [] {
                         for (QWidget *w : QApplication::topLevelWidgets())
                             if (w->isVisible() && w->windowTitle() == QStringLiteral("收藏夹"))
                                 return w;
                         return static_cast<QWidget *>(nullptr);
                     }()));
        auto *table = favourites->findChild<QAbstractItemView *>();
        QVERIFY(table);
        const QAbstractItemModel *model = table->model();
        QStringList row;
        for (int column = 0; column < model->columnCount(); ++column)
            row.append(model->index(0, column).data().toString());
        QVERIFY2(row.contains(QStringLiteral("贺兰明")), qPrintable(row.join(u'|')));
        QVERIFY2(row.contains(QStringLiteral("Hè Lánmíng")), qPrintable(row.join(u'|')));
        favourites->close();
    }

    // Every window of the program opens 收藏夹 with Ctrl+Shift+O, the
    // generator windows too, which are tool windows.
    void everyWindowOpensFavourites_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("frmMain") << int(WindowId::MainMenu);
        QTest::newRow("frmBoyName") << int(WindowId::MaleNames);
        QTest::newRow("frmGirlName") << int(WindowId::FemaleNames);
        QTest::newRow("frmDM") << int(WindowId::PlaceNames);
    }

    void everyWindowOpensFavourites()
    {
        QFETCH(int, form);
        QTemporaryDir folder;
        velmora::Program program({nullptr, folder.path().toStdU16String(), {}});
        program.start();
        QWidget *window = program.windows().show(WindowId(form));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!program.favourites().window());
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(program.favourites().window());
        QVERIFY(program.favourites().window()->isVisible());
        program.favourites().window()->close();
    }

    // A name kept that cannot be saved: closing the main menu while a
    // generator window is open asks nothing; closing that window, the
    // program's last, asks before anything is lost.
    void theLastWindowAsksWhateverItsKind()
    {
        QTemporaryDir folder;
        // A file stands where the data folder would be made.
        QFile blocker(folder.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        velmora::Program program({nullptr, folder.filePath(QStringLiteral("data/velmora")).toStdU16String(), {}});
        QStringList questions;
        program.favourites().setUnsavedQuestion([&](QWidget *, const QString &question) {
            questions.append(question);
            return questions.size() < 2 ? FavouritesFeature::UnsavedChoice::Retry
                                        : FavouritesFeature::UnsavedChoice::Discard;
        });
        program.start();
        QWidget *menu = program.windows().loaded(WindowId::MainMenu);
        QWidget *male = program.windows().show(WindowId::MaleNames);
        QVERIFY(QTest::qWaitForWindowActive(male));
        auto *box = qobject_cast<OutputBox *>(Child<QWidget>(male, "Text3"));
        box->setPlainText(QStringLiteral("贾宝玉\n"));
        box->setTextCursor(QTextCursor(box->document()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(program.favourites().keeper()->hasUnsavedChanges());

        QVERIFY(menu->close());
        QCOMPARE(questions, QStringList());
        // Asked until the user gives the names up: 重试, then 放弃.
        QVERIFY(male->close());
        QCOMPARE(questions.size(), 2);
        QVERIFY2(questions.first().contains(QStringLiteral("现在关闭，这些更改就会丢失")), qPrintable(questions.first()));
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
