#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What velmora answers in the terminal without opening a window: --help and
// --version, which need no display, and, where windows need a display
// server, a one-line word that there is none rather than the toolkit's
// abort. Nothing when the windows are to open. Chinese for a Chinese
// locale, English otherwise. environment gives a variable's value, empty
// when unset.
struct TerminalAnswer {
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};
std::optional<TerminalAnswer> AnswerInTerminal(const std::vector<std::string_view> &arguments,
                                               const std::function<std::string(const char *)> &environment);

}  // namespace velmora
