#pragma once

#include "ui/kit/text.h"
#include "window_logic/window_id.h"

#include <QWidget>

#include <string_view>

namespace velmora {

// A window of the program. It is created when first shown and destroyed when
// closed, whether by its own button or by the window system, so the next
// show starts again from the design-time state. A window asks for other
// windows by signals; whoever created it decides what they do.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(WindowId id);

    WindowId id() const { return m_id; }

    // Runs once, after the window is created and before it is first shown.
    virtual void load() {}

signals:
    // Asks for a window to be shown.
    void showRequested(velmora::WindowId id);
    // Asks for this window to be unloaded and the main menu shown: how every
    // window but the menu hands control back.
    void backToMenuRequested();
    // The window is closing, by any means; it is deleted soon after.
    void closing(velmora::Form *form);

protected:
    void closeEvent(QCloseEvent *event) override;

    // The control of that design name.
    template <typename T>
    T *control(std::string_view name) const
    {
        return findChild<T *>(ObjectName(name));
    }

private:
    WindowId m_id;
};

}  // namespace velmora
