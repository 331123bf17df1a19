#include "ui/sysinfo/posix_file_probe.h"

#include <filesystem>
#include <system_error>

namespace velmora {

bool PosixFileProbe::IsPlainFile(const std::string &path) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace velmora
