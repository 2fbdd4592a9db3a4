// The pass loop of the counted sort in cycles a compare: whole sorts of N
// numbers, N = 1,000 to 10,000, ascending (every key travels to the front)
// and random, alone and with a system call between passes, as the trace
// makes one a row. The loop's counts must live where a call between passes
// cannot make every compare wait on memory: then both cost alike.
//
// Cycles are the user-space cycles of perf events; where the kernel does
// not offer them, the benchmark says so in its label and reports its times
// alone.
//
// Beside it, the sort against its peer: a counted insertion sort in plain C
// of the same design (counted_loop.c), on the same random, reversed and
// nearly sorted lists of 1,000 to 100,000, the two taken in turn, each
// timed in the thread's CPU time. The ratio is of the two best times, so
// that whatever else the machine does weighs on both alike; the sort must
// also leave the peer's list and make the peer's counts.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "closed_form.h"
#include "core/insertion_sort.h"
#include "counted_loop.h"
#include "cycle_counter.h"
#include "input/input_kinds.h"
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

// The calling thread's CPU time in seconds: what the sort itself cost,
// whatever else runs on the machine.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double nanosecond = 1e-9;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * nanosecond;
}

// Rounds go on until both have had at least this much CPU time, and at
// least the fewest: the best of many where a sort is quick, of few where it
// takes seconds.
constexpr double enoughSeconds = 0.5;
constexpr int fewestRounds = 5;
constexpr int mostRounds = 2000;

void againstPeer(benchmark::State& state, InputKind kind)
{
    const int N = static_cast<int>(state.range(0));
    std::vector<int> input(static_cast<std::size_t>(N));
    constexpr unsigned seed = 20270102U;
    makeInput(InputChoice{kind, InputChoice::noK}, N, seed, Order::descending, input.data());
    // Both sort in the one buffer: where it lies changes what a memmove
    // costs, and the two must not differ in that.
    std::vector<int> work(input.size());
    std::vector<int> ours(input.size());
    std::vector<int> peers(input.size());
    double bestOurs = std::numeric_limits<double>::infinity();
    double bestPeer = bestOurs;
    bool agree = true;
    long long compares = 0;
    long long moves = 0;
    CountedCost peerCost{};

    // One benchmark iteration holds every round, each round both sorts.
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        double spent = 0;
        for (int round = 0; round < mostRounds && (round < fewestRounds || spent < enoughSeconds);
             ++round) {
            // Taken in turn: the peer first in every other round.
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn + round) % 2 == 0) {
                    work = input;
                    const long long comparesBefore = compareCount;
                    const long long movesBefore = swapCount;
                    const double start = threadSeconds();
                    insertionSort(work.data(), N, Order::descending);
                    const double took = threadSeconds() - start;
                    bestOurs = std::min(bestOurs, took);
                    spent += took;
                    benchmark::DoNotOptimize(work.data());
                    compares = compareCount - comparesBefore;
                    moves = swapCount - movesBefore;
                    ours = work;
                } else {
                    work = input;
                    const double start = threadSeconds();
                    peerCost = countedSortDescending(work.data(), N);
                    bestPeer = std::min(bestPeer, threadSeconds() - start);
                    benchmark::DoNotOptimize(work.data());
                    peers = work;
                }
            }
            agree =
                agree && ours == peers && compares == peerCost.compares && moves == peerCost.moves;
        }
        state.SetIterationTime(bestOurs);
    }
    if (!agree) {
        state.SkipWithError("the sort and its peer disagree on the list or its counts");
        return;
    }
    constexpr double nanoseconds = 1e9;
    const double perCompare = compares > 0 ? nanoseconds / static_cast<double>(compares) : 0.0;
    state.counters["compares"] = static_cast<double>(compares);
    state.counters["ns_per_compare"] = bestOurs * perCompare;
    state.counters["peer_ns_per_compare"] = bestPeer * perCompare;
    state.counters["ratio_to_peer"] = bestPeer > 0 ? bestOurs / bestPeer : 0.0;
}

constexpr int peerSmallest = 1000;
constexpr int peerMiddle = 10000;
constexpr int peerLargest = 100000;

BENCHMARK_CAPTURE(againstPeer, random, InputKind::Random)
    ->Arg(peerSmallest)
    ->Arg(peerMiddle)
    ->Arg(peerLargest)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(againstPeer, reversed, InputKind::Reversed)
    ->Arg(peerSmallest)
    ->Arg(peerMiddle)
    ->Arg(peerLargest)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(againstPeer, nearly, InputKind::Nearly)
    ->Arg(peerSmallest)
    ->Arg(peerMiddle)
    ->Arg(peerLargest)
    ->Iterations(1)
    ->UseManualTime();

} // namespace
