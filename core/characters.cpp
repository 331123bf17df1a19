#include "core/characters.h"

#include <algorithm>

namespace velmora {

namespace {

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the units at and after at are a surrogate pair.
bool PairAt(std::u16string_view text, std::size_t at)
{
    return at + 1 < text.size() && IsHigh(text[at]) && IsLow(text[at + 1]);
}

// The start of the character that ends just before end (end > 0).
std::size_t CharacterBefore(std::u16string_view text, std::size_t end)
{
    return end >= 2 && PairAt(text, end - 2) ? end - 2 : end - 1;
}

}  // namespace

std::size_t CharacterCount(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += PairAt(text, i) ? 2 : 1)
        ++count;
    return count;
}

std::size_t UnitsOfCharacters(std::u16string_view text, std::size_t count, bool fromEnd)
{
    std::size_t units = 0;
    for (std::size_t seen = 0; seen < count && units < text.size(); ++seen) {
        if (fromEnd)
            units = text.size() - CharacterBefore(text, text.size() - units);
        else
            units += PairAt(text, units) ? 2 : 1;
    }
    return units;
}

void KeepToCharacterLimit(Text &text, std::size_t &cursor, std::size_t maxCharacters)
{
    const std::size_t count = CharacterCount(text);
    if (count <= maxCharacters)
        return;
    std::size_t excess = count - maxCharacters;

    const std::size_t end = std::min(cursor, text.size());
    std::size_t start = end;
    for (; excess > 0 && start > 0; --excess)
        start = CharacterBefore(text, start);
    text.erase(start, end - start);
    cursor = start;

    // Never left over from typing or pasting; cut on a character boundary all the same.
    for (; excess > 0 && !text.empty(); --excess)
        text.resize(CharacterBefore(text, text.size()));
    cursor = std::min(cursor, text.size());
}

}  // namespace velmora
