#pragma once

#include "classics/books.h"
#include "core/message_language.h"

#include "core/name_kind.h"
#include "core/name_rules.h"
#include "core/pinyin.h"
#include "classics/classic_names.h"
#include "traditional/script.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::cli {

enum class Format { Text, Tsv, Csv, Jsonl };

// A run the command line asks for. The typed texts live here, decoded; the
// choices' views point into them, so an Options must not be copied after
// Choices() has been taken from it.
struct Options {
    NameKind generator = NameKind::Male;
    std::uint64_t count = 0;
    std::optional<std::uint64_t> seed;
    bool unique = false;
    Format format = Format::Text;
    std::optional<PinyinStyle> pinyin;  // the reading beside each name, if asked for
    Script script = Script::Simplified;  // how the names are written

    SurnameMode surname = SurnameMode::Random;
    GivenMode given = GivenMode::Random;
    // --given-from: the given name drawn from a line of this book.
    std::optional<Book> givenFrom;
    PlaceNameMode placeName = PlaceNameMode::Random;
    LevelMode level = LevelMode::Random;
    std::u16string typedSurname;
    std::u16string typedGivenName;
    std::u16string typedPlaceName;
    std::u16string typedLevel;

    PersonChoices Person() const;
    ClassicChoices Classic() const;
    PlaceChoices Place() const;
};

// velmora-cli favourites: the names kept in the window, listed.
struct ListFavourites {
    Format format = Format::Text;
    std::optional<PinyinStyle> pinyin;
};

struct ShowHelp {};
struct ShowVersion {};

// What is wrong with the arguments, as one line without the program's name.
struct UsageError {
    std::string message;
};

using Request = std::variant<Options, ListFavourites, ShowHelp, ShowVersion, UsageError>;

// Parses the arguments after the program's name, given as UTF-8 bytes.
Request ParseArguments(const std::vector<std::string_view> &args, Language language = Language::English);

// The window's count for each generator: 101 male, 100 female, 101 place.
std::uint64_t DefaultCount(NameKind generator);

}  // namespace velmora::cli
