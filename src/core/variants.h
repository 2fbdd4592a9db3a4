#pragma once

// The variants of insertion sort that textbooks go on to, counted as the
// sort is: a compare is one call of compare, a swap one element move, but
// for exchange, where it is one exchange of two neighbours. A key goes
// before another when the order puts it strictly left of it; an equal key
// never does, so every variant but Shell sort keeps equal keys in their
// input order.
//
// - shift: the sort of insertion_sort.h. Pass i = 1..N-1 shifts the keys
//   that a[i] goes before one place right and drops it into the hole.
// - exchange: pass i exchanges a[j] with a[j-1] while it goes before it.
//   The same compares as shift; its swaps are the inversions.
// - binary: pass i finds the slot of a[i] among a[0..i-1] by binary search
//   (an equal key goes after), then moves a[j..i-1] one place right and
//   drops the key: shift's moves, about log2 i compares a pass.
// - sentinel: a first pass from the right end brings the first key of the
//   order to a[0] by exchanges of neighbours (a compare each neighbour, a
//   swap each exchange); passes i = 2..N-1 then shift with no test of the
//   front, which that key stops.
// - shell: for each gap h of 1, 4, 13, 40, ... (h = 3h + 1 while h < N/3), largest first,
//   passes i = h..N-1 shift a[i] along i - h, i - 2h, ...; the last gap is
//   1, shift itself, so the list ends sorted, but equal keys may not keep
//   their order.

#include "core/order.h"
#include "core/pass.h"

enum class Variant { shift, exchange, binary, sentinel, shell };

// Every variant, in the order tables list them.
constexpr Variant allVariants[] = {
    Variant::shift, Variant::exchange, Variant::binary, Variant::sentinel, Variant::shell};
constexpr int variantCount = 5;

// The variant's name, as --variant takes it.
const char* variantName(Variant variant);

// How a heading says which variant sorted: "by exchanges", "by binary
// insertion", "with a sentinel", "by Shell sort"; for shift, "by shifts".
const char* variantPhrase(Variant variant);

// The variant called name; false when no variant is.
bool variantNamed(const char* name, Variant& variant);

// The largest gap Shell sort starts from for N keys: 1, 4, 13, 40, ...,
// grown while it is below N/3 (so it may pass N/3 by its last step).
constexpr int largestGap(int N)
{
    int h = 1;
    while (h < N / 3) {
        h = 3 * h + 1;
    }
    return h;
}

// The gap below h in Shell sort's sequence: (h - 1) / 3, 0 after 1.
constexpr int nextGap(int h)
{
    return (h - 1) / 3;
}

// How many passes the variant makes on N keys, whatever they are: N - 1,
// or for Shell sort N - h for each gap h.
constexpr long long passCount(Variant variant, int N)
{
    if (N < 2) {
        return 0;
    }
    if (variant != Variant::shell) {
        return N - 1;
    }
    long long passes = 0;
    for (int h = largestGap(N); h > 0; h = nextGap(h)) {
        passes += N - h;
    }
    return passes;
}

// A sort by a variant, run a pass at a time, so that a writer can show each
// pass as it goes. with, when not null, holds one int a key and has each of
// them moved as its key moved: tags, or the keys' places in the input. A
// pass costs what it compares and moves, and as much again for with.
class VariantSort {
public:
    VariantSort(Variant variant, int N, Order order);

    // Runs the next pass on a[0..N-1] and says what it did in pass; false,
    // leaving everything as it was, when the sort is done.
    bool next(int* a, int* with, Pass& pass);

private:
    Variant variant_;
    int N_;
    Order order_;
    int h_; // the gap of the passes to come, 0 once there is none
    int i_; // the pass to come
};

// Sorts a[0..N-1] with the variant into the order, moving with (null for
// none) alongside.
void sortByVariant(Variant variant, int* a, int* with, int N, Order order);

// The sentinel pass on its own: exchanges from a[N-1] down to a[1], each
// neighbour compared once, so that the first key of the order ends at a[0].
// Returns the exchanges.
int sentinelPass(int* a, int* with, int N, Order order);

// What a whole sort by a variant cost, and whether it left the list in
// order and equal keys in their input order.
struct VariantCost {
    Variant variant;
    long long compares;
    long long swaps;
    bool sorted;
    bool stable;
};

// Sorts a copy of a[0..N-1], N from 0 to maxNumbers, with each variant in
// turn, into costs[0..variantCount-1] in the order of allVariants; a itself
// is only read. Stability is read off the keys' input places, moved with
// them. The copy is held by one call at a time.
void costsOfVariants(const int* a, int N, Order order, VariantCost* costs);
