#pragma once

#include "cli/options.h"

#include <string>
#include <string_view>

namespace velmora::cli {

// The line a format writes before the names, or nothing.
std::string_view Header(Format format);

// Appends one name as a record of the format, UTF-8 encoded: a line of text
// or tsv; a CSV record quoted where RFC 4180 requires it, ending in CR LF;
// a JSON object {"name":...} on a line of its own.
void AppendRecord(std::string &out, Format format, std::u16string_view name);

}  // namespace velmora::cli
