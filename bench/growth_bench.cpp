// How the counted sort grows: time, compares and moves of one sort of N
// elements, N = 8 to 8192, on three kinds of input.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "closed_form.h"
#include "core/insertion_sort.h"
#include "inputs.h"

namespace {

void sortGrowth(benchmark::State& state, Input kind)
{
    const int N = static_cast<int>(state.range(0));
    const std::vector<int> input = makeInput(kind, N);
    const SortCost expected = closedFormCost(input);
    std::vector<int> a(input.size());

    // The loop variable only drives the benchmark's iterations.
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        // Copying the input back is timed too: it is linear, the sort is
        // linear at best.
        std::copy(input.begin(), input.end(), a.begin());
        // The program never resets its counters; here they start afresh for
        // every sort, so that they count one sort and can never overflow.
        compareCount = 0;
        swapCount = 0;
        insertionSortDescending(a.data(), N, false);
        benchmark::DoNotOptimize(a.data());
        benchmark::ClobberMemory();
    }

    if (compareCount != expected.compares || swapCount != expected.swaps) {
        state.SkipWithError("the counts of one sort disagree with their closed form");
    }
    state.counters["compares"] = static_cast<double>(compareCount);
    state.counters["swaps"] = static_cast<double>(swapCount);
    state.SetComplexityN(N);
}

BENCHMARK_CAPTURE(sortGrowth, random, Input::Random)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oNSquared);
BENCHMARK_CAPTURE(sortGrowth, ascending, Input::Ascending)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oNSquared);
BENCHMARK_CAPTURE(sortGrowth, nonincreasing, Input::NonIncreasing)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oN);

} // namespace
