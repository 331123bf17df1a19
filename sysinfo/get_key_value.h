#pragma once

#include "sysinfo/registry.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace velmora {

// The room GetKeyValue gives a value's data, in bytes.
inline constexpr std::size_t kKeyValueBufferSize = 1024;

// Thrown by GetKeyValue when a value's data fill the whole buffer with no NUL
// to end them. That is not "value missing": the caller must not go on to
// another location but give up.
class ValueNotTerminated : public std::runtime_error {
public:
    ValueNotTerminated()
        : std::runtime_error("registry value fills the buffer with no terminating NUL")
    {
    }
};

// Reads the value SubKeyRef of the key KeyName under the root KeyRoot (for
// instance kHkeyLocalMachine), opening the key for reading only.
//
// The data are cut before their first NUL. A REG_SZ value sets KeyVal to its
// text in UTF-8; a REG_EXPAND_SZ value to its text with the environment
// strings expanded, as Windows' own readers take such a value. A REG_DWORD
// value sets KeyVal to a decimal number (see DwordText in the source for the
// exact text). A value of any other type leaves KeyVal as it was. In those
// cases the key is closed and the result is true.
//
// A missing key or value, or data that do not fit, set KeyVal to "" and give
// false; the key is closed all the same. Data that fill the buffer exactly,
// with no NUL, throw ValueNotTerminated after the key is closed, leaving
// KeyVal as it was.
bool GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);

}  // namespace velmora
