#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Appends UTF-8 text as the inside of a JSON string: the short escapes
// where JSON has them, \u00XX for the other control characters, everything
// else, UTF-8 included, as it is. Every writer of JSON lines uses it.
void AppendJsonEscaped(std::string &out, std::string_view text);

}  // namespace velmora
