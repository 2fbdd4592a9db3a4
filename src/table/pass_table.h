#pragma once

// The pass table of insertion-sort-trace: the counted sort of a list, written
// one row a pass as a textbook draws it. Every plain row ends its line with
// one write (a coloured row longer than the output layer's 64 KiB line in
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

#include "common/run_limits.h"
#include "core/keys.h"
#include "core/order.h"
#include "core/pass.h"
#include "core/variants.h"
#include "table/fold.h"

// How the list is sorted and its pass rows shown. With colour, the key's
// cell is bold red and the cells its pass left in place grey; the marks are
// there either way.
// A row wider than width columns, when width is not 0, is folded (see
// fold.h): the first line its left part and first cells, each further line
// the left part's width of blanks, the bar and the next cells, each cell
// under the cell above it, and every line stripped of trailing blanks. The
// header, the start row and every pass row are folded alike, so each takes
// the same lines, the header's numbering the cells of the lines below it;
// the title and the totals row never are. Colour takes no columns.
// A variant other than shift names itself in the title; Shell sort's rows
// have a column h, the gap, before i, and the sentinel pass has a row of
// its own, "s" in the column i, before pass 2.
struct TableStyle {
    Order order = Order::descending;
    Variant variant = Variant::shift;
    // How keys are shown; with tags, one a position, which the passes move
    // with their keys.
    KeyStyle keys;
    int* tags = nullptr;
    bool colour = false;
    int width = 0;
    // With --explain, each pass row is followed by its sentences (see
    // table/explain.h), folded to the same width.
    bool explain = false;
};

// A pass table written a piece at a time, for a caller that chooses which
// row comes next: the head, then rows in any order, then the totals. A row
// that follows the one written before it costs what its pass changed, as in
// writePassTable; any other costs N, laid out afresh from the list. The rows
// are the same bytes either way. Its cells live in static storage: one
// table at a time.
class PassTable {
public:
    // a[0..N-1], N from 1 to maxNumbers, and the style's tags, are the list
    // the table starts from; they set the widths and the fold.
    PassTable(const int* a, int N, const TableStyle& style);

    // An empty line, the title, the header row and the start row, of a.
    void writeHead(const int* a);
    // The row of insertion pass p; after is the list as p left it, and the
    // style's tags, if any, stand as p left them too.
    void writeRow(const int* after, const Pass& p);
    // The row of the sentinel pass p, which left after, the key at k having
    // come from slot from[k]: the key at 0, every key it passed marked as
    // moved one place right.
    void writeSentinelRow(const int* after, const Pass& p, const int* from);
    // The totals row.
    void writeTotals(long long compares, long long swaps) const;
    // How many lines the row of pass p takes on a screen `screen` columns
    // wide: its folded lines, each wrapped again by the screen where it is
    // wider (a window made narrower since).
    [[nodiscard]] int screenLines(const Pass& p, int screen) const;

private:
    TableWidths widths_;
    Variant variant_;
    int N_;
    KeyStyle keys_;
    const int* tags_;
    bool colour_;
    RowFold fold_;
    Pass last_{0, 0, 0, 0, 1, PassKind::insert}; // the pass whose row the cells hold
    int first_;                                  // where the cells' row begins in their buffer
};

// How many lines each row of the table of a[0..N-1] takes in the style:
// one, unless its width folds them.
int linesPerRow(const int* a, int N, const TableStyle& style);

// Sorts a[0..N-1], N from 1 to maxNumbers, with the counted sort into the
// style's order, pass by pass, writing the table of it: an empty line, the
// title, the header row, the start row, a row a pass and the totals row. Stops at once when
// output is lost, leaving the list part sorted. Returns false then.
bool writePassTable(int* a, int N, const TableStyle& style);
