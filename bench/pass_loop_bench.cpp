// The pass loop of the counted sort in cycles a compare: whole sorts of N
// numbers, N = 1,000 to 10,000, ascending (every key travels to the front)
// and random, alone and with a system call between passes, as the trace
// makes one a row. The loop's counts must live where a call between passes
// cannot make every compare wait on memory: then both cost alike.
//
// Cycles are the user-space cycles of perf events; where the kernel does
// not offer them, the benchmark says so in its label and reports its times
// alone.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "closed_form.h"
#include "core/insertion_sort.h"
#include "cycle_counter.h"
#include "inputs.h"

namespace {

enum class Between { Nothing, SystemCall };

// The sort, pass by pass, with a write of one byte to /dev/null between
// passes when asked: the system call a row of the trace costs.
void sortPassByPass(int* a, int N, Between between, int sink)
{
    for (int i = 1; i < N; ++i) {
        insertKey(a, i, Order::descending);
        if (between == Between::SystemCall) {
            benchmark::DoNotOptimize(write(sink, "\n", 1));
        }
    }
}

void passLoop(benchmark::State& state, Input kind, Between between)
{
    const int N = static_cast<int>(state.range(0));
    const std::vector<int> input = makeInput(kind, N);
    const SortCost expected = closedFormCost(input);
    std::vector<int> a(input.size());
    const int sink = open("/dev/null", O_WRONLY);
    const CycleCounter counter;
    std::uint64_t cycles = 0;
    long long compares = 0;
    bool countsHold = true;

    // The loop variable only drives the benchmark's iterations.
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        std::copy(input.begin(), input.end(), a.begin());
        compareCount = 0;
        swapCount = 0;
        counter.start();
        sortPassByPass(a.data(), N, between, sink);
        cycles += counter.stop();
        benchmark::DoNotOptimize(a.data());
        benchmark::ClobberMemory();
        countsHold = countsHold && compareCount == expected.compares && swapCount == expected.swaps;
        compares += compareCount;
    }
    close(sink);

    if (!countsHold) {
        state.SkipWithError("the counts of one sort disagree with their closed form");
    }
    state.counters["compares"] = static_cast<double>(expected.compares);
    if (counter.available() && compares > 0) {
        state.counters["cycles_per_compare"] =
            static_cast<double>(cycles) / static_cast<double>(compares);
    } else {
        state.SetLabel("cycles: no perf events here");
    }
}

constexpr int fewest = 1000;
constexpr int most = 10000;

BENCHMARK_CAPTURE(passLoop, ascending, Input::Ascending, Between::Nothing)->Arg(fewest)->Arg(most);
BENCHMARK_CAPTURE(passLoop, ascending_syscall_between, Input::Ascending, Between::SystemCall)
    ->Arg(fewest)
    ->Arg(most);
BENCHMARK_CAPTURE(passLoop, random, Input::Random, Between::Nothing)->Arg(fewest)->Arg(most);
BENCHMARK_CAPTURE(passLoop, random_syscall_between, Input::Random, Between::SystemCall)
    ->Arg(fewest)
    ->Arg(most);

} // namespace
