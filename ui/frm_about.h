#pragma once

#include "ui/forms.h"

class QLabel;
class QPushButton;

namespace velmora {

// The About box: title, version, purpose and makers, and a button that
// starts the system-information program.
class FrmAbout : public Form {
    Q_OBJECT

public:
    explicit FrmAbout(Forms &forms);

    void Form_Load() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_version;
    QPushButton *m_ok;
};

}  // namespace velmora
