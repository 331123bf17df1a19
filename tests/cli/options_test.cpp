#include "cli/options.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using namespace velmora::cli;

Request Parse(std::vector<std::string_view> args)
{
    return ParseArguments(args);
}

const Options &Ok(const Request &request)
{
    if (const auto *error = std::get_if<UsageError>(&request))
        ADD_FAILURE() << "usage error: " << error->message;
    return std::get<Options>(request);
}

TEST(CliOptions, DefaultsAreTheWindowsDefaults)
{
    struct Row {
        const char *generator;
        NameKind expected;
        std::uint64_t count;
    };
    for (const Row row : {Row{"male", NameKind::Male, 101}, Row{"female", NameKind::Female, 100},
                          Row{"place", NameKind::Place, 101}}) {
        SCOPED_TRACE(row.generator);
        const Request request = Parse({row.generator});
        const Options &o = Ok(request);
        EXPECT_EQ(o.generator, row.expected);
        EXPECT_EQ(o.count, row.count);
        EXPECT_FALSE(o.seed);
        EXPECT_FALSE(o.unique);
        EXPECT_EQ(o.format, Format::Text);
        EXPECT_EQ(o.surname, SurnameMode::Random);
        EXPECT_EQ(o.given, GivenMode::Random);
        EXPECT_EQ(o.placeName, PlaceNameMode::Random);
        EXPECT_EQ(o.level, LevelMode::Random);
    }
}

TEST(CliOptions, ChoicesMapToTheWindowsOptionButtons)
{
    struct Row {
        std::vector<std::string_view> args;
        SurnameMode surname;
        GivenMode given;
    };
    const Row rows[] = {
        {{"male", "--surname", "single"}, SurnameMode::Single, GivenMode::Random},
        {{"male", "--surname=compound", "--given=1"}, SurnameMode::Compound, GivenMode::OneChar},
        {{"female", "--surname", "random", "--given", "2"}, SurnameMode::Random,
         GivenMode::TwoChars},
        {{"female", "--given", "random", "--surname-is", "林"}, SurnameMode::Specified,
         GivenMode::Random},
        {{"male", "--given-is", "修"}, SurnameMode::Random, GivenMode::Specified},
    };
    for (const Row &row : rows) {
        const Request request = Parse(row.args);
        const Options &o = Ok(request);
        EXPECT_EQ(o.surname, row.surname) << row.args[1];
        EXPECT_EQ(o.given, row.given) << row.args[1];
    }
}

TEST(CliOptions, CommonOptionsInEveryForm)
{
    const Request request =
        Parse({"--seed=18446744073709551615", "place", "-n", "0", "--unique", "--format", "jsonl"});
    const Options &o = Ok(request);
    EXPECT_EQ(o.generator, NameKind::Place);
    EXPECT_EQ(o.count, 0u);
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_TRUE(o.unique);
    EXPECT_EQ(o.format, Format::Jsonl);

    EXPECT_EQ(Ok(Parse({"male", "-n7"})).count, 7u);
    EXPECT_EQ(Ok(Parse({"male", "--count=12"})).count, 12u);
    EXPECT_EQ(Ok(Parse({"male", "--count", "18446744073709551615"})).count,
              18446744073709551615u);
    EXPECT_EQ(Ok(Parse({"male", "--seed", "0"})).seed, 0u);
    EXPECT_EQ(Ok(Parse({"female", "--format", "csv"})).format, Format::Csv);
    EXPECT_EQ(Ok(Parse({"female", "--format", "tsv"})).format, Format::Tsv);
    EXPECT_EQ(Ok(Parse({"female", "--format", "text"})).format, Format::Text);
}

// Typed text reaches the rules exactly as given: leading dashes, spaces,
// nothing at all, characters beyond the Basic Multilingual Plane.
TEST(CliOptions, TypedTextIsKeptExactly)
{
    const Request male = Parse({"male", "--surname-is", "-n", "--given=2"});
    EXPECT_EQ(Ok(male).typedSurname, u"-n");
    EXPECT_EQ(Ok(male).Person().typedSurname, u"-n");
    EXPECT_EQ(Ok(male).Person().kind, NameKind::Male);

    const Request female = Parse({"female", "--given-is", " 黛玉 \U0001F600"});
    EXPECT_EQ(Ok(female).Person().typedGivenName, u" 黛玉 \U0001F600");
    EXPECT_EQ(Ok(female).Person().kind, NameKind::Female);

    const Request level = Parse({"place", "--level-is=自治县"});
    EXPECT_EQ(Ok(level).level, LevelMode::Specified);
    EXPECT_EQ(Ok(level).Place().typedLevel, u"自治县");

    // An empty given name writes the surnames alone.
    const Request surnames = Parse({"male", "--given-is", ""});
    EXPECT_EQ(Ok(surnames).given, GivenMode::Specified);
    EXPECT_EQ(Ok(surnames).Person().typedGivenName, u"");

    const Request name = Parse({"place", "--name-is", "a,\"b\"", "--format", "csv"});
    EXPECT_EQ(Ok(name).placeName, PlaceNameMode::Specified);
    EXPECT_EQ(Ok(name).Place().typedPlaceName, u"a,\"b\"");

    const Request breaks = Parse({"place", "--name-is", "a\tb\nc", "--format", "jsonl"});
    EXPECT_EQ(Ok(breaks).Place().typedPlaceName, u"a\tb\nc");
    const Request separators =
        Parse({"male", "--given-is", "\v\f\xC2\x85\xE2\x80\xA8\xE2\x80\xA9", "--format", "csv"});
    EXPECT_EQ(Ok(separators).Person().typedGivenName, u"\v\f\u0085\u2028\u2029");
}

TEST(CliOptions, PinyinTakesItsStyleOnlyAfterAnEqualsSign)
{
    EXPECT_FALSE(Ok(Parse({"male"})).pinyin);
    EXPECT_EQ(Ok(Parse({"male", "--pinyin"})).pinyin, velmora::PinyinStyle::Marks);
    EXPECT_EQ(Ok(Parse({"place", "--pinyin=marks"})).pinyin, velmora::PinyinStyle::Marks);
    EXPECT_EQ(Ok(Parse({"female", "--pinyin=ascii"})).pinyin, velmora::PinyinStyle::Ascii);
    // Like any option with an optional value: the next word is not its value.
    EXPECT_TRUE(std::holds_alternative<UsageError>(Parse({"male", "--pinyin", "ascii"})));
    EXPECT_TRUE(std::holds_alternative<UsageError>(Parse({"male", "--pinyin=tones"})));
    EXPECT_TRUE(std::holds_alternative<UsageError>(Parse({"male", "--pinyin="})));
}

TEST(CliOptions, ScriptNamesHowTheNamesAreWritten)
{
    EXPECT_EQ(Ok(Parse({"male"})).script, velmora::Script::Simplified);
    const struct {
        std::vector<std::string_view> args;
        velmora::Script script;
    } rows[] = {
        {{"male", "--script", "traditional"}, velmora::Script::Traditional},
        {{"female", "--script=taiwan"}, velmora::Script::Taiwan},
        {{"place", "--script", "hongkong"}, velmora::Script::HongKong},
        {{"place", "--script", "traditional", "--script", "simplified"}, velmora::Script::Simplified},
        {{"male", "--scr", "taiwan"}, velmora::Script::Taiwan},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Ok(Parse(row.args)).script, row.script) << row.args.back();

    for (const std::vector<std::string_view> &args : std::vector<std::vector<std::string_view>>{
             {"male", "--script", "Traditional"}, {"male", "--script", "繁體"}, {"male", "--script="},
             {"male", "--script"}, {"favourites", "--script", "traditional"}}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(Parse(args))) << args.back();
    }
    EXPECT_EQ(std::get<UsageError>(Parse({"female", "--script", "tw"})).message,
              "unknown script 'tw' (simplified, traditional, taiwan or hongkong)");
}

TEST(CliOptions, GivenFromNamesTheBookAndKeepsTheOtherChoices)
{
    EXPECT_FALSE(Ok(Parse({"male"})).givenFrom);
    const struct {
        std::vector<std::string_view> args;
        velmora::Book book;
    } rows[] = {
        {{"male", "--given-from", "诗经"}, velmora::Book::Shijing},
        {{"female", "--given-from=楚辞"}, velmora::Book::Chuci},
        {{"male", "--given-from", "tangshi"}, velmora::Book::Tangshi},
        {{"female", "--given-f", "宋词"}, velmora::Book::Songci},
        {{"male", "--given-from", "诗经", "--given-from", "classics"}, velmora::Book::All},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Ok(Parse(row.args)).givenFrom, row.book) << row.args.back();

    const Options options = Ok(Parse({"female", "--given-from", "诗经", "--surname-is", "林", "--given", "2"}));
    const velmora::ClassicChoices choices = options.Classic();
    EXPECT_EQ(choices.kind, velmora::NameKind::Female);
    EXPECT_EQ(choices.book, velmora::Book::Shijing);
    EXPECT_EQ(choices.surname, velmora::SurnameMode::Specified);
    EXPECT_EQ(choices.typedSurname, u"林");
    EXPECT_EQ(choices.given, velmora::GivenMode::TwoChars);
    EXPECT_EQ(Ok(Parse({"male", "--given-from", "楚辞", "--surname", "compound"})).Classic().surname,
              velmora::SurnameMode::Compound);
}

TEST(CliOptions, FavouritesTakeAFormatAndAReadingStyle)
{
    const struct {
        std::vector<std::string_view> args;
        Format format;
        std::optional<PinyinStyle> pinyin;
    } rows[] = {
        {{"favourites"}, Format::Text, std::nullopt},
        {{"favourites", "--format", "tsv"}, Format::Tsv, std::nullopt},
        {{"--format=csv", "favourites", "--pinyin"}, Format::Csv, PinyinStyle::Marks},
        {{"favourites", "--pinyin=ascii", "--format", "jsonl"}, Format::Jsonl, PinyinStyle::Ascii},
        {{"--pinyin", "--", "favourites"}, Format::Text, PinyinStyle::Marks},
    };
    for (const auto &row : rows) {
        const Request request = Parse(row.args);
        const auto *list = std::get_if<ListFavourites>(&request);
        ASSERT_TRUE(list) << row.args.back();
        EXPECT_EQ(list->format, row.format) << row.args.back();
        EXPECT_EQ(list->pinyin, row.pinyin) << row.args.back();
    }
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"favourites", "--help"})));
}

// As getopt_long reads them: a long option may be shortened to any start
// that no other option shares; a whole name wins over a longer one.
TEST(CliOptions, LongOptionsMayBeShortened)
{
    const Options shortened = Ok(Parse({"male", "--cou", "3", "--uni", "--se=7", "--surname-", "林", "--form", "csv"}));
    EXPECT_EQ(shortened.count, 3u);
    EXPECT_TRUE(shortened.unique);
    EXPECT_EQ(shortened.seed, 7u);
    EXPECT_EQ(shortened.typedSurname, u"林");
    EXPECT_EQ(shortened.format, Format::Csv);
    EXPECT_EQ(Ok(Parse({"male", "--surname", "single"})).surname, SurnameMode::Single);
    EXPECT_EQ(Ok(Parse({"place", "--lev", "镇"})).typedLevel, u"镇");
    EXPECT_EQ(Ok(Parse({"male", "--pin"})).pinyin, PinyinStyle::Marks);
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"male", "--he"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({"--vers"})));
}

TEST(CliOptions, HelpAndVersion)
{
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"male", "-n", "3", "-h"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse({"--version"})));
    // Grouped short options are taken in turn, as getopt takes them: -h
    // comes first and shows the help.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"-hx"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"male", "-hn5"})));
}

// An option given again replaces what it said before, as with getopt, so
// that a wrapper's defaults can be overridden after them.
TEST(CliOptions, TheLastOfAnOptionCounts)
{
    const struct {
        const char *tag;
        std::vector<std::string_view> args;
        std::uint64_t count;
        Format format;
        std::optional<std::uint64_t> seed;
        std::u16string typedSurname;
    } rows[] = {
        {"count", {"male", "-n", "1", "--count", "2"}, 2, Format::Text, std::nullopt, u""},
        {"count_attached", {"male", "--count=7", "-n9"}, 9, Format::Text, std::nullopt, u""},
        {"format", {"male", "--format", "jsonl", "--format=csv"}, 101, Format::Csv, std::nullopt, u""},
        {"wrapper_defaults_first", {"--format", "csv", "-n", "5", "female", "--format", "tsv"}, 5,
         Format::Tsv, std::nullopt, u""},
        {"seed", {"place", "--seed", "1", "--seed=2"}, 101, Format::Text, 2, u""},
        {"typed_surname", {"female", "--surname-is", "林", "--surname-is=欧阳"}, 100, Format::Text,
         std::nullopt, u"欧阳"},
        {"unique", {"male", "--unique", "--unique", "-n", "3"}, 3, Format::Text, std::nullopt, u""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.tag);
        const Request request = Parse(row.args);
        const Options &o = Ok(request);
        EXPECT_EQ(o.count, row.count);
        EXPECT_EQ(o.format, row.format);
        EXPECT_EQ(o.seed, row.seed);
        EXPECT_EQ(o.typedSurname, row.typedSurname);
    }
    EXPECT_EQ(Ok(Parse({"male", "--surname", "single", "--surname", "compound"})).surname,
              SurnameMode::Compound);
    EXPECT_EQ(Ok(Parse({"male", "--pinyin=ascii", "--pinyin"})).pinyin, PinyinStyle::Marks);
    const Request list = Parse({"favourites", "--format", "csv", "--format=tsv"});
    ASSERT_TRUE(std::holds_alternative<ListFavourites>(list));
    EXPECT_EQ(std::get<ListFavourites>(list).format, Format::Tsv);
}

struct Bad {
    const char *tag;
    std::vector<std::string_view> args;
    std::string message;
};

// Tests are listed by their tag, not as bytes.
void PrintTo(const Bad &c, std::ostream *os)
{
    *os << c.tag;
}

class BadArguments : public testing::TestWithParam<Bad> {};

// In a Chinese locale the same problems are told in Chinese, whole: no
// English word is left in them but the option names and values typed.
TEST(CliOptions, UsageErrorsInChinese)
{
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } rows[] = {
        {{}, "缺少生成器：male、female 或 place"},
        {{"males"}, "未知的生成器 'males'（male、female 或 place）"},
        {{"male", "--colour"}, "未知的选项 '--colour'"},
        {{"male", "-x"}, "未知的选项 '-x'"},
        {{"male", "-n", "ten"}, "数目 'ten' 不是整数"},
        {{"male", "-n"}, "选项 --count 需要一个值"},
        {{"male", "--unique=yes"}, "选项 --unique 不带值"},
        {{"male", "--s", "1"}, "选项 '--s' 有歧义（--seed, --script, --surname, --surname-is）"},
        {{"male", "--surname-is", "林", "--given-is", "一"}, "选项 --surname-is 和 --given-is 不能同时使用"},
        {{"place", "--surname", "single"}, "选项 --surname 不适用于地名"},
        {{"male", "--surname-is", ""}, "--surname-is 的文本是空的"},
        {{"male", "--pinyin", "ascii"}, "拼音样式要写在等号后面：--pinyin=ascii"},
        {{"male", "--format", "xml"}, "未知的格式 'xml'（text、tsv、csv 或 jsonl）"},
        {{"male", "--given-from", "元曲"}, "未知的书 '元曲'（诗经、楚辞、唐诗、宋词 或 classics）"},
    };
    for (const auto &row : rows) {
        const Request request = ParseArguments(row.args, velmora::Language::Chinese);
        ASSERT_TRUE(std::holds_alternative<UsageError>(request)) << row.message;
        EXPECT_EQ(std::get<UsageError>(request).message, row.message);
    }
}

TEST_P(BadArguments, NameTheProblem)
{
    const Request request = ParseArguments(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(request));
    EXPECT_EQ(std::get<UsageError>(request).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    CliTable, BadArguments,
    testing::Values(
        Bad{"no_generator", {}, "missing generator: male, female or place"},
        Bad{"options_only", {"-n", "3"}, "missing generator: male, female or place"},
        Bad{"unknown_generator", {"males"}, "unknown generator 'males' (male, female or place)"},
        Bad{"two_generators", {"male", "female"}, "unexpected argument 'female'"},
        Bad{"unknown_option", {"male", "--colour"}, "unknown option '--colour'"},
        Bad{"ambiguous_option", {"male", "--s", "1"}, "option '--s' is ambiguous (--seed, --script, --surname, --surname-is)"},
        Bad{"ambiguous_with_value", {"male", "--sur=single"}, "option '--sur' is ambiguous (--surname, --surname-is)"},
        Bad{"only_dashes_and_letter", {"male", "--g", "1"}, "option '--g' is ambiguous (--given, --given-is, --given-from)"},
        Bad{"pinyin_style_apart", {"male", "--pinyin", "ascii"}, "the reading style goes after an equals sign: --pinyin=ascii"},
        Bad{"pinyin_style_apart_first", {"--pin", "marks", "male"}, "the reading style goes after an equals sign: --pinyin=marks"},
        Bad{"unknown_short", {"male", "-x"}, "unknown option '-x'"},
        Bad{"missing_value", {"male", "-n"}, "option --count needs a value"},
        Bad{"flag_with_value", {"male", "--unique=yes"}, "option --unique takes no value"},
        Bad{"grouped_unknown_first", {"male", "-xh"}, "unknown option '-x'"},
        Bad{"grouped_unknown_after_count", {"male", "-n", "3", "-nh"}, "count 'h' is not a whole number"},
        Bad{"unknown_short_character", {"male", "-林"}, "unknown option '-林'"},
        Bad{"unknown_short_not_utf8", {"male", "-\xE6"}, "unknown option '-\\xE6'"},
        Bad{"count_text", {"male", "-n", "ten"}, "count 'ten' is not a whole number"},
        Bad{"count_fraction", {"male", "-n", "1.5"}, "count '1.5' is not a whole number"},
        Bad{"count_plus", {"male", "-n", "+1"}, "count '+1' is not a whole number"},
        Bad{"count_empty", {"male", "--count="}, "count '' is not a whole number"},
        Bad{"count_negative", {"male", "-n", "-1"},
            "count '-1' is out of range (0 to 18446744073709551615)"},
        Bad{"count_too_big", {"male", "-n", "18446744073709551616"},
            "count '18446744073709551616' is out of range (0 to 18446744073709551615)"},
        Bad{"seed_text", {"male", "--seed", "0x10"},
            "seed '0x10' is not a 64-bit number (0 to 18446744073709551615)"},
        Bad{"seed_too_big", {"male", "--seed", "18446744073709551616"},
            "seed '18446744073709551616' is not a 64-bit number (0 to 18446744073709551615)"},
        Bad{"seed_negative", {"male", "--seed", "-1"},
            "seed '-1' is not a 64-bit number (0 to 18446744073709551615)"},
        Bad{"format", {"male", "--format", "xml"}, "unknown format 'xml' (text, tsv, csv or jsonl)"},
        Bad{"surname_kind", {"male", "--surname", "double"},
            "unknown surname kind 'double' (random, single or compound)"},
        Bad{"given_kind", {"female", "--given", "3"}, "unknown given-name kind '3' (random, 1 or 2)"},
        Bad{"unknown_book", {"male", "--given-from", "元曲"}, "unknown book '元曲' (诗经, 楚辞, 唐诗, 宋词 or classics)"},
        Bad{"book_in_capitals", {"male", "--given-from", "Shijing"},
            "unknown book 'Shijing' (诗经, 楚辞, 唐诗, 宋词 or classics)"},
        Bad{"book_and_typed_given", {"female", "--given-from", "诗经", "--given-is", "黛玉"},
            "options --given-from and --given-is cannot be used together"},
        Bad{"book_and_tab_in_text", {"male", "--given-from", "诗经", "--surname-is", "林\t"},
            "typed text with a tab or line break cannot be written in columns; use --format csv or jsonl"},
        Bad{"book_for_places", {"place", "--given-from", "诗经"}, "option --given-from does not apply to place names"},
        Bad{"book_for_favourites", {"favourites", "--given-from", "诗经"},
            "option --given-from does not apply to favourites"},
        Bad{"surname_both", {"male", "--surname", "single", "--surname-is", "林"},
            "options --surname and --surname-is cannot be used together"},
        Bad{"given_both", {"male", "--given-is", "修", "--given", "1"},
            "options --given and --given-is cannot be used together"},
        Bad{"typed_surname_and_given", {"female", "--surname-is", "林", "--given-is", "黛玉"},
            "options --surname-is and --given-is cannot be used together"},
        Bad{"typed_place_and_level", {"place", "--name-is", "桃花", "--level-is", "村"},
            "options --name-is and --level-is cannot be used together"},
        Bad{"person_option_for_place", {"place", "--surname", "single"},
            "option --surname does not apply to place names"},
        Bad{"place_option_for_person", {"male", "--level-is", "县"},
            "option --level-is does not apply to person names"},
        Bad{"invalid_utf8", {"male", "--surname-is", "\xE6\x9E"},
            "the text of --surname-is is not valid UTF-8"},
        Bad{"encoded_surrogate", {"place", "--level-is", "\xED\xA0\x80"},
            "the text of --level-is is not valid UTF-8"},
        Bad{"control_shown_escaped", {"x\x1B[31m"}, "unknown generator 'x\\x1B[31m' (male, female or place)"},
        Bad{"bytes_shown_escaped", {"\xFF"}, "unknown generator '\\xFF' (male, female or place)"},
        // Cut short between characters, never inside one: 13 of them are 39 bytes.
        Bad{"long_text_cut_between_characters", {"一二三四五六七八九十一二三四"},
            "unknown generator '一二三四五六七八九十一二三…' (male, female or place)"},
        Bad{"long_ascii_cut_at_forty", {"abcdefghijabcdefghijabcdefghijabcdefghijX"},
            "unknown generator 'abcdefghijabcdefghijabcdefghijabcdefghij…' (male, female or place)"},
        Bad{"forty_bytes_whole", {"abcdefghijabcdefghijabcdefghijabcdefghij"},
            "unknown generator 'abcdefghijabcdefghijabcdefghijabcdefghij' (male, female or place)"},
        // A stray byte is shown as one; the characters around it stay.
        Bad{"stray_byte_among_characters", {"林\xFF林"}, "unknown generator '林\\xFF林' (male, female or place)"},
        Bad{"long_text_with_stray_byte", {"\xFF一二三四五六七八九十一二三四"},
            "unknown generator '\\xFF一二三四五六七八九十一二三…' (male, female or place)"},
        // Characters that would break the message's line are shown escaped.
        Bad{"line_separators_shown_escaped", {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9\xC2\x9B"},
            "unknown generator 'a\\u0085b\\u2028c\\u2029\\u009B' (male, female or place)"},
        Bad{"empty_surname", {"male", "--surname-is", ""}, "the text of --surname-is is empty"},
        Bad{"empty_place_name", {"place", "--name-is="}, "the text of --name-is is empty"},
        Bad{"empty_level", {"place", "--level-is", ""}, "the text of --level-is is empty"},
        Bad{"empty_surname_given_again", {"female", "--surname-is", "", "--surname-is", "林"},
            "the text of --surname-is is empty"},
        Bad{"line_break_in_text", {"male", "--given-is", "a\nb"},
            "typed text with a line break cannot be written as text; use --format csv or jsonl"},
        Bad{"tab_in_text_with_pinyin", {"male", "--given-is", "a\tb", "--pinyin"},
            "typed text with a tab or line break cannot be written in columns; use --format csv or "
            "jsonl"},
        Bad{"unknown_pinyin_style", {"male", "--pinyin=tones"},
            "unknown reading style 'tones' (marks or ascii)"},
        Bad{"tab_in_tsv", {"place", "--level-is", "a\tb", "--format", "tsv"},
            "typed text with a tab or line break cannot be written in columns; use --format csv or "
            "jsonl"},
        // Line readers (Python's splitlines, editors) also break lines here.
        Bad{"vertical_tab_in_text", {"male", "--given-is", "a\vb"},
            "typed text with a line break cannot be written as text; use --format csv or jsonl"},
        Bad{"form_feed_in_text", {"place", "--name-is", "a\fb"},
            "typed text with a line break cannot be written as text; use --format csv or jsonl"},
        Bad{"next_line_in_text", {"male", "--surname-is", "a\xC2\x85"},
            "typed text with a line break cannot be written as text; use --format csv or jsonl"},
        Bad{"line_separator_in_tsv", {"female", "--given-is", "\xE2\x80\xA8", "--format", "tsv"},
            "typed text with a tab or line break cannot be written in columns; use --format csv or "
            "jsonl"},
        Bad{"paragraph_separator_in_text", {"place", "--level-is", "\xE2\x80\xA9"},
            "typed text with a line break cannot be written as text; use --format csv or jsonl"},
        Bad{"favourites_count", {"favourites", "-n", "3"}, "option --count does not apply to favourites"},
        Bad{"favourites_seed", {"--seed", "1", "favourites"}, "option --seed does not apply to favourites"},
        Bad{"favourites_unique", {"favourites", "--unique"}, "option --unique does not apply to favourites"},
        Bad{"favourites_surname", {"favourites", "--surname", "single"},
            "option --surname does not apply to favourites"},
        Bad{"favourites_level", {"favourites", "--level-is", "县"},
            "option --level-is does not apply to favourites"},
        Bad{"favourites_format", {"favourites", "--format", "xml"},
            "unknown format 'xml' (text, tsv, csv or jsonl)"},
        Bad{"favourites_pinyin", {"favourites", "--pinyin=tones"},
            "unknown reading style 'tones' (marks or ascii)"},
        Bad{"favourites_then_generator", {"favourites", "male"}, "unexpected argument 'male'"},
        Bad{"generator_then_favourites", {"place", "favourites"}, "unexpected argument 'favourites'"},
        Bad{"favourites_twice", {"favourites", "favourites"}, "unexpected argument 'favourites'"},
        Bad{"favourites_count_grouped", {"favourites", "-n5"}, "option --count does not apply to favourites"}),
    [](const auto &info) { return std::string(info.param.tag); });

}  // namespace
