#pragma once

#include "ui/favourites/favourites_store.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora {

// The favourites file's text: UTF-8, a first line naming the format and its
// version, then one favourite a line, oldest first, as time added (UTC),
// kind and name between tabs:
//   velmora-favourites 1
//   2026-01-31T08:00:00.000Z<TAB>男<TAB>欧阳明
// A backslash, tab or line break in a name is written \\, \t, \n or \r.
// Every line ends with a line break, so that a cut-off file shows.
// A file is taken whole or not at all: one bad line makes it unreadable, so
// that nothing in it is silently dropped.
struct ParsedFavourites {
    bool ok = false;
    QString reason;  // why not, in words for the user
    QList<Favourite> favourites;
};

ParsedFavourites ParseFavourites(const QByteArray &bytes);
QByteArray SerialiseFavourites(const QList<Favourite> &favourites);

// The kinds a favourite may have.
bool IsFavouriteKind(const QString &kind);

}  // namespace velmora
