#pragma once

#include "core/name_generator.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// The most UTF-16 code units one list may hold: 16 Mi, 32 MiB of text. A
// click's time and memory grow with its list. This passes 100,000 typed
// characters in every name of a click (about 10.1 Mi code units) with room
// to spare, and refuses a million, whose list took seconds and hundreds of
// megabytes, and a few million, which ran out of memory.
inline constexpr std::size_t kMaxListLength = std::size_t(16) * 1024 * 1024;

// What the user is told when a click's list would be too long.
inline constexpr std::u16string_view kListTooLong = u"指定的文字太长，无法生成名字列表。请缩短指定的文字后再试。";

// The names of one generate click.
struct NameList {
    // One name a line, every line ending with a line break, the last one
    // included.
    Text text;
    // For each line, how many characters of its name are the surname
    // (person names, at the start) or the level (place names, at the end),
    // as the generator drew the name: a reading knows where the parts are
    // instead of guessing (欧 + 阳 is Ōu Yáng, not Ōuyáng).
    std::vector<int> partLengths;

    // The part length of a line; 0 (a reading finds the part itself) for a
    // line the list does not have.
    int partLengthOf(std::size_t line) const { return line < partLengths.size() ? partLengths[line] : 0; }
};

// Whether passes names, each of the typed text's length plus at most four
// drawn characters and a line break, fit in one list.
bool ListFits(int passes, std::size_t typedLength);

// One pass of a click: its name, or nothing.
using NamePass = std::function<std::optional<GeneratedName>()>;

// Runs the passes of one click into a list. A list that would not fit
// (typedLength: the typed characters in every name) is not even begun, and
// running out of memory while building it gives nothing too: either way the
// user is to be told kListTooLong, and the previous list stays.
std::optional<NameList> BuildNameList(int passes, std::size_t typedLength, const NamePass &pass);

}  // namespace velmora
