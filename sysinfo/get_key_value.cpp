#include "sysinfo/get_key_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace velmora {

namespace {

// The text a REG_DWORD value becomes. The data bytes are taken from the last
// to the first and each contributes its hexadecimal digits without leading
// zeros, so the bytes 0x39 0x30 give "3039"; that digit string is read as one
// hexadecimal number and written in decimal ("12345"). The data have already
// been cut at their first NUL, so a value whose low byte is 0 has no digits
// and reads as "0". More digits than 64 bits hold cannot be read as a number
// and are kept as they are, after "&h".
std::string DwordText(std::string_view data)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (auto it = data.rbegin(); it != data.rend(); ++it) {
        const auto code = static_cast<unsigned char>(*it);
        if (code >= 0x10)
            digits += kHexDigits[code >> 4];
        digits += kHexDigits[code & 0xF];
    }
    if (digits.empty())
        return "0";
    if (digits.size() > 16)
        return "&h" + digits;

    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return std::to_string(value);
}

}  // namespace

bool GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    Registry::KeyHandle key = 0;
    std::array<char, kKeyValueBufferSize> buffer{};
    std::uint32_t size = kKeyValueBufferSize;
    std::uint32_t type = 0;

    if (registry.OpenKey(KeyRoot, KeyName, kKeyRead, key) != kErrorSuccess
        || registry.QueryValue(key, SubKeyRef, type, buffer, size) != kErrorSuccess) {
        KeyVal.clear();
        // Closing a key that never opened (handle 0) fails harmlessly.
        registry.CloseKey(key);
        return false;
    }

    // The length the query reports is not trusted: text values need not be
    // stored with their NUL, so the data end where the first NUL is.
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    if (end == buffer.end()) {
        registry.CloseKey(key);
        throw ValueNotTerminated();
    }
    const std::string_view data(buffer.data(), static_cast<std::size_t>(end - buffer.begin()));

    if (type == kRegSz)
        KeyVal = registry.TextToUtf8(std::string(data));
    else if (type == kRegExpandSz)
        KeyVal = registry.ExpandText(registry.TextToUtf8(std::string(data)));
    else if (type == kRegDword)
        KeyVal = DwordText(data);

    registry.CloseKey(key);
    return true;
}

}  // namespace velmora
