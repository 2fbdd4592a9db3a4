/*
 * Runs insertion sort on inputs whose size doubles from row to row and writes what the rows cost
 * as a table, CSV or JSON. runDoubling fills a DoublingRun and the three writers only read it, so
 * it has to run first. A cost is the difference in the running totals compareCount and swapCount
 * across one sort. With plan.compare set, the same input is sorted again by the other variants,
 * and the table and CSV writers switch to columns per variant. The tables format all their rows
 * before printing, since a column is as wide as its widest cell.
 */
#include "doubling/doubling.h"

#include "common/decimal.h"
#include "common/one_at_a_time.h"
#include "common/output.h"
#include "common/text_cell.h"
#include "core/insertion_sort.h"
#include "core/inversions.h"
#include "input/input_kinds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// twice / 2 exactly: an integer, then ".5" or two blanks, so that the
// points stand in one column.
TextCell halfCell(long long twice)
{
    TextCell cell = integerCell(twice / 2);
    // For N = 7 the caller passes 21, which gives "10" and then ".5"; for N = 5 it passes 10,
    // which gives "5" and two blanks. The suffix is two characters either way, which is what lets
    // right alignment line up the points. No terminator is written after it, so length marks the
    // end of the text.
    std::memcpy(cell.text + cell.length, twice % 2 == 0 ? "  " : ".5", 2);
    cell.length += 2;
    return cell;
}

// compares over before, to two places; "-" without a row before or when it
// made no compares.
TextCell ratioOverBefore(long long compares, long long before, bool first)
{
    // The test of before keeps a zero divisor out of the ratio: a row of N = 1 makes no compares,
    // so the row of N = 2 after it shows "-".
    return first || before == 0 ? textCell("-") : ratioCell(compares, before);
}

// The columns, in the order they stand.
enum Column : int {
    sizeColumn,
    seedColumn,
    comparesColumn,
    swapsColumn,
    inversionsColumn,
    ratioColumn,
    bestColumn,
    averageColumn,
    worstColumn,
    columnCount
};

// writeCellLine leaves column 1 out of a run without a seed.
static_assert(seedColumn == 1, "the seed is the second column");

// The order has to follow the Column enum. A column added there without a heading here would leave
// a null pointer in the last place.
const char* const headings[columnCount] = {
    "N", "seed", "compares", "swaps", "inversions", "ratio", "N-1", "N(N-1)/4", "N(N-1)/2"};

// The cells of row r, in the order of the headings.
void rowCells(const DoublingRun& run, int r, TextCell* cells)
{
    const DoublingRow& row = run.rows[r];
    // Widened before the products below: at N = 65536, n * (n - 1) is 4294901760, more than a
    // 32-bit int holds.
    const long long n = row.N;
    cells[sizeColumn] = integerCell(n);
    cells[seedColumn] = integerCell(row.seed);
    cells[comparesColumn] = integerCell(row.compares);
    cells[swapsColumn] = integerCell(row.swaps);
    cells[inversionsColumn] = integerCell(row.inversions);
    // Row 0 has no row before it, so rows[r - 1] is read only from row 1 on.
    cells[ratioColumn] =
        ratioOverBefore(row.compares, r == 0 ? 0 : run.rows[r - 1].compares, r == 0);
    cells[bestColumn] = integerCell(n - 1);
    // halfCell takes twice the value it shows, and twice N(N-1)/4 is N(N-1)/2. That is a whole
    // number, as one of n and n - 1 is even, so no fraction is lost before the cell is made.
    cells[averageColumn] = halfCell(n * (n - 1) / 2);
    cells[worstColumn] = integerCell(n * (n - 1) / 2);
}

void writeHeader(const DoublingPlan& plan)
{
    writeText("Doubling: ");
    writeText(kindText(plan.choice.kind, plan.choice.k).text);
    writeText(", N = ");
    writeInteger(plan.firstN);
    writeText(" doubled up to ");
    // This is the limit of the plan, not always the last size run: 1000 doubled up to 5000 ends at
    // 4000.
    writeInteger(plan.largestN);
    if (inputKindDraws(plan.choice.kind)) {
        writeText(", row r drawn from seed ");
        writeInteger(plan.seed);
        writeText(" + r");
    }
    endLine();
}

// The columns of a compared run: N, seed, each variant's compares and the
// swaps of binary insertion.
constexpr int comparedColumns = 2 + variantCount + 1;

// One line of cells, each right aligned in its column, two blanks apart;
// the seed's column, 1, left out without a seed.
void writeCellLine(const TextCell* cells, const int* widths, int count, bool withSeed)
{
    bool first = true;
    for (int c = 0; c < count; ++c) {
        if (c == 1 && !withSeed) {
            continue;
        }
        // The callers take widths as the maximum over the heading and the rows' cells, so the
        // padding never goes negative. The gap of two blanks belongs to the cell on its right, so
        // leaving out the seed leaves no double gap.
        writeBlanks(widths[c] - cells[c].length + (first ? 0 : 2));
        writeCell(cells[c]);
        first = false;
    }
    endLine();
}

void comparedCells(const DoublingRow& row, TextCell* cells)
{
    cells[0] = integerCell(row.N);
    cells[1] = integerCell(row.seed);
    for (int v = 0; v < variantCount; ++v) {
        cells[2 + v] = integerCell(row.variantCompares[v]);
    }
    // variantSwaps is filled by position in allVariants but read here by enumerator value. The two
    // agree because allVariants lists the variants in the order the enum declares them; reordering
    // one alone would show another variant's swaps.
    cells[2 + variantCount] = integerCell(row.variantSwaps[static_cast<int>(Variant::binary)]);
}

bool writeComparedTable(const DoublingRun& run)
{
    const bool withSeed = inputKindDraws(run.plan.choice.kind);
    TextCell heading[comparedColumns];
    heading[0] = textCell("N");
    heading[1] = textCell("seed");
    for (int v = 0; v < variantCount; ++v) {
        heading[2 + v] = textCell(variantName(allVariants[v]));
    }
    heading[2 + variantCount] = textCell("binary swaps");
    int widths[comparedColumns];
    for (int c = 0; c < comparedColumns; ++c) {
        widths[c] = heading[c].length;
    }
    TextCell cells[maxDoublingRows][comparedColumns];
    for (int r = 0; r < run.count; ++r) {
        comparedCells(run.rows[r], cells[r]);
        for (int c = 0; c < comparedColumns; ++c) {
            widths[c] = std::max(widths[c], cells[r][c].length);
        }
    }
    writeHeader(run.plan);
    writeText("The compares of each variant, and the swaps of binary insertion, as many as "
              "shift's:");
    endLine();
    writeCellLine(heading, widths, comparedColumns, withSeed);
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        writeCellLine(cells[r], widths, comparedColumns, withSeed);
    }
    return !outputLost();
}

// A cell as a spreadsheet takes it: no padding, and no "-".
void writeCsvCell(const TextCell& cell, bool first)
{
    if (!first) {
        writeText(",");
    }
    int length = cell.length;
    // Drops the two blanks halfCell puts after a whole number, so "5  " is written as 5, while
    // "10.5" stays as it is.
    while (length > 0 && cell.text[length - 1] == ' ') {
        --length;
    }
    // A "-" leaves an empty field. Its comma is already out, so the later columns keep their
    // places.
    if (!(length == 1 && cell.text[0] == '-')) {
        writeBytes(cell.text, static_cast<std::size_t>(length));
    }
}

// The compared rows for a spreadsheet: N, the seed for a kind that draws,
// then each variant's compares and swaps.
void writeComparedCsv(const DoublingRun& run)
{
    const bool withSeed = inputKindDraws(run.plan.choice.kind);
    writeText(withSeed ? "N,seed" : "N");
    for (const Variant variant : allVariants) {
        writeText(",");
        writeText(variantName(variant));
        writeText(" compares,");
        writeText(variantName(variant));
        writeText(" swaps");
    }
    endLine();
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        const DoublingRow& row = run.rows[r];
        writeInteger(row.N);
        if (withSeed) {
            writeText(",");
            writeInteger(row.seed);
        }
        // Indexes in the order of allVariants, as the heading loop above does; the two have to
        // stay in step for the names to match the numbers.
        for (int v = 0; v < variantCount; ++v) {
            writeText(",");
            writeInteger(row.variantCompares[v]);
            writeText(",");
            writeInteger(row.variantSwaps[v]);
        }
        endLine();
    }
}

// The table's cells for a spreadsheet, the seed's only for a kind that
// draws.
void writePlainCsv(const DoublingRun& run)
{
    const bool withSeed = inputKindDraws(run.plan.choice.kind);
    for (int c = 0; c < columnCount; ++c) {
        if (c != seedColumn || withSeed) {
            // The size column is never left out, so c == 0 marks the first cell of the line with
            // or without a seed.
            writeCsvCell(textCell(headings[c]), c == 0);
        }
    }
    endLine();
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        TextCell cells[columnCount];
        rowCells(run, r, cells);
        for (int c = 0; c < columnCount; ++c) {
            if (c != seedColumn || withSeed) {
                writeCsvCell(cells[c], c == 0);
            }
        }
        endLine();
    }
}

} // namespace

int doublingSizes(int firstN, int largestN)
{
    int count = 0;
    // From 1000 to 5000 this counts 1000, 2000 and 4000, so 3. n is a long long so that the
    // doubling past largestN can't overflow an int, and the test n >= 1 gives 0 for a firstN of
    // zero, which doubling would never move.
    for (long long n = firstN; n >= 1 && n <= largestN; n *= 2) {
        ++count;
    }
    return count;
}

unsigned doublingRowSeed(unsigned seed, int r)
{
    // Unsigned addition wraps around instead of overflowing, so a seed near the top of the range
    // continues from 0.
    return seed + static_cast<unsigned>(r);
}

namespace {

// The lists of one doubling run, whatever its largest N.
struct DoublingLists {
    int list[largestDoublingN];
    int scratch[2 * largestDoublingN];
    int original[largestDoublingN];
};

} // namespace

void runDoubling(const DoublingPlan& plan, DoublingRun& run,
                 void (*beforeSize)(int row, int rows, int N))
{
    // The largest list and the room to count its inversions, and the list
    // as made, for each variant's sort when they are compared: 1.6 MB,
    // never on the stack.
    const OneAtATime<DoublingLists> lists = OneAtATime<DoublingLists>::take();
    // The three pointers reach into what lists holds, so they are good only while it lives, here
    // to the end of the function.
    int* const list = lists->list;
    int* const scratch = lists->scratch;
    int* const original = lists->original;
    run.plan = plan;
    // The inner bound keeps every N within the arrays of DoublingLists, the outer one keeps r
    // within run.rows. A firstN above the limit gives no rows, and allSorted then stays true.
    run.count = std::min(doublingSizes(plan.firstN, std::min(plan.largestN, largestDoublingN)),
                         maxDoublingRows);
    run.allSorted = true;
    int N = plan.firstN;
    for (int r = 0; r < run.count; ++r, N *= 2) {
        if (beforeSize != nullptr) {
            beforeSize(r, run.count, N);
        }
        DoublingRow& row = run.rows[r];
        row.N = N;
        row.seed = doublingRowSeed(plan.seed, r);
        makeInput(plan.choice, N, row.seed, plan.order, list);
        // Has to come before the sort, which would leave no inversions to count, and before the
        // counters are read, so that the differences cover the sort alone.
        row.inversions = countInversions(list, N, scratch, plan.order);
        const long long compares = compareCount;
        const long long swaps = swapCount;
        if (plan.compare) {
            std::copy(list, list + N, original);
        }
        insertionSort(list, N, plan.order);
        row.compares = compareCount - compares;
        row.swaps = swapCount - swaps;
        run.allSorted = run.allSorted && isInOrder(list, N, plan.order);
        // The sort just made is the shift variant, first in allVariants, so its costs are reused
        // and the loop below starts at 1.
        row.variantCompares[0] = row.compares;
        row.variantSwaps[0] = row.swaps;
        // Without plan.compare the loop doesn't run at all, and the entries from 1 on are not
        // written.
        for (int v = 1; plan.compare && v < variantCount; ++v) {
            // The sort before this one left list in order, so each variant needs the input put
            // back to be measured on the same keys.
            std::copy(original, original + N, list);
            const long long before = compareCount;
            const long long moved = swapCount;
            sortByVariant(allVariants[v], list, nullptr, N, plan.order);
            row.variantCompares[v] = compareCount - before;
            row.variantSwaps[v] = swapCount - moved;
            run.allSorted = run.allSorted && isInOrder(list, N, plan.order);
        }
    }
}

bool writeDoublingTable(const DoublingRun& run)
{
    if (run.plan.compare) {
        return writeComparedTable(run);
    }
    const bool withSeed = inputKindDraws(run.plan.choice.kind);
    TextCell heading[columnCount];
    int widths[columnCount];
    for (int c = 0; c < columnCount; ++c) {
        heading[c] = textCell(headings[c]);
        widths[c] = heading[c].length;
    }
    // Room for the most rows a run can have; runDoubling caps run.count at maxDoublingRows, which
    // the loop below relies on.
    TextCell cells[maxDoublingRows][columnCount];
    for (int r = 0; r < run.count; ++r) {
        rowCells(run, r, cells[r]);
        for (int c = 0; c < columnCount; ++c) {
            widths[c] = std::max(widths[c], cells[r][c].length);
        }
    }
    writeHeader(run.plan);
    writeCellLine(heading, widths, columnCount, withSeed);
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        writeCellLine(cells[r], widths, columnCount, withSeed);
    }
    return !outputLost();
}

bool writeDoublingCsv(const DoublingRun& run)
{
    beginDocument();
    if (run.plan.compare) {
        writeComparedCsv(run);
    } else {
        writePlainCsv(run);
    }
    endDocument();
    // Asked after endDocument, so that the answer also covers output lost while the document is
    // being closed.
    return !outputLost();
}

bool writeDoublingJson(const DoublingRun& run)
{
    beginDocument();
    writeText("{");
    endLine();
    writeText(R"(  "format_version": 2,)");
    endLine();
    writeText(R"(  "kind": ")");
    writeText(kindText(run.plan.choice.kind, run.plan.choice.k).text);
    writeText(R"(",)");
    endLine();
    writeText(R"(  "order": ")");
    writeText(orderWord(run.plan.order));
    writeText(R"(",)");
    endLine();
    // With no rows the array is opened and closed here, and the closing bracket after the loop is
    // left out on the same condition; change both together.
    writeText(run.count > 0 ? R"(  "rows": [)" : R"(  "rows": [])");
    endLine();
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        const DoublingRow& row = run.rows[r];
        writeText(R"(    {"n": )");
        writeInteger(row.N);
        if (inputKindDraws(run.plan.choice.kind)) {
            writeText(R"(, "seed": )");
            writeInteger(row.seed);
        }
        writeText(R"(, "variants": [)");
        for (int v = 0; v < variantCount; ++v) {
            writeText(v == 0 ? R"({"variant": ")" : R"(, {"variant": ")");
            writeText(variantName(allVariants[v]));
            writeText(R"(", "compares": )");
            writeInteger(row.variantCompares[v]);
            writeText(R"(, "swaps": )");
            writeInteger(row.variantSwaps[v]);
            writeText("}");
        }
        // The comma goes after every row but the last, since JSON allows none before the closing
        // bracket.
        writeText(r + 1 < run.count ? "]}," : "]}");
        endLine();
    }
    if (run.count > 0) {
        writeText("  ]");
        endLine();
    }
    writeText("}");
    endLine();
    endDocument();
    return !outputLost();
}
