#pragma once

// The inversions of a list as a sort sees them: for a descending sort the
// pairs of positions i < j with a[i] < a[j], each a pair that the sort must
// put right.

#include "core/order.h"

// Counts the inversions of a[0..N-1] from the list alone (for ascending
// order the pairs i < j with a[i] > a[j]), in O(N log N)
// steps, by merge-sorting a copy of it in scratch, which must have room for
// 2 * N ints and holds nothing of use afterwards. a itself is only read, and
// the operation counters are not touched. Gives 0 for N < 2.
long long countInversions(const int* a, int N, int* scratch, Order order);
