#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Appends one CSV cell as RFC 4180 has it (quoted when it holds a comma, a
// quote or a line break, quotes doubled), made inert for spreadsheets first:
// a cell that begins with =, +, -, @, a tab or a carriage return would be
// taken for a formula, so a single quote goes before it, as OWASP's CSV
// injection guidance advises. Typed surnames can hold anything. Every CSV
// the program writes, a generator's or the kept names', writes its cells so.
void AppendCsvCell(std::string &out, std::string_view cell);

}  // namespace velmora
