#include "cli/format.h"

#include "core/csv_cell.h"
#include "core/json.h"
#include "core/utf8.h"

namespace velmora::cli {

std::string_view Header(Format format, bool withReading)
{
    switch (format) {
    case Format::Tsv:
        return withReading ? "name\tpinyin\n" : "name\n";
    case Format::Csv:
        return withReading ? "name,pinyin\r\n" : "name\r\n";
    case Format::Text:
    case Format::Jsonl:
        break;
    }
    return {};
}

namespace {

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

}  // namespace

void AppendRecord(std::string &out, Format format, std::u16string_view name,
                  const std::u16string *reading)
{
    switch (format) {
    case Format::Text:
    case Format::Tsv:
        AppendUtf8(out, name);
        if (reading) {
            out += '\t';
            AppendUtf8(out, *reading);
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
        out += "\r\n";
        return;
    }
    case Format::Jsonl: {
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
