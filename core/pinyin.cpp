// Romanisation follows two national rules:
// - persons: GB/T 28039-2011 《中国人名汉语拼音字母拼写规则》, 5.1: surname and
//   given name are written apart, the surname first; a compound surname is
//   one word, the given name one word; each begins with a capital; a double
//   surname (two surnames side by side, 刘王) takes a hyphen: Liú-Wáng.
// - places: 《中国地名汉语拼音字母拼写规则（汉语地名部分）》 (1984), rules 1,
//   10 and 11: the proper name and the generic part are written apart (太/湖
//   Tài Hú), each part capitalised.
// Both, like GB/T 16159-2012 《汉语拼音正词法基本规则》, write an apostrophe
// before a syllable that starts with a, o or e inside a word: Xī'ān.
// The ASCII form drops the tones and writes ü as "yu", as the passports of
// the People's Republic do (吕 Lyu, 略 lyue).
#include "core/pinyin.h"

#include "core/pinyin_surnames.h"
#include "core/pools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace velmora {

namespace {

#include "core/pinyin_table.inc"

constexpr char16_t kFirstIdeograph = 0x4E00;

// One piece of a word: a syllable (lower case, tone marks) or a character
// without a reading, which stands as it is.
struct Piece {
    std::u16string_view syllable;
    char16_t raw = 0;
};

using Word = std::vector<Piece>;

// The letter a marked vowel is written with in ASCII, or 0 when c is not one.
char16_t BaseLetter(char16_t c)
{
    switch (c) {
    case u'ā': case u'á': case u'ǎ': case u'à': return u'a';
    case u'ē': case u'é': case u'ě': case u'è': case u'ê': return u'e';
    case u'ī': case u'í': case u'ǐ': case u'ì': return u'i';
    case u'ō': case u'ó': case u'ǒ': case u'ò': return u'o';
    case u'ū': case u'ú': case u'ǔ': case u'ù': return u'u';
    case u'ḿ': return u'm';
    case u'ń': case u'ň': case u'ǹ': return u'n';
    default: return 0;
    }
}

bool IsUmlautU(char16_t c)
{
    return c == u'ü' || c == u'ǖ' || c == u'ǘ' || c == u'ǚ' || c == u'ǜ';
}

char16_t Capital(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 0x20);
    // Latin-1 lower case letters sit 0x20 above their capitals; in Latin
    // Extended-A, Extended-B and Additional the marked vowels pinyin uses
    // follow their capitals directly.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char16_t>(c - 0x20);
    if ((c >= 0x100 && c <= 0x17F && c % 2 == 1) || (c >= 0x1CE && c <= 0x1DC && c % 2 == 0) ||
        c == 0x1F9 || c == 0x1E3F)
        return static_cast<char16_t>(c - 1);
    return c;
}

bool StartsWithAOE(std::u16string_view syllable)
{
    const char16_t c = syllable.front();
    const char16_t base = BaseLetter(c) ? BaseLetter(c) : c;
    return base == u'a' || base == u'o' || base == u'e';
}

void AppendSyllable(Text &out, std::u16string_view syllable, bool capital, PinyinStyle style)
{
    const std::size_t start = out.size();
    for (const char16_t c : syllable) {
        if (style == PinyinStyle::Marks)
            out += c;
        else if (IsUmlautU(c))
            out += u"yu";
        else if (c >= 0x300 && c <= 0x36F)
            continue;  // a combining tone mark
        else
            out += BaseLetter(c) ? BaseLetter(c) : c;
    }
    if (capital && out.size() > start)
        out[start] = Capital(out[start]);
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The word's first letter is a capital: a syllable before which the word
// holds only marks ("《") takes one; one after typed letters does not.
void AppendWord(Text &out, const Word &word, PinyinStyle style)
{
    bool afterSyllable = false;
    bool lettersBefore = false;
    for (const Piece &piece : word) {
        if (piece.syllable.empty()) {
            out += piece.raw;
            afterSyllable = false;
            lettersBefore = lettersBefore || IsAsciiLetter(piece.raw);
            continue;
        }
        if (afterSyllable && StartsWithAOE(piece.syllable))
            out += u'\'';
        AppendSyllable(out, piece.syllable, !lettersBefore, style);
        afterSyllable = true;
        lettersBefore = true;
    }
}

Piece CommonPiece(char16_t c)
{
    const std::u16string_view syllable = CharacterReading(c);
    return syllable.empty() ? Piece{{}, c} : Piece{syllable, 0};
}

void AppendCommon(Word &word, std::u16string_view text)
{
    for (const char16_t c : text)
        word.push_back(CommonPiece(c));
}

bool HasReading(const Word &word)
{
    for (const Piece &piece : word)
        if (!piece.syllable.empty())
            return true;
    return false;
}

bool IsPoolCompound(std::u16string_view two)
{
    const std::u16string_view pool = pools::kCompoundSurnames;
    for (std::size_t i = 0; i + 1 < pool.size(); i += 2)
        if (pool.substr(i, 2) == two)
            return true;
    return false;
}

bool IsCompoundSurname(std::u16string_view two)
{
    return two.size() == 2 && (IsPoolCompound(two) || FindSurnameReading(two) != nullptr);
}

// One surname, one or two characters, as a word.
Word SurnameWord(std::u16string_view surname)
{
    Word word;
    if (const SurnameSyllables *entry = FindSurnameReading(surname)) {
        word.push_back({entry->first, 0});
        if (!entry->second.empty())
            word.push_back({entry->second, 0});
        return word;
    }
    AppendCommon(word, surname);
    return word;
}

Text Join(const std::vector<Word> &words, char16_t separator, PinyinStyle style)
{
    Text out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += separator;
        AppendWord(out, words[i], style);
    }
    return out;
}

}  // namespace

std::optional<PinyinStyle> PinyinStyleNamed(std::string_view name)
{
    if (name == "marks")
        return PinyinStyle::Marks;
    if (name == "ascii")
        return PinyinStyle::Ascii;
    return std::nullopt;
}

std::u16string_view CharacterReading(char16_t c)
{
    if (c < kFirstIdeograph)
        return {};
    const std::size_t offset = c - kFirstIdeograph;
    if (offset >= std::size(kSyllableOf))
        return {};
    const std::uint16_t n = kSyllableOf[offset];
    if (n == 0)
        return {};
    return std::u16string_view(kSyllableText + kSyllableStart[n - 1],
                               kSyllableStart[n] - kSyllableStart[n - 1]);
}

std::size_t FindSurnameLength(std::u16string_view name)
{
    if (name.size() >= 2 && IsCompoundSurname(name.substr(0, 2)))
        return 2;
    return name.empty() ? 0 : 1;
}

Text PersonNameReading(std::u16string_view name, std::size_t surnameLength, PinyinStyle style)
{
    if (surnameLength == 0)
        surnameLength = FindSurnameLength(name);
    surnameLength = std::min(surnameLength, name.size());
    const std::u16string_view surname = name.substr(0, surnameLength);
    const std::u16string_view given = name.substr(surnameLength);

    // The surname part, cut into surnames: a compound where two characters
    // make one, else one character each.
    std::vector<Word> surnames;
    for (std::size_t i = 0; i < surname.size();) {
        const std::size_t length = IsCompoundSurname(surname.substr(i, 2)) ? 2 : 1;
        surnames.push_back(SurnameWord(surname.substr(i, length)));
        i += length;
    }
    bool allRead = true;
    for (const Word &word : surnames)
        allRead = allRead && HasReading(word);

    Word givenWord;
    AppendCommon(givenWord, given);

    bool anyRead = HasReading(givenWord);
    for (const Word &word : surnames)
        anyRead = anyRead || HasReading(word);
    if (!anyRead)
        return Text(name);

    Text out;
    if (surnames.size() > 1 && allRead) {
        out = Join(surnames, u'-', style);
    } else {
        // Typed text that is not all surnames stays one word.
        Word whole;
        for (const Word &word : surnames)
            whole.insert(whole.end(), word.begin(), word.end());
        AppendWord(out, whole, style);
    }
    if (!givenWord.empty()) {
        if (!out.empty())
            out += u' ';
        AppendWord(out, givenWord, style);
    }
    return out;
}

Text PlaceNameReading(std::u16string_view name, std::size_t levelLength, PinyinStyle style)
{
    if (levelLength == 0)
        levelLength = 1;
    levelLength = std::min(levelLength, name.size());
    Word proper;
    Word generic;
    AppendCommon(proper, name.substr(0, name.size() - levelLength));
    AppendCommon(generic, name.substr(name.size() - levelLength));
    if (!HasReading(proper) && !HasReading(generic))
        return Text(name);
    std::vector<Word> words;
    if (!proper.empty())
        words.push_back(std::move(proper));
    if (!generic.empty())
        words.push_back(std::move(generic));
    return Join(words, u' ', style);
}

std::size_t PinyinTableBytes()
{
    return sizeof(kSyllableText) + sizeof(kSyllableStart) + sizeof(kSyllableOf);
}

}  // namespace velmora
