#include "ui/sysinfo/start_sys_info.h"

#include "ui/sysinfo/get_key_value.h"

#include <exception>
#include <string>

namespace velmora {

namespace {

constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

// True when the program was found and started. Any exception on the way
// means it was not.
bool FindAndStart(Registry &registry, const FileProbe &files, ProgramLauncher &launcher)
{
    std::string path;
    if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, "PATH", path)) {
        if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoLocationKey, "MSINFO", path))
            return false;
        path += "\\MSINFO32.EXE";
        if (!files.IsPlainFile(path))
            return false;
    }
    // A value of another type counts as found but leaves the path empty;
    // starting "" then fails like any other program that is not there.
    return launcher.Start(path);
}

}  // namespace

void StartSysInfo(Registry &registry, const FileProbe &files, ProgramLauncher &launcher,
                  MessageDisplay &messages)
{
    bool started = false;
    try {
        started = FindAndStart(registry, files, launcher);
    } catch (const std::exception &) {
        // A lookup that went wrong ends where a lookup that found nothing ends.
    }
    if (!started)
        messages.Show(kSysInfoUnavailable);
}

}  // namespace velmora
