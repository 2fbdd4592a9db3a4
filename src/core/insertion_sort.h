#pragma once

// The sorting core: a counted insertion sort into descending order (and,
// for the trace, into ascending order), and the check of its result.

#include "core/order.h"

// The work of the sort: every call of compare and every element move. They
// start at zero, only the sort makes them grow, and nothing resets them, so
// two sorts in a row add up. Wider than an int: a sort of 100,000 numbers
// makes up to 4,999,950,000 compares.
extern long long compareCount;
extern long long swapCount;

// Three-way comparison, counted: 1 if a > b, -1 if a < b, 0 if equal. It
// compares rather than subtracts, so no pair of values can overflow.
int compare(int a, int b);

// One pass of the sort: with a[0..i-1] in order, shifts every neighbour of
// the key a[i] that it must pass (smaller, or for ascending order greater)
// one slot right, then drops the key into the hole, and returns the slot j
// where it stands. Equal values keep their order. Cost: 1 compare when the
// key stays; s + 1 compares and s + 1 moves when it shifts s and stops at a
// neighbour; i compares and i + 1 moves when it reaches the front.
int insertKey(int* a, int i, Order order);

// Sorts a[0..N-1] into non-increasing order in place, pass by pass with
// insertKey. With debug set, after every pass it writes
// "\nafter pass #i (i sorted items at left)" and the array (printArr). N < 2
// costs nothing and writes nothing.
void insertionSortDescending(int* a, int N, bool debug);

// Sorts a[0..N-1] in place into the order, pass by pass with insertKey,
// writing nothing.
void insertionSort(int* a, int N, Order order);

// True when no element is smaller than the one after it. It reads the
// array directly, not through compare, so checking adds nothing to the
// counts.
bool isDescending(const int* arr, int N);

// isDescending, or for ascending order its mirror: no element greater than
// the one after it.
bool isInOrder(const int* arr, int N, Order order);
