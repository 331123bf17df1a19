#pragma once

#include "window_logic/keeping_session.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace velmora {

// The program's keeping session in Qt's terms: its retry timer, its news as
// signals, names as QString. What is kept, shown and asked is the
// session's.
class FavouritesKeeper : public QObject {
    Q_OBJECT

public:
    explicit FavouritesKeeper(const std::filesystem::path &folder, QObject *parent = nullptr);

    KeepingSession &session() { return m_session; }
    FavouritesStore &store() { return m_session.store(); }

    // Keeps the names, each with its part length as the list had it (none
    // given: not known); what the user is told.
    QString keep(const QStringList &names, NameKind kind, const std::vector<int> &partLengths = {});
    // Keeps names as a list holds them, each with what it knows of it.
    QString keep(const std::vector<ListedName> &names, NameKind kind);
    // How many of the names were new.
    int add(const QStringList &names, NameKind kind);
    // Tries to save now; true when nothing is left unsaved.
    bool saveNow() { return m_session.save(); }

    bool hasUnsavedChanges() const { return m_session.hasUnsavedChanges(); }

signals:
    void changed();
    // What the store ran into, gathered into one message.
    void problem(const QString &message);

private:
    KeepingSession m_session;
    QTimer m_retry;
};

}  // namespace velmora
