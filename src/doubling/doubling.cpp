#include "doubling/doubling.h"

#include "common/output.h"
#include "core/insertion_sort.h"
#include "core/inversions.h"
#include "input/input_kinds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// One cell of the table as text, and how wide it is.
struct Cell {
    static constexpr int room = 24; // the digits of a long long and a sign
    char text[room] = {};
    int length = 0;
};

Cell textCell(const char* text)
{
    Cell cell;
    cell.length = static_cast<int>(std::strlen(text));
    std::memcpy(cell.text, text, static_cast<std::size_t>(cell.length));
    return cell;
}

Cell integerCell(long long value)
{
    Cell cell;
    cell.length =
        static_cast<int>(std::to_chars(cell.text, cell.text + Cell::room, value).ptr - cell.text);
    return cell;
}

// twice / 2 exactly: an integer, then ".5" or two blanks, so that the
// points stand in one column.
Cell halfCell(long long twice)
{
    Cell cell = integerCell(twice / 2);
    std::memcpy(cell.text + cell.length, twice % 2 == 0 ? "  " : ".5", 2);
    cell.length += 2;
    return cell;
}

// compares over before, to two places; "-" without a row before or when it
// made no compares. snprintf rather than to_chars, which for a double would
// bring in the C++ runtime library.
Cell ratioCell(long long compares, long long before, bool first)
{
    if (first || before == 0) {
        return textCell("-");
    }
    Cell cell;
    const double ratio = static_cast<double>(compares) / static_cast<double>(before);
    cell.length = std::snprintf(cell.text, Cell::room, "%.2f", ratio);
    return cell;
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

const char* const headings[columnCount] = {
    "N", "seed", "compares", "swaps", "inversions", "ratio", "N-1", "N(N-1)/4", "N(N-1)/2"};

// The cells of row r, in the order of the headings.
void rowCells(const DoublingRun& run, int r, Cell* cells)
{
    const DoublingRow& row = run.rows[r];
    const long long n = row.N;
    cells[sizeColumn] = integerCell(n);
    cells[seedColumn] = integerCell(row.seed);
    cells[comparesColumn] = integerCell(row.compares);
    cells[swapsColumn] = integerCell(row.swaps);
    cells[inversionsColumn] = integerCell(row.inversions);
    cells[ratioColumn] = ratioCell(row.compares, r == 0 ? 0 : run.rows[r - 1].compares, r == 0);
    cells[bestColumn] = integerCell(n - 1);
    cells[averageColumn] = halfCell(n * (n - 1) / 2);
    cells[worstColumn] = integerCell(n * (n - 1) / 2);
}

// One line of cells, each right aligned in its column, two blanks apart.
void writeCells(const Cell* cells, const int* widths, bool withSeed)
{
    bool first = true;
    for (int c = 0; c < columnCount; ++c) {
        if (c == seedColumn && !withSeed) {
            continue;
        }
        const int pad = widths[c] - cells[c].length + (first ? 0 : 2);
        for (int k = 0; k < pad; ++k) {
            writeBytes(" ", 1);
        }
        writeBytes(cells[c].text, static_cast<std::size_t>(cells[c].length));
        first = false;
    }
    endLine();
}

void writeHeader(const DoublingPlan& plan)
{
    writeText("Doubling: ");
    writeText(kindText(plan.choice.kind, plan.choice.k).text);
    writeText(", N = ");
    writeInteger(plan.firstN);
    writeText(" doubled up to ");
    writeInteger(plan.largestN);
    if (inputKindDraws(plan.choice.kind)) {
        writeText(", row r drawn from seed ");
        writeInteger(plan.seed);
        writeText(" + r");
    }
    endLine();
}

} // namespace

int doublingSizes(int firstN, int largestN)
{
    int count = 0;
    for (long long n = firstN; n >= 1 && n <= largestN; n *= 2) {
        ++count;
    }
    return count;
}

unsigned doublingRowSeed(unsigned seed, int r)
{
    return seed + static_cast<unsigned>(r);
}

void runDoubling(const DoublingPlan& plan, DoublingRun& run,
                 void (*beforeSize)(int row, int rows, int N))
{
    // The largest list and the room to count its inversions: static, so
    // that 1.2 MB never stands on the stack.
    static int list[largestDoublingN];
    static int scratch[2 * largestDoublingN];
    run.plan = plan;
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
        row.inversions = countInversions(list, N, scratch, plan.order);
        const long long compares = compareCount;
        const long long swaps = swapCount;
        insertionSort(list, N, plan.order);
        row.compares = compareCount - compares;
        row.swaps = swapCount - swaps;
        run.allSorted = run.allSorted && isInOrder(list, N, plan.order);
    }
}

bool writeDoublingTable(const DoublingRun& run)
{
    const bool withSeed = inputKindDraws(run.plan.choice.kind);
    Cell heading[columnCount];
    int widths[columnCount];
    for (int c = 0; c < columnCount; ++c) {
        heading[c] = textCell(headings[c]);
        widths[c] = heading[c].length;
    }
    Cell cells[maxDoublingRows][columnCount];
    for (int r = 0; r < run.count; ++r) {
        rowCells(run, r, cells[r]);
        for (int c = 0; c < columnCount; ++c) {
            widths[c] = std::max(widths[c], cells[r][c].length);
        }
    }
    writeHeader(run.plan);
    writeCells(heading, widths, withSeed);
    for (int r = 0; r < run.count && !outputLost(); ++r) {
        writeCells(cells[r], widths, withSeed);
    }
    return !outputLost();
}
