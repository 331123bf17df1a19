/*
 * Reads the program's table of classic lines. Each book owns a range of line entries; each entry
 * is an offset and length into one shared text array, plus the index of its poem, whose title and
 * author are offsets into the same array. LineAt turns these into views, and SourceOf and Citation
 * turn a line into owned text and a citation.
 */
#include "classics/classic_lines.h"

#include <cstdint>
#include <iterator>

namespace velmora {

namespace {

struct ClassicPoem {
    std::uint32_t title;
    std::uint8_t titleLength;
    std::uint32_t author;
    std::uint8_t authorLength;
};

struct ClassicLineEntry {
    std::uint32_t text;
    std::uint8_t length;
    std::uint16_t poem;
};

struct ClassicRange {
    std::uint32_t first;
    std::uint32_t end;
};

#include "classics/classics_table.inc"

// Ties the table to kBooks, so RangeOf can index kClassicBooks by a book's enum value.
static_assert(std::size(kClassicBooks) == kBooks.size());

std::u16string_view TextAt(std::uint32_t offset, std::size_t length)
{
    return std::u16string_view(kClassicsText + offset, length);
}

const ClassicRange &RangeOf(Book book)
{
    return kClassicBooks[static_cast<std::size_t>(book)];
}

}  // namespace

std::size_t LineCount(Book book)
{
    // All has no range of its own, so it counts no lines here.
    if (book == Book::All)
        return 0;
    return RangeOf(book).end - RangeOf(book).first;
}

ClassicLine LineAt(Book book, std::size_t index)
{
    // The index is not checked: the caller keeps it below LineCount(book), with book not All.
    const ClassicLineEntry &entry = kClassicLines[RangeOf(book).first + index];
    const ClassicPoem &poem = kClassicPoems[entry.poem];
    return {book, TextAt(poem.title, poem.titleLength), TextAt(poem.author, poem.authorLength),
            TextAt(entry.text, entry.length)};
}

SourceText SourceOf(const ClassicLine &line)
{
    return {Text(BookTitle(line.book)), Text(line.title), Text(line.author), Text(line.line)};
}

Text Citation(const SourceText &source)
{
    // Without an author, the book's title leads the citation; with one, the author stands in its
    // place.
    if (source.author.empty())
        return u"《" + source.book + u"·" + source.title + u"》";
    return source.author + u"《" + source.title + u"》";
}

std::size_t ClassicsTableBytes()
{
    return sizeof kClassicsText + sizeof kClassicPoems + sizeof kClassicLines + sizeof kClassicBooks;
}

}  // namespace velmora
