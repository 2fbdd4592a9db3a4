// The doubling experiment: its rows against the closed form of their lists,
// and its table as a learner reads it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "doubling/doubling.h"
#include "input/input_kinds.h"
#include "support/stdout_capture.h"

namespace {

// Runs the doubling experiment on small plans and holds the results to values worked out another
// way. plan() fills in the kind, the sizes and the seed; runDoubling() turns that plan into a
// DoublingRun, whose rows are checked against closedFormCost() of a list made again from the row's
// own N and seed. The size and seed helpers are checked on their own, and writeDoublingTable() is
// compared character for character with tables written out here.
DoublingPlan plan(InputKind kind, int firstN, int largestN, unsigned seed = 0)
{
    DoublingPlan p;
    p.choice.kind = kind;
    p.firstN = firstN;
    p.largestN = largestN;
    p.seed = seed;
    return p;
}

TEST(Doubling, RowsCostWhatTheirListsMust)
{
    for (const InputKind kind : {InputKind::Random,
                                 InputKind::Sorted,
                                 InputKind::Reversed,
                                 InputKind::Equal,
                                 InputKind::Nearly,
                                 InputKind::Few,
                                 InputKind::Organ}) {
        const DoublingPlan p = plan(kind, 12, 1000, 1766289000U);
        DoublingRun run;
        runDoubling(p, run, nullptr);
        // Sizes are 12, 24, 48, 96, 192, 384 and 768; the next, 1536, is past 1000, so seven rows.
        // Any other count ends the test here, before the loop below reads the rows.
        ASSERT_EQ(run.count, 7) << inputKindName(kind);
        EXPECT_TRUE(run.allSorted);
        for (int r = 0; r < run.count; ++r) {
            const DoublingRow& row = run.rows[r];
            EXPECT_EQ(row.N, 12 << r);
            EXPECT_EQ(row.seed, 1766289000U + static_cast<unsigned>(r));
            std::vector<int> list(static_cast<std::size_t>(row.N));
            // The list is made from the N and seed the row reports, not from the plan, so for a
            // kind that draws, a row naming the wrong seed would show as costs that do not match.
            makeInput(p.choice, row.N, row.seed, Order::descending, list.data());
            const SortCost cost = closedFormCost(list);
            EXPECT_EQ(row.compares, cost.compares) << inputKindName(kind) << " N " << row.N;
            EXPECT_EQ(row.swaps, cost.swaps) << inputKindName(kind) << " N " << row.N;
            EXPECT_EQ(row.inversions, cost.inversions) << inputKindName(kind) << " N " << row.N;
        }
    }
}

TEST(Doubling, SizesDoubleUpToTheLargest)
{
    EXPECT_EQ(doublingSizes(12, 10000), 10);  // 12 to 6144
    EXPECT_EQ(doublingSizes(12, 100000), 14); // 12 to 98304
    EXPECT_EQ(doublingSizes(1, 100000), 17);  // 1 to 65536
    EXPECT_EQ(doublingSizes(1, 1), 1);
    EXPECT_EQ(doublingSizes(10000, 10000), 1);
    // 24 is past 23, so 12 stands alone. A doubled size equal to the largest still counts, and a
    // first size already past the largest gives no sizes at all.
    EXPECT_EQ(doublingSizes(12, 23), 1);
    EXPECT_EQ(doublingSizes(12, 24), 2);
    EXPECT_EQ(doublingSizes(12, 11), 0);
}

TEST(Doubling, RowSeedsCountOnAroundTheLargestSeed)
{
    EXPECT_EQ(doublingRowSeed(42U, 0), 42U);
    EXPECT_EQ(doublingRowSeed(42U, 3), 45U);
    EXPECT_EQ(doublingRowSeed(4294967295U, 0), 4294967295U);
    // Unsigned addition wraps past the largest value: 4294967294, 4294967295, 0, 1.
    EXPECT_EQ(doublingRowSeed(4294967294U, 3), 1U);
}

// What the run is about to do, told before each size.
std::vector<int> told;

TEST(Doubling, TellsEachSizeBeforeItIsSorted)
{
    // told is at namespace scope and outlives the test, so a repeat in the same process would
    // otherwise begin with the last run's entries.
    told.clear();
    DoublingRun run;
    runDoubling(plan(InputKind::Sorted, 3, 20), run, [](int row, int rows, int N) {
        told.push_back(row);
        told.push_back(rows);
        told.push_back(N);
    });
    // Three entries to a call: the row from 0, the number of rows, and N. Sizes 3, 6 and 12 fit
    // under 20; 24 does not.
    EXPECT_EQ(told, (std::vector<int>{0, 3, 3, 1, 3, 6, 2, 3, 12}));
}

struct Table {
    const char* name;
    DoublingPlan plan;
    std::string text;
};

TEST(Doubling, TableIsRightAlignedUnderItsHeadings)
{
    // ratio is a row's compares over those of the row before, so 7 / 3 shows as 2.33 and 66 / 15
    // as 4.40; a first row, or one after zero compares, has a dash. Reversed lists cost one swap
    // more than their inversions for each key that moves: 3 + 2 = 5 for N = 3.
    const Table tables[] = {
        {"sorted from one, no seed column, no ratio after a row of no compares",
         plan(InputKind::Sorted, 1, 8),
         "Doubling: sorted, N = 1 doubled up to 8\n"
         "N  compares  swaps  inversions  ratio  N-1  N(N-1)/4  N(N-1)/2\n"
         "1         0      0           0      -    0       0           0\n"
         "2         1      0           0      -    1       0.5         1\n"
         "4         3      0           0   3.00    3       3           6\n"
         "8         7      0           0   2.33    7      14          28\n"},
        {"reversed, the worst case",
         plan(InputKind::Reversed, 3, 12),
         "Doubling: reversed, N = 3 doubled up to 12\n"
         " N  compares  swaps  inversions  ratio  N-1  N(N-1)/4  N(N-1)/2\n"
         " 3         3      5           3      -    2       1.5         3\n"
         " 6        15     20          15   5.00    5       7.5        15\n"
         "12        66     77          66   4.40   11      33          66\n"},
        {"nearly=1 draws: the seed column, each row its own",
         [] {
             // Starting at the largest seed makes the second row wrap to seed 0, while the title
             // keeps the seed of the plan.
             DoublingPlan p = plan(InputKind::Nearly, 2, 4, 4294967295U);
             p.choice.k = 1;
             return p;
         }(),
         "Doubling: nearly=1, N = 2 doubled up to 4, row r drawn from seed 4294967295 + r\n"
         "N        seed  compares  swaps  inversions  ratio  N-1  N(N-1)/4  N(N-1)/2\n"
         "2  4294967295         1      2           1      -    1       0.5         1\n"
         "4           0         4      2           1   4.00    3       3           6\n"},
    };
    for (const Table& table : tables) {
        DoublingRun run;
        runDoubling(table.plan, run, nullptr);
        bool written = false;
        EXPECT_EQ(flushedBy([&] { written = writeDoublingTable(run); }), table.text) << table.name;
        EXPECT_TRUE(written) << table.name;
    }
}

} // namespace
