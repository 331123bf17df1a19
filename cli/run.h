#pragma once

#include "cli/options.h"
#include "core/random_source.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// Takes the bytes to write; false when they could not be written.
using WriteFunction = std::function<bool(std::string_view)>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitUsage = 2;

// Writes options.count names to write, streaming: they go out in blocks of
// about 64 KiB as they are made, so memory stays the same whatever the
// count. With --unique it first checks that the choices can give that many
// different names; if not, it writes nothing and says how many are possible
// in error. Returns the exit status.
int WriteNames(const Options &options, RandomSource &random, const WriteFunction &write,
               std::string &error);

// The whole program after the arguments have become UTF-8: parses them,
// writes help, the version or the names to write, and what went wrong, as
// whole lines, to error. Returns the exit status: 0, 1 when writing failed,
// 2 for bad usage.
int RunCommandLine(const std::vector<std::string_view> &args, const WriteFunction &write,
                   std::string &error);

std::string_view HelpText();

}  // namespace velmora::cli
