#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Text throughout the core is UTF-16: the pools are one element per character,
// and typed text crosses to and from the window toolkit's strings unchanged,
// unpaired surrogates and all.
using Text = std::u16string;

// The one record every window's generation works on. The pools are filled
// once at start-up; everything else holds whatever the last pass left in it.
struct GeneratorState {
    // Pools.
    Text PlaceSuffixes;
    Text SingleSurnames;
    Text CompoundSurnames;
    Text BoyChars;
    Text GirlChars;

    // Pieces drawn for the current pass.
    Text Surname1;  // one character of SingleSurnames
    Text Surname2;  // one two-character compound surname
    Text BoyCharA;
    Text BoyCharB;
    Text GirlCharA;
    Text GirlCharB;
    Text PlaceSuffix;

    // Person candidates composed from the pieces.
    Text BoySingle1;
    Text BoySingle2;
    Text BoyCompound1;
    Text BoyCompound2;
    Text GirlSingle1;
    Text GirlSingle2;
    Text GirlCompound1;
    Text GirlCompound2;

    // Results.
    Text BoyResult;
    Text GirlResult;
    Text PlaceRandom;
    Text PlaceNamed;
    Text PlaceLeveled;

    // The number last rolled for a person name.
    std::int16_t LastRoll = 0;
};

}  // namespace velmora
