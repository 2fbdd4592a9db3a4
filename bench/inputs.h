#pragma once

// The three kinds of input that the benchmarks measure, at the sizes they
// measure: random, strictly ascending (the sort's worst case) and
// non-increasing (its best case).

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <vector>

enum class Input { Random, Ascending, NonIncreasing };

constexpr int smallestN = 8;
constexpr int largestN = 8192;

inline std::vector<int> makeInput(Input kind, int N)
{
    std::vector<int> a(static_cast<std::size_t>(N));
    switch (kind) {
    case Input::Random: {
        // A fixed seed, so every run sorts the same lists, and a range far
        // wider than N, so nearly every value is distinct.
        constexpr unsigned seed = 20261220U;
        constexpr int largestValue = 1'000'000'000;
        std::mt19937 generator(seed);
        std::uniform_int_distribution<int> value(0, largestValue);
        std::generate(a.begin(), a.end(), [&] { return value(generator); });
        break;
    }
    case Input::Ascending:
        std::iota(a.begin(), a.end(), 1);
        break;
    case Input::NonIncreasing:
        std::iota(a.rbegin(), a.rend(), 1);
        break;
    }
    return a;
}
