#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The system-information programs looked for on systems without Windows'
// registry, in the order they are preferred within one directory. Another
// desktop's program joins the list here.
std::vector<std::string> SysInfoCandidates();

// The absolute path of the first trusted program found along searchPath, a
// list of directories separated by ':', or "" when there is none.
//
// The directories are searched in their order, and the candidates' order
// only decides within one directory: a candidate in an earlier directory wins
// over a preferred one in a later directory, as a shell would find them.
// Empty and relative entries are skipped (they depend on the current
// directory), and so is every directory, and every program, that anyone but
// its owner may write to, or whose owner is neither root nor this process's
// user: a program dropped there by someone else must not be started on the
// user's behalf. A program is a regular file (a symbolic link counts as what
// it points to) that this process may execute.
std::string SearchPath(const std::vector<std::string> &candidates, std::string_view searchPath);

}  // namespace velmora
