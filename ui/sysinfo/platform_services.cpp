#include "ui/sysinfo/platform_services.h"

#include "ui/sysinfo/start_sys_info.h"

namespace velmora {

void StartSysInfo(MessageDisplay &messages)
{
    const SysInfoServices services = PlatformSysInfoServices();
    StartSysInfo(*services.registry, *services.files, *services.launcher, messages);
}

}  // namespace velmora
