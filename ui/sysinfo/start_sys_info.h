#pragma once

#include "ui/sysinfo/file_probe.h"
#include "ui/sysinfo/message_display.h"
#include "ui/sysinfo/program_launcher.h"
#include "ui/sysinfo/registry.h"

namespace velmora {

// The text shown when the system-information program cannot be found or
// started.
inline constexpr char kSysInfoUnavailable[] = "此时系统信息不可用";

// Finds the operating system's system-information program and starts it: the
// program named by the value "PATH" of the key
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, or else
// "MSINFO32.EXE" in the folder named by the value "MSINFO" of
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location, provided it is
// a plain file there. Does not wait for the program.
//
// If neither gives a program, or it cannot be started, or anything else in
// the lookup fails, shows kSysInfoUnavailable once through messages instead.
void StartSysInfo(Registry &registry, const FileProbe &files, ProgramLauncher &launcher,
                  MessageDisplay &messages);

}  // namespace velmora
