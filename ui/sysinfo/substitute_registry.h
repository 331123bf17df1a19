#pragma once

#include "ui/sysinfo/registry.h"

#include <string>
#include <vector>

namespace velmora {

// The system-information programs of the common Linux desktops, in the order
// the About box prefers them.
std::vector<std::string> DefaultSysInfoPrograms();

// Stands in for the registry on systems that have none. It holds one value:
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, "PATH", a REG_SZ
// with the absolute path of the first of the candidate programs found as an
// executable file in the directories of a PATH-style search list. When none
// is found, or for any other key or value, it answers as the registry does
// for a name that is not there. Key and value names ignore ASCII case, as the
// registry's do.
class SubstituteRegistry final : public Registry {
public:
    // Looks for DefaultSysInfoPrograms() along the process's PATH.
    SubstituteRegistry();

    // searchPath is a list of directories separated by ':'.
    SubstituteRegistry(std::vector<std::string> candidates, std::string searchPath);

    std::int32_t OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                         KeyHandle &key) override;
    std::int32_t QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                            std::span<char> data, std::uint32_t &size) override;
    std::int32_t CloseKey(KeyHandle key) override;

private:
    std::string FindProgram() const;

    std::vector<std::string> m_candidates;
    std::string m_searchPath;
};

}  // namespace velmora
