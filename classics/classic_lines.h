#pragma once

#include "classics/books.h"
#include "core/text.h"

#include <cstddef>
#include <string_view>

namespace velmora {

// One line of a poem (the words between two marks of punctuation) and where
// it stands, in Simplified characters. The views point into the program's
// table and live as long as the program.
struct ClassicLine {
    Book book = Book::Shijing;
    // 诗经: the part and the ode, 周南·关雎; 楚辞: the cycle and the poem,
    // 九歌·湘夫人 (the poem alone where they are one, 离骚); 唐诗: the poem;
    // 宋词: the tune's name, with the title where it has one.
    std::u16string_view title;
    std::u16string_view author;  // empty where unknown (诗经)
    std::u16string_view line;    // 在河之洲
};

// How many lines a book has (one of the four, not All).
std::size_t LineCount(Book book);
// The line at index (< LineCount(book)) of a book.
ClassicLine LineAt(Book book, std::size_t index);

// A line's source as text of its own, in whichever script it is written.
struct SourceText {
    Text book;    // 诗经, 楚辞, 唐诗三百首, 宋词三百首
    Text title;
    Text author;  // empty where unknown
    Text line;
};

// The source in Simplified characters.
SourceText SourceOf(const ClassicLine &line);

// The source as a reader cites it: 《诗经·周南·关雎》 (a book without
// authors), 屈原《九歌·湘夫人》, 李白《将进酒》.
Text Citation(const SourceText &source);

// Bytes of the texts' table in the program.
std::size_t ClassicsTableBytes();

}  // namespace velmora
