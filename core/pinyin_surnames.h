#pragma once

#include <span>
#include <string_view>

// Surnames as they are read: those read otherwise than their characters'
// common readings, and the compound surnames.
namespace velmora {

// A surname of one or two characters and the syllable of each, lower case
// with tone marks; second is empty for a one-character surname.
struct SurnameSyllables {
    std::u16string_view surname;
    std::u16string_view first;
    std::u16string_view second;
};

// Every one-character surname whose surname reading differs from the common
// reading of its character, the compound surnames of the pool read otherwise
// than their characters, and the compound surnames outside the pool that a
// writer is likely to type, each with its syllables.
std::span<const SurnameSyllables> SurnameReadings();

// The entry for surname, or nullptr when it is neither a compound surname of
// the table nor a surname read otherwise than its character.
const SurnameSyllables *FindSurnameReading(std::u16string_view surname);

// A surname of three or four characters (爱新觉罗) and its syllables, one a
// character.
struct LongSurname {
    std::u16string_view surname;
    std::u16string_view syllables[4];
};

// The long surname name starts with, the longest first, or nullptr.
const LongSurname *FindLongSurnameAtStart(std::u16string_view name);

}  // namespace velmora
