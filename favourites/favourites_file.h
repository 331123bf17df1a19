#pragma once

// The favourites file's text (docs/favourites-file.md says it for writers):
// UTF-8, a first line naming the format and its version, then one favourite
// a line, oldest first: the time it was kept (UTC), its kind, where known
// how many characters its surname or place level has, and its name, between
// tabs:
//   velmora-favourites 2
//   2026-01-31T08:00:00.000Z<TAB>男<TAB>2<TAB>欧阳明
// Version 1 had no part lengths; its lines read as ever. Version 3 is
// version 2 with the line a name from the classics was drawn from: four
// more fields after the name, its book, title, author and line:
//   velmora-favourites 3
//   2026-01-31T08:00:00.000Z<TAB>男<TAB>1<TAB>林在洲<TAB>诗经<TAB>周南·关雎<TAB><TAB>在河之洲
// A list with no such name is written as version 2, as before, so that
// earlier programs go on writing it; they take a file of version 3 for a
// newer one's, and list it without changing it.
// A backslash, tab or line break in a name or a field of its source is
// written \\, \t, \n or \r, and a space at either end of it \s, so that
// spaces around fields can be dropped. What a hand edit makes also reads:
// no line break at the end, blank lines, spaces around fields, CR or CR LF
// line ends, a byte-order mark, a line without a time or part length, a
// line with just a name, a line of version 3 without its source. A line
// that still does not read is counted and skipped; the others are kept.

#include "favourites/favourite.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The newest version this program reads and writes: a file of a later one
// is listed and left as it is.
inline constexpr int kFavouritesFormatVersion = 3;
// The version of a list in which no name has a source.
inline constexpr int kFavouritesPlainFormatVersion = 2;
// The version of a file whose first line names the format with a version
// this program cannot read ("3.0", or none at all): newer than any it knows.
inline constexpr int kUnknownFormatVersion = 1 << 30;

struct ParsedFavourites {
    // The lines that read, in the file's order; a name kept twice is there
    // once, as first listed.
    std::vector<Favourite> favourites;
    // The format version the first line gives; a file without that line is
    // taken for version 1.
    int version = 1;
    // The version as the first line gives it, for telling the user.
    std::string versionText;
    std::size_t badLines = 0;
    // Of those, the lines that are not UTF-8: a file saved in another
    // encoding (GBK, say) has nothing but these.
    std::size_t notUtf8Lines = 0;
    std::size_t firstBadLine = 0;  // counted from 1; 0 when every line read
};

ParsedFavourites ParseFavourites(std::string_view bytes);
std::string SerialiseFavourites(const std::vector<Favourite> &favourites);

// The file's word for a kind: 男, 女 or 地名.
std::string_view KindToken(NameKind kind);
std::optional<NameKind> KindFromToken(std::string_view token);

// A time as the file writes it, 2026-01-31T08:00:00.000Z.
std::string FormatUtcTime(std::int64_t msSinceEpoch);
// Reads that form, and what a writer types by hand: the date alone, a space
// for the T, no seconds, no milliseconds, no Z. Nothing for anything else.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

}  // namespace velmora
