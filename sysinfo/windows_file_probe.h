#pragma once

#include "sysinfo/file_probe.h"

namespace velmora {

// A file is found when its attributes say it is neither a directory nor
// hidden nor a system file, the files a plain directory search lists.
class WindowsFileProbe final : public FileProbe {
public:
    bool IsPlainFile(const std::string &path) const override;
};

}  // namespace velmora
