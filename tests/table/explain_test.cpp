#include "core/pass.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/stdout_capture.h"
#include "table/explain.h"

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What an insertion sort of its own does in pass i, told as the steps of
// core/pass_steps.h: each compare's slot and outcome, each element moved
// and the drop, worked out from the list itself rather than the record.
std::vector<PassStep> modelSteps(std::vector<int>& a, int i, Order order)
{
    std::vector<PassStep> steps;
    const int key = a[static_cast<std::size_t>(i)];
    int j = i;
    while (j > 0) {
        const int neighbour = a[static_cast<std::size_t>(j - 1)];
        const bool before = order == Order::descending ? key > neighbour : key < neighbour;
        // The neighbour that moves ends one slot right; one that stops the
        // key stays where it is.
        steps.push_back({StepOp::compare, j - 1, before ? j : j - 1, before});
        if (!before) {
            break;
        }
        a[static_cast<std::size_t>(j)] = neighbour;
        steps.push_back({StepOp::move, j - 1, j, false});
        --j;
    }
    if (j != i) {
        a[static_cast<std::size_t>(j)] = key;
        steps.push_back({StepOp::drop, j, j, false});
    }
    return steps;
}

std::string told(const PassStep& s)
{
    std::ostringstream out;
    out << static_cast<int>(s.op) << " at " << s.at << " to " << s.to << " before " << s.before;
    return out.str();
}

TEST(PassSteps, AreTheComparesAndMovesOfEveryPassInBothOrders)
{
    std::mt19937 random(2027);
    for (int run = 0; run < 300; ++run) {
        const int N = 1 + run % 17;
        const Order order = run % 2 == 0 ? Order::descending : Order::ascending;
        std::vector<int> sorted = drawnList(random, N, run);
        std::vector<int> model = sorted;
        for (int i = 1; i < N; ++i) {
            const Pass p = runPass(sorted.data(), i, order);
            const std::vector<PassStep> expected = modelSteps(model, i, order);
            std::vector<PassStep> got;
            PassSteps steps(p);
            for (PassStep s{}; steps.next(s);) {
                got.push_back(s);
            }
            ASSERT_EQ(got.size(), expected.size()) << "run " << run << " pass " << i;
            int compares = 0;
            int moves = 0;
            for (std::size_t k = 0; k < got.size(); ++k) {
                EXPECT_EQ(told(got[k]), told(expected[k])) << "run " << run << " pass " << i;
                (got[k].op == StepOp::compare ? compares : moves) += 1;
            }
            EXPECT_EQ(compares, p.compares);
            EXPECT_EQ(moves, p.swaps);
        }
        ASSERT_EQ(sorted, model);
    }
}

// The sentences of every pass of a[0..N-1], sorted in the style.
std::string sentencesOf(std::vector<int> a, const ExplainStyle& style)
{
    const StdoutCapture capture;
    for (int i = 1; i < static_cast<int>(a.size()); ++i) {
        const Pass p = runPass(a.data(), i, style.order);
        writePassSentences(a.data(), nullptr, p, style);
    }
    return capture.flushed();
}

struct Told : cases::Named {
    std::vector<int> input;
    ExplainStyle style;
    std::string sentences;
};

class ExplainTest : public testing::TestWithParam<Told> {};

TEST_P(ExplainTest, SaysEachCompareInTheWordsOfTheOrder)
{
    EXPECT_EQ(sentencesOf(GetParam().input, GetParam().style), GetParam().sentences);
}

constexpr KeyStyle numbers{false, false};
constexpr KeyStyle letters{true, false};

INSTANTIATE_TEST_SUITE_P(
    Explain, ExplainTest,
    testing::Values(Told{{"KeyTravelsPastThreeAndStops"},
                         {12, 5, 3, 3, 9},
                         {Order::descending, numbers, 0},
                         "  compare 5 with a[0] = 12: 5 is not greater, so it stops\n"
                         "  5 stays in a[1]: 1 compare, 0 swaps\n"
                         "  compare 3 with a[1] = 5: 3 is not greater, so it stops\n"
                         "  3 stays in a[2]: 1 compare, 0 swaps\n"
                         "  compare 3 with a[2] = 3: 3 is not greater, so it stops\n"
                         "  3 stays in a[3]: 1 compare, 0 swaps\n"
                         "  compare 9 with a[3] = 3: 9 is greater, so 3 moves right to a[4]\n"
                         "  compare 9 with a[2] = 3: 9 is greater, so 3 moves right to a[3]\n"
                         "  compare 9 with a[1] = 5: 9 is greater, so 5 moves right to a[2]\n"
                         "  compare 9 with a[0] = 12: 9 is not greater, so it stops\n"
                         "  9 drops into a[1]: 4 compares, 4 swaps\n"},
                    Told{{"AscendingToTheFrontWithNoStop"},
                         {2, 1},
                         {Order::ascending, numbers, 0},
                         "  compare 1 with a[0] = 2: 1 is smaller, so 2 moves right to a[1]\n"
                         "  1 drops into a[0]: 1 compare, 2 swaps\n"},
                    Told{{"LettersNameTheLetterTheyComeAfter"},
                         {'A', 'B'},
                         {Order::descending, letters, 0},
                         "  compare B with a[0] = A: B comes after A, so A moves right to a[1]\n"
                         "  B drops into a[0]: 1 compare, 2 swaps\n"},
                    Told{{"LettersAscendingStopAtAnEqual"},
                         {'a', 'a'},
                         {Order::ascending, letters, 0},
                         "  compare a with a[0] = a: a does not come before a, so it stops\n"
                         "  a stays in a[1]: 1 compare, 0 swaps\n"},
                    Told{{"FoldedBetweenWords"},
                         {5, 12},
                         {Order::descending, numbers, 30},
                         "  compare 12 with a[0] = 5: 12\n"
                         "    is greater, so 5 moves\n"
                         "    right to a[1]\n"
                         "  12 drops into a[0]: 1\n"
                         "    compare, 2 swaps\n"}),
    cases::ByName());

TEST(Explain, TagsAreShownAsTheTableShowsThem)
{
    std::vector<int> a{3, 1, 3};
    std::vector<int> tags{1, 0, 2};
    const StdoutCapture capture;
    const ExplainStyle style{Order::descending, {false, true}, 0};
    const Pass p = runPass(a.data(), 2, style.order);
    replayPass(tags.data(), p);
    writePassSentences(a.data(), tags.data(), p, style);
    EXPECT_EQ(capture.flushed(),
              "  compare 3b with a[1] = 1: 3b is greater, so 1 moves right to a[2]\n"
              "  compare 3b with a[0] = 3a: 3b is not greater, so it stops\n"
              "  3b drops into a[1]: 2 compares, 2 swaps\n");
}

} // namespace
