#pragma once

#include "favourites/favourites_store.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace velmora {

// The favourites store as the windows use it: its news as signals, names as
// QString, and a change that could not be saved tried again on a timer
// until it is, soon while another program holds the file, less often for
// anything else.
class FavouritesKeeper : public QObject {
    Q_OBJECT

public:
    explicit FavouritesKeeper(const std::filesystem::path &folder, QObject *parent = nullptr);

    FavouritesStore &store() { return m_store; }

    struct Kept {
        int added = 0;
        int refused = 0;  // names that cannot be saved as they are
    };
    // Keeps the names, each with its part length as the list had it (none
    // given: not known); refuses a name holding a lone surrogate, which no
    // file could hold as it is.
    Kept add(const QStringList &names, NameKind kind, const std::vector<int> &partLengths = {});
    // Puts back favourites taken out with remove().
    void restore(const std::vector<Favourite> &favourites);
    std::vector<Favourite> remove(const std::vector<Favourite> &favourites);
    // Reads the file again, for a window that opens.
    void refresh();
    // Tries to save now; true when nothing is left unsaved.
    bool saveNow();

    bool hasUnsavedChanges() const { return m_store.hasUnsavedChanges(); }
    // A short note for a status line on what is not saved, and why; empty
    // when all is saved.
    QString unsavedNote() const;

signals:
    void changed();
    void problem(const QString &message);

private:
    void afterChange();

    FavouritesStore m_store;
    QTimer m_retry;
};

}  // namespace velmora
