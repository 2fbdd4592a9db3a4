#include "doubling/doubling_run.h"

#include "common/one_at_a_time.h"
#include "common/output.h"
#include "core/order.h"
#include "doubling/doubling.h"
#include "doubling/doubling_svg.h"
#include "doubling/progress.h"

#include <cstddef>
#include <cstdio>

namespace {

void showSize(int row, int rows, int N)
{
    // The words and three numbers of six digits at the most.
    constexpr std::size_t room = 80;
    char text[room];
    std::snprintf(
        text, sizeof text, "--doubling: sorting %d numbers, size %d of %d", N, row + 1, rows);
    showProgress(text);
}

// The run's document in the output asked for.
bool writeDoubling(const DoublingRun& run, DoublingOutput output)
{
    switch (output) {
    case DoublingOutput::svg:
        return writeDoublingSvg(run);
    case DoublingOutput::csv:
        return writeDoublingCsv(run);
    case DoublingOutput::json:
        return writeDoublingJson(run);
    case DoublingOutput::table:
        break;
    }
    return writeDoublingTable(run);
}

} // namespace

int runDoublingTrace(const DoublingPlan& plan, DoublingOutput output, const char* program)
{
    const bool svg = output == DoublingOutput::svg;
    // The run holds its rows, and the rows are few, but the caller's stack
    // need not hold them.
    const OneAtATime<DoublingRun> held = OneAtATime<DoublingRun>::take();
    DoublingRun& run = *held;
    // Every size but N = 1 can be plotted, and the second size is 2.
    if (svg && plan.largestN < 2) {
        std::fprintf(stderr,
                     "%s: --doubling --svg plots on logarithmic axes, where N = 1 has no place: "
                     "give it a largest size of 2 or more\n",
                     program);
        return 2;
    }
    startProgress(program);
    runDoubling(plan, run, showSize);
    endProgress();
    const bool written = writeDoubling(run, output);
    if (written && !run.allSorted) {
        std::fprintf(
            stderr, "%s: a sorted list is not in %s order\n", program, orderWord(plan.order));
    }
    return finishRun(program, run.allSorted);
}
