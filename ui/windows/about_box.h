#pragma once

#include "ui/windows/form.h"
#include "window_logic/about_box_model.h"

#include <functional>

class QLabel;
class QPushButton;

namespace velmora {

// The About box (frmAbout), over an AboutBoxModel: title, version, purpose
// and makers, and a button that starts the system-information program.
class AboutBox : public Form {
    Q_OBJECT

public:
    // startSysInfo finds and starts the system-information program, or
    // tells the user, over the window it is given.
    explicit AboutBox(std::function<void(QWidget *parent)> startSysInfo);

    void load() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startSysInfo();

    AboutBoxModel m_model;
    std::function<void(QWidget *parent)> m_startSysInfo;
    QLabel *m_titleLabel;
    QLabel *m_versionLabel;
    QPushButton *m_okButton;
    QPushButton *m_sysInfoButton;
};

}  // namespace velmora
