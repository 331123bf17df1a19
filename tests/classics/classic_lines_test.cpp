#include "classics/books.h"
#include "classics/classic_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

std::optional<ClassicLine> FindLine(Book book, std::u16string_view text)
{
    for (std::size_t i = 0; i < LineCount(book); ++i) {
        if (LineAt(book, i).line == text)
            return LineAt(book, i);
    }
    return std::nullopt;
}

TEST(ClassicLines, KnownLinesStandWithTheirPoemAndAuthor)
{
    struct Case {
        Book book;
        std::u16string_view line;
        std::u16string_view title;
        std::u16string_view author;
        std::u16string_view citation;
    };
    const Case cases[] = {
        {Book::Shijing, u"在河之洲", u"周南·关雎", u"", u"《诗经·周南·关雎》"},
        {Book::Shijing, u"呦呦鹿鸣", u"小雅·鹿鸣", u"", u"《诗经·小雅·鹿鸣》"},
        {Book::Chuci, u"帝高阳之苗裔兮", u"离骚", u"屈原", u"屈原《离骚》"},
        {Book::Chuci, u"袅袅兮秋风", u"九歌·湘夫人", u"屈原", u"屈原《九歌·湘夫人》"},
        // Written in Traditional characters in the source, in Simplified here.
        {Book::Tangshi, u"天生我材必有用", u"鼓吹曲辞·将进酒", u"李白", u"李白《鼓吹曲辞·将进酒》"},
        {Book::Tangshi, u"西陆蝉声唱", u"在岳咏蝉", u"骆宾王", u"骆宾王《在岳咏蝉》"},
        {Book::Songci, u"明月几时有", u"水调歌头", u"苏轼", u"苏轼《水调歌头》"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.line.size(), '?'));
        const std::optional<ClassicLine> found = FindLine(c.book, c.line);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->title, c.title);
        EXPECT_EQ(found->author, c.author);
        EXPECT_EQ(Citation(SourceOf(*found)), c.citation);
    }
}

TEST(ClassicLines, EveryLineIsTwoOrMoreCharactersWithoutPunctuationOrEditorsMarks)
{
    std::size_t lines = 0;
    for (Book book : kBooks) {
        for (std::size_t i = 0; i < LineCount(book); ++i) {
            const std::u16string_view line = LineAt(book, i).line;
            ASSERT_GE(line.size(), 2u);
            for (char16_t c : line) {
                const bool han = (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                                 (c >= 0xD800 && c <= 0xDFFF);
                ASSERT_TRUE(han) << "U+" << std::hex << int(c) << " in a line of book " << int(book);
            }
            ++lines;
        }
    }
    // 诗经 alone has over seven thousand lines; the four well over twenty thousand.
    EXPECT_GT(LineCount(Book::Shijing), 7000u);
    EXPECT_GT(lines, 20000u);
    EXPECT_EQ(LineCount(Book::All), 0u);
}

TEST(ClassicLines, EditorsRestorationsAreReadAsTheCharacter)
{
    // 唐诗三百首 marks restored characters: "[玄]宗回馬楊妃死" is read 玄宗回马杨妃死;
    // "[糹習]" in 楚辞, a character only described, leaves its line out.
    EXPECT_TRUE(FindLine(Book::Tangshi, u"玄宗回马杨妃死"));
    for (std::size_t i = 0; i < LineCount(Book::Chuci); ++i)
        EXPECT_EQ(LineAt(Book::Chuci, i).line.find(u"袭英衣兮缇"), std::u16string_view::npos);
}

TEST(ClassicLines, BooksAreNamedInChineseOrPinyin)
{
    const std::pair<std::string_view, std::optional<Book>> cases[] = {
        {"诗经", Book::Shijing}, {"shijing", Book::Shijing}, {"楚辞", Book::Chuci},   {"chuci", Book::Chuci},
        {"唐诗", Book::Tangshi}, {"tangshi", Book::Tangshi}, {"宋词", Book::Songci},  {"songci", Book::Songci},
        {"classics", Book::All}, {"全部", Book::All},        {"诗", std::nullopt},   {"", std::nullopt},
        {"Shijing", std::nullopt}, {"唐诗三百首", std::nullopt}, {"元曲", std::nullopt},
    };
    for (const auto &[word, book] : cases)
        EXPECT_EQ(BookNamed(word), book) << word;
    EXPECT_EQ(BookTitle(Book::Tangshi), u"唐诗三百首");
    EXPECT_EQ(BookTitle(Book::Songci), u"宋词三百首");
    EXPECT_EQ(BookWord(Book::All), u"全部");
}

}  // namespace
}  // namespace velmora
