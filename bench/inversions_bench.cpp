// How the inversion count of insertion-sort-trace grows: time of one count of
// N elements, N = 8 to 8192, on the three kinds of input the sort is measured
// on. Merging makes every kind N log N, the sort's best case included.

#include <vector>

#include <benchmark/benchmark.h>

#include "closed_form.h"
#include "core/inversions.h"
#include "inputs.h"

namespace {

void inversionGrowth(benchmark::State& state, Input kind)
{
    const int N = static_cast<int>(state.range(0));
    const std::vector<int> input = makeInput(kind, N);
    const long long expected = closedFormCost(input).inversions;
    std::vector<int> scratch(2 * input.size());
    long long inversions = 0;

    // The loop variable only drives the benchmark's iterations.
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        inversions = countInversions(input.data(), N, scratch.data(), Order::descending);
        benchmark::DoNotOptimize(inversions);
    }

    if (inversions != expected) {
        state.SkipWithError("the count disagrees with the pairs counted one by one");
    }
    state.counters["inversions"] = static_cast<double>(inversions);
    state.SetComplexityN(N);
}

BENCHMARK_CAPTURE(inversionGrowth, random, Input::Random)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(inversionGrowth, ascending, Input::Ascending)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(inversionGrowth, nonincreasing, Input::NonIncreasing)
    ->RangeMultiplier(2)
    ->Range(smallestN, largestN)
    ->Complexity(benchmark::oNLogN);

} // namespace
