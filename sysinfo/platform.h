#pragma once

#include <string>

// The two steps of StartPlatformSysInfo that each platform carries out in its
// own way; exactly one platform's sources define them.
namespace velmora {

// The absolute path of this system's system-information program (UTF-8), or
// "" when there is none. On Windows the registry names it (msinfo_lookup.h);
// elsewhere the PATH is searched for the candidates of path_search.h.
std::string FindSysInfoProgram();

// Starts the program at path with no arguments, in a normal window that takes
// the focus, and returns without waiting for it. The path is the program
// itself, never a command line: no shell reads it and nothing is searched
// for. False when the program could not be started.
bool StartProgram(const std::string &path);

}  // namespace velmora
