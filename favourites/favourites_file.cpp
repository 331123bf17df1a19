#include "favourites/favourites_file.h"

#include "core/utf8.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

constexpr std::string_view kMagic = "velmora-favourites";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// digits decimal digits of text from at; -1 if any is no digit.
int Number(std::string_view text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar
// (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = static_cast<int>(year - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

void AppendDigits(std::string &out, std::int64_t value, int digits)
{
    char text[8];
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        text[i] = static_cast<char>('0' + value % 10);
    out.append(text, static_cast<std::size_t>(digits));
}

// A name as written, escapes undone; nothing when an escape is not one of ours.
std::optional<std::string> Unescape(std::string_view text)
{
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            name += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': name += '\\'; break;
        case 't': name += '\t'; break;
        case 'n': name += '\n'; break;
        case 'r': name += '\r'; break;
        case 's': name += ' '; break;
        default: return std::nullopt;
        }
    }
    return name;
}

int Utf8CharacterCount(std::string_view utf8)
{
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void AppendEscaped(std::string &out, std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case ' ':
            // Spaces around a field are a hand edit's; the name's own are kept.
            if (i == 0 || i + 1 == name.size())
                out += "\\s";
            else
                out += ' ';
            break;
        default: out += c; break;
        }
    }
}

// A part length as the file writes it: digits, not 0. Up to nine of them,
// which no name of this world reaches and an int still holds.
std::optional<int> PartLengthFrom(std::string_view text)
{
    const int value = !text.empty() && text.size() <= 9 ? Number(text, 0, text.size()) : -1;
    if (value < 1)
        return std::nullopt;
    return value;
}

// One line's fields, in the forms a line may take: time, kind, part length
// and name; each of these without its part length, its time or both; time
// and name; the name alone. A line written by Velmora has tabs between
// them; one whose tabs an editor turned into spaces reads too, as long as
// the name is last.
//
// In a file of version 3 a name drawn from the classics has four more
// fields, its source's book, title, author and line, after the name rather
// than before it: the name stays in the column it has on every other line,
// and a writer who deletes the four fields leaves a line of version 2. They
// are counted from the end, so that a line that lost its time or part
// length still reads with its source.
constexpr std::size_t kSourceFields = 4;

struct Fields {
    std::optional<std::int64_t> added;
    std::optional<NameKind> kind;
    int partLength = 0;
    std::string_view name;
    // book, title, author, line as written; all empty when the line has none.
    std::string_view source[kSourceFields];
};

std::optional<Fields> SplitTabbed(std::string_view line, bool withSource)
{
    std::string_view parts[4 + kSourceFields];
    const std::size_t most = withSource ? 4 + kSourceFields : 4;
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (count == most)
            return std::nullopt;
        parts[count++] = TrimSpaces(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    // Velmora writes no source without its line, the last field: tabs
    // after the name are a hand edit's, left where the source was deleted.
    while (withSource && count > 1 && parts[count - 1].empty())
        --count;
    Fields fields;
    if (count > 4) {
        count -= kSourceFields;
        std::copy_n(parts + count, kSourceFields, fields.source);
        // A time or a kind alone before them is a line that lost a field of
        // its source, not a name.
        if (count == 1 && (ParseUtcTime(parts[0]) || KindFromToken(parts[0])))
            return std::nullopt;
    }
    fields.name = parts[count - 1];
    if (fields.name.empty())
        return std::nullopt;
    // A time a writer deleted by hand may leave its tab behind.
    const auto timeOrNone = [&fields](std::string_view text) {
        fields.added = ParseUtcTime(text);
        return fields.added || text.empty();
    };
    if (count == 4) {
        fields.kind = KindFromToken(parts[1]);
        const std::optional<int> length = PartLengthFrom(parts[2]);
        if (!timeOrNone(parts[0]) || !fields.kind || !length)
            return std::nullopt;
        fields.partLength = *length;
    } else if (count == 3) {
        fields.kind = KindFromToken(parts[1]);
        if (!fields.kind || !timeOrNone(parts[0])) {
            // Or the time went with its tab: kind, part length and name.
            fields.added.reset();
            fields.kind = KindFromToken(parts[0]);
            const std::optional<int> length = PartLengthFrom(parts[1]);
            if (!fields.kind || !length)
                return std::nullopt;
            fields.partLength = *length;
        }
    } else if (count == 2) {
        fields.kind = KindFromToken(parts[0]);
        if (!fields.kind)
            fields.added = ParseUtcTime(parts[0]);
        if (!fields.kind && !fields.added)
            return std::nullopt;
    }
    return fields;
}

std::string_view NextWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

std::string_view AfterWord(std::string_view text, std::string_view word)
{
    return TrimSpaces(text.substr(word.size()));
}

// withLengths: a number after the kind is a part length, as files of
// version 2 on write it; before them it was the start of a name.
Fields SplitSpaced(std::string_view line, bool withLengths)
{
    Fields fields;
    std::string_view rest = line;
    // A time may hold a space itself: 2026-01-31 08:00.
    const std::string_view date = NextWord(rest);
    const std::string_view clock = NextWord(AfterWord(rest, date));
    const std::string_view both = rest.substr(0, clock.empty() ? 0 : rest.find(clock) + clock.size());
    if (!both.empty() && ParseUtcTime(both) && both.size() < rest.size()) {
        fields.added = ParseUtcTime(both);
        rest = AfterWord(rest, both);
    } else if (ParseUtcTime(date) && date.size() < rest.size()) {
        fields.added = ParseUtcTime(date);
        rest = AfterWord(rest, date);
    }
    const std::string_view kind = NextWord(rest);
    if (KindFromToken(kind) && kind.size() < rest.size()) {
        fields.kind = KindFromToken(kind);
        rest = AfterWord(rest, kind);
        // A number the rest cannot hold as a part begins the name.
        const std::string_view length = NextWord(rest);
        const std::optional<int> value = withLengths ? PartLengthFrom(length) : std::nullopt;
        if (value && length.size() < rest.size() && *value <= Utf8CharacterCount(AfterWord(rest, length))) {
            fields.partLength = *value;
            rest = AfterWord(rest, length);
        }
    }
    fields.name = rest;
    return fields;
}

class LineReader {
public:
    explicit LineReader(std::string_view text)
        : m_text(text)
    {
    }

    // The next line without its end (LF, CR LF or CR alone); false at the end.
    bool next(std::string_view *line)
    {
        if (m_at >= m_text.size())
            return false;
        std::size_t end = m_text.find_first_of("\r\n", m_at);
        if (end == std::string_view::npos)
            end = m_text.size();
        *line = m_text.substr(m_at, end - m_at);
        m_at = end + 1;
        if (end < m_text.size() && m_text[end] == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')
            ++m_at;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

std::string_view KindToken(NameKind kind)
{
    switch (kind) {
    case NameKind::Male: return "男";
    case NameKind::Female: return "女";
    case NameKind::Place: return "地名";
    }
    return {};
}

std::optional<NameKind> KindFromToken(std::string_view token)
{
    for (const NameKind kind : {NameKind::Male, NameKind::Female, NameKind::Place}) {
        if (token == KindToken(kind))
            return kind;
    }
    return std::nullopt;
}

std::string FormatUtcTime(std::int64_t msSinceEpoch)
{
    const std::int64_t msPerDay = 86400000;
    std::int64_t days = msSinceEpoch / msPerDay;
    std::int64_t ms = msSinceEpoch % msPerDay;
    if (ms < 0) {
        ms += msPerDay;
        --days;
    }
    // civil_from_days, the inverse of DaysFromCivil.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);

    std::string out;
    out.reserve(24);
    AppendDigits(out, year, 4);
    out += '-';
    AppendDigits(out, month, 2);
    out += '-';
    AppendDigits(out, day, 2);
    out += 'T';
    AppendDigits(out, ms / 3600000, 2);
    out += ':';
    AppendDigits(out, ms / 60000 % 60, 2);
    out += ':';
    AppendDigits(out, ms / 1000 % 60, 2);
    out += '.';
    AppendDigits(out, ms % 1000, 3);
    out += 'Z';
    return out;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text)
{
    if (!text.empty() && text.back() == 'Z')
        text.remove_suffix(1);
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = Number(text, 0, 4);
    const int month = Number(text, 5, 2);
    const int day = Number(text, 8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':')
            return std::nullopt;
        hour = Number(text, 11, 2);
        minute = Number(text, 14, 2);
        std::size_t at = 16;
        if (at < text.size()) {
            if (text[at] != ':')
                return std::nullopt;
            second = Number(text, at + 1, 2);
            at += 3;
        }
        if (at < text.size()) {
            const std::size_t digits = text.size() - at - 1;
            if (text[at] != '.' || digits < 1 || digits > 3)
                return std::nullopt;
            ms = Number(text, at + 1, digits);
            for (std::size_t i = digits; i < 3; ++i)
                ms *= 10;
        }
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0)
            return std::nullopt;
    }
    return ((DaysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000 + second * 1000 + ms;
}

ParsedFavourites ParseFavourites(std::string_view bytes)
{
    ParsedFavourites parsed;
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    // One check for the whole file, the usual case; line by line only when
    // it fails, to find the lines at fault.
    const bool allUtf8 = IsUtf8(bytes);
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    parsed.favourites.reserve(lines);
    std::unordered_set<std::string> seen;
    seen.reserve(lines);
    NameKind lastKind = NameKind::Male;  // for a line that gives none
    bool first = true;
    std::size_t number = 0;
    std::string_view line;
    const auto bad = [&parsed, &number] {
        if (parsed.badLines++ == 0)
            parsed.firstBadLine = number;
    };
    for (LineReader lines(bytes); lines.next(&line);) {
        ++number;
        const std::string_view text = TrimSpaces(line);
        if (text.find_first_not_of('\t') == std::string_view::npos)
            continue;
        const bool isFirst = std::exchange(first, false);
        if (!allUtf8 && !IsUtf8(text)) {
            ++parsed.notUtf8Lines;
            bad();
            continue;
        }
        if (text.starts_with(kMagic)
            && (text.size() == kMagic.size() || text[kMagic.size()] == ' ' || text[kMagic.size()] == '\t')) {
            if (!isFirst) {
                bad();
                continue;
            }
            // Whatever follows the word is the version. One this program
            // cannot read as a number it knows ("3.0", "2.1", none) was
            // written by a later one, whose file it must not write over.
            std::string_view version = text.substr(kMagic.size());
            while (!version.empty() && (version.front() == ' ' || version.front() == '\t'))
                version.remove_prefix(1);
            while (!version.empty() && (version.back() == ' ' || version.back() == '\t'))
                version.remove_suffix(1);
            const int value = !version.empty() && version.size() <= 9 ? Number(version, 0, version.size()) : -1;
            parsed.version = value >= 1 ? value : kUnknownFormatVersion;
            parsed.versionText = version;
            continue;
        }
        // Only this program's version 3 has sources: a later version's
        // longer lines are not guessed at.
        const std::optional<Fields> fields =
            text.find('\t') != std::string_view::npos
                ? SplitTabbed(text, parsed.version == kFavouritesFormatVersion)
                : SplitSpaced(text, parsed.version >= 2);
        std::optional<std::string> name = fields ? Unescape(fields->name) : std::nullopt;
        if (!name || name->empty()) {
            bad();
            continue;
        }
        std::optional<std::string> source[kSourceFields];
        for (std::size_t i = 0; i < kSourceFields; ++i)
            source[i] = Unescape(fields->source[i]);
        if (std::any_of(std::begin(source), std::end(source), [](const auto &field) { return !field; })) {
            bad();
            continue;
        }
        if (fields->kind)
            lastKind = *fields->kind;
        // A length the name cannot hold is a hand edit's slip; the name
        // still counts.
        const int partLength = fields->partLength <= Utf8CharacterCount(*name) ? fields->partLength : 0;
        Favourite favourite{std::move(*name), lastKind, fields->added, partLength};
        // A source without its line, which a hand edit may leave, says
        // nothing the list could show: the name reads as one without.
        if (!source[3]->empty())
            favourite.source = {std::move(*source[0]), std::move(*source[1]), std::move(*source[2]),
                                std::move(*source[3])};
        std::string key(KindToken(favourite.kind));
        key += '\t';
        key += favourite.name;
        if (seen.insert(std::move(key)).second)
            parsed.favourites.push_back(std::move(favourite));
    }
    return parsed;
}

std::string SerialiseFavourites(const std::vector<Favourite> &favourites)
{
    std::string out;
    out.reserve(32 + favourites.size() * 48);
    const bool anySource =
        std::any_of(favourites.begin(), favourites.end(), [](const Favourite &f) { return !f.source.empty(); });
    out += kMagic;
    out += ' ';
    out += std::to_string(anySource ? kFavouritesFormatVersion : kFavouritesPlainFormatVersion);
    out += '\n';
    for (const Favourite &favourite : favourites) {
        if (favourite.added) {
            out += FormatUtcTime(*favourite.added);
            out += '\t';
        }
        out += KindToken(favourite.kind);
        out += '\t';
        if (favourite.partLength > 0) {
            out += std::to_string(favourite.partLength);
            out += '\t';
        }
        AppendEscaped(out, favourite.name);
        if (!favourite.source.empty()) {
            for (const std::string *field : {&favourite.source.book, &favourite.source.title,
                                             &favourite.source.author, &favourite.source.line}) {
                out += '\t';
                AppendEscaped(out, *field);
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace velmora
