// Property fuzzer of the name rules. The input scripts the draws (any u in
// [0, 1), edge values often), the choices of each pass and the typed texts;
// after every pass:
//   - the pools are as shipped, and every drawn piece is a character (a
//     compound surname: a pair) of its pool;
//   - a yielded name is drawn pieces and the typed text, whole and in order;
//   - its kind is the one asked for, and its part length says where its
//     surname (a place: its level) ends;
//   - the name reads, in both styles, as something: typed text well formed
//     reads as text well formed, a pair of surrogates never cut;
//   - a name from the classics has the surname asked for and a given name of
//     one or two name characters standing in order in its line;
//   - nothing is read out of bounds (the sanitizers watch that).
// Any input is valid: once the bytes run out, every value read is the least.
#include "classics/classic_names.h"
#include "core/name_rules.h"
#include "core/pinyin.h"
#include "core/pools.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace velmora;

void Require(bool condition, const char *property)
{
    if (!condition) {
        std::fprintf(stderr, "rules_fuzzer: broken: %s\n", property);
        std::abort();
    }
}

// Hands out values of u taken from the input.
class InputRandom final : public RandomSource {
public:
    explicit InputRandom(FuzzedDataProvider &data)
        : m_data(data)
    {
    }

    float NextUniform() override
    {
        switch (m_data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return 0.0f;
        case 1:
            return 1.0f - 0x1.0p-24f; // the largest u below 1
        case 2: // the shipped generator's grid, k * 2^-24
            return static_cast<float>(m_data.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF)) * 0x1.0p-24f;
        default: // any float in [0, 1), denormals included: 0x3F800000 is 1
            return std::bit_cast<float>(m_data.ConsumeIntegralInRange<std::uint32_t>(0, 0x3F7FFFFF));
        }
    }

    void ReseedFromClock() override { }

private:
    FuzzedDataProvider &m_data;
};

// UTF-16 text, unpaired surrogates and all, two bytes a unit.
Text ConsumeText(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRandomLengthString();
    Text text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(
            static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    return text;
}

bool IsPieceOf(std::u16string_view pool, std::u16string_view piece)
{
    return piece.size() == 1 && pool.find(piece[0]) != std::u16string_view::npos;
}

bool IsCompoundSurname(std::u16string_view piece)
{
    for (std::size_t at = 0; at < pools::kCompoundSurnames.size(); at += 2) {
        if (pools::kCompoundSurnames.substr(at, 2) == piece)
            return true;
    }
    return false;
}

// One or two drawn given-name characters.
bool IsDrawnGivenName(std::u16string_view given, std::u16string_view pool)
{
    return (given.size() == 1 || given.size() == 2) && IsPieceOf(pool, given.substr(0, 1))
        && IsPieceOf(pool, given.substr(given.size() - 1));
}

void CheckPieces(const NameGenerator &generator)
{
    const Pools &p = generator.pools();
    const DrawnPieces &d = generator.pieces();
    Require(p.singleSurnames == pools::kSingleSurnames && p.compoundSurnames == pools::kCompoundSurnames
            && p.maleChars == pools::kBoyChars && p.femaleChars == pools::kGirlChars
            && p.placeSuffixes == pools::kPlaceSuffixes,
        "the pools are as shipped");
    Require(IsPieceOf(p.singleSurnames, d.singleSurname), "a single surname is drawn");
    Require(IsCompoundSurname(d.compoundSurname), "a whole compound surname is drawn");
    Require(IsPieceOf(p.maleChars, d.maleA) && IsPieceOf(p.maleChars, d.maleB), "male pieces");
    Require(IsPieceOf(p.femaleChars, d.femaleA) && IsPieceOf(p.femaleChars, d.femaleB), "female pieces");
    Require(IsPieceOf(p.placeSuffixes, d.placeSuffix), "a place character is drawn");
}

bool WellFormed(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (low || (high && (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)))
            return false;
        i += high ? 1 : 0;
    }
    return true;
}

void CheckReading(const GeneratedName &name)
{
    for (const PinyinStyle style : { PinyinStyle::Marks, PinyinStyle::Ascii }) {
        const Text reading = name.kind == NameKind::Place ? PlaceNameReading(name.text, name.partLength, style)
                                                          : PersonNameReading(name.text, name.partLength, style);
        Require(!reading.empty(), "a name reads as something");
        Require(!WellFormed(name.text) || WellFormed(reading), "a well-formed name reads well formed");
    }
}

// The typed views may view the text of the last name; the checks use copies.
// Each pass returns the text of its name, if any.
Text PersonPass(
    NameGenerator &generator, FuzzedDataProvider &data, std::u16string_view surnameView, std::u16string_view givenView)
{
    const Text typedSurname(surnameView), typedGiven(givenView);
    const PersonChoices c { data.ConsumeBool() ? NameKind::Male : NameKind::Female,
        static_cast<SurnameMode>(data.ConsumeIntegralInRange(0, 3)),
        static_cast<GivenMode>(data.ConsumeIntegralInRange(0, 3)), surnameView, givenView };

    const auto name = PersonNamePass(generator, c);
    CheckPieces(generator);
    const DrawnPieces &d = generator.pieces();
    const std::u16string_view pool = c.kind == NameKind::Male ? generator.pools().maleChars : generator.pools().femaleChars;
    if (c.surname == SurnameMode::Specified && c.given == GivenMode::Specified) {
        Require(!name, "(Specified, Specified) yields nothing");
        return {};
    }
    Require(name && name->kind == c.kind, "a name of the asking window's kind");
    const Text &text = name->text;
    Require(name->partLength <= text.size(), "the surname lies within the name");
    CheckReading(*name);
    const std::u16string_view surname = std::u16string_view(text).substr(0, name->partLength);
    if (c.surname == SurnameMode::Specified) {
        Require(surname == typedSurname, "the typed surname stands whole, first, as the surname");
        Require(IsDrawnGivenName(std::u16string_view(text).substr(typedSurname.size()), pool),
            "one or two drawn given-name characters follow the typed surname");
    } else if (c.given == GivenMode::Specified) {
        Require(text.ends_with(typedGiven) && text.size() == surname.size() + typedGiven.size(),
            "the typed given name stands whole, last");
        Require(surname == d.singleSurname || surname == d.compoundSurname,
            "a drawn surname precedes the typed given name");
    } else {
        Require(surname == d.singleSurname || surname == d.compoundSurname, "the surname is a drawn one");
        Require(IsDrawnGivenName(std::u16string_view(text).substr(surname.size()), pool),
            "a drawn given name of the asking window's kind");
        Require(c.surname != SurnameMode::Single || surname.size() == 1, "a single surname when asked");
        Require(c.surname != SurnameMode::Compound || surname.size() == 2, "a compound surname when asked");
    }
    return text;
}

Text PlacePass(
    NameGenerator &generator, FuzzedDataProvider &data, std::u16string_view placeView, std::u16string_view levelView)
{
    const Text typedPlace(placeView), typedLevel(levelView);
    const PlaceChoices c { data.ConsumeBool() ? PlaceNameMode::Specified : PlaceNameMode::Random,
        data.ConsumeBool() ? LevelMode::Specified : LevelMode::Random, placeView, levelView };
    const DrawnPieces before = generator.pieces();

    const auto name = PlaceNamePass(generator, c);
    if (c.placeName == PlaceNameMode::Specified && c.level == LevelMode::Specified) {
        Require(!name && generator.pieces().singleSurname == before.singleSurname
                && generator.pieces().placeSuffix == before.placeSuffix,
            "(Specified, Specified) neither draws nor yields");
        return {};
    }
    CheckPieces(generator);
    const Pools &p = generator.pools();
    const DrawnPieces &d = generator.pieces();
    Require(name.has_value() && name->kind == NameKind::Place, "a place cell yields a place name");
    const Text &text = name->text;
    CheckReading(*name);
    if (c.level == LevelMode::Specified)
        Require(text.size() == typedLevel.size() + 2 && text.ends_with(typedLevel)
                && name->partLength == typedLevel.size() && IsPieceOf(p.femaleChars, text.substr(0, 1))
                && IsPieceOf(p.maleChars, text.substr(1, 1)),
            "two drawn characters, then the typed level whole, as the level");
    else if (c.placeName == PlaceNameMode::Specified)
        Require(text == typedPlace + d.placeSuffix && name->partLength == 1,
            "the typed place name whole, then a place character as the level");
    else
        Require(text.size() == 3 && IsPieceOf(p.maleChars, text.substr(0, 1))
                && IsPieceOf(p.femaleChars, text.substr(1, 1)) && text.substr(2) == d.placeSuffix
                && name->partLength == 1,
            "a male and a female character, then a place character as the level");
    return text;
}

// A procedure that joins typed text on its own, for any n: the typed text
// stands whole, and odd n adds one drawn character, even n two.
Text Procedure(NameGenerator &generator, FuzzedDataProvider &data, std::u16string_view typedView)
{
    generator.DrawPieces();
    const NameKind kind = data.ConsumeBool() ? NameKind::Male : NameKind::Female;
    const auto n = data.ConsumeIntegral<std::int16_t>();
    const Text typed(typedView);
    const bool withSurname = data.ConsumeBool();
    const GeneratedName name = withSurname ? generator.ComposeWithSurname(kind, n, typedView)
                                           : generator.ComposeWithGivenName(kind, n, typedView);
    CheckPieces(generator);
    Require(name.kind == kind, "the kind asked for");
    Require(withSurname ? name.text.starts_with(typed) && name.partLength == typed.size()
                        : name.text.ends_with(typed) && name.partLength == name.text.size() - typed.size(),
        "the typed text stands whole, and the surname ends where it should");
    Require(name.text.size() == typed.size() + (n % 2 != 0 ? 1 : 2), "odd n adds one drawn character, even n two");
    return name.text;
}

} // namespace

Text ClassicPass(NameGenerator &generator, RandomSource &random, FuzzedDataProvider &data,
                 std::u16string_view typedSurname)
{
    static constexpr Book kChoices[] = {Book::Shijing, Book::Chuci, Book::Tangshi, Book::Songci, Book::All};
    static constexpr GivenMode kLengths[] = {GivenMode::Random, GivenMode::OneChar, GivenMode::TwoChars};
    ClassicChoices c;
    c.kind = data.ConsumeBool() ? NameKind::Male : NameKind::Female;
    c.book = kChoices[data.ConsumeIntegralInRange(0, 4)];
    c.surname = static_cast<SurnameMode>(data.ConsumeIntegralInRange(0, 3));
    c.given = kLengths[data.ConsumeIntegralInRange(0, 2)];
    c.typedSurname = typedSurname;
    ClassicNameDrawer drawer(generator, random);
    const ClassicName name = drawer.Next(c);
    CheckPieces(generator);
    Require(name.name.kind == c.kind, "a name of the kind asked for");
    Require(c.book == Book::All || name.source.book == c.book, "a line of the book asked for");
    const std::u16string_view text = name.name.text;
    Require(name.name.partLength <= text.size(), "the surname lies within the name");
    const std::u16string_view surname = text.substr(0, name.name.partLength);
    const DrawnPieces &d = generator.pieces();
    if (c.surname == SurnameMode::Specified)
        Require(surname == typedSurname, "the typed surname stands whole, first");
    else
        Require(surname == d.singleSurname || surname == d.compoundSurname, "a drawn surname");
    const std::u16string_view given = name.givenName();
    Require(given.size() == 1 || given.size() == 2, "one or two characters");
    Require(c.given == GivenMode::Random || given.size() == (c.given == GivenMode::OneChar ? 1u : 2u),
        "the length asked for");
    std::size_t at = 0;
    for (const char16_t character : given) {
        Require(IsNameCharacter(character), "a name character");
        at = name.source.line.find(character, at);
        Require(at != std::u16string_view::npos, "in order in its line");
        ++at;
    }
    CheckReading(name.name);
    return name.name.text;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    InputRandom random(data);
    NameGenerator generator(random);
    generator.InitPools();

    // Typed text either comes from the input or is the last name made, as
    // text copied from a list and typed back would be.
    const Text typed[4] = { ConsumeText(data), ConsumeText(data), ConsumeText(data), ConsumeText(data) };
    Text last;
    for (int pass = 0; pass < 64 && data.remaining_bytes() > 0; ++pass) {
        const bool echo = data.ConsumeIntegralInRange(0, 7) == 0;
        switch (data.ConsumeIntegralInRange(0, 3)) {
        case 3:
            last = ClassicPass(generator, random, data, echo ? last : typed[0]);
            break;
        case 0:
            last = PersonPass(generator, data, echo ? last : typed[0], echo ? last : typed[1]);
            break;
        case 1:
            last = PlacePass(generator, data, echo ? last : typed[2], echo ? last : typed[3]);
            break;
        default:
            last = Procedure(generator, data, echo ? last : typed[1]);
        }
    }
    return 0;
}
