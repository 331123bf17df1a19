#pragma once

#include <QValidator>

namespace velmora {

// Keeps a text box to a number of characters, counting a character outside
// the Basic Multilingual Plane once (see KeepToCharacterLimit). QLineEdit's
// own limit counts UTF-16 units and could cut such a character in half.
class CharacterLimit : public QValidator {
    Q_OBJECT

public:
    CharacterLimit(int maxCharacters, QObject *parent);

    int maxCharacters() const { return m_max; }

    State validate(QString &input, int &pos) const override;

private:
    int m_max;
};

}  // namespace velmora
