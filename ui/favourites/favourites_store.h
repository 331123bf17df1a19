#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

namespace velmora {

// One kept name. kind is the label the user sees and the file holds:
// "男", "女" or "地名".
struct Favourite {
    QString name;
    QString kind;
    QDateTime added;  // UTC, to the millisecond

    // Two favourites with the same key are one: a name is kept once per kind.
    std::pair<QString, QString> key() const { return {kind, name}; }
};

// The favourites file, favourites.txt in a folder of the user's data (its
// text: favourites_format.h). Nothing is read before the first use. Every
// change is written at once, through a temporary file renamed over the old
// one, so a crash leaves the old list or the new one. Another program may
// change the file at any time: each write happens under a lock and applies
// this program's changes to what is on disk then, so neither loses the
// other's additions or removals. A file that cannot be read is moved aside,
// never overwritten. A change that cannot be written stays here, shown and
// exportable, and is written with the next change that succeeds.
class FavouritesStore : public QObject {
    Q_OBJECT

public:
    static constexpr int kFormatVersion = 1;

    explicit FavouritesStore(const QString &folder, QObject *parent = nullptr);

    // Where the program keeps its favourites.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    QString filePath() const;

    // Oldest first, as added; read from disk on the first call.
    const QList<Favourite> &items();

    // Adds the favourites not there yet (same name and kind); returns how
    // many were new.
    int add(const QList<Favourite> &favourites);
    // Removes these (by name and kind); returns the ones that were there,
    // with their times, so that they can be put back with add().
    QList<Favourite> remove(const QList<Favourite> &favourites);

    // Reads the file again, keeping this program's changes not yet written.
    void refresh();

    // Some change is not on disk: the last write failed.
    bool hasUnsavedChanges() const { return !m_pending.isEmpty(); }

signals:
    void changed();
    // Something the user must be told, in words for the user.
    void problem(const QString &message);

private:
    struct Change {
        bool remove = false;
        QList<Favourite> favourites;
    };
    enum class DiskState { Missing, Read, Broken };

    void ensureLoaded();
    DiskState readDisk(QList<Favourite> *favourites, QString *reason);
    bool readOrSetAside(QList<Favourite> *favourites, QString *failure);
    QString lockPath() const;
    void commit();
    void reportUnsaved(const QString &detail);
    // The change applied; what it added or removed goes to done.
    static void apply(QList<Favourite> *favourites, const Change &change, QList<Favourite> *done);

    QString m_folder;
    bool m_loaded = false;
    QList<Favourite> m_items;
    // Changes made here and not yet on disk, in order.
    QList<Change> m_pending;
    // The file as this program last wrote it: while it is unchanged there is
    // nothing to read back.
    QByteArray m_written;
    QList<Favourite> m_writtenItems;
};

}  // namespace velmora
