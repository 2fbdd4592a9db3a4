// Every small input at once: all arrays over the values 1 to 4 up to length
// 8, where ties abound, and all orders of 1 to 8, where none do.

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "core/insertion_sort.h"
#include "core/inversions.h"
#include "support/case_table.h"
#include "support/counters.h"
#include "support/stdout_capture.h"

namespace {

struct Family : cases::Named {
    int length;
    bool permutations; // all orders of 1..length, else every array over 1..4
};

std::vector<std::vector<int>> members(const Family& f)
{
    std::vector<std::vector<int>> all;
    std::vector<int> a(static_cast<std::size_t>(f.length));
    if (f.permutations) {
        std::iota(a.begin(), a.end(), 1);
        do {
            all.push_back(a);
        } while (std::next_permutation(a.begin(), a.end()));
        return all;
    }
    // Count in base 4 over the digits 1..4.
    std::fill(a.begin(), a.end(), 1);
    for (;;) {
        all.push_back(a);
        std::size_t k = 0;
        while (k < a.size() && a[k] == 4) {
            a[k++] = 1;
        }
        if (k == a.size()) {
            return all;
        }
        ++a[k];
    }
}

std::string listed(const std::vector<int>& a)
{
    std::string line;
    for (const int value : a) {
        line += std::to_string(value) + ", ";
    }
    return line + "\n";
}

// After pass i the first i + 1 elements stand stably sorted, the rest as
// they came.
std::string expectedTrace(const std::vector<int>& input)
{
    std::string trace;
    for (std::size_t i = 1; i < input.size(); ++i) {
        std::vector<int> state = input;
        std::stable_sort(state.begin(), state.begin() + static_cast<long>(i) + 1, std::greater<>());
        trace += "\nafter pass #" + std::to_string(i) + " (" + std::to_string(i) +
                 " sorted items at left)\n" + listed(state);
    }
    return trace;
}

// Pairs i < j with a[i] < a[j], counted pair by pair.
long long inversionsOf(const std::vector<int>& a)
{
    long long inversions = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = i + 1; j < a.size(); ++j) {
            inversions += a[i] < a[j] ? 1 : 0;
        }
    }
    return inversions;
}

class ExhaustiveTest : public testing::TestWithParam<Family> {};

TEST_P(ExhaustiveTest, ResultCountsAndTraceMatchTheirClosedForm)
{
    const Family& f = GetParam();
    const bool traced = f.length <= 4;
    for (const std::vector<int>& input : members(f)) {
        std::vector<int> a = input;
        std::vector<int> expected = input;
        std::stable_sort(expected.begin(), expected.end(), std::greater<>());
        const SortCost cost = closedFormCost(input);
        const CounterSnapshot before;

        std::string trace;
        if (traced) {
            trace = flushedBy([&] { insertionSortDescending(a.data(), f.length, true); });
        } else {
            insertionSortDescending(a.data(), f.length, false);
        }

        // One message for the first failing input rather than thousands.
        ASSERT_EQ(a, expected) << "input " << listed(input);
        ASSERT_EQ(before.compares(), cost.compares) << "input " << listed(input);
        ASSERT_EQ(before.swaps(), cost.swaps) << "input " << listed(input);
        if (traced) {
            ASSERT_EQ(trace, expectedTrace(input)) << "input " << listed(input);
        }
    }
}

// Every shift closes exactly one inversion, so the shifts are the
// inversions; the moves add one store for each key that moved; the compares
// add at most one stopping compare a pass.
TEST_P(ExhaustiveTest, CountsFollowFromTheInversions)
{
    const Family& f = GetParam();
    for (const std::vector<int>& input : members(f)) {
        std::vector<int> a = input;
        const long long inversions = inversionsOf(input);
        const SortCost cost = closedFormCost(input);
        const long long passes = f.length > 1 ? f.length - 1 : 0;
        const CounterSnapshot before;

        insertionSortDescending(a.data(), f.length, false);

        ASSERT_EQ(cost.inversions, inversions) << "input " << listed(input);
        ASSERT_EQ(before.swaps(), inversions + cost.movedKeys) << "input " << listed(input);
        ASSERT_GE(before.compares(), inversions) << "input " << listed(input);
        ASSERT_LE(before.compares(), inversions + passes) << "input " << listed(input);
    }
}

// The merged count of insertion-sort-trace against the pair-by-pair one; it
// only reads its input and counts nothing as the sort's work.
TEST_P(ExhaustiveTest, MergedInversionsMatchThePairByPairCount)
{
    const Family& f = GetParam();
    for (const std::vector<int>& input : members(f)) {
        std::vector<int> scratch(2 * input.size());
        const CounterSnapshot before;

        ASSERT_EQ(countInversions(input.data(), f.length, scratch.data(), Order::descending),
                  inversionsOf(input))
            << "input " << listed(input);
        ASSERT_EQ(before.compares(), 0);
        ASSERT_EQ(before.swaps(), 0);
    }
}

// The ascending sort is the descending one in a mirror: on a list it costs
// what the descending sort costs on the list negated, its inversions are
// those of the negated list, and it leaves the stable ascending order.
TEST_P(ExhaustiveTest, AscendingIsTheMirrorOfDescending)
{
    const Family& f = GetParam();
    for (const std::vector<int>& input : members(f)) {
        std::vector<int> mirrored;
        mirrored.reserve(input.size());
        for (const int value : input) {
            mirrored.push_back(-value);
        }
        std::vector<int> expected = input;
        std::stable_sort(expected.begin(), expected.end());
        const SortCost cost = closedFormCost(mirrored);
        std::vector<int> scratch(2 * input.size());
        std::vector<int> a = input;
        const CounterSnapshot before;

        insertionSort(a.data(), f.length, Order::ascending);

        ASSERT_EQ(a, expected) << "input " << listed(input);
        ASSERT_EQ(before.compares(), cost.compares) << "input " << listed(input);
        ASSERT_EQ(before.swaps(), cost.swaps) << "input " << listed(input);
        ASSERT_TRUE(isInOrder(a.data(), f.length, Order::ascending)) << "input " << listed(input);
        ASSERT_EQ(countInversions(input.data(), f.length, scratch.data(), Order::ascending),
                  inversionsOf(mirrored))
            << "input " << listed(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ExhaustiveTest,
                         testing::Values(Family{{"Ties0"}, 0, false}, Family{{"Ties1"}, 1, false},
                                         Family{{"Ties2"}, 2, false}, Family{{"Ties3"}, 3, false},
                                         Family{{"Ties4"}, 4, false}, Family{{"Ties5"}, 5, false},
                                         Family{{"Ties6"}, 6, false}, Family{{"Ties7"}, 7, false},
                                         Family{{"Ties8"}, 8, false}, Family{{"Orders8"}, 8, true}),
                         cases::ByName());

} // namespace
