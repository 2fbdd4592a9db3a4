#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/insertion_sort.h"
#include "support/case_table.h"
#include "support/counters.h"
#include "support/stdout_capture.h"

namespace {

struct SortCase : cases::Named {
    std::vector<int> input;
    std::vector<int> sorted;
    int compares;
    int swaps;
};

class SortTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortTest, SortsDescendingWithExactCountsAndWritesNothing)
{
    const SortCase& c = GetParam();
    std::vector<int> a = c.input;
    const CounterSnapshot before;

    const std::string written =
        flushedBy([&] { insertionSortDescending(a.data(), static_cast<int>(a.size()), false); });

    EXPECT_EQ(a, c.sorted);
    EXPECT_EQ(before.compares(), c.compares);
    EXPECT_EQ(before.swaps(), c.swaps);
    EXPECT_EQ(written, "");
}

const std::vector<int> twelveDown = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    testing::Values(
        SortCase{{"Empty"}, {}, {}, 0, 0}, SortCase{{"Single"}, {7}, {7}, 0, 0},
        SortCase{{"PairInOrderStays"}, {2, 1}, {2, 1}, 1, 0},
        // One shift, then the key lands at the front without a further compare.
        SortCase{{"PairReversed"}, {1, 2}, {2, 1}, 1, 2},
        // The last 4 stops beside the first one: equal values never pass.
        SortCase{{"EqualNeighbourStopsTheScan"}, {4, 9, 4}, {9, 4, 4}, 2, 2},
        SortCase{{"KeyStopsInTheMiddle"}, {3, 1, 2}, {3, 2, 1}, 3, 2},
        SortCase{{"TwelveAlreadyDescending"}, twelveDown, twelveDown, 11, 0},
        SortCase{{"TwelveEqual"}, std::vector<int>(12, 7), std::vector<int>(12, 7), 11, 0},
        SortCase{{"TwelveAscending"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, twelveDown, 66, 77},
        SortCase{{"TwelveDrawn"},
                 {5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6},
                 {12, 11, 10, 9, 8, 7, 6, 5, 3, 3, 2, 1},
                 45,
                 43},
        // Passes cost 1+2, 1+0, 3+3 and 2+2 compares and moves.
        SortCase{{"NegativesAndExtremes"},
                 {-5, 2147483647, -2147483647 - 1, 0, -5},
                 {2147483647, 0, -5, -5, -2147483647 - 1},
                 7,
                 7}),
    cases::ByName());

TEST(SortTrace, WritesEveryPassAndTheArrayAfterIt)
{
    std::vector<int> a = {3, 1, 2};
    EXPECT_EQ(flushedBy([&] { insertionSortDescending(a.data(), 3, true); }),
              "\nafter pass #1 (1 sorted items at left)\n"
              "3, 1, 2, \n"
              "\nafter pass #2 (2 sorted items at left)\n"
              "3, 2, 1, \n");
}

// Below two elements there is no pass: nothing is compared, moved or
// written, whatever the trace setting and even with no array at all.
TEST(SortTrace, TooShortToSortWritesNothing)
{
    for (const bool debug : {false, true}) {
        for (const int N : {0, 1, -1}) {
            SCOPED_TRACE(testing::Message() << "N = " << N << ", debug = " << debug);
            int one[] = {42};
            int* a = N == 0 ? nullptr : one;
            const CounterSnapshot before;
            EXPECT_EQ(flushedBy([&] { insertionSortDescending(a, N, debug); }), "");
            EXPECT_EQ(one[0], 42);
            EXPECT_EQ(before.compares(), 0);
            EXPECT_EQ(before.swaps(), 0);
        }
    }
}

// The counters are never reset, so a second sort adds to the first; on
// sorted input it adds one compare a pass and no move.
TEST(SortCounters, SecondSortAddsOneCompareAPassAndNoMove)
{
    std::vector<int> a = {5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6};
    const int N = static_cast<int>(a.size());
    insertionSortDescending(a.data(), N, false);
    const std::vector<int> once = a;
    const CounterSnapshot before;

    insertionSortDescending(a.data(), N, false);

    EXPECT_EQ(a, once);
    EXPECT_EQ(before.compares(), N - 1);
    EXPECT_EQ(before.swaps(), 0);
}

} // namespace
