/*
 * Joins the build's three version macros into dotted text.
 */
#include "window_logic/app_info.h"

#include <string>

namespace velmora {

Text AppVersion()
{
    const std::string version = std::to_string(VELMORA_VERSION_MAJOR) + '.'
        + std::to_string(VELMORA_VERSION_MINOR) + '.' + std::to_string(VELMORA_VERSION_PATCH);
    // Each char widens unchanged, because digits and dots are ASCII.
    return Text(version.begin(), version.end());
}

}  // namespace velmora
