#pragma once

#include "ui/control_geometry.h"
#include "ui/forms.h"

#include <span>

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

    // Where every control stands, in twips.
    static std::span<const ControlGeometry> Geometry();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_version;
    QPushButton *m_ok;
};

}  // namespace velmora
