#pragma once

#include <QString>

namespace velmora {

// The application title: captions the About box and every message box.
QString AppTitle();

// "major.minor.revision", from the build's project version.
QString AppVersion();

}  // namespace velmora
