#pragma once

#include <span>
#include <string_view>

// Surnames that are read otherwise than their characters' common readings.
namespace velmora {

// A surname of one or two characters and the syllable of each, lower case
// with tone marks; second is empty for a one-character surname.
struct SurnameSyllables {
    std::u16string_view surname;
    std::u16string_view first;
    std::u16string_view second;
};

// Every pool surname whose surname reading differs from the common reading
// of its characters.
std::span<const SurnameSyllables> SurnameReadings();

// The entry for surname, or nullptr when it reads as its characters do.
const SurnameSyllables *FindSurnameReading(std::u16string_view surname);

}  // namespace velmora
