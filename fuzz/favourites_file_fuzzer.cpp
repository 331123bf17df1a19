// Property fuzzer of the favourites file's reader and writer. The input is a
// file as a writer's editor may have left it; whatever it holds:
//   - the count of bad lines is sane: no more than there are lines, with
//     the first of them a line of the file, and none said to be first when
//     there are none; what read and what did not fit in the lines;
//   - the version is one the first line can give;
//   - what was read, written back, reads again whole: every line good, the
//     same favourites in the same order, times to the millisecond, sources
//     field for field, as version 3 only when a name has a source;
//   - every time read is written in a form that reads back as that time.
// A file that loses a name or its time on the next save would lose it for
// good, as the store writes back what it read.
#include "favourites/favourites_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace velmora;

void Require(bool condition, const char *property)
{
    if (!condition) {
        std::fprintf(stderr, "favourites_file_fuzzer: broken: %s\n", property);
        std::abort();
    }
}

// The lines of a file: each ends at LF, CR LF or a CR alone, or at the end of
// the file when something follows the last line break. A byte-order mark at
// the start is no part of the first line.
std::size_t CountLines(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ParsedFavourites first = ParseFavourites(bytes);
    const std::size_t lines = CountLines(bytes);
    Require(first.badLines <= lines, "no more bad lines than lines");
    Require((first.badLines == 0) == (first.firstBadLine == 0), "a first bad line when, and only when, any");
    Require(first.firstBadLine <= lines, "the first bad line is a line of the file");
    Require(first.favourites.size() + first.badLines <= lines, "a line gives one favourite or one bad line");
    Require(first.version >= 1 && (first.version <= 999999999 || first.version == kUnknownFormatVersion),
            "the version is a number of the first line, or one this program cannot read");

    for (const Favourite &favourite : first.favourites) {
        Require(!favourite.name.empty(), "a name is never empty");
        if (favourite.added)
            Require(ParseUtcTime(FormatUtcTime(*favourite.added)) == favourite.added, "a time round-trips");
    }

    const ParsedFavourites second = ParseFavourites(SerialiseFavourites(first.favourites));
    Require(second.badLines == 0 && second.firstBadLine == 0, "what was written reads without a bad line");
    const bool anySource = std::any_of(first.favourites.begin(), first.favourites.end(),
                                       [](const Favourite &favourite) { return !favourite.source.empty(); });
    Require(second.version == (anySource ? 3 : 2),
            "what was written is version 3 when, and only when, a name has a source");
    Require(second.favourites == first.favourites, "what was written reads as the same favourites");
    return 0;
}
