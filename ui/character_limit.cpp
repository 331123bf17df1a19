#include "ui/character_limit.h"

namespace velmora {

int CharacterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

CharacterLimit::CharacterLimit(int maxCharacters, QObject *parent)
    : QValidator(parent)
    , m_max(maxCharacters)
{
}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    int excess = CharacterCount(input) - m_max;
    if (excess <= 0)
        return Acceptable;

    // The newest text ends at the cursor: drop whole characters from just
    // before it, so the rest of the box stays as it was.
    int end = qBound(0, pos, int(input.size()));
    int start = end;
    while (excess > 0 && start > 0) {
        --start;
        if (input.at(start).isLowSurrogate() && start > 0 && input.at(start - 1).isHighSurrogate())
            --start;
        --excess;
    }
    input.remove(start, end - start);
    pos = start;
    // Anything still over (never from typing or pasting) is cut from the end,
    // again on a character boundary.
    while (excess > 0 && !input.isEmpty()) {
        qsizetype last = input.size() - 1;
        if (input.at(last).isLowSurrogate() && last > 0 && input.at(last - 1).isHighSurrogate())
            --last;
        input.truncate(last);
        --excess;
    }
    pos = qMin(pos, int(input.size()));
    return Acceptable;
}

}  // namespace velmora
