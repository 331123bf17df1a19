#pragma once

#include "core/name_generator.h"
#include "core/text.h"
#include "traditional/part_cache.h"
#include "traditional/script.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <optional>
#include <unordered_map>
#include <vector>

namespace opencc {
class Converter;
class Dict;
}

namespace velmora {

// Writes names in Traditional characters as names are written, not as words
// are: a surname keeps its bearers' character (范 stays 范, where the word is
// 範), and so does a level. Surnames and levels come from a table; given names
// and place stems go through OpenCC's phrase dictionaries. Text that is
// Traditional already stays as typed.
//
// Not thread-safe: each part once converted is remembered, so that a long
// list costs little more than its Simplified form.
class NameConverter {
public:
    enum class Problem {
        None,
        Missing,  // a dictionary is not in the folder, or cannot be opened
        Damaged,  // a dictionary is there but cannot be read as one
    };
    // Why Open gave nothing: the problem and the dictionary's path.
    struct Failure {
        Problem problem = Problem::None;
        std::string file;
    };

    // Opens OpenCC's dictionaries in folder (a UTF-8 path): STPhrases,
    // STCharacters, TWVariants and HKVariants (.ocd2). Nothing, and failure
    // says why, when one cannot be read.
    static std::unique_ptr<NameConverter> Open(std::string_view folder, Failure *failure = nullptr);
    // Where the programs keep the dictionaries: Debian's folder on Linux,
    // "opencc" beside the program on Windows.
    static std::string DefaultFolder();

    ~NameConverter();
    NameConverter(const NameConverter &) = delete;
    NameConverter &operator=(const NameConverter &) = delete;

    // The name written in script, its part length counting the new text.
    GeneratedName Convert(const GeneratedName &name, Script script);

    // A surname, a given name, a place stem or a level alone.
    Text Surname(std::u16string_view surname, Script script);
    Text GivenName(std::u16string_view givenName, Script script);
    Text PlaceStem(std::u16string_view stem, Script script);
    Text Level(std::u16string_view level, Script script);

private:
    enum Part { SurnamePart, GivenNamePart, StemPart, LevelPart, kParts };

    NameConverter() = default;
    // A part written in script by convert, remembered when it is short,
    // appended to out.
    template <typename Writer>
    void AppendRemembered(Text &out, Part part, std::u16string_view text, Script script, Writer convert);
    void AppendSurname(Text &out, std::u16string_view surname, Script script);
    void AppendGivenName(Text &out, std::u16string_view givenName, Script script);
    void AppendPlaceStem(Text &out, std::u16string_view stem, Script script);
    void AppendLevel(Text &out, std::u16string_view level, Script script);
    Text SurnameNow(std::u16string_view surname, Script script);
    Text GivenNameNow(std::u16string_view givenName, Script script);
    // Text through OpenCC's converter for script (not Simplified).
    Text Words(std::u16string_view text, Script script);
    // The same for a few characters that make no phrase, character by
    // character; nothing when they do make one, or are not all plain.
    std::optional<Text> ShortWords(std::u16string_view text, Script script);
    // A character as OpenCC writes it in script when that is one UTF-16
    // unit; 0 when it is not.
    char16_t Character(char16_t character, Script script);
    // Two characters that make no phrase, appended one by one from the
    // character table; false when that way does not apply.
    bool AppendPair(Text &out, std::u16string_view text, Script script);

    std::array<std::unique_ptr<opencc::Converter>, 4> m_converters;
    std::shared_ptr<opencc::Dict> m_phrases;
    std::shared_ptr<opencc::Dict> m_characters;
    std::array<std::shared_ptr<opencc::Dict>, 4> m_variants;  // Taiwan's and Hong Kong's
    std::array<std::vector<char16_t>, 4> m_characterForms;
    // The two-character phrases of the phrase dictionary, each as its two
    // UTF-16 units in a word, open-addressed (0: no entry).
    std::vector<std::uint32_t> m_pairPhrases;
    std::array<std::unordered_map<Text, Text>, 4> m_converted;
    std::array<std::array<PartCache, 4>, kParts> m_parts;
};

}  // namespace velmora
