/*
 * Checks the functions that judge whether an array is in order, against small arrays with known
 * answers. Each table of cases drives one test body, which also takes a snapshot of the compare
 * and swap counters before the calls and expects no change after them. A last test fixes how the
 * count limits what is looked at.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/insertion_sort.h"
#include "support/case_table.h"
#include "support/counters.h"

namespace {

struct CheckCase : cases::Named {
    std::vector<int> arr;
    bool descending;
};

class IsDescendingTest : public testing::TestWithParam<CheckCase> {};

TEST_P(IsDescendingTest, JudgesEveryNeighbourPairWithoutCounting)
{
    const CheckCase& c = GetParam();
    // Must be made before the calls, since the counts below are taken from this point on.
    const CounterSnapshot before;

    EXPECT_EQ(isDescending(c.arr.data(), static_cast<int>(c.arr.size())), c.descending);
    EXPECT_EQ(before.compares(), 0);
    EXPECT_EQ(before.swaps(), 0);
}

// Empty and Single have no pair to fail. A rise is placed at the front, in the middle and at the
// last pair, so a scan that starts late or stops early is caught.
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

// Two answers for one array, as they are not opposites: {4, 4, 4} is in both orders and {1, 2, 3,
// 2} in neither.
struct OrderCheckCase : cases::Named {
    std::vector<int> arr;
    bool descending;
    bool ascending;
};

class IsInOrderTest : public testing::TestWithParam<OrderCheckCase> {};

TEST_P(IsInOrderTest, JudgesEitherOrderWithoutCounting)
{
    const OrderCheckCase& c = GetParam();
    const int N = static_cast<int>(c.arr.size());
    const CounterSnapshot before;

    EXPECT_EQ(isInOrder(c.arr.data(), N, Order::descending), c.descending);
    EXPECT_EQ(isInOrder(c.arr.data(), N, Order::ascending), c.ascending);
    EXPECT_EQ(before.compares(), 0);
    EXPECT_EQ(before.swaps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsInOrderTest,
    testing::Values(OrderCheckCase{{"Empty"}, {}, true, true},
                    OrderCheckCase{{"Single"}, {5}, true, true},
                    OrderCheckCase{{"AllEqual"}, {4, 4, 4}, true, true},
                    OrderCheckCase{{"Up"}, {1, 2, 2, 3}, false, true},
                    OrderCheckCase{{"Down"}, {3, 2, 2, 1}, true, false},
                    OrderCheckCase{{"FallAtTheLastPair"}, {1, 2, 3, 2}, false, false},
                    OrderCheckCase{{"Extremes"}, {-2147483647 - 1, 0, 2147483647}, false, true}),
    cases::ByName());

// The count bounds the scan: an element past it, however large, is not read.
TEST(IsDescending, LooksOnlyAtTheFirstNElements)
{
    // With 3 the 99 is out of view; with 4 the pair 1, 99 rises and the answer turns false. A
    // negative count is treated like an empty array.
    const int arr[] = {3, 2, 1, 99};
    EXPECT_TRUE(isDescending(arr, 3));
    EXPECT_FALSE(isDescending(arr, 4));
    EXPECT_TRUE(isDescending(arr, -1));
}

} // namespace
