#include "ui/favourites/favourites_store.h"

#include "ui/favourites/favourites_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace velmora {

namespace {

// Another program holds the lock only while it reads and writes the file,
// well under a second even for a long list.
constexpr int kLockWaitMs = 15000;
// A lock file left by a program killed at the moment it was created holds
// no process number to test; after this long it is taken as abandoned.
constexpr int kStaleLockMs = 10000;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

FavouritesStore::FavouritesStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

QString FavouritesStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString FavouritesStore::filePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("favourites.txt"));
}

QString FavouritesStore::lockPath() const
{
    return filePath() + QStringLiteral(".lock");
}

const QList<Favourite> &FavouritesStore::items()
{
    ensureLoaded();
    return m_items;
}

void FavouritesStore::ensureLoaded()
{
    if (!m_loaded)
        refresh();
}

void FavouritesStore::refresh()
{
    m_loaded = true;
    QList<Favourite> disk;
    // Reading needs no lock: the file is only ever replaced whole. Moving a
    // bad file aside does: another program might be writing a good one.
    QLockFile lock(lockPath());
    lock.setStaleLockTime(kStaleLockMs);
    QString failure;
    if (QFileInfo(m_folder).isDir() && lock.tryLock(kLockWaitMs)) {
        if (!readOrSetAside(&disk, &failure))
            emit problem(failure + QStringLiteral("。收藏夹暂时是空的。"));
    } else {
        QString reason;
        if (readDisk(&disk, &reason) == DiskState::Broken)
            emit problem(QStringLiteral("收藏夹文件 %1 无法读取（%2），现在也无法移到一旁，所以没有改动它。收藏夹暂时是空的。")
                             .arg(Native(filePath()), reason));
    }
    for (const Change &change : std::as_const(m_pending))
        apply(&disk, change, nullptr);
    m_items = std::move(disk);
    emit changed();
}

int FavouritesStore::add(const QList<Favourite> &favourites)
{
    ensureLoaded();
    Change change;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (Favourite favourite : favourites) {
        if (favourite.name.isEmpty() || !IsFavouriteKind(favourite.kind))
            continue;
        if (!favourite.added.isValid())
            favourite.added = now;
        change.favourites.append(std::move(favourite));
    }
    if (change.favourites.isEmpty())
        return 0;
    QList<Favourite> added;
    apply(&m_items, change, &added);
    // Written even when every name is listed here already: another program
    // may have removed it from the file meanwhile, and the user wants it kept.
    m_pending.append(change);
    commit();
    emit changed();
    return static_cast<int>(added.size());
}

QList<Favourite> FavouritesStore::remove(const QList<Favourite> &favourites)
{
    ensureLoaded();
    Change change{true, favourites};
    QList<Favourite> removed;
    apply(&m_items, change, &removed);
    if (removed.isEmpty())
        return removed;
    change.favourites = removed;
    m_pending.append(change);
    commit();
    emit changed();
    return removed;
}

void FavouritesStore::apply(QList<Favourite> *favourites, const Change &change, QList<Favourite> *done)
{
    if (change.remove) {
        QSet<std::pair<QString, QString>> gone;
        for (const Favourite &favourite : change.favourites)
            gone.insert(favourite.key());
        favourites->removeIf([&](const Favourite &favourite) {
            if (!gone.contains(favourite.key()))
                return false;
            if (done)
                done->append(favourite);
            return true;
        });
        return;
    }
    QSet<std::pair<QString, QString>> known;
    known.reserve(favourites->size() + change.favourites.size());
    for (const Favourite &favourite : std::as_const(*favourites))
        known.insert(favourite.key());
    for (const Favourite &favourite : change.favourites) {
        if (!known.contains(favourite.key())) {
            known.insert(favourite.key());
            favourites->append(favourite);
            if (done)
                done->append(favourite);
        }
    }
}

FavouritesStore::DiskState FavouritesStore::readDisk(QList<Favourite> *favourites, QString *reason)
{
    QFile file(filePath());
    if (!file.exists())
        return DiskState::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("打不开：%1").arg(file.errorString());
        return DiskState::Broken;
    }
    const QByteArray bytes = file.readAll();
    if (!m_written.isEmpty() && bytes == m_written) {
        *favourites = m_writtenItems;
        return DiskState::Read;
    }
    ParsedFavourites parsed = ParseFavourites(bytes);
    if (!parsed.ok) {
        *reason = parsed.reason;
        return DiskState::Broken;
    }
    *favourites = std::move(parsed.favourites);
    return DiskState::Read;
}

bool FavouritesStore::readOrSetAside(QList<Favourite> *favourites, QString *failure)
{
    QString reason;
    if (readDisk(favourites, &reason) != DiskState::Broken)
        return true;
    favourites->clear();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath() + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath() + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(filePath(), aside)) {
        *failure = QStringLiteral("原有的收藏夹文件 %1 无法读取（%2），也无法改名移到一旁，所以没有覆盖它")
                       .arg(Native(filePath()), reason);
        return false;
    }
    emit problem(QStringLiteral("收藏夹文件无法读取（%1）。\n它已原样保留为 %2。\n收藏夹从空白重新开始。")
                     .arg(reason, Native(aside)));
    return true;
}

void FavouritesStore::commit()
{
    if (!QDir().mkpath(m_folder))
        return reportUnsaved(QStringLiteral("无法建立文件夹 %1").arg(Native(m_folder)));
    QLockFile lock(lockPath());
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        return reportUnsaved(lock.error() == QLockFile::LockFailedError
                                 ? QStringLiteral("另一个 Velmora 程序一直占用着收藏夹文件")
                                 : QStringLiteral("无法在文件夹 %1 中写入").arg(Native(m_folder)));
    }
    QList<Favourite> disk;
    QString failure;
    if (!readOrSetAside(&disk, &failure))
        return reportUnsaved(failure);
    for (const Change &change : std::as_const(m_pending))
        apply(&disk, change, nullptr);
    // What is on disk now, with this program's changes: shown whether or not
    // the write below succeeds.
    m_items = std::move(disk);

    const QByteArray bytes = SerialiseFavourites(m_items);
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return reportUnsaved(QStringLiteral("无法写入 %1（%2）").arg(Native(filePath()), file.errorString()));
    m_pending.clear();
    m_written = bytes;
    m_writtenItems = m_items;
}

void FavouritesStore::reportUnsaved(const QString &detail)
{
    emit problem(QStringLiteral("收藏夹没有保存：%1。\n名字仍在收藏夹窗口里，可以从那里导出到别处；下次更改时会再试着保存。")
                     .arg(detail));
}

}  // namespace velmora
