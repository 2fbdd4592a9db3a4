// Every small input at once: all arrays over the values 1 to 4 up to length
// 8, where ties abound, and all orders of 1 to 8, where none do.

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"
#include "closed_form.h"
#include "insertion_sort.h"
#include "stdout_capture.h"

namespace {

// Sorts each member of a family with insertionSortDescending() and holds it to an independent
// answer: std::stable_sort for the order, closedFormCost() for the two counts and, for short
// arrays, expectedTrace() for the printed text. members() makes the inputs a family describes. The
// counts come from the global compareCount and swapCount, read before and after each sort.
struct Family {
    const char* name;
    int length;
    bool permutations; // all orders of 1..length, else every array over 1..4
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, in place
// of its raw bytes.
void PrintTo(const Family& f, std::ostream* out)
{
    *out << f.name;
}

std::vector<std::vector<int>> members(const Family& f)
{
    std::vector<std::vector<int>> all;
    std::vector<int> a(static_cast<std::size_t>(f.length));
    if (f.permutations) {
        std::iota(a.begin(), a.end(), 1);
        // The sorted order must be pushed before the first step, since next_permutation returns
        // false when it wraps back to it. Length 8 gives 40320 orders.
        do {
            all.push_back(a);
        } while (std::next_permutation(a.begin(), a.end()));
        return all;
    }
    // Count in base 4 over the digits 1..4.
    std::fill(a.begin(), a.end(), 1);
    // a[0] is the lowest digit: for length 2 the arrays run 1 1, 2 1, 3 1, 4 1, 1 2 and on to 4 4.
    // Length 8 gives 65536 of them.
    for (;;) {
        all.push_back(a);
        std::size_t k = 0;
        while (k < a.size() && a[k] == 4) {
            a[k++] = 1;
        }
        // Each digit was 4 and has gone back to 1, so the count is complete. For length 0 this
        // holds at once, after the one empty array.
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
        // Each state starts again from the input, not from the pass before: {1, 3, 2} gives 3 1 2
        // after pass 1 and 3 2 1 after pass 2.
        std::stable_sort(state.begin(), state.begin() + static_cast<long>(i) + 1, std::greater<>());
        trace += "\nafter pass #" + std::to_string(i) + " (" + std::to_string(i) +
                 " sorted items at left)\n" + listed(state);
    }
    return trace;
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
        // The counters are compared by difference, so what earlier inputs added to them does not
        // matter.
        const int comparesBefore = compareCount;
        const int swapsBefore = swapCount;

        std::string trace;
        if (traced) {
            StdoutCapture capture;
            insertionSortDescending(a.data(), f.length, true);
            trace = capture.flushed();
        } else {
            insertionSortDescending(a.data(), f.length, false);
        }

        // One message for the first failing input rather than thousands.
        ASSERT_EQ(a, expected) << "input " << listed(input);
        ASSERT_EQ(compareCount - comparesBefore, cost.compares) << "input " << listed(input);
        ASSERT_EQ(swapCount - swapsBefore, cost.swaps) << "input " << listed(input);
        if (traced) {
            ASSERT_EQ(trace, expectedTrace(input)) << "input " << listed(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ExhaustiveTest,
                         testing::Values(Family{"Ties0", 0, false}, Family{"Ties1", 1, false},
                                         Family{"Ties2", 2, false}, Family{"Ties3", 3, false},
                                         Family{"Ties4", 4, false}, Family{"Ties5", 5, false},
                                         Family{"Ties6", 6, false}, Family{"Ties7", 7, false},
                                         Family{"Ties8", 8, false}, Family{"Orders8", 8, true}),
                         CaseName());

} // namespace
