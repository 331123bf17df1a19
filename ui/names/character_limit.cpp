#include "ui/names/character_limit.h"

#include "ui/kit/text.h"
#include "core/characters.h"

#include <algorithm>

namespace velmora {

CharacterLimit::CharacterLimit(int maxCharacters, QObject *parent)
    : QValidator(parent)
    , m_max(maxCharacters)
{
}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    const auto limit = static_cast<std::size_t>(m_max);
    if (CharacterCount(CoreText(input)) <= limit)
        return Acceptable;
    Text text(CoreText(input));
    auto cursor = static_cast<std::size_t>(std::max(pos, 0));
    KeepToCharacterLimit(text, cursor, limit);
    input = ToQString(text);
    pos = static_cast<int>(cursor);
    return Acceptable;
}

}  // namespace velmora
