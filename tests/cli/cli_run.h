#pragma once

#include "cli/run.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli::testing {

// What a CSV starts with: on Windows the UTF-8 byte-order mark, so that
// Excel on a Chinese system reads the names as UTF-8; nothing elsewhere.
#ifdef _WIN32
inline const std::string kCsvStart = "\xEF\xBB\xBF";
#else
inline const std::string kCsvStart;
#endif

// A run of the whole command line: its status, what it wrote to standard
// output and to standard error, and in how many writes.
struct Result {
    int status = -1;
    std::string out;
    std::string error;
    int writes = 0;
};

inline Result Cli(std::vector<std::string_view> args, Language language = Language::English)
{
    Result r;
    r.status = RunCommandLine(
        args,
        [&r](std::string_view bytes) {
            ++r.writes;
            r.out += bytes;
            return true;
        },
        r.error, language);
    return r;
}

inline std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace velmora::cli::testing
