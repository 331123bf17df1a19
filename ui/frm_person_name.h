#pragma once

#include "core/name_rules.h"
#include "ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class Module1;
class OutputBox;

// frmBoyName and frmGirlName: one window, two configurations. They differ in
// the sex of the names, the passes of a click, the length limits of the typed
// boxes, a few sizes and their place on the screen.
class FrmPersonName : public Form {
    Q_OBJECT

public:
    FrmPersonName(Module1 &generator, Sex sex);

    // The passes of one generate click.
    int passes() const;

    OutputBox *outputBox() const { return m_outputBox; }

private:
    void generate();
    SurnameMode surnameMode() const;
    GivenMode givenMode() const;

    Module1 &m_generator;
    Sex m_sex;
    // In the order of the modes: Random, Single, Compound, Specified.
    std::array<QRadioButton *, 4> m_surnameOptions{};
    // Random, OneChar, TwoChars, Specified.
    std::array<QRadioButton *, 4> m_givenOptions{};
    std::array<QRadioButton *, 4> m_rangeOptions{};
    QLineEdit *m_surnameText;
    QLineEdit *m_givenNameText;
    OutputBox *m_outputBox;
    QPushButton *m_generateButton;
    QPushButton *m_closeButton;
};

}  // namespace velmora
