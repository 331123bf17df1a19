#pragma once

#include <QWidget>

namespace velmora {

enum class FormId { frmMain, frmBoyName, frmGirlName, frmDM, frmAbout };

// A window of the program. It is created when first shown and destroyed when
// closed, whether by its own button or by the window system, so the next
// show starts again from the design-time state. A window asks for other
// windows by signals; whoever created it decides what they do.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(FormId id);

    FormId id() const { return m_id; }

    // Runs once, after the window is created and before it is first shown.
    virtual void load() {}

signals:
    // Asks for a window to be shown.
    void showRequested(FormId id);
    // Asks for this window to be unloaded and the main menu shown: how every
    // window but the menu hands control back.
    void backToMenuRequested();
    // The window is closing, by any means; it is deleted soon after.
    void closing(velmora::Form *form);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    FormId m_id;
};

}  // namespace velmora
