#pragma once

#include "core/text.h"
#include "window_logic/design.h"

#include <string_view>

namespace velmora {

// frmAbout, the About box, with its design-time texts.
const WindowDesign &AboutBoxDesign();

// The About box: title, version, purpose and makers, and a button that
// starts the system-information program. Its caption, title and version
// are the program's, set when it loads.
class AboutBoxModel {
public:
    // "确定" is both the default and the cancel button of the box: Enter
    // and Esc press it, wherever the focus is but on another button.
    static constexpr std::string_view kOkButton = "cmdOK";
    static constexpr std::string_view kSysInfoButton = "cmdSysInfo";

    Text caption() const;
    Text title() const;        // for lblTitle
    Text versionText() const;  // for lblVersion
};

}  // namespace velmora
