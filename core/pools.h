#pragma once

#include <string_view>

// The pools as the program ships them. Every character lies in the Basic
// Multilingual Plane, so one UTF-16 element is one character and a position
// in a pool is an index into the view.
namespace velmora::pools {

extern const std::u16string_view kPlaceSuffixes;     // 46 place types
extern const std::u16string_view kSingleSurnames;    // 404 one-character surnames
extern const std::u16string_view kCompoundSurnames;  // 40 two-character surnames, back to back
extern const std::u16string_view kBoyChars;          // 151 male given-name characters
extern const std::u16string_view kGirlChars;         // 329 female given-name characters

}  // namespace velmora::pools
