#pragma once

#include "core/text.h"

#include <string_view>

namespace velmora {

// The application title: captions the About box and every message box.
inline constexpr std::u16string_view kAppTitle = u"Velmora";

// "major.minor.revision", from the build's project version.
Text AppVersion();

}  // namespace velmora
