// The favourites file's text: what Velmora writes, what a writer's hand
// edits make of it, and what it does with a line that does not read.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace velmora;
using namespace velmora::testing;

namespace {

struct HandEdit {
    const char *tag;
    std::string bytes;
    std::vector<std::string> names;
    std::size_t badLines = 0;
    std::size_t firstBadLine = 0;
};

const std::string kTwo = "velmora-favourites 1\n"
                         "2026-01-31T08:00:00.000Z\t男\t欧阳明\n"
                         "2026-02-01T09:30:00.250Z\t地名\t洛阳\n";
const std::vector<std::string> kBoth = {"男:欧阳明", "地名:洛阳"};

std::string Replaced(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class HandEditedFile : public ::testing::TestWithParam<HandEdit> {};

TEST_P(HandEditedFile, ReadsWhatCanBeRead)
{
    const HandEdit &edit = GetParam();
    const ParsedFavourites parsed = ParseFavourites(edit.bytes);
    EXPECT_EQ(Names(parsed.favourites), edit.names);
    EXPECT_EQ(parsed.badLines, edit.badLines);
    EXPECT_EQ(parsed.firstBadLine, edit.firstBadLine);
}

INSTANTIATE_TEST_SUITE_P(
    Favourites, HandEditedFile,
    ::testing::Values(
        HandEdit{"as_written", kTwo, kBoth},
        HandEdit{"no_final_line_break", kTwo.substr(0, kTwo.size() - 1), kBoth},
        HandEdit{"crlf", Replaced(kTwo, "\n", "\r\n"), kBoth},
        HandEdit{"cr_only", Replaced(kTwo, "\n", "\r"), kBoth},
        HandEdit{"byte_order_mark", "\xEF\xBB\xBF" + kTwo, kBoth},
        HandEdit{"blank_and_space_lines", Replaced(kTwo, "\n", "\n\n   \n\t\n"), kBoth},
        HandEdit{"spaces_around_fields", Replaced(Replaced(kTwo, "\t", " \t  "), "欧阳明\n", "欧阳明   \n"), kBoth},
        HandEdit{"leading_space", Replaced(kTwo, "2026-01-31", "  2026-01-31"), kBoth},
        HandEdit{"tabs_turned_to_spaces", Replaced(kTwo, "\t", "    "), kBoth},
        HandEdit{"no_header", kTwo.substr(kTwo.find('\n') + 1), kBoth},
        HandEdit{"kind_and_name", "velmora-favourites 1\n女\t林黛玉\n地名  桃花镇\n\t地名\t桃花村\n",
                 {"女:林黛玉", "地名:桃花镇", "地名:桃花村"}},
        HandEdit{"time_by_hand", "2026-01-31\t男\t甲\n2026-01-31 08:00\t男\t乙\n2026-01-31 08:00:59Z 女 丙\n",
                 {"男:甲", "男:乙", "女:丙"}},
        // A name alone is of the kind of the line above it, male at the top.
        HandEdit{"name_alone", "林冲\n2026-01-31T08:00:00.000Z\t女\t林黛玉\n薛宝钗\n 贾 宝玉 \n",
                 {"男:林冲", "女:林黛玉", "女:薛宝钗", "女:贾 宝玉"}},
        HandEdit{"same_name_twice", kTwo + "2026-03-01T00:00:00.000Z\t男\t欧阳明\n", kBoth},
        HandEdit{"same_name_other_kind", kTwo + "女\t欧阳明\n", {"男:欧阳明", "地名:洛阳", "女:欧阳明"}},
        HandEdit{"empty", "", {}},
        HandEdit{"header_only", "velmora-favourites 1\n", {}},
        // What does not read is counted and skipped, never the whole file.
        HandEdit{"unknown_kind", Replaced(kTwo, "\t男\t", "\t猫\t"), {"地名:洛阳"}, 1, 2},
        HandEdit{"bad_time", Replaced(kTwo, "2026-01-31T08", "yesterday"), {"地名:洛阳"}, 1, 2},
        HandEdit{"no_such_day", Replaced(kTwo, "01-31", "02-30"), {"地名:洛阳"}, 1, 2},
        HandEdit{"bad_escape", Replaced(kTwo, "欧阳明", "欧\\q明"), {"地名:洛阳"}, 1, 2},
        HandEdit{"tab_in_name", Replaced(kTwo, "洛阳", "洛\t阳"), {"男:欧阳明"}, 1, 3},
        HandEdit{"five_fields", Replaced(kTwo, "洛阳", "2\t洛\t阳"), {"男:欧阳明"}, 1, 3},
        HandEdit{"empty_kind", Replaced(kTwo, "\t男\t", "\t\t"), {"地名:洛阳"}, 1, 2},
        HandEdit{"no_name", "velmora-favourites 1\n男\t\n2026-01-31T08:00:00.000Z\t男\t\n" + kTwo.substr(21),
                 kBoth, 2, 2},
        // The same name in GB18030, as an editor set to a Chinese code page saves it.
        HandEdit{"not_utf8", Replaced(kTwo, "欧阳明", "\xc5\xb7\xd1\xf4\xc3\xf7"), {"地名:洛阳"}, 1, 2},
        HandEdit{"header_later", kTwo + "velmora-favourites 1\n", kBoth, 1, 4},
        // A version this program cannot read is a later one's: the lines
        // still read, and the file is left alone (see the store's tests).
        HandEdit{"unknown_version", Replaced(kTwo, " 1\n", " one\n"), kBoth},
        HandEdit{"line_number_counts_blank_lines", "\n\n" + Replaced(kTwo, "\t男\t", "\t?\t"), {"地名:洛阳"}, 1, 4}),
    [](const ::testing::TestParamInfo<HandEdit> &info) { return std::string(info.param.tag); });

// Where a name's surname or place level ends, as the list it was kept from
// had it; a file of version 1 has no such field and reads as ever.
TEST(FavouritesFile, PartLengths)
{
    const struct {
        const char *what;
        std::string bytes;
        std::string name;
        int partLength;
        std::size_t badLines;
    } cases[] = {
        {"as written", "velmora-favourites 2\n2026-01-31T08:00:00.000Z\t男\t1\t贺兰明\n", "贺兰明", 1, 0},
        {"of a place", "velmora-favourites 2\n2026-01-31T08:00:00.000Z\t地名\t3\t白云自治县\n", "白云自治县", 3, 0},
        {"time deleted, tab left", "velmora-favourites 2\n\t女\t2\t欧阳星\n", "欧阳星", 2, 0},
        {"time deleted with its tab", "velmora-favourites 2\n女\t2\t欧阳星\n", "欧阳星", 2, 0},
        {"tabs turned to spaces", "velmora-favourites 2\n2026-01-31T08:00:00.000Z  男  1  贺兰明\n", "贺兰明", 1, 0},
        {"a whole name", "velmora-favourites 2\n男\t3\t欧阳明\n", "欧阳明", 3, 0},
        {"none", "velmora-favourites 2\n2026-01-31T08:00:00.000Z\t男\t贺兰明\n", "贺兰明", 0, 0},
        {"a name of digits", "velmora-favourites 2\n2026-01-31\t男\t12\n", "12", 0, 0},
        // Before version 2 a number there began the name.
        {"version 1, spaced", "velmora-favourites 1\n男 2 号\n", "2 号", 0, 0},
        {"no header, spaced", "男 2 号\n", "2 号", 0, 0},
        {"spaced, more than the rest holds", "velmora-favourites 2\n男 2 号\n", "2 号", 0, 0},
        // A hand edit's slip loses the length, not the name.
        {"longer than the name", "velmora-favourites 2\n男\t4\t欧阳明\n", "欧阳明", 0, 0},
        {"zero", "velmora-favourites 2\n男\t0\t欧阳明\n", "", 0, 1},
        {"three digits, more than the name", "velmora-favourites 2\n男\t100\t欧阳明\n", "欧阳明", 0, 0},
        // A typed level of a hundred characters or more, as the window allows.
        {"three digits", "velmora-favourites 2\n地名\t100\t白云" + std::string(300, 'x') + "\n",
         "白云" + std::string(300, 'x'), 100, 0},
        {"ten digits", "velmora-favourites 2\n男\t1234567890\t欧阳明\n", "", 0, 1},
        {"a length for no kind", "velmora-favourites 2\n2026-01-31\t2\t欧阳明\n", "", 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedFavourites parsed = ParseFavourites(c.bytes);
        EXPECT_EQ(parsed.badLines, c.badLines);
        if (c.badLines > 0)
            continue;
        ASSERT_EQ(parsed.favourites.size(), 1u);
        EXPECT_EQ(parsed.favourites[0].name, c.name);
        EXPECT_EQ(parsed.favourites[0].partLength, c.partLength);
    }
}

TEST(FavouritesFile, TheVersionIsTheHeadersOwn)
{
    EXPECT_EQ(ParseFavourites(kTwo).version, 1);
    EXPECT_EQ(ParseFavourites("velmora-favourites 7\n男\t甲\n").version, 7);
    EXPECT_EQ(Names(ParseFavourites("velmora-favourites 7\n男\t甲\n").favourites), std::vector<std::string>{"男:甲"});
    EXPECT_EQ(ParseFavourites("男\t甲\n").version, 1);
    EXPECT_EQ(ParseFavourites("velmora-favourites 2\n男\t甲\n").version, 2);
    EXPECT_EQ(ParseFavourites("velmora-favourites\t2\n男\t甲\n").version, 2);
}

// A first line that names the format with a version this program cannot
// read as one it knows was written by a later program: newer than any.
TEST(FavouritesFile, AVersionNotOursToReadIsNewer)
{
    for (const char *header : {"velmora-favourites 4", "velmora-favourites 3.0", "velmora-favourites 2.1",
                               "velmora-favourites 12345", "velmora-favourites\t4", "velmora-favourites",
                               "velmora-favourites 2 beta", "velmora-favourites  0"}) {
        const ParsedFavourites parsed = ParseFavourites(std::string(header) + "\n男\t甲\n");
        EXPECT_GT(parsed.version, 3) << header;
        EXPECT_EQ(parsed.badLines, 0u) << header;
        EXPECT_EQ(Names(parsed.favourites), std::vector<std::string>{"男:甲"}) << header;
    }
    EXPECT_EQ(ParseFavourites("velmora-favourites 3.0\n").versionText, "3.0");
}

// Whatever the writer writes reads back as it was: names of every shape
// the windows and a hand can give, with and without times and lengths.
TEST(FavouritesFile, EveryFavouriteWrittenReadsBack)
{
    const std::vector<std::string> pieces = {
        "欧", "阳", "林", "黛玉", "镇", "自治县", " ", "  ", "\t", "\n", "\r", "\r\n", "\\", "\\s", "\\t",
        "0", "12", "100", "男", "女", "地名", "2026-01-31", "2026-01-31T08:00:00.000Z", "velmora-favourites 2",
        "\xF0\xA0\x80\x80", "\xE2\x80\xA8", "a", "#", "\"", ",", "=1+1",
    };
    const NameKind kinds[] = {NameKind::Male, NameKind::Female, NameKind::Place};
    std::mt19937 random(2026);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 400; ++round) {
        std::vector<Favourite> written;
        for (int i = 0; i < 12; ++i) {
            std::string name;
            // Now and then a typed part of a hundred characters and more.
            const std::size_t count = below(10) == 0 ? 100 + below(200) : 1 + below(6);
            for (std::size_t n = 0; n < count; ++n)
                name += pieces[count > 50 ? below(3) : below(pieces.size())];
            const int characters =
                static_cast<int>(std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; }));
            const int partLength = below(3) == 0 ? 0 : 1 + static_cast<int>(below(static_cast<std::size_t>(characters)));
            std::optional<std::int64_t> added;
            if (below(4) != 0)
                added = 1769846400000 + static_cast<std::int64_t>(below(1000000000));
            const Favourite favourite{name, kinds[below(3)], added, partLength};
            if (std::none_of(written.begin(), written.end(), [&](const Favourite &f) { return f.sameAs(favourite); }))
                written.push_back(favourite);
        }
        const std::string bytes = SerialiseFavourites(written);
        const ParsedFavourites read = ParseFavourites(bytes);
        ASSERT_EQ(read.badLines, 0u) << bytes;
        ASSERT_EQ(read.version, 2) << bytes;
        ASSERT_EQ(read.favourites, written) << bytes;
    }
}

TEST(FavouritesFile, WritesOneLineAFavourite)
{
    const std::int64_t january = *ParseUtcTime("2026-01-31T08:00:00.005Z");
    const std::vector<Favourite> favourites = {
        {"欧阳明", NameKind::Male, january},
        {"甲\t乙\\", NameKind::Place, january + 3600000},
        {" 林 黛玉\r\n ", NameKind::Female, std::nullopt},
        {"贺兰明", NameKind::Male, january, 1},
        {"12", NameKind::Female, std::nullopt, 2},
    };
    EXPECT_EQ(SerialiseFavourites(favourites), "velmora-favourites 2\n"
                                               "2026-01-31T08:00:00.005Z\t男\t欧阳明\n"
                                               "2026-01-31T09:00:00.005Z\t地名\t甲\\t乙\\\\\n"
                                               "女\t\\s林 黛玉\\r\\n\\s\n"
                                               "2026-01-31T08:00:00.005Z\t男\t1\t贺兰明\n"
                                               "女\t2\t12\n");
    const ParsedFavourites back = ParseFavourites(SerialiseFavourites(favourites));
    EXPECT_EQ(back.favourites, favourites);
    EXPECT_EQ(back.badLines, 0u);
}

TEST(FavouritesFile, TimesAsWrittenAndAsTyped)
{
    EXPECT_EQ(FormatUtcTime(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(FormatUtcTime(1769846400123), "2026-01-31T08:00:00.123Z");
    EXPECT_EQ(FormatUtcTime(-1), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(FormatUtcTime(*ParseUtcTime("2024-02-29T23:59:59.999Z")), "2024-02-29T23:59:59.999Z");
    EXPECT_EQ(FormatUtcTime(*ParseUtcTime("9999-12-31")), "9999-12-31T00:00:00.000Z");

    EXPECT_EQ(ParseUtcTime("2026-01-31T08:00:00.123Z"), 1769846400123);
    EXPECT_EQ(ParseUtcTime("2026-01-31T08:00:00.1"), 1769846400100);
    EXPECT_EQ(ParseUtcTime("2026-01-31 08:00"), 1769846400000);
    EXPECT_EQ(ParseUtcTime("2026-01-31"), 1769817600000);
    for (const char *bad : {"", "2026-1-31", "2023-02-29", "2026-13-01", "2026-00-10", "2026-01-32",
                            "2026-01-31T24:00", "2026-01-31T08:60", "2026-01-31T08:00:60", "2026-01-31T08",
                            "2026-01-31X08:00", "2026-01-31T08:00:00.1234", "2026-01-31T08:00:00.", "0000-01-01",
                            "２０２６-01-31", "2026-01-31T08:00ZZ"})
        EXPECT_EQ(ParseUtcTime(bad), std::nullopt) << bad;
}

TEST(FavouritesFile, KindsHaveOneTokenEach)
{
    for (const NameKind kind : {NameKind::Male, NameKind::Female, NameKind::Place})
        EXPECT_EQ(KindFromToken(KindToken(kind)), kind);
    EXPECT_EQ(KindToken(NameKind::Place), "地名");
    // Unknown is unknown, never some default.
    for (const char *token : {"", "男 ", "male", "地", "猫"})
        EXPECT_EQ(KindFromToken(token), std::nullopt) << token;
}

// Seeded edits of a good file, byte by byte: whatever reads comes back the
// same after it is written, and nothing crashes.
TEST(FavouritesFile, WhatReadsWritesBackTheSame)
{
    const std::string good = kTwo + "2026-02-01T09:30:00.250Z\t地名\t洛\\t阳\n"
                                    "2026-02-02T10:00:00.000Z\t女\t\\s司马相如与卓文君 \\\\ 长卿\n女\t无时\n";
    const std::string alphabet("\t\n\r\\0159:-.TZ s \xe5\x8d\x97\xff", 19);
    std::mt19937 random(7);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::size_t damaged = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        for (int edits = 1 + static_cast<int>(below(3)); edits > 0; --edits) {
            const std::size_t at = below(bytes.size());
            switch (below(3)) {
            case 0: bytes.erase(at, 1); break;
            case 1: bytes.insert(at, 1, alphabet[below(alphabet.size())]); break;
            default: bytes[at] = alphabet[below(alphabet.size())]; break;
            }
        }
        const ParsedFavourites parsed = ParseFavourites(bytes);
        damaged += parsed.badLines > 0;
        const ParsedFavourites again = ParseFavourites(SerialiseFavourites(parsed.favourites));
        ASSERT_EQ(again.badLines, 0u) << bytes;
        ASSERT_EQ(again.favourites, parsed.favourites) << bytes;
    }
    // Both kinds of case occurred.
    EXPECT_GT(damaged, 100u);
    EXPECT_LT(damaged, 2900u);
}

// The line a name from the classics was drawn from, written as version 3
// and read back field for field, in either script and with whatever a
// field may hold.
TEST(FavouritesFile, SourcesWrittenAsVersionThree)
{
    const std::int64_t january = *ParseUtcTime("2026-01-31T08:00:00.005Z");
    const std::vector<Favourite> favourites = {
        {"林在洲", NameKind::Male, january, 1, {"诗经", "周南·关雎", "", "在河之洲"}},
        {"欧阳明", NameKind::Male, january, 2},
        {"李天材", NameKind::Male, std::nullopt, 1, {"唐诗三百首", "将进酒", "李白", "天生我材必有用"}},
        {"蘇天材", NameKind::Female, january, 1, {"唐詩三百首", "將進酒", "李白", "天生我材必有用"}},
        {"甲", NameKind::Place, std::nullopt, 0, {"书\t名\\", " 题\n目 ", "作\r者", "一\t句\r\n"}},
    };
    const std::string bytes = SerialiseFavourites(favourites);
    EXPECT_EQ(bytes, "velmora-favourites 3\n"
                     "2026-01-31T08:00:00.005Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"
                     "2026-01-31T08:00:00.005Z\t男\t2\t欧阳明\n"
                     "男\t1\t李天材\t唐诗三百首\t将进酒\t李白\t天生我材必有用\n"
                     "2026-01-31T08:00:00.005Z\t女\t1\t蘇天材\t唐詩三百首\t將進酒\t李白\t天生我材必有用\n"
                     "地名\t甲\t书\\t名\\\\\t\\s题\\n目\\s\t作\\r者\t一\\t句\\r\\n\n");
    const ParsedFavourites back = ParseFavourites(bytes);
    EXPECT_EQ(back.version, 3);
    EXPECT_EQ(back.badLines, 0u);
    EXPECT_EQ(back.favourites, favourites);
}

// Version 3 as a writer may have left it: each line read for its name and,
// where its four fields are there, its source.
TEST(FavouritesFile, VersionThreeAsWrittenAndEdited)
{
    const NameSource guanju{"诗经", "周南·关雎", "", "在河之洲"};
    const NameSource none;
    const struct {
        const char *what;
        std::string line;
        std::string name;
        NameSource source;
        std::size_t badLines;
    } cases[] = {
        {"as written", "2026-01-31T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲", "林在洲", guanju, 0},
        {"the source deleted", "2026-01-31T08:00:00.000Z\t男\t1\t林在洲", "林在洲", none, 0},
        {"the source deleted, its tabs left", "2026-01-31T08:00:00.000Z\t男\t1\t林在洲\t\t", "林在洲", none, 0},
        {"no time", "男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲", "林在洲", guanju, 0},
        {"no part length", "2026-01-31\t男\t林在洲\t诗经\t周南·关雎\t\t在河之洲", "林在洲", guanju, 0},
        {"kind and name", "男\t林在洲\t诗经\t周南·关雎\t\t在河之洲", "林在洲", guanju, 0},
        {"the name alone", "林在洲\t诗经\t周南·关雎\t\t在河之洲", "林在洲", guanju, 0},
        {"spaces around fields", "男 \t 林在洲 \t 诗经\t 周南·关雎 \t \t 在河之洲  ", "林在洲", guanju, 0},
        // Four fields left are a line without a source, which this is not.
        {"the line emptied", "2026-01-31\t男\t林在洲\t诗经\t周南·关雎\t\t", "", none, 1},
        {"a field too many", "2026-01-31\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\t又", "", none, 1},
        {"a bad escape in the source", "男\t林在洲\t诗经\t周南\\q关雎\t\t在河之洲", "", none, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedFavourites parsed = ParseFavourites("velmora-favourites 3\n" + c.line + "\n");
        EXPECT_EQ(parsed.version, 3);
        EXPECT_EQ(parsed.badLines, c.badLines);
        if (c.badLines > 0)
            continue;
        ASSERT_EQ(parsed.favourites.size(), 1u);
        EXPECT_EQ(parsed.favourites[0].name, c.name);
        EXPECT_EQ(parsed.favourites[0].kind, NameKind::Male);
        EXPECT_EQ(parsed.favourites[0].source, c.source);
    }
}

// Files before version 3, and those of a later version, have no sources:
// a longer line there does not read, as it never did.
TEST(FavouritesFile, OnlyVersionThreeHasSources)
{
    for (const char *header : {"", "velmora-favourites 1\n", "velmora-favourites 2\n", "velmora-favourites 4\n"}) {
        const ParsedFavourites parsed =
            ParseFavourites(std::string(header) + "男\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n女\t林黛玉\n");
        EXPECT_EQ(parsed.badLines, 1u) << header;
        EXPECT_EQ(Names(parsed.favourites), std::vector<std::string>{"女:林黛玉"}) << header;
    }
}

// Seeded lists of favourites with and without sources of every shape:
// written, they read back the same, as version 3 when any has a source.
TEST(FavouritesFile, EverySourceWrittenReadsBack)
{
    const std::vector<std::string> pieces = {"诗", "經", "将进酒", " ", "\t", "\n", "\r", "\\", "\\s", "·", "男", "2", "a"};
    std::mt19937 random(33);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto text = [&](std::size_t most) {
        std::string out;
        for (std::size_t n = below(most + 1); n > 0; --n)
            out += pieces[below(pieces.size())];
        return out;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<Favourite> written;
        bool anySource = false;
        for (int i = 0; i < 8; ++i) {
            Favourite favourite{"名" + std::to_string(i), NameKind::Female, std::nullopt, static_cast<int>(below(2))};
            if (below(3) != 0) {
                favourite.source = {text(3), text(3), text(2), "句" + text(4)};
                anySource = true;
            }
            written.push_back(favourite);
        }
        const std::string bytes = SerialiseFavourites(written);
        const ParsedFavourites read = ParseFavourites(bytes);
        ASSERT_EQ(read.badLines, 0u) << bytes;
        ASSERT_EQ(read.version, anySource ? 3 : 2) << bytes;
        ASSERT_EQ(read.favourites, written) << bytes;
    }
}

// Seeded edits of a good file of version 3, byte by byte: whatever reads,
// source and all, comes back the same after it is written.
TEST(FavouritesFile, WhatReadsOfVersionThreeWritesBackTheSame)
{
    const std::string good = "velmora-favourites 3\n"
                             "2026-05-01T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"
                             "女\t蘇天材\t唐詩三百首\t將進酒\t李白\t\\s天生\\t我材\\\\\n"
                             "2026-05-02\t地名\t2\t洛阳\n";
    const std::string alphabet("\t\n\r\\0159:-.TZ s \xe5\x8d\x97\xff", 19);
    std::mt19937 random(11);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::size_t damaged = 0;
    std::size_t withSource = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        for (int edits = 1 + static_cast<int>(below(3)); edits > 0; --edits) {
            const std::size_t at = 21 + below(bytes.size() - 21);
            switch (below(3)) {
            case 0: bytes.erase(at, 1); break;
            case 1: bytes.insert(at, 1, alphabet[below(alphabet.size())]); break;
            default: bytes[at] = alphabet[below(alphabet.size())]; break;
            }
        }
        const ParsedFavourites parsed = ParseFavourites(bytes);
        damaged += parsed.badLines > 0;
        withSource += std::any_of(parsed.favourites.begin(), parsed.favourites.end(),
                                  [](const Favourite &favourite) { return !favourite.source.empty(); });
        const ParsedFavourites again = ParseFavourites(SerialiseFavourites(parsed.favourites));
        ASSERT_EQ(again.badLines, 0u) << bytes;
        ASSERT_EQ(again.favourites, parsed.favourites) << bytes;
    }
    EXPECT_GT(damaged, 100u);
    EXPECT_LT(damaged, 2900u);
    EXPECT_GT(withSource, 2000u);
}

}  // namespace
