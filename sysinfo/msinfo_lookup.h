#pragma once

#include "sysinfo/file_probe.h"
#include "sysinfo/registry.h"

#include <string>

namespace velmora {

// Windows' system-information program as the registry names it: the value
// "PATH" of the key HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO,
// or else "MSINFO32.EXE" in the folder named by the value "MSINFO" of
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location, provided it is
// a plain file there.
//
// Values are taken as real machines hold them: one pair of double quotes
// around the whole value (and no other quote inside) is dropped, a REG_EXPAND_SZ value has its
// environment strings expanded (GetKeyValue does that), and only an absolute
// path (drive and root, or a network or device path) counts. Anything else
// gives "".
//
// A first value that is there but of another type, or not an absolute path,
// still ends the lookup: the second location is only read when the first
// value is missing. "" when no program is named; throws ValueNotTerminated as
// GetKeyValue does.
std::string FindMsInfo(Registry &registry, const FileProbe &files);

// Whether path is absolute on Windows: "C:\..." (either slash), or begins
// with two slashes ("\\server\share\...", "\\?\C:\..."). "C:x", "\x" and
// "x" depend on the current drive or folder.
bool IsAbsoluteWindowsPath(const std::string &path);

}  // namespace velmora
