#include "ui/sysinfo/platform_services.h"
#include "ui/sysinfo/windows_file_probe.h"
#include "ui/sysinfo/windows_launcher.h"
#include "ui/sysinfo/windows_registry.h"

namespace velmora {

SysInfoServices PlatformSysInfoServices()
{
    return {std::make_unique<WindowsRegistry>(), std::make_unique<WindowsFileProbe>(),
            std::make_unique<WindowsLauncher>()};
}

}  // namespace velmora
