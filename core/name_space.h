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
// each one, so that --unique can check a count before writing anything, and
// it knows the odds of each shape and element, so that UniqueNames can draw
// the names as the rules would.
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
    friend class UniqueNames;

    // The elements of a part, sorted and different, all of one length. An
    // element's weight is how often it stands in its pool, total the pool's
    // length: the rules draw a position in the pool, each as likely.
    struct Part {
        std::vector<std::u16string> elements;
        std::vector<std::uint64_t> weights;
        std::uint64_t total = 0;
        std::size_t length = 0;
    };
    struct Shape {
        std::vector<Part> parts;
        std::size_t length = 0;
        std::uint64_t size = 1;
        std::uint64_t offset = 0;    // of its numbers among all shapes'
        std::uint64_t quarters = 0;  // the odds of a pass taking this shape, in quarters
        std::size_t partLength = 0;  // a person name's surname, a place name's level
    };

    static Part Counted(std::vector<std::u16string> all, std::size_t length);
    static Part Characters(std::u16string_view pool);
    static Part Pairs(std::u16string_view pool);
    static Part Typed(std::u16string_view text);

    void Add(std::vector<Part> parts, std::uint64_t quarters);
    void Count();
    static std::optional<std::uint64_t> IndexIn(const Shape &shape, std::u16string_view name);
    static std::u16string NameAt(const Shape &shape, std::uint64_t index);

    NameKind m_kind = NameKind::Male;
    std::vector<Shape> m_shapes;
    std::uint64_t m_size = 0;
    std::uint64_t m_bits = 0;
};

// The names of a NameSpace in random order, none twice: each draw takes one
// of the names not drawn yet, with the odds the rules give it, so that of
// two names not drawn yet each comes first as often as it would in passes
// of the rules. (The rules draw with 24-bit values of u, which makes some
// positions of a pool likelier than others by less than one part in
// 40,000; here every position is exactly as likely.) The last name costs
// about as much as the first: per shape, running sums of the weights left
// are kept for each element at each level of a tree of the parts, and a bit
// for each name says whether it has been drawn.
class UniqueNames {
public:
    // The space and random must outlive the draws.
    UniqueNames(const NameSpace &space, RandomSource &random);

    // The next name and where its surname or level meets the rest, as the
    // rules give it; nothing once every name has been drawn.
    std::optional<GeneratedName> Next();

private:
    // One shape's names left. At depth k (k parts chosen) a node is a
    // prefix of k elements, numbered as NameSpace numbers names; left[k] is
    // the weight of each node's names not drawn yet (without the weights of
    // its own prefix), kept for the root and the depths above the last, and
    // sums[k], for k >= 1, holds a Fenwick tree for each node at depth k - 1
    // over its children's weights.
    struct ShapeLeft {
        std::uint64_t scale = 0;  // a name's weight is scale times its elements' weights
        std::vector<std::vector<std::uint32_t>> left;
        std::vector<std::vector<std::uint32_t>> sums;
        std::uint64_t largestLast = 0;  // the largest weight of the last part
    };

    std::uint64_t Below(std::uint64_t bound);
    std::uint64_t DrawLast(std::size_t shape, std::uint64_t node);
    void Remove(std::size_t shape, std::uint64_t index);

    const NameSpace *m_space;
    RandomSource *m_random;
    std::vector<ShapeLeft> m_left;
    std::vector<std::uint64_t> m_drawn;  // one bit for each number below Bits()
    std::uint64_t m_namesLeft = 0;
};

}  // namespace velmora
