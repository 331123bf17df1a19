#pragma once

#include "favourites/favourite.h"
#include "favourites/file_system.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class ExportFormat { Text, Tsv, Csv, Jsonl };

// The reading of a kept name, UTF-8. An empty function: no readings.
using FavouriteReading = std::function<std::string(const Favourite &)>;

// The list for scripts (velmora-cli favourites), in list order, UTF-8:
//   text   the names, one a line; with readings, a tab and the reading after each;
//   tsv    a header line "name<TAB>kind<TAB>added[<TAB>pinyin]", then one line
//          a favourite; kind is male, female or place, added the file's UTC
//          time (2026-01-31T08:00:00.000Z) or empty;
//   csv    the same columns as RFC 4180 records ending in CR LF, cells made
//          inert for spreadsheets (core/csv_cell.h);
//   jsonl  one JSON object a line: {"name":...,"kind":...,"added":...[,"pinyin":...]},
//          added null when unknown.
// A name from the classics has its line after it, and after the reading,
// in text; "source":{"book":...,"title":...,"author":...,"line":...} last in
// jsonl, without "author" when it is unknown; in tsv and csv, of a list that
// holds one, the columns line, book, title and author after the others,
// empty for the names that have no source. A list without one gives the
// bytes it always did.
// In text and tsv a backslash, tab or line break in a name or reading is
// written \\, \t, \n or \r, as the favourites file writes it, and the breaks
// only some line readers make as \v, \f, \u0085, \u2028 and \u2029, so that
// each favourite stays one line of fixed columns. An empty list gives the header
// line alone (tsv, csv) or nothing.
std::string ExportFavourites(const std::vector<Favourite> &favourites, ExportFormat format,
                             const FavouriteReading &reading = {});

// The window's CSV export, for spreadsheets: a UTF-8 byte-order mark (Excel
// on Windows reads the file as UTF-8 only with one), the headings
// 名称,类别,收藏时间[,拼音][,原句,书名,篇名,作者] (the last four only when a
// name has a source), the kind as shown (男名, 女名, 地名), the time as
// shownTime gives it, cells made inert, CR LF line ends. shownTime is asked
// only about favourites with a time; the cell of one without stays empty.
std::string SpreadsheetCsv(const std::vector<Favourite> &favourites,
                           const std::function<std::string(const Favourite &)> &shownTime,
                           const FavouriteReading &reading = {});

// The window's text export: the names, one a line, each from the classics
// with its line after a tab, ending in a line break; the same as
// ExportFavourites' text without readings.
std::string NamesAsText(const std::vector<Favourite> &favourites);

// The window's export written to path, in the form its suffix asks for:
// SpreadsheetCsv for .csv (in any case), NamesAsText for anything else.
// Whole, through a temporary file beside it, or not at all, readable by
// others as any document is. Nothing on success; on failure why, UTF-8, in
// words for the user and without a full stop.
std::optional<std::string> WriteWindowExport(const files::Path &path,
                                             const std::vector<Favourite> &favourites,
                                             const std::function<std::string(const Favourite &)> &shownTime,
                                             const FavouriteReading &reading = {});

}  // namespace velmora
