#include "ui/sysinfo/platform_services.h"
#include "ui/sysinfo/posix_file_probe.h"
#include "ui/sysinfo/posix_launcher.h"
#include "ui/sysinfo/substitute_registry.h"

namespace velmora {

SysInfoServices PlatformSysInfoServices()
{
    return {std::make_unique<SubstituteRegistry>(), std::make_unique<PosixFileProbe>(),
            std::make_unique<PosixLauncher>()};
}

}  // namespace velmora
