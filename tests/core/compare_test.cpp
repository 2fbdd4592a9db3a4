/*
 * Checks compare() for the sign it returns and for what it does to the shared operation counters,
 * one compare a call and no swap; a CounterSnapshot is taken before the calls, since it reports
 * how far the counters have grown since it was made.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/insertion_sort.h"
#include "support/counters.h"

namespace {

struct CompareCase {
    int a;
    int b;
    int expected;
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, ReturnsSignOfDifferenceAndCountsOneCall)
{
    const CompareCase c = GetParam();
    const CounterSnapshot before;

    // The result has to be exactly 1, 0 or -1: a plain 5 - 3 would give 2 and fail the first case.
    EXPECT_EQ(compare(c.a, c.b), c.expected);
    EXPECT_EQ(before.compares(), 1);
    EXPECT_EQ(before.swaps(), 0);
}

// The extremes are where a subtracting comparison would overflow and flip
// its sign.
INSTANTIATE_TEST_SUITE_P(Values, CompareTest,
                         testing::Values(CompareCase{5, 3, 1}, CompareCase{3, 5, -1},
                                         CompareCase{4, 4, 0}, CompareCase{-1, 1, -1},
                                         CompareCase{INT_MAX, INT_MIN, 1},
                                         CompareCase{INT_MIN, INT_MAX, -1},
                                         CompareCase{INT_MIN, 1, -1}, CompareCase{INT_MAX, -1, 1},
                                         CompareCase{INT_MIN, INT_MIN, 0},
                                         CompareCase{INT_MAX, INT_MAX, 0}));

TEST(CompareCount, GrowsByOnePerCallWhateverTheResult)
{
    const CounterSnapshot before;
    compare(5, 3);
    compare(3, 5);
    compare(4, 4);
    compare(-1, 1);
    EXPECT_EQ(before.compares(), 4);
}

} // namespace
