/*
 * Checks the text and the answer that reportResults gives for a list, and the exit status that
 * finishRun gives for an answer. Each call to reportResults runs inside flushedBy, which points
 * descriptor 1 at a temporary file, so text left unflushed counts as missing. A table of rows
 * covers descending order with the whole output compared; a separate test covers ascending order
 * by its verdict alone. The operation counters are globals shared by the whole test process, so
 * expected counts are built from their current values, not from zero.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/output.h"
#include "core/insertion_sort.h"
#include "report/report.h"
#include "support/case_table.h"
#include "support/counters.h"
#include "support/stdout_capture.h"

namespace {

struct ReportCase : cases::Named {
    std::vector<int> arr;
    const char* figures; // the lines for N and its five growth figures
    // Both the answer expected from the check and the switch for the verdict line: false means the
    // error text must follow the counts.
    bool descending;
};

class ReportResultsTest : public testing::TestWithParam<ReportCase> {};

// The block is written for the counters as they stand, which the report only
// reads; the verdict line follows only when the check fails, and the answer
// is the check's.
TEST_P(ReportResultsTest, WritesTheBlockThenTheVerdict)
{
    const ReportCase& c = GetParam();
    const std::string counts = "Number of compares = " + std::to_string(compareCount) +
                               "\nNumber of swaps = " + std::to_string(swapCount) + "\n";
    const std::string verdict =
        c.descending ? "" : "ERROR: it looks like that array is not in descending order!\n";
    const CounterSnapshot before;

    // Starts as the opposite of what is expected, so the comparison below passes only if the
    // call's own result was stored.
    bool answer = !c.descending;
    const std::string written = flushedBy([&] {
        answer = reportResults(c.arr.data(),
                               static_cast<int>(c.arr.size()),
                               Order::descending,
                               compareCount,
                               swapCount);
    });

    EXPECT_EQ(written, std::string("\nResults:\n") + c.figures + counts + verdict);
    EXPECT_EQ(answer, c.descending);
    EXPECT_EQ(before.compares(), 0);
    EXPECT_EQ(before.swaps(), 0);
}

// Logarithms are to base 2 and shown to six significant digits: log2(12) = 3.58496, and 12 times
// that is 43.0196. The last figure is 12 * 11 / 2 = 66.
const char* const twelveFigures = "Number of elements (N) = 12\n"
                                  "Log(N) = 3.58496\n"
                                  "NLog(N) = 43.0196\n"
                                  "N^2 = 144\n"
                                  "(N-1)^2 = 121\n"
                                  "N(N-1)/2 = 66\n";

const char* const threeFigures = "Number of elements (N) = 3\n"
                                 "Log(N) = 1.58496\n"
                                 "NLog(N) = 4.75489\n"
                                 "N^2 = 9\n"
                                 "(N-1)^2 = 4\n"
                                 "N(N-1)/2 = 3\n";

// Ties count as descending, as the 3, 3 in TwelveSorted and the lists of equal values show.
// TwelveRisingAtTheEnd breaks the order only in its last pair, 1 then 2, so a check that stops one
// pair early would miss it. One has no pair to compare and passes. At 65536 even N(N-1)/2 needs a
// wide product: 4294901760 before halving, although the result, 2147450880, fits an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportResultsTest,
    testing::Values(
        ReportCase{{"TwelveSorted"}, {12, 11, 10, 9, 8, 7, 6, 5, 3, 3, 2, 1}, twelveFigures, true},
        ReportCase{{"ThreeSorted"}, {3, 2, 1}, threeFigures, true},
        ReportCase{{"ThreeUnsorted"}, {3, 1, 2}, threeFigures, false},
        ReportCase{{"TwelveRisingAtTheEnd"},
                   {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 1, 2},
                   twelveFigures,
                   false},
        ReportCase{{"PairUnsorted"},
                   {1, 2},
                   "Number of elements (N) = 2\nLog(N) = 1\nNLog(N) = 2\nN^2 = 4\n"
                   "(N-1)^2 = 1\nN(N-1)/2 = 1\n",
                   false},
        ReportCase{{"One"},
                   {7},
                   "Number of elements (N) = 1\nLog(N) = 0\nNLog(N) = 0\nN^2 = 1\n"
                   "(N-1)^2 = 0\nN(N-1)/2 = 0\n",
                   true},
        // The most that insertion-sort-trace sorts.
        ReportCase{{"TenThousand"},
                   std::vector<int>(10000, 5),
                   "Number of elements (N) = 10000\nLog(N) = 13.2877\nNLog(N) = 132877\n"
                   "N^2 = 100000000\n(N-1)^2 = 99980001\nN(N-1)/2 = 49995000\n",
                   true},
        // N^2 is past the int range here; the figures are still exact.
        ReportCase{{"FiguresPastTheIntRange"},
                   std::vector<int>(65536, 5),
                   "Number of elements (N) = 65536\nLog(N) = 16\nNLog(N) = 1.04858e+06\n"
                   "N^2 = 4294967296\n(N-1)^2 = 4294836225\nN(N-1)/2 = 2147450880\n",
                   true}),
    cases::ByName());

// For ascending order the check and its verdict line are the mirror's.
TEST(ReportResults, AscendingOrderIsCheckedAndNamed)
{
    const std::vector<int> up{1, 2, 3};
    const std::vector<int> down{3, 2, 1};
    // False here and true after the first call, so each expectation below needs a fresh assignment
    // from its own call.
    bool answer = false;
    const std::string sorted = flushedBy(
        [&] { answer = reportResults(up.data(), 3, Order::ascending, compareCount, swapCount); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(sorted.find("ERROR"), std::string::npos) << sorted;

    const std::string unsorted = flushedBy(
        [&] { answer = reportResults(down.data(), 3, Order::ascending, compareCount, swapCount); });
    EXPECT_FALSE(answer);
    const std::string verdict = "ERROR: it looks like that array is not in ascending order!\n";
    // Stops the test when the output is shorter than the verdict; the unsigned subtraction below
    // would otherwise wrap round and substr would throw.
    ASSERT_GE(unsorted.size(), verdict.size());
    EXPECT_EQ(unsorted.substr(unsorted.size() - verdict.size()), verdict);
}

// A failed check must fail the run: the exit status is all a script sees.
TEST(FinishRun, FailsTheRunWhenTheCheckFails)
{
    EXPECT_EQ(finishRun("insertion-sort", true), 0);
    EXPECT_EQ(finishRun("insertion-sort", false), 1);
}

} // namespace
