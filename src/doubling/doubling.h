#pragma once

// The doubling experiment of insertion-sort-trace --doubling: the counted
// sort of one kind of input (src/input_kinds.h) at N, 2N, 4N, ... up to a
// largest size, and the table of it, a row a size, so that a learner sees the
// ratio of each size's compares to the last one's go to 4 for a quadratic
// cost and to 2 for a linear one.
//
// Row r (from 0) sorts the list of N * 2^r numbers drawn from the seed
// S + r (past the largest seed around to 0), so that any row can be made again
// alone with --input, -n and --seed. It costs the sorts and nothing more:
// each list is made in O(N + K) and its inversions are counted in
// O(N log N), in static storage of the largest size.

#include "core/variants.h"
#include "input/input_kinds.h"

// The largest size a row sorts, and the largest size when none is given.
constexpr int largestDoublingN = 100000;
constexpr int defaultDoublingMax = 10000;

// 1, 2, 4, ..., 65536: seventeen sizes at the most.
constexpr int maxDoublingRows = 17;

// What one size cost. Counts are long long: a sort of 100,000 numbers makes
// up to 4,999,950,000 compares. With every variant compared, what each cost
// on the same list, in the order of allVariants (shift's the row's own).
struct DoublingRow {
    int N;
    unsigned seed;
    long long compares;
    long long swaps;
    long long inversions;
    long long variantCompares[variantCount];
    long long variantSwaps[variantCount];
};

// What is asked: the kind, the order of the sort, the first row's seed, the
// first size (1 to largestN) and the largest (firstN to largestDoublingN).
struct DoublingPlan {
    InputChoice choice;
    Order order = Order::descending;
    unsigned seed = 0;
    int firstN = 12;
    int largestN = defaultDoublingMax;
    bool compare = false; // sort each size with every variant, too
};

struct DoublingRun {
    DoublingPlan plan;
    int count = 0;
    DoublingRow rows[maxDoublingRows] = {};
    bool allSorted = true; // every list passed the check of its order
};

// The number of sizes firstN * 2^r that do not pass largestN.
int doublingSizes(int firstN, int largestN);

// The seed of row r: seed + r, around past the largest seed.
unsigned doublingRowSeed(unsigned seed, int r);

// Makes and sorts each size's list in turn with the counted sort, the
// counters' growth its counts, and with the plan's compare a copy of it
// with each other variant. beforeSize, when set, is called before each size
// is made, with the row, the number of rows and the size.
void runDoubling(const DoublingPlan& plan, DoublingRun& run,
                 void (*beforeSize)(int row, int rows, int N));

// The header line and the table, through the output layer: columns N, seed
// (for a kind that draws), compares, swaps, inversions, ratio (this row's
// compares over the last row's, to two places; "-" for the first row and
// after a row of none), N-1, N(N-1)/4 (exact, to its half) and N(N-1)/2,
// each right aligned under its heading. Returns false when output is lost.
// With every variant compared, the columns are instead N, seed, the
// compares of each variant under its name, and "binary swaps", the moves of
// binary insertion, as many as shift's.
bool writeDoublingTable(const DoublingRun& run);

// The same table for a spreadsheet, as one document: a header line of the
// headings, then a line a row, the cells comma-separated with no padding
// ("-" for no ratio left empty). Compared, a row holds each variant's
// compares and swaps ("shift compares", "shift swaps", ...).
bool writeDoublingCsv(const DoublingRun& run);

// The compared run as one JSON document: {"format_version": 2, "kind":
// KIND, "order": ORDER, "rows": [{"n": N, "seed": S, "variants":
// [{"variant": ..., "compares": ..., "swaps": ...}, ...]}, ...]}, a row a
// line; "seed" only for a kind that draws, as the table has it, so that the
// bytes of a kind that does not depend on nothing but the command.
bool writeDoublingJson(const DoublingRun& run);
