#include "sysinfo/path_search.h"

#include "sysinfo/platform.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Owned by root or by us, and writable by nobody else. stat follows symbolic
// links: what counts is the directory or file that would be used.
bool IsTrusted(const struct stat &info)
{
    return (info.st_uid == 0 || info.st_uid == geteuid()) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsTrustedDirectory(const std::string &path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && IsTrusted(info);
}

bool IsTrustedProgram(const std::string &path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IsTrusted(info)
           && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> SysInfoCandidates()
{
    return {"kinfocenter", "hardinfo", "gnome-system-monitor", "xfce4-about"};
}

std::string SearchPath(const std::vector<std::string> &candidates, std::string_view searchPath)
{
    while (true) {
        const auto colon = searchPath.find(':');
        const std::string directory(searchPath.substr(0, colon));
        if (directory.starts_with('/') && IsTrustedDirectory(directory)) {
            for (const std::string &candidate : candidates) {
                const std::string path = directory + '/' + candidate;
                if (IsTrustedProgram(path))
                    return path;
            }
        }
        if (colon == std::string_view::npos)
            return {};
        searchPath.remove_prefix(colon + 1);
    }
}

std::string FindSysInfoProgram()
{
    const char *path = std::getenv("PATH");
    return SearchPath(SysInfoCandidates(), path ? path : "");
}

}  // namespace velmora
