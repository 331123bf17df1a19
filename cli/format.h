#pragma once

#include "cli/options.h"

#include <string>
#include <string_view>

namespace velmora::cli {

// The line a format writes before the names, or nothing: "name", and
// "pinyin" as a second column when the readings are written too.
std::string_view Header(Format format, bool withReading = false);

// Appends one name as a record of the format, UTF-8 encoded: a line of text
// or tsv; a CSV record quoted where RFC 4180 requires it, ending in CR LF;
// a JSON object {"name":...} on a line of its own. With a reading, it
// follows the name after a tab (text, tsv) or a comma (csv), or as the field
// "pinyin" (jsonl).
void AppendRecord(std::string &out, Format format, std::u16string_view name,
                  const std::u16string *reading = nullptr);

// Writes the line breaks that the favourites' text and tsv leave, which line
// readers such as Python's splitlines() and editors still break at, as
// escapes in the style of their \t, \n, \r and \\: vertical tab \v, form feed
// \f, next line \u0085, line and paragraph separator \u2028 and \u2029. The
// text is UTF-8, so the bytes of U+0085, U+2028 and U+2029 are those
// characters; a backslash is already doubled, so every escape reads back
// as what it was.
void EscapeLineSeparators(std::string &text);

}  // namespace velmora::cli
