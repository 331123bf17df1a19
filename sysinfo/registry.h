#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmora {

// The registry as the About box reads it: the three calls RegOpenKeyExA,
// RegQueryValueExA and RegCloseKey, with their argument meanings and result
// codes, so that the lookup can run against the real Windows registry or a
// test double.
//
// Key and value names are passed as the bytes the ANSI calls take; every name
// this program uses is ASCII, the same in every code page.
class Registry {
public:
    // An open key as the registry hands it out. 0 means no key.
    using KeyHandle = std::uintptr_t;

    virtual ~Registry() = default;

    // Opens subKey under root for the given access. Returns 0 and sets key on
    // success; on failure returns a system error code and leaves key alone.
    virtual std::int32_t OpenKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                                 KeyHandle &key) = 0;

    // Reads the value called valueName: its type, and its data into data.
    // size is the room in data on entry and the data's length on return.
    // Returns 0 on success, kErrorMoreData when the data do not fit (data then
    // hold nothing useful), another system error code otherwise.
    virtual std::int32_t QueryValue(KeyHandle key, const std::string &valueName, std::uint32_t &type,
                                    std::span<char> data, std::uint32_t &size) = 0;

    // Closes a key that OpenKey gave; 0 on success.
    virtual std::int32_t CloseKey(KeyHandle key) = 0;

    // Turns the bytes of a text value into UTF-8. The ANSI calls give text in
    // the system's ANSI code page; where the registry already speaks UTF-8
    // this is the identity.
    virtual std::string TextToUtf8(const std::string &text) const { return text; }

    // Replaces each %NAME% in text (UTF-8) by that environment variable's
    // value, as the registry's own readers do for REG_EXPAND_SZ values. Names
    // that are not set stay as they are.
    virtual std::string ExpandText(const std::string &text) const { return text; }
};

// Predefined root handles, as 32-bit values.
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// Access rights. Reading is all the lookup does, and it is all an ordinary
// user may do under HKEY_LOCAL_MACHINE: asking there for set-value or
// create-sub-key rights as well (0x2003F) is refused to anyone but an
// administrator, and the lookup would fail for everyone else.
inline constexpr std::uint32_t kKeyRead = 0x20019;  // read control, query value, enumerate, notify

// Result codes.
inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorInvalidHandle = 6;
inline constexpr std::int32_t kErrorMoreData = 234;

}  // namespace velmora
