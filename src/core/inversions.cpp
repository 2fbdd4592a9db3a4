// Inversions by merging rather than pair by pair. A pair-by-pair count is
// quadratic on every input, so on a list that is already in order it would
// cost far more than the sort it is shown beside, whose best case is linear:
// the program would contradict the lesson it exists to teach. Merging keeps
// the count at N log N and still owes nothing to the sort.

#include "core/inversions.h"

#include <algorithm>

namespace {

// Merges the runs from[begin, middle) and from[middle, end), each in the
// order, into to[begin, end), in the order, and returns the pairs with an
// element of the right run that the order puts before one of the left. A
// right element that goes before the left one in hand goes before all the
// left run has left, which is that many pairs at once; an equal one waits,
// as equal values are no inversion.
long long mergeCounting(const int* from, int* to, long long begin, long long middle, long long end,
                        Order order)
{
    long long inversions = 0;
    long long left = begin;
    long long right = middle;
    long long out = begin;
    while (left < middle && right < end) {
        const bool before =
            order == Order::descending ? from[right] > from[left] : from[right] < from[left];
        if (before) {
            inversions += middle - left;
            to[out++] = from[right++];
        } else {
            to[out++] = from[left++];
        }
    }
    std::copy(from + left, from + middle, to + out);
    std::copy(from + right, from + end, to + out + (middle - left));
    return inversions;
}

} // namespace

// Bottom-up: runs of width 1, 2, 4, ... merged from one half of scratch into
// the other, so no recursion and no storage beyond the caller's.
long long countInversions(const int* a, int N, int* scratch, Order order)
{
    if (N < 2) {
        return 0;
    }
    const long long n = N;
    int* from = scratch;
    int* to = scratch + n;
    std::copy(a, a + n, from);
    long long inversions = 0;
    for (long long width = 1; width < n; width *= 2) {
        for (long long begin = 0; begin < n; begin += 2 * width) {
            const long long middle = std::min(begin + width, n);
            const long long end = std::min(begin + 2 * width, n);
            inversions += mergeCounting(from, to, begin, middle, end, order);
        }
        std::swap(from, to);
    }
    return inversions;
}
