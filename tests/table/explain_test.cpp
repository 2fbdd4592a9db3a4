/*
 * Checks the account of a sorting pass in two forms: as a list of steps, and as the sentences
 * printed for it. For the steps, small models sort a drawn list themselves and note what they did,
 * and the notes are compared with what PassSteps and SentinelSteps give for the pass the real sort
 * made. In the pass test the model's list and the sort's list start equal and advance one pass at
 * a time, so each pass is compared from the same state. The sentences are checked against fixed
 * text, with standard output captured while the sort and the writer take turns.
 */
#include "core/pass.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"
#include "core/variants.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/stdout_capture.h"
#include "table/explain.h"

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What an insertion sort of its own does in pass i, told as the steps of
// core/pass_steps.h: each compare's slot and outcome, each element moved
// or exchanged and the drop, worked out from the list itself rather than
// the record, by the variant's own definition.
bool goesBefore(int key, int other, Order order)
{
    // Strict in both orders: an equal key does not go before its neighbour. That is what makes the
    // scan stop at an equal, sends the binary search to its right, and keeps equal keys in input
    // order.
    return order == Order::descending ? key > other : key < other;
}

// Expects a[0..i-1] already in order and leaves a[0..i] in order, so the caller must run it for i
// = 1, 2, 3 and so on, on the same list. With 12 5 3 3 before it, descending, 9 is compared with
// 3, 3, 5 and 12; three neighbours move, then the key drops into a[1].
std::vector<PassStep> modelScan(std::vector<int>& a, int i, Order order, bool exchange)
{
    std::vector<PassStep> steps;
    // Copied out first, since the first move to the right overwrites a[i].
    const int key = a[static_cast<std::size_t>(i)];
    int j = i;
    while (j > 0) {
        const int neighbour = a[static_cast<std::size_t>(j - 1)];
        const bool before = goesBefore(key, neighbour, order);
        // The neighbour that moves ends one slot right; one that stops the
        // key stays where it is.
        steps.push_back({StepOp::compare, j - 1, before ? j : j - 1, before, 0, 0, 0});
        if (!before) {
            break;
        }
        a[static_cast<std::size_t>(j)] = neighbour;
        if (exchange) {
            // The key is written back at once, so the list holds all its elements after each
            // exchange and no drop is needed at the end. Without this, a[j - 1] and a[j] both hold
            // the neighbour until the drop.
            a[static_cast<std::size_t>(j - 1)] = key;
            steps.push_back({StepOp::exchange, j - 1, j, false, 0, 0, 0});
        } else {
            steps.push_back({StepOp::move, j - 1, j, false, 0, 0, 0});
        }
        --j;
    }
    // A key that never moved has no drop step: its pass is a single compare and no swaps.
    if (j != i && !exchange) {
        a[static_cast<std::size_t>(j)] = key;
        steps.push_back({StepOp::drop, j, j, false, 0, 0, 0});
    }
    return steps;
}

// Searches the whole slot range first and moves elements only afterwards. For 9 after 12 5 3 3,
// descending, the range 0..4 narrows to 0..2, 0..1 and 1..1 on compares with a[2], a[1] and a[0].
// Then a[3], a[2] and a[1] move right and the key drops into a[1].
std::vector<PassStep> modelBinary(std::vector<int>& a, int i, Order order)
{
    std::vector<PassStep> steps;
    const int key = a[static_cast<std::size_t>(i)];
    int lo = 0;
    int hi = i;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const bool before = goesBefore(key, a[static_cast<std::size_t>(mid)], order);
        if (before) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
        // The step keeps the range as it is after the compare, which is what the sentences tell.
        // Where the compared element ends up is not known until the search is over, so 0 holds its
        // place.
        steps.push_back({StepOp::compare, mid, 0, before, lo, hi, 0});
    }
    const int j = lo;
    // Must run while the list holds only compares, as the moves added below have their own target.
    // Elements from slot j on end one place right: with j = 1, the one compared at slot 2 ends in
    // 3, and the one at 0 stays.
    for (PassStep& step : steps) {
        step.to = step.at >= j ? step.at + 1 : step.at;
    }
    // From the right end down, so that each element is copied before its slot is overwritten.
    for (int k = i - 1; k >= j; --k) {
        const auto from = static_cast<std::size_t>(k);
        a[from + 1] = a[from];
        steps.push_back({StepOp::move, k, k + 1, false, 0, 0, 0});
    }
    if (j != i) {
        a[static_cast<std::size_t>(j)] = key;
        steps.push_back({StepOp::drop, j, j, false, 0, 0, 0});
    }
    return steps;
}

// A step as text, so that one comparison covers its fields and a failure can be read. The key
// field is left out; the sentinel test adds it itself.
std::string told(const PassStep& s)
{
    std::ostringstream out;
    out << static_cast<int>(s.op) << " at " << s.at << " to " << s.to << " before " << s.before
        << " in " << s.lo << ".." << s.hi;
    return out.str();
}

class PassStepsTest : public testing::TestWithParam<Variant> {};

TEST_P(PassStepsTest, AreTheComparesAndMovesOfEveryPassInBothOrders)
{
    // The engine's seed is fixed, so its sequence repeats and the run number in a message points
    // to the same draw. Lengths go round in 17s and the order in 2s, so 300 runs meet each length
    // from 1 to 17 in both orders.
    const Variant variant = GetParam();
    std::mt19937 random(2027);
    for (int run = 0; run < 300; ++run) {
        const int N = 1 + run % 17;
        const Order order = run % 2 == 0 ? Order::descending : Order::ascending;
        std::vector<int> sorted = drawnList(random, N, run);
        std::vector<int> model = sorted;
        VariantSort sort(variant, N, order);
        Pass p{};
        for (int i = 1; sort.next(sorted.data(), nullptr, p); ++i) {
            ASSERT_EQ(p.i, i);
            const std::vector<PassStep> expected =
                variant == Variant::binary
                    ? modelBinary(model, i, order)
                    : modelScan(model, i, order, variant == Variant::exchange);
            std::vector<PassStep> got;
            PassSteps steps(p, variant);
            for (PassStep s{}; steps.next(s);) {
                got.push_back(s);
            }
            // The loop below indexes both lists by the size of one, so a difference in length has
            // to end the test here.
            ASSERT_EQ(got.size(), expected.size()) << "run " << run << " pass " << i;
            // A drop counts as a move: a key that shifts past three neighbours makes four swaps.
            // An exchange pass has no drop, so three neighbours there are three swaps.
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

// The sentinel variant has its own test below, because its extra pass walks the whole list rather
// than placing one key.
INSTANTIATE_TEST_SUITE_P(Variants, PassStepsTest,
                         testing::Values(Variant::shift, Variant::exchange, Variant::binary),
                         [](const testing::TestParamInfo<Variant>& variant) {
                             return std::string(variantName(variant.param));
                         });

// The sentinel pass as a pass of its own makes it, on the keys' places in
// the input: from the right end, the key carried so far against its left
// neighbour, exchanged when it goes before it, else the neighbour carried on.
std::vector<PassStep> modelSentinel(const std::vector<int>& a, Order order)
{
    // The input is never changed; only the places are swapped, so equal keys can still be told
    // apart. For 3 1 2 ascending, 2 does not go before 1, so 1 is carried on; it goes before 3 and
    // is exchanged, which leaves the places as 1 0 2.
    std::vector<PassStep> steps;
    std::vector<int> place(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        place[k] = static_cast<int>(k);
    }
    for (int k = static_cast<int>(a.size()) - 1; k >= 1; --k) {
        const auto at = static_cast<std::size_t>(k);
        // Holds for both outcomes of the round before: an exchange put the carried key in this
        // slot, and without one the neighbour already there takes over.
        const int carried = place[at];
        const bool before = goesBefore(a[static_cast<std::size_t>(carried)],
                                       a[static_cast<std::size_t>(place[at - 1])],
                                       order);
        steps.push_back({StepOp::compare, k - 1, before ? k : k - 1, before, 0, 0, carried});
        if (before) {
            std::swap(place[at], place[at - 1]);
            steps.push_back({StepOp::exchange, k - 1, k, false, 0, 0, carried});
        }
    }
    return steps;
}

TEST(SentinelSteps, AreTheComparesAndExchangesOfTheSentinelPass)
{
    std::mt19937 random(31);
    for (int run = 0; run < 300; ++run) {
        const int N = 2 + run % 16;
        const Order order = run % 2 == 0 ? Order::descending : Order::ascending;
        const std::vector<int> input = drawnList(random, N, run);
        // The recorder takes a pointer it may write through, so it gets a copy and the model reads
        // the untouched input.
        std::vector<int> a = input;
        const PassRecord record = recordVariantPasses(
            Variant::sentinel, a.data(), nullptr, N, 0, order, KeyStyle{false, false});
        ASSERT_EQ(record.passes[1].kind, PassKind::sentinel);
        const std::vector<PassStep> expected = modelSentinel(input, order);
        std::vector<PassStep> got;
        SentinelSteps steps(record.sentinelFrom, N);
        for (PassStep s{}; steps.next(s);) {
            got.push_back(s);
        }
        ASSERT_EQ(got.size(), expected.size()) << "run " << run;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(told(got[k]) + " key " + std::to_string(got[k].key),
                      told(expected[k]) + " key " + std::to_string(expected[k].key))
                << "run " << run << " step " << k;
        }
        // Each step is either one compare or one exchange, so the length must equal the two counts
        // together.
        EXPECT_EQ(static_cast<int>(got.size()), record.passes[1].compares + record.passes[1].swaps);
    }
}

// The sentences of every pass of a[0..N-1], sorted in the style.
std::string sentencesOf(std::vector<int> a, const ExplainStyle& style)
{
    // Made before the sort starts, so the sentences of the first pass are caught too.
    const StdoutCapture capture;
    VariantSort sort(style.variant, static_cast<int>(a.size()), style.order);
    for (Pass p{}; sort.next(a.data(), nullptr, p);) {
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

// The first flag shows keys as letters, the second adds their tags.
constexpr KeyStyle numbers{false, false};
constexpr KeyStyle letters{true, false};

// The swap counts include the drop: 1 passing 2 makes one move and one drop, so 2 swaps. On the
// same five numbers the binary search needs 3 compares for the 9 where the shift needs 4, with 4
// swaps in both. The third style value is the line width, with 0 for no folding; at 30 the first
// folded line is exactly 30 columns long.
INSTANTIATE_TEST_SUITE_P(
    Explain, ExplainTest,
    testing::Values(
        Told{{"KeyTravelsPastThreeAndStops"},
             {12, 5, 3, 3, 9},
             {Order::descending, numbers, 0, Variant::shift},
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
             {Order::ascending, numbers, 0, Variant::shift},
             "  compare 1 with a[0] = 2: 1 is smaller, so 2 moves right to a[1]\n"
             "  1 drops into a[0]: 1 compare, 2 swaps\n"},
        Told{{"LettersNameTheLetterTheyComeAfter"},
             {'A', 'B'},
             {Order::descending, letters, 0, Variant::shift},
             "  compare B with a[0] = A: B comes after A, so A moves right to a[1]\n"
             "  B drops into a[0]: 1 compare, 2 swaps\n"},
        Told{{"LettersAscendingStopAtAnEqual"},
             {'a', 'a'},
             {Order::ascending, letters, 0, Variant::shift},
             "  compare a with a[0] = a: a does not come before a, so it stops\n"
             "  a stays in a[1]: 1 compare, 0 swaps\n"},
        Told{{"ExchangesTheKeyWithEachNeighbourItPasses"},
             {5, 3, 9},
             {Order::descending, numbers, 0, Variant::exchange},
             "  compare 3 with a[0] = 5: 3 is not greater, so it stops\n"
             "  3 stays in a[1]: 1 compare, 0 swaps\n"
             "  compare 9 with a[1] = 3: 9 is greater, so they are exchanged\n"
             "  compare 9 with a[0] = 5: 9 is greater, so they are exchanged\n"
             "  9 ends in a[0]: 2 compares, 2 swaps\n"},
        Told{{"BinarySearchNarrowsToTheSlot"},
             {12, 5, 3, 3, 9},
             {Order::descending, numbers, 0, Variant::binary},
             "  compare 5 with a[0] = 12: 5 is not greater, so it goes in a[1]\n"
             "  5 stays in a[1]: 1 compare, 0 swaps\n"
             "  compare 3 with a[1] = 5: 3 is not greater, so it goes in a[2]\n"
             "  3 stays in a[2]: 1 compare, 0 swaps\n"
             "  compare 3 with a[1] = 5: 3 is not greater, so it goes in a[2..3]\n"
             "  compare 3 with a[2] = 3: 3 is not greater, so it goes in a[3]\n"
             "  3 stays in a[3]: 2 compares, 0 swaps\n"
             "  compare 9 with a[2] = 3: 9 is greater, so it goes in a[0..2]\n"
             "  compare 9 with a[1] = 5: 9 is greater, so it goes in a[0..1]\n"
             "  compare 9 with a[0] = 12: 9 is not greater, so it goes in a[1]\n"
             "  9 drops into a[1] once a[1..3] moved one place right: 3 compares, 4 swaps\n"},
        Told{{"FoldedBetweenWords"},
             {5, 12},
             {Order::descending, numbers, 30, Variant::shift},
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
    const ExplainStyle style{Order::descending, {false, true}, 0, Variant::shift};
    // Only the pass for i = 2 is run, which is enough because 3 1 is already in descending order.
    const Pass p = runPass(a.data(), 2, style.order);
    // Gives the tags the same moves as the keys, so it needs the finished pass and must come
    // before the sentences. The keys become 3 3 1 and the tags 1 2 0, shown as 3a, 3b and a bare
    // 1.
    replayPass(tags.data(), p);
    writePassSentences(a.data(), tags.data(), p, style);
    EXPECT_EQ(capture.flushed(),
              "  compare 3b with a[1] = 1: 3b is greater, so 1 moves right to a[2]\n"
              "  compare 3b with a[0] = 3a: 3b is not greater, so it stops\n"
              "  3b drops into a[1]: 2 compares, 2 swaps\n");
}

} // namespace
