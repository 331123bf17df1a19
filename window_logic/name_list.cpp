#include "window_logic/name_list.h"

#include "core/characters.h"

#include <algorithm>
#include <new>

namespace velmora {

namespace {

// A compound surname and a two-character given name, or a drawn stem and
// level, and the line break.
constexpr std::size_t kDrawnAndBreak = 5;

// The name's part in characters: the core counts UTF-16 units.
int PartCharacters(const GeneratedName &name)
{
    const std::u16string_view text = name.text;
    const std::size_t units = std::min(name.partLength, text.size());
    const std::u16string_view part =
        name.kind == NameKind::Place ? text.substr(text.size() - units) : text.substr(0, units);
    return static_cast<int>(CharacterCount(part));
}

}  // namespace

bool ListFits(int passes, std::size_t typedLength)
{
    return typedLength <= kMaxListLength / static_cast<std::size_t>(passes) - kDrawnAndBreak;
}

std::optional<NameList> BuildNameList(int passes, std::size_t typedLength, const NamePass &pass)
{
    if (!ListFits(passes, typedLength))
        return std::nullopt;
    try {
        NameList list;
        bool begun = false;
        for (int i = 0; i < passes; ++i) {
            const std::optional<GeneratedName> name = pass();
            if (!name)
                continue;
            if (!begun) {
                begun = true;
                // Names of one click differ by a few characters at most, so
                // the first tells the size of the list. With long typed text
                // in every name, growing step by step would copy the whole
                // list over and over.
                list.text.reserve(static_cast<std::size_t>(passes) * (name->text.size() + 4));
                list.partLengths.reserve(static_cast<std::size_t>(passes));
            }
            list.partLengths.push_back(PartCharacters(*name));
            list.text += name->text;
            list.text += u'\n';
        }
        return list;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

}  // namespace velmora
