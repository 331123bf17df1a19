#include "core/name_space.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

NameSpace::Part NameSpace::Characters(std::u16string_view pool)
{
    Part part;
    part.length = 1;
    for (const char16_t c : pool)
        part.elements.emplace_back(1, c);
    std::sort(part.elements.begin(), part.elements.end());
    part.elements.erase(std::unique(part.elements.begin(), part.elements.end()),
                        part.elements.end());
    return part;
}

NameSpace::Part NameSpace::Pairs(std::u16string_view pool)
{
    Part part;
    part.length = 2;
    for (std::size_t i = 0; i + 1 < pool.size(); i += 2)
        part.elements.emplace_back(pool.substr(i, 2));
    std::sort(part.elements.begin(), part.elements.end());
    part.elements.erase(std::unique(part.elements.begin(), part.elements.end()),
                        part.elements.end());
    return part;
}

NameSpace::Part NameSpace::Typed(std::u16string_view text)
{
    Part part;
    part.length = text.size();
    part.elements.emplace_back(text);
    return part;
}

// The shapes follow the rule tables: which candidates a cell can yield, and
// what a typed text joins to.
NameSpace::NameSpace(const Pools &pools, const PersonChoices &choices)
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
    for (const Part &surname : surnames) {
        switch (choices.given) {
        case GivenMode::Specified:
            if (choices.surname != SurnameMode::Specified)
                Add({surname, Typed(choices.typedGivenName)});
            break;
        case GivenMode::Random:
            Add({surname, given});
            Add({surname, given, given});
            break;
        case GivenMode::OneChar:
            Add({surname, given});
            break;
        case GivenMode::TwoChars:
            Add({surname, given, given});
            break;
        }
    }
    Count();
}

NameSpace::NameSpace(const Pools &pools, const PlaceChoices &choices)
{
    const Part boy = Characters(pools.maleChars);
    const Part girl = Characters(pools.femaleChars);
    const Part suffix = Characters(pools.placeSuffixes);
    const bool typedPlace = choices.placeName == PlaceNameMode::Specified;
    const bool typedLevel = choices.level == LevelMode::Specified;
    if (typedLevel && !typedPlace)
        Add({girl, boy, Typed(choices.typedLevel)});
    else if (typedPlace && !typedLevel)
        Add({Typed(choices.typedPlaceName), suffix});
    else if (!typedPlace)
        Add({boy, girl, suffix});
    Count();
}

void NameSpace::Add(std::vector<Part> parts)
{
    Shape shape;
    for (const Part &part : parts) {
        shape.length += part.length;
        shape.size *= part.elements.size();
    }
    shape.parts = std::move(parts);
    shape.offset = m_bits;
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

SeenNames::SeenNames(const NameSpace &space)
    : m_space(&space)
    , m_bits((space.Bits() + 63) / 64, 0)
{
}

bool SeenNames::Insert(std::u16string_view name)
{
    const std::optional<std::uint64_t> index = m_space->Index(name);
    if (!index)
        throw std::logic_error("a name outside the names the choices can give");
    std::uint64_t &word = m_bits[*index / 64];
    const std::uint64_t bit = std::uint64_t{1} << (*index % 64);
    if (word & bit)
        return false;
    word |= bit;
    return true;
}

}  // namespace velmora
