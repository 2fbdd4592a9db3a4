/*
 * Checks that isDescending accepts a list with no rise between neighbours, refuses one with a rise
 * at the front, in the middle or at the end, and leaves the compare and swap counters alone. A
 * table of lists feeds one parameterised test; a separate test passes its own count.
 */
#include <vector>

#include <gtest/gtest.h>

#include "case_table.h"
#include "counters.h"
#include "insertion_sort.h"

namespace {

struct CheckCase : cases::Named {
    std::vector<int> arr;
    bool descending;
};

class IsDescendingTest : public testing::TestWithParam<CheckCase> {};

TEST_P(IsDescendingTest, JudgesEveryNeighbourPairWithoutCounting)
{
    const CheckCase& c = GetParam();
    // Has to be made before the call, so that the zeros expected below speak of isDescending
    // alone.
    const CounterSnapshot before;

    EXPECT_EQ(isDescending(c.arr.data(), static_cast<int>(c.arr.size())), c.descending);
    EXPECT_EQ(before.compares(), 0);
    EXPECT_EQ(before.swaps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsDescendingTest,
    testing::Values(CheckCase{{"Empty"}, {}, true}, CheckCase{{"Single"}, {5}, true},
                    CheckCase{{"EqualNeighboursPass"}, {3, 3, 1}, true},
                    CheckCase{{"TwelveDown"}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, true},
                    CheckCase{{"Extremes"}, {2147483647, 0, -2147483647 - 1}, true},
                    CheckCase{{"RiseInTheMiddle"}, {3, 1, 2}, false},
                    CheckCase{{"RiseAtTheFront"}, {1, 2}, false},
                    CheckCase{{"RiseAtTheLastPair"}, {2, 2, 2, 3}, false}),
    cases::ByName());

// The count bounds the scan: an element past it, however large, is not read.
TEST(IsDescending, LooksOnlyAtTheFirstNElements)
{
    // The 99 makes a rise only at the last pair: a count of 3 stops short of it and 4 takes it in.
    const int arr[] = {3, 2, 1, 99};
    EXPECT_TRUE(isDescending(arr, 3));
    EXPECT_FALSE(isDescending(arr, 4));
    EXPECT_TRUE(isDescending(arr, -1));
}

} // namespace
