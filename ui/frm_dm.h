#pragma once

#include "core/name_rules.h"
#include "ui/control_geometry.h"
#include "ui/forms.h"

#include <span>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace velmora {

// The place-name window: a stem, drawn or typed, followed by a level, a
// place-type character drawn or typed.
class FrmDM : public Form {
    Q_OBJECT

public:
    explicit FrmDM(Forms &forms);

    static constexpr int kPasses = 101;

    // Where every control stands, in twips; inside a frame, relative to it.
    static std::span<const ControlGeometry> Geometry();

private:
    void Command1_Click();

    QRadioButton *m_option1;
    QRadioButton *m_option2;
    QRadioButton *m_option3;
    QRadioButton *m_option4;
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    QPlainTextEdit *m_text3;
};

}  // namespace velmora
