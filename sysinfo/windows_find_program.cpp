#include "sysinfo/msinfo_lookup.h"
#include "sysinfo/platform.h"
#include "sysinfo/windows_file_probe.h"
#include "sysinfo/windows_registry.h"

namespace velmora {

std::string FindSysInfoProgram()
{
    WindowsRegistry registry;
    const WindowsFileProbe files;
    return FindMsInfo(registry, files);
}

}  // namespace velmora
