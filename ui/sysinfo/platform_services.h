#pragma once

#include "ui/sysinfo/file_probe.h"
#include "ui/sysinfo/message_display.h"
#include "ui/sysinfo/program_launcher.h"
#include "ui/sysinfo/registry.h"

#include <memory>

namespace velmora {

// What StartSysInfo needs from the system it runs on.
struct SysInfoServices {
    std::unique_ptr<Registry> registry;
    std::unique_ptr<FileProbe> files;
    std::unique_ptr<ProgramLauncher> launcher;
};

// On Windows the registry, file attributes and process creation of the
// system; elsewhere SubstituteRegistry over the PATH, with POSIX file tests
// and process start.
SysInfoServices PlatformSysInfoServices();

// StartSysInfo with this system's services: what the About box's
// system-information button does. messages shows the failure text.
void StartSysInfo(MessageDisplay &messages);

}  // namespace velmora
