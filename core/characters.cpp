#include "core/characters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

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

#include "core/simplified_fold.inc"

// The fold of a unit of the Basic Multilingual Plane, or 0 when it stays.
// Simplified text, the common case, costs a bit test a unit.
// The bit of unit in kFoldBits; a unit below kFoldFirst wraps round to a
// number past the table's end.
bool Folds(char16_t unit)
{
    const std::size_t i = std::size_t{unit} - kFoldFirst;
    return i < 64 * std::size(kFoldBits) && (kFoldBits[i / 64] >> (i % 64) & 1) != 0;
}

char32_t FoldOf(char16_t unit)
{
    if (!Folds(unit))
        return 0;
    const std::size_t i = std::size_t{unit} - kFoldFirst;
    const std::uint64_t below = (std::uint64_t{1} << (i % 64)) - 1;
    return kFoldTo[kFoldRank[i / 64] + static_cast<std::size_t>(std::popcount(kFoldBits[i / 64] & below))];
}

char32_t AstralFoldOf(char32_t c)
{
    const auto *end = std::begin(kAstralFoldFrom) + kAstralFoldCount;
    const auto *found = std::lower_bound(std::begin(kAstralFoldFrom), end, c);
    return found != end && *found == c ? kAstralFoldTo[found - std::begin(kAstralFoldFrom)] : 0;
}

char32_t PairCodePoint(std::u16string_view text, std::size_t at)
{
    return 0x10000 + ((char32_t{text[at]} - 0xD800) << 10) + (char32_t{text[at + 1]} - 0xDC00);
}

void Append(Text &text, char32_t c)
{
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
        return;
    }
    text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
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

char32_t FoldToSimplified(char32_t c)
{
    char32_t fold = 0;
    if (c < 0x10000)
        fold = FoldOf(static_cast<char16_t>(c));
    else
        fold = AstralFoldOf(c);
    return fold != 0 ? fold : c;
}

Text FoldToSimplified(std::u16string_view text)
{
    Text folded;
    folded.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (PairAt(text, i)) {
            const char32_t c = PairCodePoint(text, i);
            const char32_t fold = AstralFoldOf(c);
            Append(folded, fold != 0 ? fold : c);
            ++i;
        } else if (const char32_t fold = FoldOf(text[i])) {
            Append(folded, fold);
        } else {
            folded += text[i];
        }
    }
    return folded;
}

bool IsOwnFold(std::u16string_view text)
{
    // Every name read asks this first: one bit test a unit, the rare pair
    // looked up apart.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t bit = std::size_t{text[i]} - kFoldFirst;
        if (bit < 64 * std::size(kFoldBits)) {
            if (kFoldBits[bit / 64] >> (bit % 64) & 1)
                return false;
        } else if (IsHigh(text[i]) && PairAt(text, i)) {
            if (AstralFoldOf(PairCodePoint(text, i)) != 0)
                return false;
            ++i;
        }
    }
    return true;
}

}  // namespace velmora
