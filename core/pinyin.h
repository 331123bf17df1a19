#pragma once

#include "core/text.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Readings of names in Hanyu Pinyin, as the national standards write them.
// Text in Traditional characters reads as its Simplified form
// (FoldToSimplified in core/characters.h): 歐陽修 as 欧阳修, 長沙 as 长沙.
namespace velmora {

enum class PinyinStyle {
    Marks,  // tone marks on the vowel: "Ōuyáng Xiū", "Lǚ Nǚ"
    Ascii,  // no tones; ü as Chinese passports write it: "Ouyang Xiu", "Lyu Nyu"
};

// The style a word names: "marks" or "ascii" (as a command-line option
// would take it), or nothing for any other word.
std::optional<PinyinStyle> PinyinStyleNamed(std::string_view name);

// The common reading of one character, lower case with tone marks ("dān"):
// the characters of U+4E00..U+9FFF and those of the standard list of
// characters outside it (䶮 yǎn, 𫖯 fǔ); an empty view for any other.
std::u16string_view CharacterReading(char32_t c);

// How many characters (UTF-16 code units) at the start of name are its
// surname when nothing else says so: 3 or 4 for a clan of the surname
// readings (爱新觉罗), 2 when it starts with a compound surname of the pool or
// of the surname readings, otherwise its first character: 1, or 2 for a
// surrogate pair (0 for an empty name).
std::size_t FindSurnameLength(std::u16string_view name);

// The reading of a person's name: the surname (its first surnameLength
// characters, or FindSurnameLength when 0) read as a surname, then the given
// name, as two words each capitalised. A surname part that holds two or more
// surnames ("刘王") is written with hyphens between them; a compound surname
// ("呼延") or a clan ("爱新觉罗") is one surname, and typed text that is not
// all surnames ("贺若") one word. The given name reads as the words it holds (长青
// Chángqīng), else a character at a time, with the reading names give a
// character (兴 xīng). Characters without a reading stand unchanged; a name
// without any reading comes back as it is.
Text PersonNameReading(std::u16string_view name, std::size_t surnameLength, PinyinStyle style);

// The reading of a place name: the proper name, then the generic part (its
// last levelLength characters, or the last one when 0), as two words each
// capitalised: 盛又郡 reads "Shèngyòu Jùn". 阳 and 阴 are no generic part but
// the end of the name (剑风阳 "Jiànfēngyáng"); a longer generic part writes
// each people's name apart (朝鲜族自治州 "Cháoxiǎnzú Zìzhìzhōu"). Each part
// reads as the words it holds (厦门 Xiàmén), a one-character proper name as
// the place it names (单县 Shàn Xiàn), else a character at a time: the proper
// name with the reading names give a character (兴国 Xīngguó), the generic
// part with its generic reading (观 Guàn, a Taoist temple).
Text PlaceNameReading(std::u16string_view name, std::size_t levelLength, PinyinStyle style);

// Bytes of the character reading table in the program.
std::size_t PinyinTableBytes();

// Bytes of the word and name reading tables in the program.
std::size_t PinyinWordTableBytes();

}  // namespace velmora
