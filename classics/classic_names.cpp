#include "classics/classic_names.h"

#include "core/pinyin.h"
#include "core/pinyin_surnames.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace velmora {

namespace {

// Draws of a line before a name is taken whatever it sounds like. A line
// offers a name that sounds well almost always within a few.
constexpr int kTries = 64;

// How strongly a character is drawn for a name of a kind: those the kind's
// pool holds most, those of the other kind's pool less (they are still
// characters names are made of), those of neither least.
constexpr int kOwnPoolWeight = 16;
constexpr int kOtherPoolWeight = 4;
constexpr int kNeitherPoolWeight = 1;

// A syllable's tone, 1 to 4, or 0 for the neutral tone or no reading, and
// the syllable without it.
struct Syllable {
    std::u16string base;
    int tone = 0;
};

Syllable SyllableOf(std::u16string_view reading)
{
    struct Marked {
        char16_t mark;
        char16_t plain;
        int tone;
    };
    static constexpr Marked kMarked[] = {
        {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4}, {u'ē', u'e', 1}, {u'é', u'e', 2},
        {u'ě', u'e', 3}, {u'è', u'e', 4}, {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
        {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4}, {u'ū', u'u', 1}, {u'ú', u'u', 2},
        {u'ǔ', u'u', 3}, {u'ù', u'u', 4}, {u'ǖ', u'ü', 1}, {u'ǘ', u'ü', 2}, {u'ǚ', u'ü', 3}, {u'ǜ', u'ü', 4},
        {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ǹ', u'n', 4}, {u'ḿ', u'm', 2},
    };
    Syllable syllable;
    syllable.base.reserve(reading.size());
    for (char16_t c : reading) {
        char16_t plain = c;
        // Most letters of a reading are plain ones (a benchmark showed the
        // search of the marks taking a seventh of a draw).
        for (const Marked &marked : c < 0x80 ? std::span<const Marked>() : std::span<const Marked>(kMarked)) {
            if (marked.mark == c) {
                plain = marked.plain;
                syllable.tone = marked.tone;
                break;
            }
        }
        syllable.base.push_back(plain);
    }
    return syllable;
}

// The tones of a surname as it is read (单 shàn, 尉迟 yù chí), a syllable a
// character; 0 where a character has no reading.
void AppendSurnameTones(std::vector<int> &tones, std::u16string_view surname)
{
    if (const SurnameSyllables *entry = FindSurnameReading(surname)) {
        tones.push_back(SyllableOf(entry->first).tone);
        if (!entry->second.empty())
            tones.push_back(SyllableOf(entry->second).tone);
        return;
    }
    for (char16_t c : surname)
        tones.push_back(SyllableOf(CharacterReading(c)).tone);
}

// Lines with at least one and at least two name characters, by book, found
// once.
struct BookLines {
    std::vector<std::uint32_t> withOne;
    std::vector<std::uint32_t> withTwo;
};

const BookLines &LinesWithNames(Book book)
{
    static const std::array<BookLines, kBooks.size()> lines = [] {
        std::array<BookLines, kBooks.size()> all;
        for (Book each : kBooks) {
            BookLines &found = all[static_cast<std::size_t>(each)];
            for (std::size_t i = 0; i < LineCount(each); ++i) {
                int count = 0;
                for (char16_t c : LineAt(each, i).line)
                    count += IsNameCharacter(c) ? 1 : 0;
                if (count >= 1)
                    found.withOne.push_back(static_cast<std::uint32_t>(i));
                if (count >= 2)
                    found.withTwo.push_back(static_cast<std::uint32_t>(i));
            }
        }
        return all;
    }();
    return lines[static_cast<std::size_t>(book)];
}

std::size_t Below(RandomSource &random, std::size_t count)
{
    const auto index = static_cast<std::size_t>(static_cast<double>(random.NextUniform()) * static_cast<double>(count));
    return index < count ? index : count - 1;
}

}  // namespace

bool SoundsAwkward(std::u16string_view surname, std::u16string_view given, bool doubledInLine)
{
    if (given.empty())
        return false;
    Syllable first = SyllableOf(CharacterReading(given[0]));
    std::vector<int> tones;
    tones.reserve(surname.size() + given.size());
    AppendSurnameTones(tones, surname);
    tones.push_back(first.tone);
    if (given.size() == 2) {
        const Syllable second = SyllableOf(CharacterReading(given[1]));
        if (second.base == first.base && !doubledInLine)
            return true;
        tones.push_back(second.tone);
    }
    for (std::size_t i = 2; i < tones.size(); ++i) {
        if (tones[i] != 0 && tones[i] == tones[i - 1] && tones[i] == tones[i - 2])
            return true;
    }
    return false;
}

ClassicNameDrawer::ClassicNameDrawer(NameGenerator &generator, RandomSource &random)
    : m_generator(generator)
    , m_random(random)
{
    const Pools &pools = generator.pools();
    for (char16_t c : pools.maleChars)
        m_pool[c] |= kMalePool;
    for (char16_t c : pools.femaleChars)
        m_pool[c] |= kFemalePool;
}

int ClassicNameDrawer::Weight(char16_t c, NameKind kind) const
{
    const std::uint8_t own = kind == NameKind::Female ? kFemalePool : kMalePool;
    const std::uint8_t in = m_pool[c];
    if (in & own)
        return kOwnPoolWeight;
    return in == 0 ? kNeitherPoolWeight : kOtherPoolWeight;
}

ClassicName ClassicNameDrawer::Next(const ClassicChoices &choices)
{
    m_generator.DrawPieces();
    const DrawnPieces &pieces = m_generator.pieces();
    std::u16string_view surname;
    switch (choices.surname) {
    case SurnameMode::Random:
        surname = m_generator.Roll(2, 0) == 0 ? pieces.singleSurname : pieces.compoundSurname;
        break;
    case SurnameMode::Single:
        surname = pieces.singleSurname;
        break;
    case SurnameMode::Compound:
        surname = pieces.compoundSurname;
        break;
    case SurnameMode::Specified:
        surname = choices.typedSurname;
        break;
    }
    bool two = choices.given == GivenMode::TwoChars;
    if (choices.given != GivenMode::OneChar && choices.given != GivenMode::TwoChars)
        two = m_random.NextUniform() >= 0.5f;

    ClassicName name;
    // A line holds at most 255 UTF-16 units (the table's length field).
    std::array<std::size_t, 256> positions;
    std::array<int, 256> weights;
    std::size_t count = 0;
    for (int attempt = 0;; ++attempt) {
        const Book book = choices.book == Book::All ? kBooks[Below(m_random, kBooks.size())] : choices.book;
        const BookLines &lines = LinesWithNames(book);
        const std::vector<std::uint32_t> &candidates = two ? lines.withTwo : lines.withOne;
        const ClassicLine line = LineAt(book, candidates[Below(m_random, candidates.size())]);

        count = 0;
        int total = 0;
        for (std::size_t i = 0; i < line.line.size(); ++i) {
            if (IsNameCharacter(line.line[i])) {
                positions[count] = i;
                weights[count] = Weight(line.line[i], choices.kind);
                total += weights[count++];
            }
        }
        // One character drawn by weight; for two, a second among the others,
        // the two then in the line's order.
        const auto pick = [&](int sum, std::size_t skip) {
            int left = static_cast<int>(static_cast<double>(m_random.NextUniform()) * sum);
            for (std::size_t k = 0; k < count; ++k) {
                if (k == skip)
                    continue;
                if (left < weights[k])
                    return k;
                left -= weights[k];
            }
            return count - 1 == skip ? count - 2 : count - 1;
        };
        const std::size_t a = pick(total, count);
        Text given(1, line.line[positions[a]]);
        bool doubled = false;
        if (two) {
            const std::size_t b = pick(total - weights[a], a);
            const std::size_t first = std::min(positions[a], positions[b]);
            const std::size_t second = std::max(positions[a], positions[b]);
            given = {line.line[first], line.line[second]};
            doubled = second == first + 1 && line.line[first] == line.line[second];
        }
        name.source = line;
        if (attempt + 1 >= kTries || !SoundsAwkward(surname, given, doubled)) {
            name.name = {Text(surname) + given, choices.kind, surname.size()};
            return name;
        }
    }
}

}  // namespace velmora
