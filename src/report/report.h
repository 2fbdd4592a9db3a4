#pragma once

#include "core/order.h"

// The demonstration's results block: N with five growth figures (log2 N,
// N log2 N, N^2, (N-1)^2, N(N-1)/2), the compare and swap counts as they
// stand, then the verdict on arr[0..N-1]: the line
// "ERROR: it looks like that array is not in descending order!" when it is
// not (with "ascending" for that order). Returns what isInOrder said.
bool reportResults(const int* arr, int N, Order order);
