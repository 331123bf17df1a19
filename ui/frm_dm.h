#pragma once

#include "ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class Module1;
class OutputBox;

// The place-name window: a stem, drawn or typed, followed by a level, a
// place-type character drawn or typed.
class FrmDM : public Form {
    Q_OBJECT

public:
    explicit FrmDM(Module1 &generator);

    static constexpr int kPasses = 101;

    OutputBox *outputBox() const { return m_outputBox; }

private:
    void generate();

    Module1 &m_generator;
    // Random, Specified.
    std::array<QRadioButton *, 2> m_placeNameOptions{};
    std::array<QRadioButton *, 2> m_levelOptions{};
    QLineEdit *m_placeNameText;
    QLineEdit *m_levelText;
    OutputBox *m_outputBox;
    QPushButton *m_generateButton;
    QPushButton *m_closeButton;
};

}  // namespace velmora
