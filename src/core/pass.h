#pragma once

// The pass model of insertion-sort-trace: what one pass of the counted sort
// did, and the widths every view of a table lays its cells out in. Every
// writer renders these; none of them sorts.

#include "core/keys.h"
#include "core/order.h"

// What kind of pass it is: an insertion of one key, or the sentinel pass
// that brings the first key of the order to a[0] by exchanges of neighbours.
enum class PassKind { insert, sentinel };

// What one pass of the sort did: pass i put its key into slot j, and cost
// compares and swaps, as they grew the counters. The keys it passed stood
// at j, j + h, ..., i - h and each moved h places right; h is 1 but for the
// gaps of Shell sort. A sentinel pass has i = j = 0, and what it did is more
// than one key's move (see core/variants.h). Trivial, so that the static
// arrays of passes need no guarded start-up.
struct Pass {
    int i;
    int j;
    int compares;
    int swaps;
    int h;
    PassKind kind;
};

// Runs pass i of the counted sort into the order on a (a[0..i-1] sorted
// already) and says what it did.
Pass runPass(int* a, int i, Order order);

// The widths a table of a[0..N-1] is laid out in: the pass and slot
// columns fit N-1, the cost columns fit the most a sort of N can cost (and
// their headings), and every cell fits the widest key or position.
struct TableWidths {
    int index;
    int compares;
    int swaps;
    int value;
};

// The keys' texts are as the style shows them, with tags[k] (null for none).
TableWidths tableWidths(const int* a, int N, KeyStyle keys, const int* tags);
