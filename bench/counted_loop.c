/* The counted plain C insertion sort: each order its own loop, so that the
 * scan's test is fixed when it is compiled, as the project's is. */

#include "counted_loop.h"

#include <string.h>

/* Pass i, with a[0..i-1] in order: scans left past every neighbour the key
 * must pass, counting each compare, then moves that run one place right in
 * one memmove and drops the key into the hole. */
static inline void insertKey(int* a, int i, int descending, struct CountedCost* cost)
{
    const int key = a[i];
    int j = i;
    long long compares = 0;
    while (j > 0) {
        ++compares;
        if (descending ? !(key > a[j - 1]) : !(key < a[j - 1])) {
            break;
        }
        --j;
    }
    cost->compares += compares;
    if (j != i) {
        memmove(a + j + 1, a + j, (size_t)(i - j) * sizeof *a);
        a[j] = key;
        cost->moves += i - j + 1;
    }
}

struct CountedCost countedSortDescending(int* a, int n)
{
    struct CountedCost cost = {0, 0};
    for (int i = 1; i < n; ++i) {
        insertKey(a, i, 1, &cost);
    }
    return cost;
}

struct CountedCost countedSortAscending(int* a, int n)
{
    struct CountedCost cost = {0, 0};
    for (int i = 1; i < n; ++i) {
        insertKey(a, i, 0, &cost);
    }
    return cost;
}
