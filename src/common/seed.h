#pragma once

// The seed S of --seed, as both programs take it: the seed of the C
// library's srand, so that one S draws one list on every machine with the
// GNU C library.

#include "common/options.h"

#include <limits>

// Every seed the generator can take.
constexpr unsigned long long largestSeed = std::numeric_limits<unsigned>::max();

constexpr NumberOption seedOption{"--seed", "seed", "S", 0, largestSeed};

// The row of --seed in either program's table: Options has the fields
// seeded and seed.
template <typename Options>
bool takeSeed(Options& options, const char* value, int position, Complaint& complaint)
{
    return takeNumberInto(seedOption, value, position, options.seeded, options.seed, complaint);
}
