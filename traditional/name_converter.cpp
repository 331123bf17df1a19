/*
 * Converts generated Chinese names from Simplified characters to Traditional, Taiwan or Hong Kong
 * forms with OpenCC dictionaries. Open loads four dictionaries from a folder and builds one OpenCC
 * converter for each non-Simplified script, plus a hash set of two-character phrases; a load
 * failure is reported through Failure and yields no converter. Convert uses the name's part length
 * to cut it into surname and given name, or stem and level, and passes each part to an Append
 * method. These try cheap paths first: tables of known surname and level forms, or a pair or short
 * run written character by character when no run in it is a phrase. Otherwise they fall back to
 * the full converter, keeping results in per-part, per-script caches and a per-script memo.
 * Single-character forms are looked up once per script and kept in a table covering every BMP
 * unit.
 */
#include "traditional/name_converter.h"

#include "core/characters.h"
#include "core/utf8.h"

#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/MaxMatchSegmentation.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <list>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora {
namespace {

// Simplified, Traditional, Taiwan, Hong Kong.
struct NameForms {
    // The four written forms of one name part; Find searches the tables of these rows by this
    // field.
    std::u16string_view simplified;
    std::u16string_view traditional;
    std::u16string_view taiwan;
    std::u16string_view hongKong;

    // Simplified, and any value outside the listed cases, falls through to the simplified form.
    std::u16string_view in(Script script) const
    {
        switch (script) {
        case Script::Simplified:
            break;
        case Script::Traditional:
            return traditional;
        case Script::Taiwan:
            return taiwan;
        case Script::HongKong:
            return hongKong;
        }
        return simplified;
    }
};

#include "traditional/name_forms.inc"

// Binary search, so each table must be sorted in ascending order of simplified as u16string_view
// compares it; returns nullptr when there is no row equal to the key.
template <std::size_t N>
const NameForms *Find(const NameForms (&table)[N], std::u16string_view simplified)
{
    const NameForms *end = table + N;
    const NameForms *found = std::lower_bound(table, end, simplified,
                                              [](const NameForms &row, std::u16string_view key) { return row.simplified < key; });
    return found != end && found->simplified == simplified ? found : nullptr;
}

// Given-name characters whose first form in OpenCC is a sense no name takes.
struct GivenNameCharacter {
    char16_t simplified;
    char16_t inNames;
};
// Each row replaces the converter's output at the given-name position holding simplified; 采 maps
// to itself, so it stays 采 in a name.
constexpr GivenNameCharacter kGivenNameCharacters[] = {
    {u'采', u'采'},  // 風采, 神采 (國語辭典 采: "神色、風度"); 採 is "to pick"
};

// The path arrives as UTF-8. On Windows it is decoded to UTF-16 for _wfopen, and bytes that do not
// decode give nullptr, which LoadDictionary reports as Missing.
std::FILE *OpenForReading(const std::string &path)
{
#ifdef _WIN32
    const std::optional<std::u16string> wide = DecodeUtf8(path);
    if (!wide)
        return nullptr;
    return _wfopen(reinterpret_cast<const wchar_t *>(wide->c_str()), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// Carries a Failure out of LoadDictionary to the catch in Open.
class DictionaryFailure : public std::exception {
public:
    explicit DictionaryFailure(NameConverter::Failure failure) : failure(std::move(failure)) {}
    NameConverter::Failure failure;
};

// Joins folder and file name, adding a separator only when the folder is non-empty and does not
// already end in '/' or the platform separator; for example "data" and "STPhrases.ocd2" give
// "data/STPhrases.ocd2" outside Windows. An unopenable file is Missing, a throwing parse is
// Damaged, and the file is closed on both paths.
opencc::DictPtr LoadDictionary(std::string_view folder, std::string_view name)
{
#ifdef _WIN32
    constexpr char kSeparator = '\\';
#else
    constexpr char kSeparator = '/';
#endif
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != kSeparator)
        path += kSeparator;
    path += name;
    std::FILE *file = OpenForReading(path);
    if (!file)
        throw DictionaryFailure({NameConverter::Problem::Missing, path});
    try {
        opencc::DictPtr dictionary = opencc::MarisaDict::NewFromFile(file);
        std::fclose(file);
        return dictionary;
    } catch (...) {
        std::fclose(file);
        throw DictionaryFailure({NameConverter::Problem::Damaged, path});
    }
}

// The Script value is used directly as an index into m_variants, m_converters, m_converted,
// m_characterForms and each m_parts row.
std::size_t Index(Script script)
{
    return static_cast<std::size_t>(script);
}

bool IsSurrogate(char16_t unit)
{
    // Either half of a surrogate pair, 0xD800 to 0xDFFF; such a unit is never a whole character by
    // itself.
    return unit >= 0xD800 && unit < 0xE000;
}

std::uint32_t PairKey(char16_t first, char16_t second)
{
    // Puts the first unit in the high 16 bits; for example 0x4E00 and 0x4E01 give 0x4E004E01. A
    // slot value of 0 marks an empty slot in the pair table.
    return std::uint32_t(first) << 16 | second;
}

std::size_t PairSlot(std::uint32_t key, std::size_t size)
{
    // Multiplies in 64 bits, keeps the bits from 40 up and masks them to the table size, so size
    // must be a power of two.
    return static_cast<std::size_t>((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
}

// The phrases of two BMP characters in dictionary, open-addressed.
std::vector<std::uint32_t> PairPhrases(const opencc::Dict &dictionary)
{
    // Only dictionary keys of exactly two BMP units are kept, since AppendPair asks only about
    // such pairs.
    std::vector<std::uint32_t> keys;
    for (const auto &entry : *dictionary.GetLexicon()) {
        const std::optional<std::u16string> key = DecodeUtf8(entry->Key());
        if (key && key->size() == 2 && !IsSurrogate((*key)[0]) && !IsSurrogate((*key)[1]))
            keys.push_back(PairKey((*key)[0], (*key)[1]));
    }
    // The smallest power of two that is at least 1024 and at least four times the key count; for
    // example 3,000 keys give 16,384 slots. The table stays at most a quarter full, so every probe
    // reaches an empty slot.
    std::size_t size = 1024;
    while (size < keys.size() * 4)
        size *= 2;
    std::vector<std::uint32_t> slots(size, 0);
    for (const std::uint32_t key : keys) {
        std::size_t at = PairSlot(key, size);
        // Linear probing with wrap-around; a key already present stops at its own slot, so
        // duplicates take one slot.
        while (slots[at] != 0 && slots[at] != key)
            at = (at + 1) & (size - 1);
        slots[at] = key;
    }
    return slots;
}

// Puts back the given-name characters a name keeps into written, which holds
// givenName's characters one for one from offset on.
void KeepGivenNameCharacters(Text &written, std::size_t offset, std::u16string_view givenName)
{
    // written must hold at least offset + givenName.size() units, one output unit per input unit.
    for (std::size_t i = 0; i < givenName.size(); ++i) {
        for (const GivenNameCharacter &character : kGivenNameCharacters) {
            if (givenName[i] == character.simplified)
                written[offset + i] = character.inNames;
        }
    }
}

}  // namespace

std::unique_ptr<NameConverter> NameConverter::Open(std::string_view folder, Failure *failure)
{
    try {
        // Loaded in this order, so the first file that fails is the one reported.
        const opencc::DictPtr phrases = LoadDictionary(folder, "STPhrases.ocd2");
        const opencc::DictPtr characters = LoadDictionary(folder, "STCharacters.ocd2");
        const opencc::DictPtr taiwan = LoadDictionary(folder, "TWVariants.ocd2");
        const opencc::DictPtr hongKong = LoadDictionary(folder, "HKVariants.ocd2");

        // As OpenCC's s2t, s2tw and s2hk: the longest phrase first, then
        // the regional variants of what it gives.
        const opencc::SegmentationPtr segmentation = std::make_shared<opencc::MaxMatchSegmentation>(phrases);
        // Phrases are tried before single characters, as one dictionary group.
        const auto toTraditional = std::make_shared<opencc::Conversion>(
            std::make_shared<opencc::DictGroup>(std::list<opencc::DictPtr>{phrases, characters}));
        auto chain = [&](std::list<opencc::ConversionPtr> conversions) {
            return std::make_shared<opencc::ConversionChain>(std::move(conversions));
        };
        std::unique_ptr<NameConverter> converter(new NameConverter);
        converter->m_phrases = phrases;
        converter->m_characters = characters;
        // Built once here. AppendPair treats an empty set as absent and skips its fast path.
        converter->m_pairPhrases = PairPhrases(*phrases);
        // The Simplified and Traditional slots are not set here; Character checks the slot before
        // using it.
        converter->m_variants[Index(Script::Taiwan)] = taiwan;
        converter->m_variants[Index(Script::HongKong)] = hongKong;
        // Converters exist only for the three non-Simplified scripts; the Append paths return
        // before reaching Words for Simplified.
        converter->m_converters[Index(Script::Traditional)] =
            std::make_unique<opencc::Converter>("s2t", segmentation, chain({toTraditional}));
        converter->m_converters[Index(Script::Taiwan)] = std::make_unique<opencc::Converter>(
            "s2tw", segmentation, chain({toTraditional, std::make_shared<opencc::Conversion>(taiwan)}));
        converter->m_converters[Index(Script::HongKong)] = std::make_unique<opencc::Converter>(
            "s2hk", segmentation, chain({toTraditional, std::make_shared<opencc::Conversion>(hongKong)}));
        return converter;
    } catch (const DictionaryFailure &error) {
        if (failure)
            *failure = error.failure;
    } catch (const std::exception &) {
        if (failure)
            *failure = {Problem::Damaged, std::string(folder)};
    }
    return nullptr;
}

std::string NameConverter::DefaultFolder()
{
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    // A return value equal to the buffer size means the path was cut off, so the buffer doubles
    // and the call is repeated. A return value of 0 falls back to the relative folder "opencc".
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return "opencc";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Keeps everything up to the last separator. With no separator, find_last_of gives npos, npos
    // + 1 is 0, and the result is just "opencc".
    path.resize(path.find_last_of(L"\\/") + 1);
    path += L"opencc";
    std::string utf8;
    AppendUtf8(utf8, std::u16string_view(reinterpret_cast<const char16_t *>(path.data()), path.size()));
    return utf8;
#else
    // Fixed when the program is built.
    return VELMORA_OPENCC_DATA_DIR;
#endif
}

NameConverter::~NameConverter() = default;

Text NameConverter::Words(std::u16string_view text, Script script)
{
    // Short parts with no phrase inside skip both the memo and OpenCC.
    if (std::optional<Text> written = ShortWords(text, script))
        return std::move(*written);
    auto &converted = m_converted[Index(script)];
    const Text key(text);
    if (const auto found = converted.find(key); found != converted.end())
        return found->second;
    // Typed parts are few. The bound only stops a long run of typed lists
    // from growing without end.
    if (converted.size() >= 1 << 16)
        converted.clear();

    std::string utf8;
    AppendUtf8(utf8, text);
    Text result = key;
    // If conversion throws or its output does not decode, result keeps the input text, and that
    // unchanged text is memoized too.
    try {
        if (std::optional<std::u16string> decoded = DecodeUtf8(m_converters[Index(script)]->Convert(utf8)))
            result = std::move(*decoded);
    } catch (const std::exception &) {
        // Left as it is: a name in Simplified characters is still a name.
    }
    return converted.emplace(key, std::move(result)).first->second;
}

// OpenCC cuts a text into the longest phrases its dictionary has and writes
// every other character alone. A part of a few characters none of whose runs
// is a phrase is therefore written character by character, which costs a
// table lookup where the whole converter costs microseconds: drawn given
// names and stems are tens of thousands.
std::optional<Text> NameConverter::ShortWords(std::u16string_view text, Script script)
{
    // Parts of at most three units. For three units, the two two-unit runs and the whole run are
    // each looked up; a single unit has no runs, and an empty part comes back empty.
    constexpr std::size_t kShort = 3;
    if (text.size() > kShort)
        return std::nullopt;
    std::string utf8[kShort];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A unit outside the BMP cannot go through the one-unit character table.
        if (text[i] >= 0xD800 && text[i] < 0xE000)
            return std::nullopt;
        AppendUtf8(utf8[i], text.substr(i, 1));
    }
    for (std::size_t length = 2; length <= text.size(); ++length) {
        for (std::size_t start = 0; start + length <= text.size(); ++start) {
            std::string run;
            for (std::size_t i = start; i < start + length; ++i)
                run += utf8[i];
            if (!m_phrases->Match(run).IsNull())
                return std::nullopt;
        }
    }
    // Any character without a single-unit form sends the whole part back to the full converter.
    Text written(text);
    for (char16_t &character : written) {
        character = Character(character, script);
        if (character == 0)
            return std::nullopt;
    }
    return written;
}

char16_t NameConverter::Character(char16_t character, Script script)
{
    // Table values: 0 means not yet looked up, and kNotOneUnit means the form is not one BMP unit.
    // A form that is itself U+FFFF is also stored as kNotOneUnit.
    constexpr char16_t kNotOneUnit = 0xFFFF;
    std::vector<char16_t> &forms = m_characterForms[Index(script)];
    // One 65,536-entry table per script, allocated on first use.
    if (forms.empty())
        forms.assign(0x10000, 0);
    if (forms[character] == 0) {
        std::string utf8;
        AppendUtf8(utf8, std::u16string_view(&character, 1));
        // The character's default Traditional form, then the default regional variant of that form
        // where the script has a variant dictionary; a character absent from a dictionary passes
        // through it unchanged.
        if (const auto entry = m_characters->Match(utf8); !entry.IsNull())
            utf8 = entry.Get()->GetDefault();
        if (const opencc::DictPtr &variants = m_variants[Index(script)]) {
            if (const auto entry = variants->Match(utf8); !entry.IsNull())
                utf8 = entry.Get()->GetDefault();
        }
        const std::optional<std::u16string> written = DecodeUtf8(utf8);
        forms[character] = written && written->size() == 1 && (*written)[0] != kNotOneUnit ? (*written)[0] : kNotOneUnit;
    }
    // Returns 0 when the character has no single-unit form, which every caller checks.
    return forms[character] == kNotOneUnit ? 0 : forms[character];
}

template <typename Writer>
void NameConverter::AppendRemembered(Text &out, Part part, std::u16string_view text, Script script, Writer convert)
{
    // Simplified text and empty parts are appended as given, with no lookup.
    if (script == Script::Simplified || text.empty()) {
        out += text;
        return;
    }
    const std::optional<std::uint64_t> key = PartCache::Key(text);
    // Text that PartCache gives no key for is converted every time and never stored.
    if (!key) {
        out += convert(text, script);
        return;
    }
    // A separate cache for each part kind and script, since the same text can be written
    // differently as a surname, a given name, a stem or a level.
    PartCache &cache = m_parts[part][Index(script)];
    if (cache.appendTo(*key, out))
        return;
    const Text written = convert(text, script);
    cache.add(*key, written);
    out += written;
}

void NameConverter::AppendSurname(Text &out, std::u16string_view surname, Script script)
{
    AppendRemembered(out, SurnamePart, surname, script, [this](auto text, Script in) { return SurnameNow(text, in); });
}

void NameConverter::AppendGivenName(Text &out, std::u16string_view givenName, Script script)
{
    // When the pair path succeeds it has appended exactly two units, so the kept characters go
    // into the last two.
    if (script != Script::Simplified && AppendPair(out, givenName, script)) {
        KeepGivenNameCharacters(out, out.size() - 2, givenName);
        return;
    }
    AppendRemembered(out, GivenNamePart, givenName, script,
                     [this](auto text, Script in) { return GivenNameNow(text, in); });
}

void NameConverter::AppendPlaceStem(Text &out, std::u16string_view stem, Script script)
{
    // Stems take the pair path but, unlike given names, keep no special characters.
    if (script != Script::Simplified && AppendPair(out, stem, script))
        return;
    AppendRemembered(out, StemPart, stem, script, [this](auto text, Script in) { return Words(text, in); });
}

void NameConverter::AppendLevel(Text &out, std::u16string_view level, Script script)
{
    AppendRemembered(out, LevelPart, level, script, [this](auto text, Script in) {
        // Known levels come from the table; other level text goes through the full converter.
        const NameForms *forms = Find(kLevelForms, text);
        return forms ? Text(forms->in(in)) : Words(text, in);
    });
}

// Each single-part call goes through the same caches as Convert.
Text NameConverter::Surname(std::u16string_view surname, Script script)
{
    Text out;
    AppendSurname(out, surname, script);
    return out;
}

Text NameConverter::GivenName(std::u16string_view givenName, Script script)
{
    Text out;
    AppendGivenName(out, givenName, script);
    return out;
}

Text NameConverter::PlaceStem(std::u16string_view stem, Script script)
{
    Text out;
    AppendPlaceStem(out, stem, script);
    return out;
}

Text NameConverter::Level(std::u16string_view level, Script script)
{
    Text out;
    AppendLevel(out, level, script);
    return out;
}

Text NameConverter::SurnameNow(std::u16string_view surname, Script script)
{
    // The whole surname as one row first.
    if (const NameForms *forms = Find(kSurnameForms, surname))
        return Text(forms->in(script));
    // Typed surnames, one after the other (司马上官), each from the table;
    // what is in no row goes through OpenCC.
    Text result;
    std::size_t unmatched = 0;
    std::size_t at = 0;
    // Converts, in one piece, the stretch of units since the last match that matched no row.
    auto flush = [&] {
        if (unmatched < at)
            result += Words(surname.substr(unmatched, at - unmatched), script);
    };
    while (at < surname.size()) {
        const NameForms *forms = nullptr;
        std::size_t length = 0;
        // At each position a two-unit row is tried before a one-unit row. A position that matches
        // neither is left in the unmatched stretch; for example, with X in no row followed by a
        // two-unit surname, X is flushed through Words before that surname's form is added.
        for (std::size_t tried : {std::size_t(2), std::size_t(1)}) {
            if (at + tried <= surname.size() && (forms = Find(kSurnameForms, surname.substr(at, tried)))) {
                length = tried;
                break;
            }
        }
        if (!forms) {
            ++at;
            continue;
        }
        flush();
        result += forms->in(script);
        at += length;
        unmatched = at;
    }
    flush();
    return result;
}

Text NameConverter::GivenNameNow(std::u16string_view givenName, Script script)
{
    Text result = Words(givenName, script);
    // Kept characters go back only when conversion kept the length, so the positions still line up
    // one for one.
    if (result.size() == givenName.size())
        KeepGivenNameCharacters(result, 0, givenName);
    return result;
}

// Drawn stems and two-character given names are tens of thousands of pairs:
// remembered, each cost a cache miss in a table of megabytes (half of a
// Traditional place list's time); written from the character table, with a
// set of the pairs that are phrases, they stay in the cache.
bool NameConverter::AppendPair(Text &out, std::u16string_view text, Script script)
{
    // Only two BMP units, and only once the phrase set has been built.
    if (text.size() != 2 || IsSurrogate(text[0]) || IsSurrogate(text[1]) || m_pairPhrases.empty())
        return false;
    const std::uint32_t key = PairKey(text[0], text[1]);
    // Probes until an empty slot. A hit means the pair is a phrase, and returning false leaves it
    // to the cached full conversion.
    for (std::size_t at = PairSlot(key, m_pairPhrases.size()); m_pairPhrases[at] != 0;
         at = (at + 1) & (m_pairPhrases.size() - 1)) {
        if (m_pairPhrases[at] == key)
            return false;
    }
    const char16_t first = Character(text[0], script);
    const char16_t second = Character(text[1], script);
    // If either character has no single-unit form, nothing is appended and the caller falls back.
    if (first == 0 || second == 0)
        return false;
    out += first;
    out += second;
    return true;
}

GeneratedName NameConverter::Convert(const GeneratedName &name, Script script)
{
    if (script == Script::Simplified)
        return name;
    const std::u16string_view text = name.text;
    // The part length is clamped to the text, so a value past the end takes the whole text as the
    // surname or the level.
    const std::size_t part = std::min(name.partLength, text.size());
    GeneratedName result{{}, name.kind, 0};
    result.text.reserve(text.size() + 2);
    if (name.kind == NameKind::Place) {
        // For a place, the level is the last part units and the stem is everything before it.
        AppendPlaceStem(result.text, text.substr(0, text.size() - part), script);
        const std::size_t stem = result.text.size();
        AppendLevel(result.text, text.substr(text.size() - part), script);
        // The result's part length counts the converted level's units, which can differ from the
        // input's.
        result.partLength = result.text.size() - stem;
    } else {
        // For a person, the surname is the first part units; for example 欧阳修 with part length 2
        // gives surname 欧阳 and given name 修.
        AppendSurname(result.text, text.substr(0, part), script);
        result.partLength = result.text.size();
        AppendGivenName(result.text, text.substr(part), script);
    }
    return result;
}

}  // namespace velmora
