#include "favourites/favourites_export.h"

#include "core/json.h"
#include "core/csv_cell.h"
#include "favourites/favourites_file.h"
#include "favourites/favourites_store.h"
#include "favourites/file_system.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// Scripts match the kind in plain ASCII, the same whatever the user's language.
std::string_view KindWord(NameKind kind)
{
    switch (kind) {
    case NameKind::Male:
        return "male";
    case NameKind::Female:
        return "female";
    case NameKind::Place:
        return "place";
    }
    return {};
}

std::string AddedTime(const Favourite &favourite)
{
    return favourite.added ? FormatUtcTime(*favourite.added) : std::string();
}

// A typed name may hold a tab or a line break, which would split its line or
// add a column; they are written as the favourites file writes them, and a
// backslash doubled, so that every line reads back as the name it was. The
// breaks that only some line readers make (Python's splitlines(), editors)
// are escaped in the same style: vertical tab \v, form feed \f, next line
// \u0085, line and paragraph separator \u2028 and \u2029.
void AppendLineField(std::string &out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        switch (rest[0]) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\v':
            out += "\\v";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (rest.starts_with("\xC2\x85")) {
                out += "\\u0085";
                i += 1;
            } else if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) {
                out += rest[2] == '\xA8' ? "\\u2028" : "\\u2029";
                i += 2;
            } else {
                out += rest[0];
            }
        }
    }
}

void AppendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    AppendJsonEscaped(out, text);
    out += '"';
}

bool AnySource(const std::vector<Favourite> &favourites)
{
    return std::any_of(favourites.begin(), favourites.end(),
                       [](const Favourite &favourite) { return !favourite.source.empty(); });
}

// The source's columns in the order scripts get them: the line first, what
// a reader most wants beside the name, then where it comes from.
std::array<const std::string *, 4> SourceColumns(const NameSource &source)
{
    return {&source.line, &source.book, &source.title, &source.author};
}

// withSource: some favourite of the list has a source, so every record has
// its columns, empty for a name without one.
void AppendRecord(std::string &out, ExportFormat format, const Favourite &favourite,
                  const std::string *reading, bool withSource)
{
    switch (format) {
    case ExportFormat::Text:
        AppendLineField(out, favourite.name);
        if (reading) {
            out += '\t';
            AppendLineField(out, *reading);
        }
        if (!favourite.source.empty()) {
            out += '\t';
            AppendLineField(out, favourite.source.line);
        }
        out += '\n';
        return;
    case ExportFormat::Tsv:
        AppendLineField(out, favourite.name);
        out += '\t';
        out += KindWord(favourite.kind);
        out += '\t';
        out += AddedTime(favourite);
        if (reading) {
            out += '\t';
            AppendLineField(out, *reading);
        }
        if (withSource) {
            for (const std::string *field : SourceColumns(favourite.source)) {
                out += '\t';
                AppendLineField(out, *field);
            }
        }
        out += '\n';
        return;
    case ExportFormat::Csv:
        AppendCsvCell(out, favourite.name);
        out += ',';
        AppendCsvCell(out, KindWord(favourite.kind));
        out += ',';
        AppendCsvCell(out, AddedTime(favourite));
        if (reading) {
            out += ',';
            AppendCsvCell(out, *reading);
        }
        if (withSource) {
            for (const std::string *field : SourceColumns(favourite.source)) {
                out += ',';
                AppendCsvCell(out, *field);
            }
        }
        out += "\r\n";
        return;
    case ExportFormat::Jsonl:
        out += "{\"name\":";
        AppendJsonString(out, favourite.name);
        out += ",\"kind\":";
        AppendJsonString(out, KindWord(favourite.kind));
        out += ",\"added\":";
        if (favourite.added)
            AppendJsonString(out, FormatUtcTime(*favourite.added));
        else
            out += "null";
        if (reading) {
            out += ",\"pinyin\":";
            AppendJsonString(out, *reading);
        }
        if (!favourite.source.empty()) {
            out += ",\"source\":{\"book\":";
            AppendJsonString(out, favourite.source.book);
            out += ",\"title\":";
            AppendJsonString(out, favourite.source.title);
            // An unknown author is no author at all, not one named "".
            if (!favourite.source.author.empty()) {
                out += ",\"author\":";
                AppendJsonString(out, favourite.source.author);
            }
            out += ",\"line\":";
            AppendJsonString(out, favourite.source.line);
            out += '}';
        }
        out += "}\n";
        return;
    }
}

}  // namespace

std::string ExportFavourites(const std::vector<Favourite> &favourites, ExportFormat format,
                             const FavouriteReading &reading)
{
    // The source's columns only for a list that has one: a script written
    // for the list as it was, which splits a line into its fields, reads
    // the same bytes as before.
    const bool withSource = AnySource(favourites);
    std::string out;
    if (format == ExportFormat::Tsv) {
        out = reading ? "name\tkind\tadded\tpinyin" : "name\tkind\tadded";
        out += withSource ? "\tline\tbook\ttitle\tauthor\n" : "\n";
    } else if (format == ExportFormat::Csv) {
        out = reading ? "name,kind,added,pinyin" : "name,kind,added";
        out += withSource ? ",line,book,title,author\r\n" : "\r\n";
    }
    std::string pinyin;
    for (const Favourite &favourite : favourites) {
        if (reading)
            pinyin = reading(favourite);
        AppendRecord(out, format, favourite, reading ? &pinyin : nullptr, withSource);
    }
    return out;
}

namespace {

// The kind as the windows show it.
std::string_view ShownKind(NameKind kind)
{
    switch (kind) {
    case NameKind::Male: return "男名";
    case NameKind::Female: return "女名";
    case NameKind::Place: return "地名";
    }
    return {};
}

}  // namespace

std::string SpreadsheetCsv(const std::vector<Favourite> &favourites,
                           const std::function<std::string(const Favourite &)> &shownTime,
                           const FavouriteReading &reading)
{
    const bool withSource = AnySource(favourites);
    std::string out = "\xEF\xBB\xBF";
    out += reading ? "名称,类别,收藏时间,拼音" : "名称,类别,收藏时间";
    out += withSource ? ",原句,书名,篇名,作者\r\n" : "\r\n";
    for (const Favourite &favourite : favourites) {
        AppendCsvCell(out, favourite.name);
        out += ',';
        AppendCsvCell(out, ShownKind(favourite.kind));
        out += ',';
        AppendCsvCell(out, favourite.added ? shownTime(favourite) : std::string());
        if (reading) {
            out += ',';
            AppendCsvCell(out, reading(favourite));
        }
        if (withSource) {
            for (const std::string *field : SourceColumns(favourite.source)) {
                out += ',';
                AppendCsvCell(out, *field);
            }
        }
        out += "\r\n";
    }
    return out;
}

std::string NamesAsText(const std::vector<Favourite> &favourites)
{
    return ExportFavourites(favourites, ExportFormat::Text);
}

namespace {

bool IsCsv(const files::Path &path)
{
    const std::u16string name = files::PathToUtf16(path.filename());
    // "x.csv" and ".x.csv", not ".csv" alone, which has no suffix at all.
    if (name.size() < 5)
        return false;
    const std::u16string_view suffix = std::u16string_view(name).substr(name.size() - 4);
    return suffix[0] == u'.' && (suffix[1] | 0x20) == u'c' && (suffix[2] | 0x20) == u's' && (suffix[3] | 0x20) == u'v';
}

}  // namespace

std::optional<std::string> WriteWindowExport(const files::Path &path,
                                             const std::vector<Favourite> &favourites,
                                             const std::function<std::string(const Favourite &)> &shownTime,
                                             const FavouriteReading &reading)
{
    const std::string bytes =
        IsCsv(path) ? SpreadsheetCsv(favourites, shownTime, reading) : NamesAsText(favourites);
    if (const files::Error failure = files::ReplaceFile(path, bytes, {}, files::NewFile::Shared))
        return DescribeFailure(failure);
    return std::nullopt;
}

}  // namespace velmora
