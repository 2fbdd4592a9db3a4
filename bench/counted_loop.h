#pragma once

/* The peer the counted sort is timed against: an insertion sort in plain
 * C of the same design, a scan that counts its compares in a local long
 * long, then one memmove of the run it passed, its moves counted in
 * another. What it costs a compare is what the project's loop should cost. */

#ifdef __cplusplus
extern "C" {
#endif

struct CountedCost {
    long long compares;
    long long moves;
};

/* Sorts a[0..n-1] in place into non-increasing order; equal values keep
 * their order, and the counts are those of the project's sort. */
struct CountedCost countedSortDescending(int* a, int n);

/* The same into non-decreasing order. */
struct CountedCost countedSortAscending(int* a, int n);

#ifdef __cplusplus
}
#endif
