#pragma once

#include "ui/sysinfo/program_launcher.h"

namespace velmora {

// Starts the program with CreateProcessW on its UTF-16 path, so any
// character of the path survives; naming the program outright means no
// search and no shell is involved. The program gets a normal, active window
// and its own process group, and Velmora keeps no handle to it.
class WindowsLauncher final : public ProgramLauncher {
public:
    bool Start(const std::string &path) override;
};

}  // namespace velmora
