#pragma once

#include "core/name_generator.h"
#include "core/name_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Every name that one set of choices can give, as a union of shapes: a shape
// is a sequence of parts (a pool's different characters, the compound
// surnames, or one typed text), and its names are every way of taking one
// element of each part in order. It counts the different names and numbers
// each one, so that --unique can check a count before writing anything and
// remember the names it has written in one bit each.
class NameSpace {
public:
    NameSpace(const Pools &pools, const PersonChoices &choices);
    NameSpace(const Pools &pools, const PlaceChoices &choices);

    // How many different names the choices can give.
    std::uint64_t Size() const { return m_size; }

    // A number below Bits() that is the same for equal names and different
    // for different ones; nothing for a text the choices cannot give.
    std::optional<std::uint64_t> Index(std::u16string_view name) const;
    std::uint64_t Bits() const { return m_bits; }

private:
    // The elements of a part, sorted and different, all of one length.
    struct Part {
        std::vector<std::u16string> elements;
        std::size_t length = 0;
    };
    struct Shape {
        std::vector<Part> parts;
        std::size_t length = 0;
        std::uint64_t size = 1;
        std::uint64_t offset = 0;  // of its numbers among all shapes'
    };

    static Part Characters(std::u16string_view pool);
    static Part Pairs(std::u16string_view pool);
    static Part Typed(std::u16string_view text);

    void Add(std::vector<Part> parts);
    void Count();
    static std::optional<std::uint64_t> IndexIn(const Shape &shape, std::u16string_view name);
    static std::u16string NameAt(const Shape &shape, std::uint64_t index);

    std::vector<Shape> m_shapes;
    std::uint64_t m_size = 0;
    std::uint64_t m_bits = 0;
};

// The names written so far in a --unique run.
class SeenNames {
public:
    explicit SeenNames(const NameSpace &space);

    // True the first time a name is offered, false for every repeat.
    bool Insert(std::u16string_view name);

private:
    const NameSpace *m_space;
    std::vector<std::uint64_t> m_bits;
};

}  // namespace velmora
