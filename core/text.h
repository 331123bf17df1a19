#pragma once

#include <string>

namespace velmora {

// Text throughout the core is UTF-16: the pools are one element per character,
// and typed text crosses to and from the window toolkit's strings unchanged,
// unpaired surrogates and all.
using Text = std::u16string;

}  // namespace velmora
