// One doubling run of each kind of input, as --doubling makes it from 12 up
// to 10,000: what the experiment costs beside the sorts it is made of.

#include <benchmark/benchmark.h>

#include "doubling/doubling.h"
#include "input/input_kinds.h"

namespace {

void doublingRun(benchmark::State& state, InputKind kind)
{
    DoublingPlan plan;
    plan.choice.kind = kind;
    // Any seed will do; a fixed one sorts the same lists every run.
    constexpr unsigned seed = 20261221U;
    plan.seed = seed;
    // Static: the run holds its rows apart from the benchmark's stack.
    static DoublingRun run;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
        runDoubling(plan, run, nullptr);
        benchmark::DoNotOptimize(run.rows);
    }
    if (!run.allSorted || run.count != doublingSizes(plan.firstN, plan.largestN)) {
        state.SkipWithError("a doubling run left a list unsorted or a size out");
        return;
    }
    const DoublingRow& last = run.rows[run.count - 1];
    const DoublingRow& before = run.rows[run.count - 2];
    state.counters["compares"] = static_cast<double>(last.compares);
    state.counters["lastRatio"] = before.compares == 0 ? 0.0
                                                       : static_cast<double>(last.compares) /
                                                             static_cast<double>(before.compares);
}

BENCHMARK_CAPTURE(doublingRun, random, InputKind::Random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, sorted, InputKind::Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, reversed, InputKind::Reversed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, equal, InputKind::Equal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, nearly, InputKind::Nearly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, few, InputKind::Few)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doublingRun, organ, InputKind::Organ)->Unit(benchmark::kMillisecond);

} // namespace
