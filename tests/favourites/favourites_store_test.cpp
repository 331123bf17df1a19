// The favourites file on the real file system: what is kept, what survives a
// kill, a bad file, a folder that cannot be written and a second program.
#include "ui/favourites/favourites_format.h"
#include "ui/favourites/favourites_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace velmora;

namespace {

Favourite Fav(const QString &name, const QString &kind = QStringLiteral("男"))
{
    return Favourite{name, kind, {}};
}

QStringList Names(const QList<Favourite> &favourites)
{
    QStringList names;
    for (const Favourite &favourite : favourites)
        names.append(favourite.kind + QLatin1Char(':') + favourite.name);
    return names;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a reader of the file finds now, without moving anything aside.
QSet<QString> NamesOnDisk(const QString &folder)
{
    const ParsedFavourites parsed = ParseFavourites(ReadAll(QDir(folder).filePath(QStringLiteral("favourites.txt"))));
    if (!parsed.ok)
        qFatal("the favourites file does not read: %s", qPrintable(parsed.reason));
    QSet<QString> names;
    for (const Favourite &favourite : parsed.favourites)
        names.insert(favourite.name);
    return names;
}

QStringList BrokenFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("favourites.txt.broken-*")}, QDir::Files);
}

const QByteArray kOneFavourite = "velmora-favourites 1\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n";

}  // namespace

class FavouritesStoreTest : public QObject {
    Q_OBJECT

private slots:
    void keepsNamesOnceWithKindAndTime();
    void nothingIsReadBeforeFirstUse();
    void readsHandEditedFiles_data();
    void readsHandEditedFiles();
    void namesWithTabsAndBreaksComeBackWhole();
    void writesOneLineAFavourite();
    void whatReadsWritesBackTheSame();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void folderThatIsAFileKeepsChangesUnsaved();
    void readOnlyFolderKeepsChangesUnsaved();
    void secondProgramsChangesAreMerged();
    void twoWritingProcessesLoseNothing();
    void killedWhileSavingLeavesAReadableFile();
    void hundredThousandFavourites();
};

void FavouritesStoreTest::keepsNamesOnceWithKindAndTime()
{
    QTemporaryDir dir;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    {
        FavouritesStore store(dir.path());
        QCOMPARE(store.add({Fav(QStringLiteral("张伟")), Fav(QStringLiteral("张伟"), QStringLiteral("女"))}), 2);
        QCOMPARE(store.add({Fav(QStringLiteral("张伟")), Fav(QStringLiteral("洛阳"), QStringLiteral("地名"))}), 1);
        // Not a kind of name: not kept.
        QCOMPARE(store.add({Fav(QStringLiteral("李四"), QStringLiteral("猫")), Fav(QString())}), 0);
        QVERIFY(!store.hasUnsavedChanges());
    }
    FavouritesStore again(dir.path());
    QCOMPARE(Names(again.items()),
             (QStringList{QStringLiteral("男:张伟"), QStringLiteral("女:张伟"), QStringLiteral("地名:洛阳")}));
    for (const Favourite &favourite : again.items()) {
        QVERIFY(favourite.added >= before.addMSecs(-1));
        QVERIFY(favourite.added <= QDateTime::currentDateTimeUtc());
    }

    // A removed name comes back with its own time when added again, as undo does.
    const QList<Favourite> removed = again.remove({Fav(QStringLiteral("张伟"), QStringLiteral("女"))});
    QCOMPARE(Names(removed), QStringList{QStringLiteral("女:张伟")});
    QCOMPARE(again.remove({Fav(QStringLiteral("张伟"), QStringLiteral("女"))}).size(), 0);
    QCOMPARE(FavouritesStore(dir.path()).items().size(), 2);
    QCOMPARE(again.add(removed), 1);
    FavouritesStore third(dir.path());
    QCOMPARE(third.items().size(), 3);
    QCOMPARE(third.items().last().added, removed.first().added);
}

void FavouritesStoreTest::nothingIsReadBeforeFirstUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("favourites.txt"));
    Write(path, "not a favourites file");
    FavouritesStore store(dir.path());
    QSignalSpy problems(&store, &FavouritesStore::problem);
    QVERIFY(QFile::exists(path));
    QCOMPARE(problems.size(), 0);
    QVERIFY(store.items().isEmpty());
    QCOMPARE(problems.size(), 1);
    QVERIFY(!QFile::exists(path));
}

void FavouritesStoreTest::readsHandEditedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QByteArray two = kOneFavourite + "2026-02-01T09:30:00.250Z\t地名\t洛阳\n";
    const QStringList both{QStringLiteral("男:欧阳明"), QStringLiteral("地名:洛阳")};
    QTest::newRow("as-written") << two << both;
    QTest::newRow("windows-line-ends") << QByteArray(two).replace("\n", "\r\n") << both;
    QTest::newRow("blank-lines") << QByteArray(two).replace("\n", "\n\n") << both;
    QTest::newRow("twice") << two + two.sliced(two.indexOf('\n') + 1) << both;
    QTest::newRow("none") << QByteArray("velmora-favourites 1\n") << QStringList();
}

void FavouritesStoreTest::readsHandEditedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("favourites.txt")), bytes);
    FavouritesStore store(dir.path());
    QSignalSpy problems(&store, &FavouritesStore::problem);
    QCOMPARE(Names(store.items()), expected);
    QCOMPARE(problems.size(), 0);
    if (!expected.isEmpty())
        QCOMPARE(store.items().first().added, QDateTime(QDate(2026, 1, 31), QTime(8, 0), Qt::UTC));
    if (expected.size() > 1)
        QCOMPARE(store.items().last().added, QDateTime(QDate(2026, 2, 1), QTime(9, 30, 0, 250), Qt::UTC));
}

void FavouritesStoreTest::namesWithTabsAndBreaksComeBackWhole()
{
    QTemporaryDir dir;
    const QStringList odd{QStringLiteral("甲\t乙"), QStringLiteral("丙\\t丁"), QStringLiteral("戊\r\n己"),
                          QStringLiteral("\\"), QStringLiteral(" 庚 ")};
    QList<Favourite> favourites;
    for (const QString &name : odd)
        favourites.append(Fav(name, QStringLiteral("女")));
    QCOMPARE(FavouritesStore(dir.path()).add(favourites), odd.size());
    FavouritesStore again(dir.path());
    QStringList names;
    for (const Favourite &favourite : again.items())
        names.append(favourite.name);
    QCOMPARE(names, odd);
}

void FavouritesStoreTest::writesOneLineAFavourite()
{
    QTemporaryDir dir;
    FavouritesStore store(dir.path());
    const QDateTime january(QDate(2026, 1, 31), QTime(8, 0, 0, 5), Qt::UTC);
    store.add({Favourite{QStringLiteral("欧阳明"), QStringLiteral("男"), january},
               Favourite{QStringLiteral("甲\t乙\\"), QStringLiteral("地名"), january.addSecs(3600).toOffsetFromUtc(8 * 3600)}});
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("favourites.txt"))),
             QByteArray("velmora-favourites 1\n"
                        "2026-01-31T08:00:00.005Z\t男\t欧阳明\n"
                        "2026-01-31T09:00:00.005Z\t地名\t甲\\t乙\\\\\n"));
}

void FavouritesStoreTest::whatReadsWritesBackTheSame()
{
    // Seeded changes to a good file, byte by byte: whatever still reads must
    // come back the same after writing, and nothing may crash.
    const QByteArray good = kOneFavourite + "2026-02-01T09:30:00.250Z\t地名\t洛\\t阳\n"
                                            "2026-02-02T10:00:00.000Z\t女\t司马相如与卓文君 \\\\ 长卿\n";
    const QByteArray alphabet("\t\n\r\\0159:-.TZ \xe5\x8d\x97\xff");
    QRandomGenerator random(7);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        for (int edits = 1 + random.bounded(3); edits > 0; --edits) {
            const int at = random.bounded(int(bytes.size()));
            switch (random.bounded(3)) {
            case 0: bytes.remove(at, 1); break;
            case 1: bytes.insert(at, alphabet.at(random.bounded(int(alphabet.size())))); break;
            default: bytes[at] = alphabet.at(random.bounded(int(alphabet.size()))); break;
            }
        }
        const ParsedFavourites parsed = ParseFavourites(bytes);
        if (!parsed.ok)
            continue;
        ++readable;
        const ParsedFavourites again = ParseFavourites(SerialiseFavourites(parsed.favourites));
        QVERIFY2(again.ok, bytes.constData());
        QCOMPARE(again.favourites.size(), parsed.favourites.size());
        for (qsizetype i = 0; i < parsed.favourites.size(); ++i) {
            QCOMPARE(again.favourites[i].name, parsed.favourites[i].name);
            QCOMPARE(again.favourites[i].kind, parsed.favourites[i].kind);
            QCOMPARE(again.favourites[i].added, parsed.favourites[i].added);
        }
    }
    // Both kinds of case occurred.
    QVERIFY2(readable > 100, qPrintable(QString::number(readable)));
    QVERIFY(readable < 2900);
}

void FavouritesStoreTest::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    const QString damaged = QStringLiteral("内容已损坏");
    QTest::newRow("cut-short") << kOneFavourite.chopped(4) << damaged;
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("json") << QByteArray(R"({"favourites": []})") << damaged;
    QTest::newRow("no-version") << QByteArray(kOneFavourite).replace(" 1\n", "\n") << damaged;
    QTest::newRow("unknown-kind") << QByteArray(kOneFavourite).replace("\t男\t", "\t猫\t") << damaged;
    QTest::newRow("no-kind") << QByteArray(kOneFavourite).replace("\t男\t", "\t") << damaged;
    QTest::newRow("bad-time") << QByteArray(kOneFavourite).replace("2026-01-31T08", "yesterday") << damaged;
    QTest::newRow("no-such-day") << QByteArray(kOneFavourite).replace("01-31", "02-30") << damaged;
    QTest::newRow("bad-escape") << QByteArray(kOneFavourite).replace("欧阳明", "欧\\q明") << damaged;
    QTest::newRow("newer-version") << QByteArray(kOneFavourite).replace(" 1\n", " 2\n") << QStringLiteral("较新版本");
    // The same name in GB18030, as an editor set to a Chinese code page saves it.
    QTest::newRow("not-utf8") << QByteArray(kOneFavourite).replace("欧阳明", "\xc5\xb7\xd1\xf4\xc3\xf7")
                              << QStringLiteral("UTF-8");
}

void FavouritesStoreTest::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("favourites.txt"));
    Write(path, bytes);

    FavouritesStore store(dir.path());
    QSignalSpy problems(&store, &FavouritesStore::problem);
    QVERIFY(store.items().isEmpty());
    QCOMPARE(problems.size(), 1);
    const QString message = problems.first().first().toString();
    QVERIFY2(message.contains(told), qPrintable(message));

    // Kept byte for byte under a new name, which the message gives.
    const QStringList broken = BrokenFiles(dir.path());
    QCOMPARE(broken.size(), 1);
    QVERIFY2(message.contains(broken.first()), qPrintable(message));
    QCOMPARE(ReadAll(dir.filePath(broken.first())), bytes);

    // The new list is written beside it, and the kept file stays as it was.
    QCOMPARE(store.add({Fav(QStringLiteral("李白"))}), 1);
    QVERIFY(!store.hasUnsavedChanges());
    QCOMPARE(NamesOnDisk(dir.path()), QSet<QString>{QStringLiteral("李白")});
    QCOMPARE(BrokenFiles(dir.path()), broken);
    QCOMPARE(ReadAll(dir.filePath(broken.first())), bytes);
    QCOMPARE(problems.size(), 1);
}

void FavouritesStoreTest::folderThatIsAFileKeepsChangesUnsaved()
{
    // A folder that cannot be made: its place is taken by a file. This fails
    // for root too, which a read-only folder does not.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    Write(folder, "a file");
    FavouritesStore store(folder);
    QSignalSpy problems(&store, &FavouritesStore::problem);

    QCOMPARE(store.add({Fav(QStringLiteral("王五"))}), 1);
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().contains(QStringLiteral("没有保存")));
    QVERIFY(store.hasUnsavedChanges());
    QCOMPARE(Names(store.items()), QStringList{QStringLiteral("男:王五")});
    QCOMPARE(ReadAll(folder), QByteArray("a file"));

    QCOMPARE(store.add({Fav(QStringLiteral("赵六"))}), 1);
    QCOMPARE(problems.size(), 2);
    QVERIFY(store.hasUnsavedChanges());

    // Once the folder can be written, the next change saves every change kept.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(store.remove({Fav(QStringLiteral("王五"))}).size(), 1);
    QCOMPARE(problems.size(), 2);
    QVERIFY(!store.hasUnsavedChanges());
    QCOMPARE(NamesOnDisk(folder), QSet<QString>{QStringLiteral("赵六")});
}

void FavouritesStoreTest::readOnlyFolderKeepsChangesUnsaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("favourites.txt"));
    Write(path, kOneFavourite);
    if (geteuid() == 0) {
        // Root writes into read-only folders: the second program runs as
        // nobody, for whom the folder is read-only indeed.
        constexpr uid_t kNobody = 65534;
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("no setpriv to run the writer as another user");
        QVERIFY(::chown(qPrintable(dir.path()), kNobody, kNobody) == 0);
        QVERIFY(::chown(qPrintable(path), kNobody, kNobody) == 0);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        QProcess writer;
        writer.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups"), QStringLiteral(FAVOURITES_WRITER),
                               QStringLiteral("add"), dir.path(), QStringLiteral("王"), QStringLiteral("1")});
        QVERIFY(writer.waitForFinished(60000));
        const QString told = QString::fromUtf8(writer.readAllStandardError());
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(writer.exitCode() == 1, qPrintable(told));  // not saved, and it knows
        QVERIFY2(told.contains(QStringLiteral("没有保存")), qPrintable(told));
    } else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        FavouritesStore store(dir.path());
        QSignalSpy problems(&store, &FavouritesStore::problem);
        QCOMPARE(store.add({Fav(QStringLiteral("王五"))}), 1);
        QVERIFY(store.hasUnsavedChanges());
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().contains(QStringLiteral("没有保存")));
        QCOMPARE(Names(store.items()), (QStringList{QStringLiteral("男:欧阳明"), QStringLiteral("男:王五")}));
    }
    QCOMPARE(ReadAll(path), kOneFavourite);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void FavouritesStoreTest::secondProgramsChangesAreMerged()
{
    // Two stores on one folder act as two programs.
    QTemporaryDir dir;
    FavouritesStore first(dir.path());
    FavouritesStore second(dir.path());
    first.add({Fav(QStringLiteral("甲"))});
    QCOMPARE(second.items().size(), 1);
    second.add({Fav(QStringLiteral("乙"))});
    first.add({Fav(QStringLiteral("丙"))});
    QCOMPARE(NamesOnDisk(dir.path()),
             (QSet<QString>{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
    QCOMPARE(first.items().size(), 3);

    // A removal in one survives the other's next write, though the other
    // still lists the name.
    first.remove({Fav(QStringLiteral("甲"))});
    QCOMPARE(second.items().size(), 2);
    second.add({Fav(QStringLiteral("丁"))});
    QCOMPARE(NamesOnDisk(dir.path()),
             (QSet<QString>{QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")}));
    QCOMPARE(second.items().size(), 3);

    // And the other's removal of a name the first added meanwhile holds too.
    second.remove({Fav(QStringLiteral("乙"))});
    first.refresh();
    QCOMPARE(Names(first.items()), (QStringList{QStringLiteral("男:丙"), QStringLiteral("男:丁")}));

    // A name kept again where it still shows, after the other removed it, is kept.
    first.remove({Fav(QStringLiteral("丙"))});
    QCOMPARE(second.add({Fav(QStringLiteral("丙"))}), 0);
    QCOMPARE(NamesOnDisk(dir.path()), (QSet<QString>{QStringLiteral("丙"), QStringLiteral("丁")}));
}

void FavouritesStoreTest::twoWritingProcessesLoseNothing()
{
    QTemporaryDir dir;
    constexpr int kEach = 100;
    QProcess left;
    QProcess right;
    left.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    right.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString count = QString::number(kEach);
    left.start(QStringLiteral(FAVOURITES_WRITER), {QStringLiteral("add"), dir.path(), QStringLiteral("左"), count});
    right.start(QStringLiteral(FAVOURITES_WRITER), {QStringLiteral("add"), dir.path(), QStringLiteral("右"), count});
    QVERIFY(left.waitForFinished(120000));
    QVERIFY(right.waitForFinished(120000));
    QCOMPARE(left.exitCode(), 0);
    QCOMPARE(right.exitCode(), 0);

    QSet<QString> expected;
    for (int i = 0; i < kEach; ++i)
        expected << QStringLiteral("左%1").arg(i) << QStringLiteral("右%1").arg(i);
    QCOMPARE(NamesOnDisk(dir.path()), expected);
}

void FavouritesStoreTest::killedWhileSavingLeavesAReadableFile()
{
    QTemporaryDir dir;
    // A long list, so that a kill often lands inside a write.
    {
        QList<Favourite> many;
        for (int i = 0; i < 3000; ++i)
            many.append(Fav(QStringLiteral("旧%1").arg(i)));
        FavouritesStore store(dir.path());
        QCOMPARE(store.add(many), 3000);
    }

    QRandomGenerator random(20261213);
    QSet<QString> saved;    // reported saved: must be there
    QSet<QString> removed;  // reported removed: must not be
    constexpr int kKills = 50;
    for (int run = 0; run < kKills; ++run) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(FAVOURITES_WRITER),
                     {QStringLiteral("loop"), dir.path(), QStringLiteral("第%1次-").arg(run)});
        QVERIFY(writer.waitForStarted());
        while (!writer.canReadLine())
            QVERIFY2(writer.waitForReadyRead(60000), "the writer saved nothing");
        QThread::usleep(random.bounded(30000));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        while (writer.canReadLine()) {
            const QString line = QString::fromUtf8(writer.readLine()).trimmed();
            const QString name = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("added "))) {
                saved.insert(name);
            } else if (line.startsWith(QLatin1String("removing "))) {
                saved.remove(name);  // gone or not, as the kill fell
            } else {
                QVERIFY2(line.startsWith(QLatin1String("removed ")), qPrintable(line));
                removed.insert(name);
            }
        }
        const ParsedFavourites parsed = ParseFavourites(ReadAll(dir.filePath(QStringLiteral("favourites.txt"))));
        QVERIFY2(parsed.ok, qPrintable(QStringLiteral("the file does not read after kill %1: %2").arg(run).arg(parsed.reason)));
        QSet<QString> onDisk;
        for (const Favourite &favourite : parsed.favourites)
            onDisk.insert(favourite.name);
        QVERIFY2(onDisk.contains(saved), qPrintable(QStringLiteral("a saved name is missing after kill %1").arg(run)));
        QVERIFY2(!onDisk.intersects(removed), qPrintable(QStringLiteral("a removed name is back after kill %1").arg(run)));
        QVERIFY(onDisk.contains(QStringLiteral("旧2999")));
    }
    QVERIFY(BrokenFiles(dir.path()).isEmpty());
}

void FavouritesStoreTest::hundredThousandFavourites()
{
    QTemporaryDir dir;
    constexpr int kCount = 100000;
    QList<Favourite> many;
    many.reserve(kCount);
    const QStringList kinds{QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("地名")};
    for (int i = 0; i < kCount; ++i)
        many.append(Fav(QStringLiteral("名%1").arg(i), kinds[i % 3]));
    {
        FavouritesStore store(dir.path());
        QCOMPARE(store.add(many), kCount);
        QCOMPARE(store.add(many), 0);
        QVERIFY(!store.hasUnsavedChanges());
    }
    FavouritesStore store(dir.path());
    QCOMPARE(store.items().size(), kCount);
    QCOMPARE(store.items().first().name, QStringLiteral("名0"));
    QCOMPARE(store.items().last().name, QStringLiteral("名99999"));
    QCOMPARE(store.items().last().kind, QStringLiteral("男"));
    QCOMPARE(store.remove({Fav(QStringLiteral("名50000"), QStringLiteral("地名"))}).size(), 1);
    QCOMPARE(store.add({Fav(QStringLiteral("新"))}), 1);
    FavouritesStore again(dir.path());
    QCOMPARE(again.items().size(), kCount);
    QCOMPARE(again.items().last().name, QStringLiteral("新"));
}

QTEST_GUILESS_MAIN(FavouritesStoreTest)
#include "favourites_store_test.moc"
