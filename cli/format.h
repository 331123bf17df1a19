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

}  // namespace velmora::cli
