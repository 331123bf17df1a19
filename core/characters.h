#pragma once

#include "core/text.h"

#include <cstddef>
#include <string_view>

// Typed text counted in characters, as the user sees them: a character
// outside the Basic Multilingual Plane, a surrogate pair in UTF-16, is one.
namespace velmora {

std::size_t CharacterCount(std::u16string_view text);

// The UTF-16 units of the first count characters of text, or of the last
// count when fromEnd; all of them when text has fewer.
std::size_t UnitsOfCharacters(std::u16string_view text, std::size_t count, bool fromEnd);

// Keeps a text box's text to maxCharacters characters after an edit. The
// newest text ends at cursor: whole characters just before it go first, so
// the rest stays as it was; whatever is still over is cut from the end.
// Typing into a full box thus changes nothing, and a paste keeps as much as
// fits, never half a character. cursor follows the text.
void KeepToCharacterLimit(Text &text, std::size_t &cursor, std::size_t maxCharacters);

// Text with each Traditional character as the Simplified one it stands for
// (歐陽修 欧阳修), one character for one (頫 may become 𫖯, two UTF-16 units
// for one); the rest unchanged.
Text FoldToSimplified(std::u16string_view text);

// One character as FoldToSimplified folds it.
char32_t FoldToSimplified(char32_t c);

// Whether FoldToSimplified gives text back unchanged (all Simplified text).
bool IsOwnFold(std::u16string_view text);

}  // namespace velmora
