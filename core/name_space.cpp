#include "core/name_space.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

namespace velmora {

// Equal elements become one, weighing as many as they were.
NameSpace::Part NameSpace::Counted(std::vector<std::u16string> all, std::size_t length)
{
    Part part;
    part.length = length;
    part.total = all.size();
    std::sort(all.begin(), all.end());
    for (std::u16string &element : all) {
        if (!part.elements.empty() && part.elements.back() == element) {
            ++part.weights.back();
        } else {
            part.elements.push_back(std::move(element));
            part.weights.push_back(1);
        }
    }
    return part;
}

NameSpace::Part NameSpace::Characters(std::u16string_view pool)
{
    std::vector<std::u16string> all;
    for (const char16_t c : pool)
        all.emplace_back(1, c);
    return Counted(std::move(all), 1);
}

NameSpace::Part NameSpace::Pairs(std::u16string_view pool)
{
    std::vector<std::u16string> all;
    for (std::size_t i = 0; i + 1 < pool.size(); i += 2)
        all.emplace_back(pool.substr(i, 2));
    return Counted(std::move(all), 2);
}

NameSpace::Part NameSpace::Typed(std::u16string_view text)
{
    Part part;
    part.length = text.size();
    part.elements.emplace_back(text);
    part.weights.push_back(1);
    part.total = 1;
    return part;
}

// The shapes follow the rule tables: which candidates a cell can yield, what
// a typed text joins to, and how often a pass takes each.
NameSpace::NameSpace(const Pools &pools, const PersonChoices &choices)
    : m_kind(choices.kind == NameKind::Female ? NameKind::Female : NameKind::Male)
{
    const Part single = Characters(pools.singleSurnames);
    const Part compound = Pairs(pools.compoundSurnames);
    const Part given =
        Characters(choices.kind == NameKind::Male ? pools.maleChars : pools.femaleChars);

    std::vector<Part> surnames;
    if (choices.surname == SurnameMode::Specified) {
        surnames = {Typed(choices.typedSurname)};
    } else {
        if (choices.surname != SurnameMode::Compound)
            surnames.push_back(single);
        if (choices.surname != SurnameMode::Single)
            surnames.push_back(compound);
    }
    // When both kinds of surname may come, a pass takes each half the time.
    // A given name of one or two characters comes half the time each, but
    // after a chosen compound surname a quarter and three quarters of the
    // time (the roll is 51..150, and 51..75 gives one character).
    for (const Part &surname : surnames) {
        const std::uint64_t quarters = surnames.size() == 2 ? 2 : 4;
        switch (choices.given) {
        case GivenMode::Specified:
            if (choices.surname != SurnameMode::Specified)
                Add({surname, Typed(choices.typedGivenName)}, quarters);
            break;
        case GivenMode::Random: {
            const std::uint64_t one = choices.surname == SurnameMode::Compound ? 1 : quarters / 2;
            Add({surname, given}, one);
            Add({surname, given, given}, quarters - one);
            break;
        }
        case GivenMode::OneChar:
            Add({surname, given}, quarters);
            break;
        case GivenMode::TwoChars:
            Add({surname, given, given}, quarters);
            break;
        }
    }
    Count();
}

NameSpace::NameSpace(const Pools &pools, const PlaceChoices &choices)
    : m_kind(NameKind::Place)
{
    const Part boy = Characters(pools.maleChars);
    const Part girl = Characters(pools.femaleChars);
    const Part suffix = Characters(pools.placeSuffixes);
    const bool typedPlace = choices.placeName == PlaceNameMode::Specified;
    const bool typedLevel = choices.level == LevelMode::Specified;
    if (typedLevel && !typedPlace)
        Add({girl, boy, Typed(choices.typedLevel)}, 4);
    else if (typedPlace && !typedLevel)
        Add({Typed(choices.typedPlaceName), suffix}, 4);
    else if (!typedPlace)
        Add({boy, girl, suffix}, 4);
    Count();
}

void NameSpace::Add(std::vector<Part> parts, std::uint64_t quarters)
{
    Shape shape;
    for (const Part &part : parts) {
        shape.length += part.length;
        shape.size *= part.elements.size();
    }
    if (shape.size == 0)
        return;  // an empty pool gives no names
    shape.partLength = m_kind == NameKind::Place ? parts.back().length : parts.front().length;
    shape.parts = std::move(parts);
    shape.offset = m_bits;
    shape.quarters = quarters;
    m_bits += shape.size;
    m_shapes.push_back(std::move(shape));
}

// Shapes of different lengths cannot share a name. Of the shapes above, at
// most two have one length (single surname with two characters against
// compound surname with one, where a compound surname begins with a single
// surname and ends with a given-name character): their common names are
// found by walking the smaller shape, a few thousand names at most.
void NameSpace::Count()
{
    m_size = m_bits;
    for (std::size_t i = 0; i < m_shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < m_shapes.size(); ++j) {
            const Shape &a = m_shapes[i];
            const Shape &b = m_shapes[j];
            if (a.length != b.length)
                continue;
            const Shape &small = a.size <= b.size ? a : b;
            const Shape &other = a.size <= b.size ? b : a;
            for (std::uint64_t k = 0; k < small.size; ++k) {
                if (IndexIn(other, NameAt(small, k)))
                    --m_size;
            }
        }
    }
}

std::optional<std::uint64_t> NameSpace::IndexIn(const Shape &shape, std::u16string_view name)
{
    if (name.size() != shape.length)
        return std::nullopt;
    std::uint64_t index = 0;
    for (const Part &part : shape.parts) {
        const std::u16string_view piece = name.substr(0, part.length);
        name.remove_prefix(part.length);
        const auto found = std::lower_bound(part.elements.begin(), part.elements.end(), piece);
        if (found == part.elements.end() || *found != piece)
            return std::nullopt;
        index = index * part.elements.size() + (found - part.elements.begin());
    }
    return index;
}

std::u16string NameSpace::NameAt(const Shape &shape, std::uint64_t index)
{
    std::u16string name(shape.length, u'\0');
    std::size_t end = shape.length;
    for (auto part = shape.parts.rbegin(); part != shape.parts.rend(); ++part) {
        const std::u16string &element = part->elements[index % part->elements.size()];
        index /= part->elements.size();
        end -= part->length;
        name.replace(end, part->length, element);
    }
    return name;
}

std::optional<std::uint64_t> NameSpace::Index(std::u16string_view name) const
{
    // A name that two shapes share takes the number it has in the first.
    for (const Shape &shape : m_shapes) {
        if (const auto index = IndexIn(shape, name))
            return shape.offset + *index;
    }
    return std::nullopt;
}

namespace {

// Fenwick trees of count weights each, side by side in one vector, the one
// of a node at offset: a running sum costs a step per bit of count.
void BuildFenwick(std::vector<std::uint32_t> &tree)
{
    for (std::size_t i = 1; i <= tree.size(); ++i) {
        const std::size_t parent = i + (i & (0 - i));
        if (parent <= tree.size())
            tree[parent - 1] += tree[i - 1];
    }
}

void FenwickSubtract(std::vector<std::uint32_t> &trees, std::uint64_t offset, std::uint64_t count,
                     std::uint64_t element, std::uint32_t amount)
{
    for (std::uint64_t i = element + 1; i <= count; i += i & (0 - i))
        trees[offset + i - 1] -= amount;
}

// The element whose running sum is the first to pass target.
std::uint64_t FenwickFind(const std::vector<std::uint32_t> &trees, std::uint64_t offset,
                          std::uint64_t count, std::uint64_t target)
{
    std::uint64_t at = 0;
    for (std::uint64_t step = std::bit_floor(count); step != 0; step /= 2) {
        if (at + step <= count && trees[offset + at + step - 1] <= target) {
            at += step;
            target -= trees[offset + at - 1];
        }
    }
    return at;
}

// The clear bits among count bits from first, a word at a time: calls
// visit(position of the word's first bit, its clear bits in range) until it
// returns true.
template <typename Visit>
void ForClearBits(const std::vector<std::uint64_t> &bits, std::uint64_t first, std::uint64_t count,
                  Visit visit)
{
    for (std::uint64_t at = first, end = first + count; at < end;) {
        const std::uint64_t shift = at % 64;
        const std::uint64_t taken = std::min<std::uint64_t>(64 - shift, end - at);
        const std::uint64_t mask = (taken == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1)
                                   << shift;
        if (visit(at - shift, ~bits[at / 64] & mask))
            return;
        at += taken;
    }
}

// The place of the n-th (from 0) set bit of word, halving the word.
unsigned SetBitAt(std::uint64_t word, std::uint64_t n)
{
    unsigned place = 0;
    for (unsigned width = 32; width != 0; width /= 2) {
        const std::uint64_t low = word & ((std::uint64_t{1} << width) - 1);
        const auto inLow = static_cast<std::uint64_t>(std::popcount(low));
        if (n < inLow) {
            word = low;
        } else {
            n -= inLow;
            word >>= width;
            place += width;
        }
    }
    return place;
}

}  // namespace

UniqueNames::UniqueNames(const NameSpace &space, RandomSource &random)
    : m_space(&space)
    , m_random(&random)
    , m_drawn((space.Bits() + 63) / 64, 0)
    , m_namesLeft(space.Size())
{
    // A name's chance in a pass is its shape's quarters times its elements'
    // weights over the product of its parts' totals; over one denominator,
    // every name's weight is a whole number.
    std::uint64_t denominator = 1;
    for (const NameSpace::Shape &shape : space.m_shapes) {
        std::uint64_t product = 1;
        for (const NameSpace::Part &part : shape.parts)
            product *= part.total;
        denominator = std::lcm(denominator, product);
    }
    std::uint64_t sum = 0;
    for (const NameSpace::Shape &shape : space.m_shapes) {
        const std::size_t depth = shape.parts.size();
        // The number of nodes at each depth, and the whole weight below one.
        std::vector<std::uint64_t> nodes(depth + 1, 1);
        std::vector<std::uint64_t> below(depth + 1, 1);
        for (std::size_t k = 0; k < depth; ++k)
            nodes[k + 1] = nodes[k] * shape.parts[k].elements.size();
        for (std::size_t k = depth; k-- > 0;)
            below[k] = below[k + 1] * shape.parts[k].total;

        // Every sum of a shape is at most the whole weight of its names.
        if (below[0] > UINT32_MAX)
            throw std::length_error("the weights of these names do not fit 32 bits");
        ShapeLeft left;
        left.scale = shape.quarters * (denominator / below[0]);
        // A draw reads what is left below the root and below the nodes it
        // passes on its way down, but not below the last node before a
        // name: the names' bits tell it.
        left.left.resize(std::max<std::size_t>(depth - 1, 1));
        left.sums.resize(depth);
        for (std::size_t k = 0; k < left.left.size(); ++k)
            left.left[k].assign(nodes[k], static_cast<std::uint32_t>(below[k]));
        for (std::size_t k = 1; k < depth; ++k) {
            const NameSpace::Part &part = shape.parts[k - 1];
            std::vector<std::uint32_t> tree(part.elements.size());
            for (std::size_t i = 0; i < tree.size(); ++i)
                tree[i] = static_cast<std::uint32_t>(part.weights[i] * below[k]);
            BuildFenwick(tree);
            left.sums[k].reserve(nodes[k]);
            for (std::uint64_t node = 0; node < nodes[k - 1]; ++node)
                left.sums[k].insert(left.sums[k].end(), tree.begin(), tree.end());
        }
        const std::vector<std::uint64_t> &last = shape.parts.back().weights;
        left.largestLast = *std::max_element(last.begin(), last.end());
        sum += left.scale * below[0];
        m_left.push_back(std::move(left));
    }
    // Below draws at most 48 bits; the pools and typed texts (one element
    // each) stay far under that.
    if (sum > (std::uint64_t{1} << 48))
        throw std::length_error("the odds of these names do not fit 48 bits");
}

// A whole number below bound (at most 2^48), each as likely: u gives 24
// bits at a time, and a draw past the last whole multiple of bound is drawn
// again.
std::uint64_t UniqueNames::Below(std::uint64_t bound)
{
    const int draws = bound <= (std::uint64_t{1} << 24) ? 1 : 2;
    const std::uint64_t range = std::uint64_t{1} << (24 * draws);
    const std::uint64_t limit = range - range % bound;
    for (;;) {
        std::uint64_t value = 0;
        for (int i = 0; i < draws; ++i)
            value = (value << 24) | static_cast<std::uint64_t>(m_random->NextUniform() * 0x1.0p24f);
        if (value < limit)
            return value % bound;
    }
}

// An element of the last part, for a name below node not drawn yet, with
// odds by weight: one of those names, each as likely, kept as often as its
// weight is of the largest. With the pools' weights of 1 to 4 that takes a
// few tries at most, however few names are left.
std::uint64_t UniqueNames::DrawLast(std::size_t shapeNumber, std::uint64_t node)
{
    const NameSpace::Shape &shape = m_space->m_shapes[shapeNumber];
    const NameSpace::Part &last = shape.parts.back();
    const std::uint64_t count = last.elements.size();
    const std::uint64_t first = shape.offset + node * count;
    const std::uint64_t largest = m_left[shapeNumber].largestLast;

    std::uint64_t clear = 0;
    ForClearBits(m_drawn, first, count, [&clear](std::uint64_t, std::uint64_t word) {
        clear += static_cast<std::uint64_t>(std::popcount(word));
        return false;
    });
    for (;;) {
        std::uint64_t n = Below(clear);
        std::uint64_t element = 0;
        ForClearBits(m_drawn, first, count, [&](std::uint64_t wordStart, std::uint64_t word) {
            const auto inWord = static_cast<std::uint64_t>(std::popcount(word));
            if (n >= inWord) {
                n -= inWord;
                return false;
            }
            element = wordStart + SetBitAt(word, n) - first;
            return true;
        });
        const std::uint64_t weight = last.weights[element];
        if (weight == largest || Below(largest) < weight)
            return element;
    }
}

void UniqueNames::Remove(std::size_t shapeNumber, std::uint64_t index)
{
    const NameSpace::Shape &shape = m_space->m_shapes[shapeNumber];
    ShapeLeft &left = m_left[shapeNumber];
    const std::uint64_t bit = shape.offset + index;
    m_drawn[bit / 64] |= std::uint64_t{1} << (bit % 64);

    // From the name's node at the last depth up to the root, each loses the
    // name's weight below it.
    const std::size_t depth = shape.parts.size();
    const std::uint64_t lastCount = shape.parts.back().elements.size();
    std::uint64_t node = index / lastCount;
    std::uint64_t less = shape.parts.back().weights[index % lastCount];
    for (std::size_t k = depth - 1;; --k) {
        if (k < left.left.size())
            left.left[k][node] -= static_cast<std::uint32_t>(less);
        if (k == 0)
            break;
        const NameSpace::Part &part = shape.parts[k - 1];
        const std::uint64_t count = part.elements.size();
        const std::uint64_t element = node % count;
        node /= count;
        less *= part.weights[element];
        FenwickSubtract(left.sums[k], node * count, count, element, static_cast<std::uint32_t>(less));
    }
}

std::optional<GeneratedName> UniqueNames::Next()
{
    if (m_namesLeft == 0)
        return std::nullopt;
    const std::vector<NameSpace::Shape> &shapes = m_space->m_shapes;

    std::uint64_t total = 0;
    for (const ShapeLeft &left : m_left)
        total += left.scale * left.left[0][0];
    std::uint64_t target = Below(total);
    std::size_t chosen = 0;
    while (target >= m_left[chosen].scale * m_left[chosen].left[0][0]) {
        target -= m_left[chosen].scale * m_left[chosen].left[0][0];
        ++chosen;
    }
    const NameSpace::Shape &shape = shapes[chosen];
    const ShapeLeft &left = m_left[chosen];

    // Down the tree, a part at a time, by the weight left below each child.
    std::uint64_t node = 0;
    for (std::size_t k = 0; k + 1 < shape.parts.size(); ++k) {
        const std::uint64_t count = shape.parts[k].elements.size();
        const std::uint64_t element =
            FenwickFind(left.sums[k + 1], node * count, count, Below(left.left[k][node]));
        node = node * count + element;
    }
    const std::uint64_t index = node * shape.parts.back().elements.size() + DrawLast(chosen, node);

    GeneratedName name{NameSpace::NameAt(shape, index), m_space->m_kind, shape.partLength};
    // A name that two shapes share is drawn from both.
    for (std::size_t other = 0; other < shapes.size(); ++other) {
        if (other == chosen) {
            Remove(other, index);
        } else if (shapes[other].length == shape.length) {
            if (const auto found = NameSpace::IndexIn(shapes[other], name.text))
                Remove(other, *found);
        }
    }
    --m_namesLeft;
    return name;
}

}  // namespace velmora
