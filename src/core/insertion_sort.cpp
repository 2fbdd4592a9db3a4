#include "core/insertion_sort.h"

#include "common/listing.h"
#include "common/output.h"

#include <algorithm>

long long compareCount = 0;
long long swapCount = 0;

int compare(int a, int b)
{
    ++compareCount;
    if (a > b) {
        return 1;
    }
    if (a < b) {
        return -1;
    }
    return 0;
}

// The scan only reads the array, so it counts nothing as it goes: its
// compares are told by where it stopped. The run it passed then moves one
// place right in one go, as many moves as the shifts one by one would make.
namespace {

// True when the key must pass the neighbour: a test fixed when the pass is
// compiled, so that the scan's one branch an element is the compare itself.
template <Order order> constexpr bool passes(int key, int neighbour)
{
    if constexpr (order == Order::descending) {
        return key > neighbour;
    } else {
        return key < neighbour;
    }
}

// What passes cost, kept apart from the two counters while a sort runs, so
// that it stays in registers rather than make every pass wait on memory.
struct Cost {
    long long compares = 0;
    long long moves = 0;
};

// The pass with its order fixed when it is compiled. The scan is one
// compare-and-branch and one step of j an element, the loop a plain C scan
// compiles to; each of its two ways out counts what it compared: i when it
// reached the front, else the i - j neighbours it passed and the one that
// stopped it. Always inlined: in a sort's loop over passes the cost then stays in
// registers, and a pass that stays costs no call.
template <Order order> [[gnu::always_inline]] inline int insertInOrder(int* a, int i, Cost& cost)
{
    const int key = a[i];
    int j = i;
    for (;;) {
        if (j == 0) {
            cost.compares += i;
            break;
        }
        if (!passes<order>(key, a[j - 1])) {
            cost.compares += i - j + 1;
            break;
        }
        --j;
    }
    if (j != i) {
        std::move_backward(a + j, a + i, a + i + 1);
        a[j] = key;
        cost.moves += i - j + 1;
    }
    return j;
}

void addToCounters(const Cost& cost)
{
    compareCount += cost.compares;
    swapCount += cost.moves;
}

template <Order order> int insertKeyInOrder(int* a, int i)
{
    Cost cost;
    const int j = insertInOrder<order>(a, i, cost);
    addToCounters(cost);
    return j;
}

} // namespace

int insertKey(int* a, int i, Order order)
{
    return order == Order::descending ? insertKeyInOrder<Order::descending>(a, i)
                                      : insertKeyInOrder<Order::ascending>(a, i);
}

// Invariant: before pass i, a[0..i-1] is sorted. Cost: N-1 compares for
// input already in order, up to N(N-1)/2 compares and N(N-1)/2 + N-1 moves
// for strictly ascending input.
void insertionSortDescending(int* a, int N, bool debug)
{
    for (int i = 1; i < N; ++i) {
        insertKey(a, i, Order::descending);
        if (debug) {
            writeText("\nafter pass #");
            writeInteger(i);
            writeText(" (");
            writeInteger(i);
            writeText(" sorted items at left)");
            endLine();
            printArr(a, N);
        }
    }
}

bool isDescending(const int* arr, int N)
{
    for (int k = 0; k + 1 < N; ++k) {
        if (arr[k] < arr[k + 1]) {
            return false;
        }
    }
    return true;
}

namespace {

// The counters grow once, when the sort is done.
template <Order order> void sortInOrder(int* a, int N)
{
    Cost cost;
    for (int i = 1; i < N; ++i) {
        insertInOrder<order>(a, i, cost);
    }
    addToCounters(cost);
}

} // namespace

void insertionSort(int* a, int N, Order order)
{
    if (order == Order::descending) {
        sortInOrder<Order::descending>(a, N);
    } else {
        sortInOrder<Order::ascending>(a, N);
    }
}

bool isInOrder(const int* arr, int N, Order order)
{
    if (order == Order::descending) {
        return isDescending(arr, N);
    }
    for (int k = 0; k + 1 < N; ++k) {
        if (arr[k] > arr[k + 1]) {
            return false;
        }
    }
    return true;
}
