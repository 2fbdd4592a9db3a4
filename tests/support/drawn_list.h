#pragma once

#include <random>
#include <vector>

// N numbers drawn for the run-th case of a randomized test: small ranges
// make ties, wide ones make every width, in turn.
inline std::vector<int> drawnList(std::mt19937& random, int N, int run)
{
    const int span = run % 3 == 0 ? 3 : (run % 3 == 1 ? 200 : 2000000000);
    std::uniform_int_distribution<int> draw(-span / 2, span / 2);
    std::vector<int> input;
    input.reserve(static_cast<std::size_t>(N));
    for (int k = 0; k < N; ++k) {
        input.push_back(draw(random));
    }
    return input;
}
