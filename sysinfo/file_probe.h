#pragma once

#include <string>

namespace velmora {

// Whether a path names a file the registry lookup may start.
class FileProbe {
public:
    virtual ~FileProbe() = default;

    // True for an existing plain file given as UTF-8: no directory, and no
    // hidden or system file.
    virtual bool IsPlainFile(const std::string &path) const = 0;
};

}  // namespace velmora
