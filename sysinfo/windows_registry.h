#pragma once

#include "sysinfo/registry.h"

namespace velmora {

// The Windows registry through the ANSI calls of advapi32, as the lookup has
// always read it.
//
// Those calls hand text over in the system's ANSI code page, and the rest of
// Velmora works in UTF-8, so TextToUtf8 converts from that code page (through
// UTF-16). A path is therefore read correctly whenever its characters exist
// in the ANSI code page, as Chinese ones do on a Chinese Windows (code page
// 936); characters outside it arrive as the code page's default character and
// the path leads nowhere.
class WindowsRegistry final : public Registry {
public:
    std::int32_t OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                         KeyHandle &key) override;
    std::int32_t QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                            std::span<char> data, std::uint32_t &size) override;
    std::int32_t CloseKey(KeyHandle key) override;
    std::string TextToUtf8(const std::string &text) const override;
    std::string ExpandText(const std::string &text) const override;
};

}  // namespace velmora
