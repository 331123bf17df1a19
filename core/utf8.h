#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Decodes UTF-8 into UTF-16. Anything that is not well-formed UTF-8 gives
// nothing: a stray or missing continuation byte, an overlong form, an encoded
// surrogate, a value above U+10FFFF.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);
// Whether DecodeUtf8 would decode bytes, without decoding them.
bool IsUtf8(std::string_view bytes);

// Appends text as UTF-8. An unpaired surrogate is written as its own
// three-byte form, which DecodeUtf8 rejects; the command line relies on that
// to turn a broken Windows argument into the same error as broken UTF-8.
void AppendUtf8(std::string &out, std::u16string_view text);

}  // namespace velmora
