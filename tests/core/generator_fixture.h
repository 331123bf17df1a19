#pragma once

#include "core/name_generator.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A failed comparison of names shows the text, the kind and the part length
// rather than the bytes of the object.
inline void PrintTo(const GeneratedName &name, std::ostream *os)
{
    static constexpr const char *kKinds[] = {"Male", "Female", "Place"};
    *os << ::testing::PrintToString(name.text) << " " << kKinds[static_cast<int>(name.kind)]
        << " partLength " << name.partLength;
}

}  // namespace velmora

namespace velmora::testing {

// A generator with its pools filled, as start-up leaves it, drawing from the
// random source of the test's choice.
template <typename Random> struct TestGenerator {
    explicit TestGenerator(Random source)
        : random(std::move(source))
        , generator(random)
    {
        generator.InitPools();
    }

    Random random;
    NameGenerator generator;
    // The generator keeps both in place for its whole life.
    const Pools &pools = generator.pools();
    const DrawnPieces &pieces = generator.pieces();
};

// Exact values of u, in turn.
struct ScriptedGenerator : TestGenerator<ScriptedRandom> {
    explicit ScriptedGenerator(std::vector<float> script)
        : TestGenerator(ScriptedRandom(std::move(script)))
    {
    }
};

// The real generator from a fixed seed: many repeatable draws.
struct SeededGenerator : TestGenerator<FrozenClockRandom> {
    explicit SeededGenerator(std::uint64_t seed)
        : TestGenerator(FrozenClockRandom(seed))
    {
    }
};

// Names each case of a parameterised test by its tag field.
struct TagName {
    template <typename Param> std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        return info.param.tag;
    }
};

// One call log of a pass: a re-seed, then the seven draws of the pieces,
// then one more draw when the rule rolls a number.
inline std::string PassCalls(bool rolls)
{
    return rolls ? "Ruuuuuuuu" : "Ruuuuuuu";
}

} // namespace velmora::testing
