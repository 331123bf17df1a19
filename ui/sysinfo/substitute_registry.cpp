#include "ui/sysinfo/substitute_registry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace velmora {

namespace {

// The one key there is; any non-zero value would do.
constexpr Registry::KeyHandle kSysInfoKey = 1;

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
    });
}

bool IsExecutableFile(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> DefaultSysInfoPrograms()
{
    return {"kinfocenter", "hardinfo", "gnome-system-monitor", "xfce4-about"};
}

SubstituteRegistry::SubstituteRegistry()
    : SubstituteRegistry(DefaultSysInfoPrograms(), [] {
        const char *path = std::getenv("PATH");
        return std::string(path ? path : "");
    }())
{
}

SubstituteRegistry::SubstituteRegistry(std::vector<std::string> candidates, std::string searchPath)
    : m_candidates(std::move(candidates))
    , m_searchPath(std::move(searchPath))
{
}

std::int32_t SubstituteRegistry::OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t,
                                         KeyHandle &key)
{
    if (root != kHkeyLocalMachine || !SameIgnoringCase(subKey, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))
        return kErrorFileNotFound;
    key = kSysInfoKey;
    return kErrorSuccess;
}

std::int32_t SubstituteRegistry::QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                                            std::span<char> data, std::uint32_t &size)
{
    if (key != kSysInfoKey)
        return kErrorInvalidHandle;
    if (!SameIgnoringCase(valueName, "PATH"))
        return kErrorFileNotFound;
    const std::string program = FindProgram();
    if (program.empty())
        return kErrorFileNotFound;

    // Stored, as the registry stores text, with its NUL.
    const auto needed = static_cast<std::uint32_t>(program.size() + 1);
    const std::uint32_t room = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(data.size()));
    type = kRegSz;
    size = needed;
    if (needed > room)
        return kErrorMoreData;
    std::ranges::copy(program, data.begin());
    data[program.size()] = '\0';
    return kErrorSuccess;
}

std::int32_t SubstituteRegistry::CloseKey(KeyHandle key)
{
    return key == kSysInfoKey ? kErrorSuccess : kErrorInvalidHandle;
}

std::string SubstituteRegistry::FindProgram() const
{
    for (const std::string &candidate : m_candidates) {
        std::string_view rest = m_searchPath;
        while (true) {
            const auto colon = rest.find(':');
            const std::string_view directory = rest.substr(0, colon);
            // An empty or relative entry means a directory that depends on
            // where Velmora was started from; a program found there is not
            // the system's, and the path handed out must be absolute.
            if (directory.starts_with('/')) {
                std::string path(directory);
                path += '/';
                path += candidate;
                if (IsExecutableFile(path))
                    return path;
            }
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

}  // namespace velmora
