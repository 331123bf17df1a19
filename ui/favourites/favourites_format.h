#pragma once

#include "ui/favourites/favourites_store.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora {

// The favourites file's text, read and written. A JSON document:
//   {"format": "velmora-favourites", "version": 1,
//    "favourites": [{"name": "...", "kind": "男", "added": "2026-01-31T08:00:00.000Z"}, ...]}
// Oldest first. A file is taken whole or not at all: one bad entry makes it
// unreadable, so that nothing in it is silently dropped.
struct ParsedFavourites {
    bool ok = false;
    QString reason;  // why not, for the user
    QList<Favourite> favourites;
};

ParsedFavourites ParseFavourites(const QByteArray &bytes);
QByteArray SerialiseFavourites(const QList<Favourite> &favourites);

// The kinds a favourite may have.
bool IsFavouriteKind(const QString &kind);

}  // namespace velmora
