/*
 * Holds the insertion sort variants against a model of them, in both orders and over a fixed set
 * of drawn lists. One test steps a sort pass by pass beside the model, another replays its
 * recorded passes with the keys' tags, and later ones run whole sorts through runVariant and check
 * the result, the stability and the counts. The compare and swap counters are shared and keep
 * growing, so a snapshot has to be taken right before the work it measures.
 */
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "core/insertion_sort.h"
#include "core/inversions.h"
#include "core/keys.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/variants.h"
#include "support/counters.h"
#include "support/drawn_list.h"
#include "variant_model.h"

namespace {

std::string describe(Variant variant, Order order, const std::vector<int>& input)
{
    std::string text = variantName(variant);
    text.append(" ").append(orderWord(order)).append(":");
    for (const int key : input) {
        text.append(" ").append(std::to_string(key));
    }
    return text;
}

// Lists of every length to 40, from the drawing that makes many ties
// (keys from -1 to 1) and the ones that make few.
std::vector<std::vector<int>> drawnLists()
{
    // A fixed seed, so the lists are the same in each run and a failure comes back.
    std::mt19937 random(31);
    constexpr int runs = 240;
    std::vector<std::vector<int>> lists;
    lists.reserve(runs);
    for (int run = 0; run < runs; ++run) {
        // Lengths go round from 0 to 40: 240 runs make five full rounds of 41, then 0 to 34 once
        // more.
        lists.push_back(drawnList(random, run % 41, run));
    }
    return lists;
}

TEST(Variants, EveryPassIsWhatTheDefinitionSaysInBothOrders)
{
    for (const Variant variant : allVariants) {
        for (const Order order : {Order::descending, Order::ascending}) {
            for (const std::vector<int>& input : drawnLists()) {
                SCOPED_TRACE(describe(variant, order, input));
                const std::vector<ModelPass<int>> model = modelPasses(variant, input, order);
                // Carried from one pass to the next; the asserts stop at the first pass that
                // differs, since later rows would only repeat its error.
                std::vector<int> a = input;
                const int N = static_cast<int>(a.size());
                VariantSort sort(variant, N, order);
                // Placeholder values: p is read only after next() has returned true.
                Pass p{0, 0, 0, 0, 1, PassKind::insert};
                std::size_t k = 0;
                for (; k < model.size(); ++k) {
                    // Taken anew for each pass, so the growth is that pass's alone; it must agree
                    // with the counts the pass reports in p.
                    const CounterSnapshot before;
                    ASSERT_TRUE(sort.next(a.data(), nullptr, p)) << "pass " << k;
                    const ModelPass<int>& m = model[k];
                    ASSERT_EQ(p.kind, m.kind) << "pass " << k;
                    ASSERT_EQ(p.i, m.i) << "pass " << k;
                    ASSERT_EQ(p.h, m.h) << "pass " << k;
                    ASSERT_EQ(p.j, m.j) << "pass " << k;
                    ASSERT_EQ(p.compares, m.compares) << "pass " << k;
                    ASSERT_EQ(p.swaps, m.swaps) << "pass " << k;
                    ASSERT_EQ(before.compares(), m.compares) << "pass " << k;
                    ASSERT_EQ(before.swaps(), m.swaps) << "pass " << k;
                    ASSERT_EQ(a, m.row) << "pass " << k;
                }
                // Once the model has no pass left, the sort has to say so without spending a
                // compare to find out.
                const CounterSnapshot after;
                EXPECT_FALSE(sort.next(a.data(), nullptr, p));
                EXPECT_EQ(after.compares(), 0);
                // passCount has only the variant and the length to go by, so the number of passes
                // cannot depend on the keys.
                EXPECT_EQ(passCount(variant, N), static_cast<long long>(model.size()));
            }
        }
    }
}

// The record of a sort by a variant replays, pass by pass, the rows the
// model's passes leave, its keys' tags with them, and says whether equal
// keys kept their order as the model's pairs of key and input place show.
TEST(Variants, TheRecordReplaysTheModelsRowsAndTagsAndKnowsWhetherItWasStable)
{
    const KeyStyle style{false, true};
    for (const Variant variant : allVariants) {
        for (const Order order : {Order::descending, Order::ascending}) {
            for (const std::vector<int>& input : drawnLists()) {
                if (input.empty()) {
                    continue;
                }
                SCOPED_TRACE(describe(variant, order, input));
                std::vector<std::pair<int, int>> placed;
                std::vector<int> tags;
                for (std::size_t k = 0; k < input.size(); ++k) {
                    // Each key is paired with its input place, and tagged with that place plus
                    // one, since a tag of 0 shows as none. Even keys without an equal get a tag
                    // here, so each element can be told apart.
                    placed.emplace_back(input[k], static_cast<int>(k));
                    tags.push_back(static_cast<int>(k) + 1);
                }
                const auto model = modelPasses(variant, placed, order);
                std::vector<int> a = input;
                const int N = static_cast<int>(a.size());
                const PassRecord record =
                    recordVariantPasses(variant, a.data(), tags.data(), N, 0, order, style);
                ASSERT_EQ(record.passCount, static_cast<int>(model.size()));
                EXPECT_EQ(record.variant, variant);
                EXPECT_TRUE(record.sorted);
                RowReplay replay(record);
                long long compares = 0;
                for (int k = 1; k <= record.passCount; ++k) {
                    // Recorded passes are numbered from 1 and the model's from 0, so pass 1 is
                    // held against model[0].
                    const auto& m = model[static_cast<std::size_t>(k - 1)];
                    const Pass& p = record.passes[k];
                    ASSERT_EQ(p.kind, m.kind) << "pass " << k;
                    ASSERT_EQ(p.i, m.i) << "pass " << k;
                    ASSERT_EQ(p.j, m.j) << "pass " << k;
                    ASSERT_EQ(p.h, m.h) << "pass " << k;
                    compares += p.compares;
                    replay.forward();
                    for (int at = 0; at < N; ++at) {
                        const auto& element = m.row[static_cast<std::size_t>(at)];
                        ASSERT_EQ(replay.row()[at], element.first) << "pass " << k;
                        const KeyText shown = replay.keyAt(at);
                        const KeyText expected = keyText(element.first, element.second + 1, style);
                        ASSERT_EQ(
                            std::string(shown.text, static_cast<std::size_t>(shown.length)),
                            std::string(expected.text, static_cast<std::size_t>(expected.length)))
                            << "pass " << k << ", key " << at;
                    }
                }
                EXPECT_EQ(record.compares, compares);
                bool stable = true;
                // Where there was no pass, the last row is the input itself.
                const auto& last = model.empty() ? placed : model.back().row;
                for (std::size_t k = 1; k < last.size(); ++k) {
                    // After a sort equal keys stand side by side, so neighbours are enough: key 1
                    // from place 4 followed by key 1 from place 0 makes it unstable.
                    stable = stable && !(last[k].first == last[k - 1].first &&
                                         last[k].second < last[k - 1].second);
                }
                EXPECT_EQ(record.stable, stable);
            }
        }
    }
}

// What a whole sort by a variant cost, with the keys' input places moved
// alongside.
struct VariantRun {
    std::vector<int> sorted;
    std::vector<int> from; // from[k]: where the key now at k stood in the input
    long long compares;
    long long swaps;
};

VariantRun runVariant(Variant variant, const std::vector<int>& input, Order order)
{
    VariantRun run{input, std::vector<int>(input.size()), 0, 0};
    // from starts as 0, 1, 2 and so on, each key at its own place; the sort then moves these along
    // with the keys.
    std::iota(run.from.begin(), run.from.end(), 0);
    const CounterSnapshot before;
    sortByVariant(
        variant, run.sorted.data(), run.from.data(), static_cast<int>(input.size()), order);
    run.compares = before.compares();
    run.swaps = before.swaps();
    return run;
}

// Equal keys in input order, read off the places moved with them.
bool keptEqualKeysInOrder(const VariantRun& run)
{
    // Looks at neighbours only, so the row has to be sorted already.
    for (std::size_t k = 1; k < run.sorted.size(); ++k) {
        if (run.sorted[k] == run.sorted[k - 1] && run.from[k] < run.from[k - 1]) {
            return false;
        }
    }
    return true;
}

TEST(Variants, EverySortsMovingItsCompanionsAndAllButShellKeepEqualKeysInOrder)
{
    for (const Variant variant : allVariants) {
        for (const Order order : {Order::descending, Order::ascending}) {
            for (const std::vector<int>& input : drawnLists()) {
                SCOPED_TRACE(describe(variant, order, input));
                const VariantRun run = runVariant(variant, input, order);
                const int N = static_cast<int>(input.size());
                EXPECT_TRUE(isInOrder(run.sorted.data(), N, order));
                for (std::size_t k = 0; k < input.size(); ++k) {
                    ASSERT_EQ(input[static_cast<std::size_t>(run.from[k])], run.sorted[k]);
                }
                // Shell sort is left out, as the next test shows it breaking the order.
                if (variant != Variant::shell) {
                    EXPECT_TRUE(keptEqualKeysInOrder(run));
                }
            }
        }
    }
}

// A move over a gap passes keys it is not compared with, equals among them.
TEST(Variants, ShellSortCanPutEqualKeysOutOfInputOrder)
{
    // N = 7: gaps 4 then 1. Pass i = 4 at gap 4 takes the 5 over the first
    // 1 at a[0], which lands at a[4], behind the second 1 at a[1].
    const std::vector<int> input = {1, 1, 0, 0, 5, 0, 0};
    // At gap 4 the row becomes {5, 1, 0, 0, 1, 0, 0}. At gap 1 the 1 at index 4 goes over two
    // zeros and stops beside the equal 1, so from begins 4, 1, 0 and the places of the two 1s fall
    // from 1 to 0.
    const VariantRun run = runVariant(Variant::shell, input, Order::descending);
    EXPECT_EQ(run.sorted, (std::vector<int>{5, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(keptEqualKeysInOrder(run));
    const VariantRun shifted = runVariant(Variant::shift, input, Order::descending);
    EXPECT_TRUE(keptEqualKeysInOrder(shifted));
}

TEST(Variants, CountsMeetTheirIdentities)
{
    std::vector<int> scratch;
    for (const Order order : {Order::descending, Order::ascending}) {
        for (const std::vector<int>& input : drawnLists()) {
            SCOPED_TRACE(describe(Variant::shift, order, input));
            const int N = static_cast<int>(input.size());
            scratch.resize(2 * input.size() + 1);
            const long long inversions = countInversions(input.data(), N, scratch.data(), order);
            const VariantRun shift = runVariant(Variant::shift, input, order);
            const VariantRun exchange = runVariant(Variant::exchange, input, order);
            const VariantRun binary = runVariant(Variant::binary, input, order);

            // The passes that moved their key: those with a key before
            // them that it goes before.
            long long moved = 0;
            // Read off the input, not the part-sorted row: earlier passes only rearrange the first
            // i keys, so whether one of them has to yield is the same in both. The break counts a
            // key once however many it passes.
            for (std::size_t i = 1; i < input.size(); ++i) {
                for (std::size_t k = 0; k < i; ++k) {
                    if (goesBefore(input[i], input[k], order)) {
                        ++moved;
                        break;
                    }
                }
            }
            // An exchange closes one inversion, while a shifted key costs one store more: 1, 2, 3
            // sorted descending has 3 inversions and 2 moved keys, so 3 swaps by exchange and 5 by
            // shift.
            EXPECT_EQ(exchange.swaps, inversions);
            EXPECT_EQ(exchange.compares, shift.compares);
            EXPECT_EQ(shift.swaps, inversions + moved);
            EXPECT_EQ(binary.swaps, shift.swaps);
            long long most = 0;
            for (int i = 1; i < N; ++i) {
                // Key i has i + 1 places to go, which halving settles in at most ceil(log2(i + 1))
                // compares: 2 for four places, 3 for five.
                most += static_cast<long long>(std::ceil(std::log2(i + 1.0)));
            }
            EXPECT_LE(binary.compares, most);
        }
    }
}

// The oracle of the shift sort agrees, and the sentinel pass's cost is
// its own: N - 1 compares whatever the list, one swap an exchange.
TEST(Variants, ShiftIsTheCountedSortAndTheSentinelPassComparesEveryNeighbour)
{
    const std::vector<int> input = {5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6};
    const VariantRun shift = runVariant(Variant::shift, input, Order::descending);
    const SortCost cost = closedFormCost(input);
    EXPECT_EQ(shift.compares, cost.compares);
    EXPECT_EQ(shift.swaps, cost.swaps);

    // From the right: 6 stays behind 11; 11 goes before 8, 2, 10, 7, 1, 9,
    // 3 and 3, and travels to 12, which stops it; 12 then goes over 5.
    std::vector<int> a = input;
    const CounterSnapshot before;
    const int exchanges = sentinelPass(a.data(), nullptr, 12, Order::descending);
    EXPECT_EQ(a, (std::vector<int>{12, 5, 11, 3, 3, 9, 1, 7, 10, 2, 8, 6}));
    EXPECT_EQ(exchanges, 9);
    EXPECT_EQ(before.compares(), 11);
    EXPECT_EQ(before.swaps(), 9);
}

TEST(Variants, NamesAndGaps)
{
    for (const Variant variant : allVariants) {
        Variant named = Variant::shift;
        EXPECT_TRUE(variantNamed(variantName(variant), named));
        EXPECT_EQ(named, variant);
    }
    // A name that is not known must leave the argument as it was; case counts, so Shift is not
    // shift.
    Variant unchanged = Variant::binary;
    EXPECT_FALSE(variantNamed("bubble", unchanged));
    EXPECT_FALSE(variantNamed("Shift", unchanged));
    EXPECT_EQ(unchanged, Variant::binary);

    struct GapCase {
        int N;
        int largest;
    };
    // h = 3h + 1 while h < N / 3: N = 6 reaches 4, N = 15 reaches 13, N = 14
    // stops at 4.
    for (const GapCase c : {GapCase{0, 1},
                            GapCase{5, 1},
                            GapCase{6, 4},
                            GapCase{14, 4},
                            GapCase{15, 13},
                            GapCase{10000, 9841}}) {
        // The division is whole: 14 / 3 is 4, so h stops at 4, while 15 / 3 is 5 and lets 4 grow
        // to 13. For 10000 the limit is 3333, so 3280 still grows to 9841.
        EXPECT_EQ(largestGap(c.N), c.largest) << "N = " << c.N;
    }
    // nextGap undoes 3h + 1, and the 0 after gap 1 says that none is left.
    EXPECT_EQ(nextGap(13), 4);
    EXPECT_EQ(nextGap(4), 1);
    EXPECT_EQ(nextGap(1), 0);
}

} // namespace
