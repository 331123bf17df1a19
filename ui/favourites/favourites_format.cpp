#include "ui/favourites/favourites_format.h"

#include <QSet>
#include <QStringDecoder>

namespace velmora {

namespace {

const QString kMagic = QStringLiteral("velmora-favourites ");
const QString kKinds[] = {QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("地名")};

ParsedFavourites Unreadable(const QString &reason)
{
    ParsedFavourites parsed;
    parsed.reason = reason;
    return parsed;
}

// The kind as one of the shared strings, or null.
const QString *Kind(QStringView text)
{
    for (const QString &kind : kKinds) {
        if (text == kind)
            return &kind;
    }
    return nullptr;
}

// digits characters of text from at, as a number; -1 if any is no digit.
int Number(QStringView text, qsizetype at, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char16_t c = text[at + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The one form the file uses, 2026-01-31T08:00:00.000Z, read by hand: the
// general ISO reader takes most of the load time of a long list.
QDateTime ParseTime(QStringView text)
{
    if (text.size() != 24 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':' || text[19] != u'.' || text[23] != u'Z')
        return {};
    const QDate date(Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2));
    const QTime time(Number(text, 11, 2), Number(text, 14, 2), Number(text, 17, 2), Number(text, 20, 3));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// A name as written, escapes undone; null when an escape is not one of ours.
QString Unescape(QStringView text)
{
    if (!text.contains(u'\\'))
        return text.toString();
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            name.append(text[i]);
            continue;
        }
        if (++i == text.size())
            return {};
        switch (text[i].unicode()) {
        case u'\\': name.append(u'\\'); break;
        case u't': name.append(u'\t'); break;
        case u'n': name.append(u'\n'); break;
        case u'r': name.append(u'\r'); break;
        default: return {};
        }
    }
    return name;
}

void AppendEscaped(QByteArray *out, const QString &name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.contains('\\') || utf8.contains('\t') || utf8.contains('\n') || utf8.contains('\r')) {
        utf8.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
    }
    out->append(utf8);
}

void AppendNumber(QByteArray *out, int value, int digits)
{
    char text[8];
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        text[i] = static_cast<char>('0' + value % 10);
    out->append(text, digits);
}

void AppendTime(QByteArray *out, const QDateTime &when)
{
    const QDateTime utc = when.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    AppendNumber(out, date.year(), 4);
    out->append('-');
    AppendNumber(out, date.month(), 2);
    out->append('-');
    AppendNumber(out, date.day(), 2);
    out->append('T');
    AppendNumber(out, time.hour(), 2);
    out->append(':');
    AppendNumber(out, time.minute(), 2);
    out->append(':');
    AppendNumber(out, time.second(), 2);
    out->append('.');
    AppendNumber(out, time.msec(), 3);
    out->append('Z');
}

}  // namespace

bool IsFavouriteKind(const QString &kind)
{
    return Kind(kind) != nullptr;
}

ParsedFavourites ParseFavourites(const QByteArray &bytes)
{
    // Bad bytes would turn into U+FFFD; a name changed that way must not be
    // written back.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return Unreadable(QStringLiteral("不是 UTF-8 文本"));

    const QString damaged = QStringLiteral("内容已损坏");
    const QStringView all(text);
    qsizetype end = all.indexOf(u'\n');
    if (end < 0)
        return Unreadable(damaged);
    const QStringView header = all.first(end).trimmed();
    if (!header.startsWith(kMagic))
        return Unreadable(damaged);
    bool isNumber = false;
    const int version = header.sliced(kMagic.size()).toInt(&isNumber);
    if (!isNumber || version < 1)
        return Unreadable(damaged);
    if (version > FavouritesStore::kFormatVersion)
        return Unreadable(QStringLiteral("由较新版本的 Velmora 写成，格式版本 %1").arg(version));

    ParsedFavourites parsed;
    const qsizetype lines = all.count(u'\n');
    parsed.favourites.reserve(lines);
    QSet<std::pair<QString, QString>> seen;
    seen.reserve(lines);
    for (qsizetype start = end + 1; start < all.size(); start = end + 1) {
        // Every line ends with a line break: a file without one was cut short.
        end = all.indexOf(u'\n', start);
        if (end < 0)
            return Unreadable(damaged);
        QStringView line = all.sliced(start, end - start);
        if (line.endsWith(u'\r'))  // saved by an editor that ends lines so
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab1 = line.indexOf(u'\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf(u'\t', tab1 + 1);
        if (tab2 < 0)
            return Unreadable(damaged);
        const QString *kind = Kind(line.sliced(tab1 + 1, tab2 - tab1 - 1));
        Favourite favourite{Unescape(line.sliced(tab2 + 1)), kind ? *kind : QString(),
                            ParseTime(line.first(tab1))};
        if (favourite.name.isEmpty() || !kind || !favourite.added.isValid())
            return Unreadable(damaged);
        // A name kept twice (by a hand edit) is one favourite.
        const auto key = favourite.key();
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
    QByteArray out;
    out.reserve(32 + favourites.size() * 48);
    out.append(kMagic.toUtf8()).append(QByteArray::number(FavouritesStore::kFormatVersion)).append('\n');
    for (const Favourite &favourite : favourites) {
        AppendTime(&out, favourite.added);
        out.append('\t');
        out.append(favourite.kind.toUtf8());
        out.append('\t');
        AppendEscaped(&out, favourite.name);
        out.append('\n');
    }
    return out;
}

}  // namespace velmora
