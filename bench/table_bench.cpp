// How fast the pass table is written: one whole table of N numbers into
// /dev/null, N = 100 to 10,000, on three kinds of input. Its time should be
// that of the bytes it writes, not of the rows it lays out.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "common/run_limits.h"
#include "core/insertion_sort.h"
#include "inputs.h"
#include "table/pass_table.h"

namespace {

// Standard output points at /dev/null while it lives, as in a user's
// `insertion-sort-trace > /dev/null`.
class OutputToNull {
public:
    OutputToNull() : saved_(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    OutputToNull(const OutputToNull&) = delete;
    OutputToNull& operator=(const OutputToNull&) = delete;
    ~OutputToNull()
    {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

void tableSpeed(benchmark::State& state, Input kind)
{
    const int N = static_cast<int>(state.range(0));
    const std::vector<int> input = makeInput(kind, N);
    std::vector<int> a = input;
    // The sort is recorded once, as a run records it; the table renders it.
    const PassRecord record = recordPasses(a.data(), nullptr, N, 0, Order::descending, KeyStyle{});
    const TableWidths widths = tableWidths(input.data(), N, KeyStyle{}, nullptr);
    // The cells of the header, start and pass rows: the bulk of the bytes.
    const auto bytes = static_cast<std::int64_t>(N + 1) * N * (widths.value + 2);

    bool written = true;
    {
        const OutputToNull sink;
        // The loop variable only drives the benchmark's iterations.
        for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores)
            written = writePassTable(record, TableStyle{}) && written;
        }
    }
    if (!written || !record.sorted || !isDescending(a.data(), N)) {
        state.SkipWithError("the table was not written, or the list was left unsorted");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

constexpr int smallestTable = 100;
constexpr int largestTable = maxNumbers;
constexpr int sizeStep = 10;

BENCHMARK_CAPTURE(tableSpeed, ascending, Input::Ascending)
    ->RangeMultiplier(sizeStep)
    ->Range(smallestTable, largestTable)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tableSpeed, random, Input::Random)
    ->RangeMultiplier(sizeStep)
    ->Range(smallestTable, largestTable)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tableSpeed, nonincreasing, Input::NonIncreasing)
    ->RangeMultiplier(sizeStep)
    ->Range(smallestTable, largestTable)
    ->Unit(benchmark::kMillisecond);

} // namespace
