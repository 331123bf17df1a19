#pragma once

#include "core/name_rules.h"
#include "ui/control_geometry.h"
#include "ui/forms.h"

#include <span>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace velmora {

// frmBoyName and frmGirlName: one window, two configurations. They differ in
// the sex of the names, the passes of a click, the length limits of the typed
// boxes, a few sizes and their place on the screen.
class FrmPersonName : public Form {
    Q_OBJECT

public:
    FrmPersonName(Forms &forms, Sex sex);

    // The passes of one generate click.
    int passes() const;

    // Where every control stands, in twips; inside a frame, relative to it.
    static std::vector<ControlGeometry> Geometry(Sex sex);

private:
    void Command1_Click();
    void ApplyEnablingRule(int option);
    SurnameMode surnameMode() const;
    GivenMode givenMode() const;

    Sex m_sex;
    QRadioButton *m_options[13] = {};  // Option1..Option12, by number
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    QPlainTextEdit *m_text3;
};

}  // namespace velmora
