#pragma once

#include "core/name_generator.h"
#include "tests/core/scripted_random.h"

#include <string_view>
#include <utility>

namespace velmora::testing {

// A generator with its pools filled, as the program's start leaves it,
// drawing from the random source of the test's choice.
template <typename Random>
struct PooledGenerator {
    template <typename Seed>
    explicit PooledGenerator(Seed &&seed)
        : random(std::forward<Seed>(seed))
        , generator(random)
    {
        generator.InitPools();
    }

    Random random;
    NameGenerator generator;
};

// A list of one name, times over: each on a line of its own.
inline Text Repeated(std::u16string_view name, int times)
{
    Text list;
    for (int i = 0; i < times; ++i) {
        list += name;
        list += u'\n';
    }
    return list;
}

}  // namespace velmora::testing
