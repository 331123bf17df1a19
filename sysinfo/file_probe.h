#pragma once

#include <string>

namespace velmora {

// Whether a path names a file the About box may start.
class FileProbe {
public:
    virtual ~FileProbe() = default;

    // True for an existing plain file given as UTF-8. Directories are never
    // found; on Windows neither are hidden or system files.
    virtual bool IsPlainFile(const std::string &path) const = 0;
};

}  // namespace velmora
