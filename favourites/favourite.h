#pragma once

#include "core/name_kind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// Where a name drawn from the classics comes from, as its list showed it,
// UTF-8: the book (诗经), the poem's title (周南·关雎), its author (empty where
// unknown) and the line (在河之洲). All empty for any other name.
struct NameSource {
    std::string book;
    std::string title;
    std::string author;
    std::string line;

    bool empty() const { return line.empty(); }
    friend bool operator==(const NameSource &, const NameSource &) = default;
};

// One kept name. A name is kept once per kind: two favourites with the same
// name and kind are one.
struct Favourite {
    std::string name;  // UTF-8
    NameKind kind = NameKind::Male;
    // When it was kept, in milliseconds since 1970-01-01 UTC; none for a line
    // a writer added to the file by hand without a time.
    std::optional<std::int64_t> added;
    // How many characters of the name are its surname (a person's, at the
    // start) or its level (a place's, at the end), as the list it was kept
    // from had it; 0 when that is not known (a name added by hand, or kept
    // before it was recorded): its reading then finds the part itself.
    int partLength = 0;
    // The line the name was drawn from, for a name from the classics.
    NameSource source{};

    bool sameAs(const Favourite &other) const { return kind == other.kind && name == other.name; }
    friend bool operator==(const Favourite &, const Favourite &) = default;
};

}  // namespace velmora
