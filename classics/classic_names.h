#pragma once

#include "classics/books.h"
#include "classics/classic_lines.h"
#include "core/name_generator.h"
#include "core/name_rules.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// What a draw from the classics is asked for: whose name, from which book,
// which surname (as the person-name windows draw it) and how long a given
// name. given is Random, OneChar or TwoChars; Random is one or two
// characters, each as likely.
struct ClassicChoices {
    NameKind kind = NameKind::Male;  // Male or Female
    Book book = Book::All;
    SurnameMode surname = SurnameMode::Random;
    GivenMode given = GivenMode::Random;
    std::u16string_view typedSurname;  // for SurnameMode::Specified
};

// A name whose given name is taken, in order, from one line.
struct ClassicName {
    // The surname then the given name; partLength is the surname's length.
    GeneratedName name;
    ClassicLine source;

    // A view of the name: not to be taken from a temporary.
    std::u16string_view givenName() const & { return std::u16string_view(name.text).substr(name.partLength); }
    std::u16string_view givenName() const && = delete;
};

// Whether a character may stand in a given name drawn from the classics:
// one with a reading, and not a function word or a word of ill sense (之, 兮,
// 其, 而, 死, 病, 哀 ...).
bool IsNameCharacter(char16_t character);

// Whether a given name sounds awkward beside its surname: the same syllable
// twice, unless the line doubles the character there (依依 of 杨柳依依), or
// three syllables in a row of one tone, the surname read as a surname (单
// is shàn). A syllable without a reading, or in the neutral tone, breaks a
// row.
bool SoundsAwkward(std::u16string_view surname, std::u16string_view givenName, bool doubledInLine);

// Draws names from the classics. The given name is one or two characters of
// one line, in the line's order, not necessarily next to each other, each a
// name character. Male names lean on the characters of the male pool, female
// names on the female pool's. A name whose sound is awkward is drawn again:
// the same syllable twice, unless the line doubles the character (依依), or
// three syllables in a row with the same tone, the surname's included.
// Surnames come from the generator's pieces as the person-name windows draw
// them; the rest from random.
class ClassicNameDrawer {
public:
    // The generator needs its pools; it and random must outlive the drawer.
    ClassicNameDrawer(NameGenerator &generator, RandomSource &random);
    ClassicName Next(const ClassicChoices &choices);

private:
    static constexpr std::uint8_t kMalePool = 1;
    static constexpr std::uint8_t kFemalePool = 2;

    // How strongly c is drawn for a name of kind.
    int Weight(char16_t c, NameKind kind) const;

    NameGenerator &m_generator;
    RandomSource &m_random;
    std::array<std::uint8_t, 0x10000> m_pool{};  // the pools each character is in
};

}  // namespace velmora
