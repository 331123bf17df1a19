#pragma once

#include "win32/designed_window.h"
#include "window_logic/about_box_model.h"

namespace velmora::win32 {

// frmAbout: the program's title, version and makers, and a button that
// starts the system-information program.
class AboutBox final : public DesignedWindow {
public:
    explicit AboutBox(WindowHost &windows);

private:
    Text caption() const override;
    void created() override;
    void command(std::string_view control, int notification) override;
    // "确定" is both the default and the cancel button of the box.
    std::string_view defaultButton() const override { return AboutBoxModel::kOkButton; }
    std::string_view cancelButton() const override { return AboutBoxModel::kOkButton; }

    AboutBoxModel m_model;
};

} // namespace velmora::win32
