// The program as it is wired together: every generator window's list offers
// the readings and the favourites, and the favourites window lists what was
// kept with its reading.
#include "app/program.h"
#include "ui/gui_fixture.h"
#include "ui/names/output_box.h"

#include <QMenu>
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
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
