#pragma once

#include "cli/options.h"
#include "core/random_source.h"
#include "favourites/favourites_store.h"
#include "traditional/name_converter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

// Takes the bytes to write; false when they could not be written.
using WriteFunction = std::function<bool(std::string_view)>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitFavouritesUnread = 1;  // the favourites file, or some of its lines
inline constexpr int kExitDataUnread = 1;  // the dictionaries --script needs
inline constexpr int kExitUsage = 2;

// Writes the format's header and options.count names to write, streaming:
// they go out in blocks of about 64 KiB as they are made, so memory stays
// the same whatever the count. With --unique it first checks that the
// choices can give that many different names; if not, it writes nothing and
// says how many are possible in error. Then it draws each name among those
// not yet written, with the odds of the rules, at the same pace from the
// first name to the last. Names are written in options.script from the
// dictionaries in that folder; when they cannot be read, nothing is written
// and error says which. Returns the exit status.
int WriteNames(const Options &options, RandomSource &random, const WriteFunction &write,
               std::string &error, Language language = Language::English,
               const std::string &dictionaries = NameConverter::DefaultFolder());

// Lists the names kept in store, oldest first, in the format asked for. It
// only reads: a file that does not read in full is left exactly as it is, so
// that the window, which repairs it, still finds it so. Returns 0 when every
// name was listed (none for a missing file; a file from a newer Velmora is
// listed as far as it reads, with a note in error), 1 when the file could
// not be read (nothing is written) or lines of it were skipped (the others
// are written), each problem a line in error; 1 too when writing failed.
int ListKeptNames(const ListFavourites &request, FavouritesStore &store, const WriteFunction &write,
                  std::string &error, Language language = Language::English);

// The whole program after the arguments have become UTF-8: parses them,
// writes help, the version, the names or the kept names to write, and what
// went wrong, as whole lines, to error. Returns the exit status: 0, 1 when
// writing failed or the favourites file did not read in full, 2 for bad
// usage.
int RunCommandLine(const std::vector<std::string_view> &args, const WriteFunction &write,
                   std::string &error, Language language = Language::English);

std::string_view HelpText(Language language = Language::English);

}  // namespace velmora::cli
