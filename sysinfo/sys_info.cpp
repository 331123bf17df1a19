#include "sysinfo/sys_info.h"

#include "sysinfo/platform.h"

#include <exception>

namespace velmora {

void StartPlatformSysInfo(MessageDisplay &messages)
{
    bool started = false;
    try {
        // An empty path is no program; starting it would fail the same way.
        const std::string program = FindSysInfoProgram();
        started = !program.empty() && StartProgram(program);
    } catch (const std::exception &) {
        // A lookup that went wrong ends where a lookup that found nothing ends.
    }
    if (!started)
        messages.Show(kSysInfoUnavailable);
}

}  // namespace velmora
