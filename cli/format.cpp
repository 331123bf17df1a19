/*
 * Writes the header line and the records of names for the four output formats, all UTF-8 encoded.
 * Text and tsv share one path and differ only in how a source is laid out. Csv goes cell by cell
 * through AppendCsvCell. Jsonl builds an object field by field and escapes each string in place
 * after appending it.
 */
#include "cli/format.h"

#include "core/csv_cell.h"
#include "core/json.h"
#include "core/utf8.h"

namespace velmora::cli {

std::string_view Header(Format format, bool withReading, bool withSource)
{
    switch (format) {
    case Format::Tsv:
        if (withSource)
            return withReading ? "name\tpinyin\tline\tbook\ttitle\tauthor\n" : "name\tline\tbook\ttitle\tauthor\n";
        return withReading ? "name\tpinyin\n" : "name\n";
    case Format::Csv:
        if (withSource)
            return withReading ? "name,pinyin,line,book,title,author\r\n" : "name,line,book,title,author\r\n";
        return withReading ? "name,pinyin\r\n" : "name\r\n";
    case Format::Text:
    case Format::Jsonl:
        break;
    }
    // Text and jsonl have no header; the empty view writes nothing.
    return {};
}

namespace {

// Scans only the bytes appended since start. When none is a control character, quote or backslash,
// it leaves them as they are; bytes of 0x80 and up count as plain, so UTF-8 passes unchanged.
// Otherwise it cuts them off and appends them again through AppendJsonEscaped.
void EscapeJson(std::string &out, std::size_t start)
{
    bool plain = true;
    for (std::size_t i = start; i < out.size() && plain; ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        plain = c >= 0x20 && c != '"' && c != '\\';
    }
    if (plain)
        return;
    // The rare name that needs escaping is written again.
    const std::string text = out.substr(start);
    out.resize(start);
    AppendJsonEscaped(out, text);
}

void AppendCsv(std::string &out, std::u16string_view text)
{
    std::string cell;
    AppendUtf8(cell, text);
    AppendCsvCell(out, cell);
}

// A JSON string field, with its comma before when it is not the first.
void AppendJsonField(std::string &out, std::string_view field, std::u16string_view text)
{
    // The '{' of the object or of "source" is appended before the first field, so out is not empty
    // here and back() tells whether a field comes before.
    if (out.back() != '{')
        out += ',';
    out += '"';
    out += field;
    out += "\":\"";
    const std::size_t start = out.size();
    AppendUtf8(out, text);
    EscapeJson(out, start);
    out += '"';
}

}  // namespace

void AppendRecord(std::string &out, Format format, std::u16string_view name,
                  const std::u16string *reading, const RecordSource *source)
{
    // A RecordSource without a SourceText writes the same as no source.
    const SourceText *from = source ? source->source : nullptr;
    switch (format) {
    case Format::Text:
    case Format::Tsv:
        AppendUtf8(out, name);
        if (reading) {
            out += '\t';
            AppendUtf8(out, *reading);
        }
        // Text puts the line and its citation, joined by a dash, in one column; tsv writes four
        // separate columns.
        if (from && format == Format::Text) {
            out += '\t';
            AppendUtf8(out, from->line);
            AppendUtf8(out, u"——");
            AppendUtf8(out, Citation(*from));
        } else if (from) {
            for (const Text *field : {&from->line, &from->book, &from->title, &from->author}) {
                out += '\t';
                AppendUtf8(out, *field);
            }
        }
        out += '\n';
        return;
    case Format::Csv: {
        // The same cells as every CSV of the program: a typed "=..." is no formula.
        std::string cell;
        AppendUtf8(cell, name);
        // A line of its own, not a blank one a reader would skip.
        if (cell.empty())
            out += "\"\"";
        AppendCsvCell(out, cell);
        if (reading) {
            out += ',';
            cell.clear();
            AppendUtf8(cell, *reading);
            AppendCsvCell(out, cell);
        }
        if (from) {
            for (const Text *field : {&from->line, &from->book, &from->title, &from->author}) {
                out += ',';
                AppendCsv(out, *field);
            }
        }
        out += "\r\n";
        return;
    }
    case Format::Jsonl: {
        // With a source every string goes through AppendJsonField; the shorter path below writes
        // the quotes itself and escapes in place.
        if (from) {
            out += '{';
            AppendJsonField(out, "name", name);
            AppendJsonField(out, "given", source->givenName);
            if (reading)
                AppendJsonField(out, "pinyin", *reading);
            out += ",\"source\":{";
            AppendJsonField(out, "book", from->book);
            AppendJsonField(out, "title", from->title);
            // An unknown author leaves out the field rather than writing an empty string.
            if (!from->author.empty())
                AppendJsonField(out, "author", from->author);
            AppendJsonField(out, "line", from->line);
            out += "}}\n";
            return;
        }
        out += "{\"name\":\"";
        std::size_t start = out.size();
        AppendUtf8(out, name);
        EscapeJson(out, start);
        if (reading) {
            out += "\",\"pinyin\":\"";
            start = out.size();
            AppendUtf8(out, *reading);
            EscapeJson(out, start);
        }
        out += "\"}\n";
        return;
    }
    }
}

}  // namespace velmora::cli
