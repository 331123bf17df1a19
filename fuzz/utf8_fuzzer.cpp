// Property fuzzer of the UTF-8 conversions, which stand between every typed
// or stored text and the core. The input is read twice:
//   - as bytes: DecodeUtf8 decodes them exactly when IsUtf8 says it would,
//     and AppendUtf8 gives back the very bytes it decoded;
//   - as UTF-16 text, two bytes a unit: AppendUtf8 then DecodeUtf8 gives the
//     text back when it is well-formed, and nothing at all when it holds an
//     unpaired surrogate, which the command line relies on to turn a broken
//     Windows argument into the same error as broken UTF-8.
#include "core/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace velmora;

void Require(bool condition, const char *property)
{
    if (!condition) {
        std::fprintf(stderr, "utf8_fuzzer: broken: %s\n", property);
        std::abort();
    }
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether every surrogate of text is half of a pair.
bool IsWellFormed(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto decoded = DecodeUtf8(bytes);
    Require(decoded.has_value() == IsUtf8(bytes), "IsUtf8 says whether DecodeUtf8 decodes");
    if (decoded) {
        std::string encoded;
        AppendUtf8(encoded, *decoded);
        Require(encoded == bytes, "what decodes encodes to the same bytes");
    }

    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    // Appended after text that is already there, as the command line and the
    // exports do.
    std::string encoded = "a";
    AppendUtf8(encoded, text);
    Require(encoded.starts_with("a"), "AppendUtf8 keeps what was there");
    const std::string_view appended = std::string_view(encoded).substr(1);
    const auto back = DecodeUtf8(appended);
    if (IsWellFormed(text))
        Require(back == text, "well-formed UTF-16 round-trips");
    else
        Require(!back && !IsUtf8(appended), "an unpaired surrogate gives text DecodeUtf8 refuses");
    return 0;
}
