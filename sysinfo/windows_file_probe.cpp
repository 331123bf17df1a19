#include "sysinfo/windows_file_probe.h"

#include "sysinfo/windows_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {

bool WindowsFileProbe::IsPlainFile(const std::string &path) const
{
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotPlain) == 0;
}

}  // namespace velmora
