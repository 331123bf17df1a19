#pragma once

#include "core/name_kind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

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

    bool sameAs(const Favourite &other) const { return kind == other.kind && name == other.name; }
    friend bool operator==(const Favourite &, const Favourite &) = default;
};

}  // namespace velmora
