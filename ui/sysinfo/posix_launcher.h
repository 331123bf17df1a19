#pragma once

#include "ui/sysinfo/program_launcher.h"

namespace velmora {

// Starts the program with execv, argument 0 being the path and no other: no
// shell and no PATH search, so blanks, semicolons or quotes in the path are
// just part of its name. The program runs in a session of its own and is not
// a child of this process, so nothing has to wait for it. Start returns once
// the program has been executed, or with false when it could not be.
class PosixLauncher final : public ProgramLauncher {
public:
    bool Start(const std::string &path) override;
};

}  // namespace velmora
