#include "sysinfo/windows_registry.h"

#include "sysinfo/windows_text.h"

#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmora {

namespace {

// The predefined roots are 32-bit values that 64-bit Windows sign-extends to
// a handle, as its own HKEY_LOCAL_MACHINE does; 0x80000002 zero-extended
// would be no key at all.
HKEY RootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

HKEY OpenHandle(Registry::KeyHandle key)
{
    return reinterpret_cast<HKEY>(key);
}

}  // namespace

std::int32_t WindowsRegistry::OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                                      KeyHandle &key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, access, &opened);
    if (result == ERROR_SUCCESS)
        key = reinterpret_cast<KeyHandle>(opened);
    return result;
}

std::int32_t WindowsRegistry::QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                                         std::span<char> data, std::uint32_t &size)
{
    DWORD valueType = 0;
    DWORD length = std::min<DWORD>(size, static_cast<DWORD>(data.size()));
    const LONG result = RegQueryValueExA(OpenHandle(key), valueName.c_str(), nullptr, &valueType,
                                         reinterpret_cast<BYTE *>(data.data()), &length);
    type = valueType;
    size = length;
    return result;
}

std::int32_t WindowsRegistry::CloseKey(KeyHandle key)
{
    return RegCloseKey(OpenHandle(key));
}

std::string WindowsRegistry::TextToUtf8(const std::string &text) const
{
    return AnsiToUtf8(text, kAnsiCodePage);
}

std::string WindowsRegistry::ExpandText(const std::string &text) const
{
    const std::wstring wide = Utf8ToWide(text);
    // The first call gives the room needed, its NUL included; the
    // environment may change in between, so the second is checked as well.
    std::wstring expanded(ExpandEnvironmentStringsW(wide.c_str(), nullptr, 0), L'\0');
    const DWORD length =
        ExpandEnvironmentStringsW(wide.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    if (length == 0 || length > expanded.size())
        return {};
    expanded.resize(length - 1);
    return WideToUtf8(expanded);
}

}  // namespace velmora
