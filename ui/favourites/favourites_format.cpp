#include "ui/favourites/favourites_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QStringDecoder>

namespace velmora {

namespace {

const QString kFormatName = QStringLiteral("velmora-favourites");

ParsedFavourites Unreadable(const QString &reason)
{
    ParsedFavourites parsed;
    parsed.reason = reason;
    return parsed;
}

}  // namespace

bool IsFavouriteKind(const QString &kind)
{
    return kind == QStringLiteral("男") || kind == QStringLiteral("女") || kind == QStringLiteral("地名");
}

ParsedFavourites ParseFavourites(const QByteArray &bytes)
{
    // The JSON reader would turn bad bytes into U+FFFD and go on; a name
    // changed that way must not be written back.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return Unreadable(QStringLiteral("不是 UTF-8 文本"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QString damaged = QStringLiteral("内容已损坏");
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Unreadable(damaged);
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormatName)
        return Unreadable(damaged);
    const QJsonValue versionValue = root.value(QStringLiteral("version"));
    const double version = versionValue.toDouble(-1);
    if (!versionValue.isDouble() || version != static_cast<int>(version) || version < 1)
        return Unreadable(damaged);
    if (version > FavouritesStore::kFormatVersion)
        return Unreadable(QStringLiteral("由较新版本的 Velmora 写成，格式版本 %1").arg(static_cast<int>(version)));
    const QJsonValue list = root.value(QStringLiteral("favourites"));
    if (!list.isArray())
        return Unreadable(damaged);

    ParsedFavourites parsed;
    const QJsonArray array = list.toArray();
    parsed.favourites.reserve(array.size());
    QSet<QString> seen;
    seen.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject entry = value.toObject();
        Favourite favourite;
        favourite.name = entry.value(QStringLiteral("name")).toString();
        favourite.kind = entry.value(QStringLiteral("kind")).toString();
        favourite.added = QDateTime::fromString(entry.value(QStringLiteral("added")).toString(), Qt::ISODateWithMs);
        if (!value.isObject() || favourite.name.isEmpty() || !IsFavouriteKind(favourite.kind) ||
            !favourite.added.isValid())
            return Unreadable(damaged);
        favourite.added = favourite.added.toUTC();
        // A name kept twice (by a hand edit) is one favourite.
        const QString key = favourite.key();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        parsed.favourites.append(std::move(favourite));
    }
    parsed.ok = true;
    return parsed;
}

QByteArray SerialiseFavourites(const QList<Favourite> &favourites)
{
    QJsonArray array;
    for (const Favourite &favourite : favourites) {
        array.append(QJsonObject{
            {QStringLiteral("name"), favourite.name},
            {QStringLiteral("kind"), favourite.kind},
            {QStringLiteral("added"), favourite.added.toUTC().toString(Qt::ISODateWithMs)},
        });
    }
    const QJsonObject root{
        {QStringLiteral("format"), kFormatName},
        {QStringLiteral("version"), FavouritesStore::kFormatVersion},
        {QStringLiteral("favourites"), array},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace velmora
