#pragma once

#include "classics/classic_lines.h"
#include "cli/options.h"

#include <string>
#include <string_view>

namespace velmora::cli {

// The line a format writes before the names, or nothing: "name", and
// "pinyin" as a second column when the readings are written too; then, for
// names from the classics, "line", "book", "title" and "author".
std::string_view Header(Format format, bool withReading = false, bool withSource = false);

// Where a name from the classics comes from, as a record writes it: its
// given name and the line's source, both in the script the name is written in.
struct RecordSource {
    std::u16string_view givenName;
    const SourceText *source = nullptr;
};

// Appends one name as a record of the format, UTF-8 encoded: a line of text
// or tsv; a CSV record quoted where RFC 4180 requires it, ending in CR LF;
// a JSON object {"name":...} on a line of its own. With a reading, it
// follows the name after a tab (text, tsv) or a comma (csv), or as the field
// "pinyin" (jsonl). With a source, text writes the line and its citation
// after another tab (在河之洲——《诗经·周南·关雎》); tsv and csv the line, book,
// title and author as four more columns; jsonl the fields "given" (after
// "name") and "source", {"book":…,"title":…,"author":…,"line":…}, without
// an author where none is known.
void AppendRecord(std::string &out, Format format, std::u16string_view name,
                  const std::u16string *reading = nullptr, const RecordSource *source = nullptr);

}  // namespace velmora::cli
