#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

// How names are written: Simplified characters, as they are made, or
// Traditional ones, in OpenCC's standard forms or in those Taiwan or Hong
// Kong use where they differ (温 is 溫 in Taiwan, 温 in Hong Kong).
enum class Script { Simplified, Traditional, Taiwan, HongKong };

inline constexpr std::array<Script, 4> kScripts{Script::Simplified, Script::Traditional, Script::Taiwan,
                                                Script::HongKong};

// The word a script goes by on the command line and in the settings:
// "simplified", "traditional", "taiwan", "hongkong".
std::string_view ScriptWord(Script script);
// The script of such a word, exactly as written; none for any other.
std::optional<Script> ScriptOfWord(std::string_view word);

}  // namespace velmora
