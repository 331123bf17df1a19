#pragma once

#include "ui/sysinfo/file_probe.h"

namespace velmora {

// Any existing regular file is found, a symbolic link by what it points to.
// POSIX has no hidden or system attribute; a name starting with a dot is an
// ordinary file here.
class PosixFileProbe final : public FileProbe {
public:
    bool IsPlainFile(const std::string &path) const override;
};

}  // namespace velmora
