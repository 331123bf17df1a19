/*
 * Maps each Book to its names through one table, kNames: BookWord and BookTitle look a book up
 * there, and BookNamed goes the other way, from a command-line word to its book.
 */
#include "classics/books.h"

namespace velmora {

namespace {

struct BookNames {
    Book book;
    std::u16string_view word;   // what a user calls it
    std::u16string_view title;  // what a source cites
    std::string_view typed;     // the UTF-8 word of the command line
    std::string_view pinyin;
};

constexpr BookNames kNames[] = {
    {Book::Shijing, u"诗经", u"诗经", "诗经", "shijing"},
    {Book::Chuci, u"楚辞", u"楚辞", "楚辞", "chuci"},
    {Book::Tangshi, u"唐诗", u"唐诗三百首", "唐诗", "tangshi"},
    {Book::Songci, u"宋词", u"宋词三百首", "宋词", "songci"},
    {Book::All, u"全部", u"", "全部", "classics"},
};

const BookNames &NamesOf(Book book)
{
    for (const BookNames &names : kNames) {
        if (names.book == book)
            return names;
    }
    // A book not in the table falls back to the last entry, the one for All.
    return kNames[4];
}

}  // namespace

std::u16string_view BookWord(Book book)
{
    return NamesOf(book).word;
}

std::u16string_view BookTitle(Book book)
{
    return NamesOf(book).title;
}

std::optional<Book> BookNamed(std::string_view word)
{
    for (const BookNames &names : kNames) {
        // A word matches either its UTF-8 form or its pinyin, and the first entry that matches
        // wins; an empty word matches none, since every typed and pinyin field is non-empty.
        if (word == names.typed || word == names.pinyin)
            return names.book;
    }
    return std::nullopt;
}

}  // namespace velmora
