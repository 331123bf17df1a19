#pragma once

#include <string>

namespace velmora {

// Starts another program and lets it run on its own.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts the program at path (UTF-8) with no arguments, in a normal
    // window that takes the focus, and returns without waiting for it. The
    // path is the program itself, never a command line: no shell reads it.
    // False when the program could not be started.
    virtual bool Start(const std::string &path) = 0;
};

}  // namespace velmora
