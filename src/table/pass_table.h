#pragma once

// The pass table of insertion-sort-trace: the counted sort of a list, written
// one row a pass as a textbook draws it. Every row leaves with one write,
// however many lines a width folds it into and with its colour codes inside
// it (a row of more than the output layer's 64 KiB of copied bytes in
// parts), and a row costs time in proportion to the cells its pass changed
// plus the bytes it writes, so that a table of 10,000 numbers goes out at
// about the speed of copying its bytes.
//
// For 3 1 2 the table reads:
//
//   Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right
//   i j  compares  swaps | 0  1  2
//                        | 3  1  2
//   1 1         1      0 | 3 [1] 2
//   2 1         2      2 | 3 [2] 1>
//               3      2 |

#include "common/one_at_a_time.h"
#include "common/run_limits.h"
#include "core/keys.h"
#include "core/pass.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/variants.h"
#include "table/fold.h"

// How the pass rows are shown. With colour, the key's cell is bold red and
// the cells its pass left in place grey; the marks are there either way.
// A row wider than width columns, when width is not 0, is folded (see
// fold.h): the first line its left part and first cells, each further line
// the left part's width of blanks, the bar and the next cells, each cell
// under the cell above it, and every line stripped of trailing blanks. The
// header, the start row and every pass row are folded alike, so each takes
// the same lines, the header's numbering the cells of the lines below it;
// the title is broken between words into lines of width columns, and the
// totals row never folds. Colour takes no columns.
// A variant other than shift names itself in the title; Shell sort's rows
// have a column h, the gap, before i, and the sentinel pass has a row of
// its own, "s" in the column i, before pass 2.
struct TableStyle {
    bool colour = false;
    int width = 0;
    // The width is the terminal's own (terminal_width.h), which a lesson
    // follows when the window changes size.
    bool followsWindow = false;
    // With --explain, each pass row is followed by its sentences (see
    // table/explain.h), folded to the same width.
    bool explain = false;
};

// The bytes of a table's cells, twice a row's length so that the row can
// slide within them, whatever N: one table at a time.
struct TableCells {
    static constexpr int widestCell = keyTextRoom + 2; // a key's text and two marks
    char bytes[2 * maxNumbers * widestCell];
};

// The pass table of a recorded sort written a piece at a time, for a
// caller that chooses which row comes next: the head, then rows in any
// order, then the totals. A row that follows the one written before it
// costs what its pass changed, as in writePassTable; any other costs N,
// laid out afresh from the list. The rows are the same bytes either way.
// It holds the one TableCells while it lives.
class PassTable {
public:
    // The record, N from 1 to maxNumbers, sets the widths and the fold; it
    // must outlive the table.
    PassTable(const PassRecord& record, const TableStyle& style);

    // An empty line, the title, the header row and the start row.
    void writeHead();
    // The rows and the head written from now on folded to width columns
    // (0: none), as the style's width was: a window that changed size.
    void refold(int width);
    // The row of the pass whose row the replay of the record holds: an
    // insertion pass's, or the sentinel pass's, every key it passed marked
    // as moved one place right.
    void writeRow(const RowReplay& replay);
    // The totals row.
    void writeTotals() const;
    // How many lines the row of pass p, folded to `folded` columns, takes on
    // a screen `screen` columns wide: its folded lines, each wrapped again
    // by the screen where it is wider (a window made narrower since).
    [[nodiscard]] int screenLines(const Pass& p, int folded, int screen) const;
    // The same for the head: the empty line, the title's lines, the header
    // and the start row.
    [[nodiscard]] int headLines(int folded, int screen) const;

private:
    void writeSentinelRow(const RowReplay& replay);
    // Whether cell k of the row of pass p ends in a mark: the key's, or one
    // its pass moved.
    [[nodiscard]] bool lastCellMarked(const Pass& p, int k) const;

    const PassRecord& record_;
    TableWidths widths_;
    Variant variant_;
    int N_;
    bool colour_;
    OneAtATime<TableCells> cells_;
    RowFold fold_;
    int width_; // what the rows are folded to, and the title broken at
    Pass last_{0, 0, 0, 0, 1, PassKind::insert}; // the pass whose row the cells hold
    int first_;                                  // where the cells' row begins in their buffer
};

// Writes the table of the recorded sort: an empty line, the title, the
// header row, the start row, a row a pass and the totals row. Stops at once
// when output is lost, and returns false then.
bool writePassTable(const PassRecord& record, const TableStyle& style);
