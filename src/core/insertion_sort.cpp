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

// The scan only reads the array and counts, so the count can stay in a
// register; the run it passed then moves one place right in one go, as
// many moves as the shifts one by one would make.
namespace {

// The pass with its order fixed when it is compiled, so that the scan's test
// of compare's result is against a constant.
template <Order order> int insertKeyInOrder(int* a, int i)
{
    constexpr int passes = order == Order::descending ? 1 : -1;
    const int key = a[i];
    int j = i;
    while (j > 0 && compare(key, a[j - 1]) == passes) {
        --j;
    }
    if (j != i) {
        std::move_backward(a + j, a + i, a + i + 1);
        a[j] = key;
        swapCount += i - j + 1;
    }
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

template <Order order> void sortInOrder(int* a, int N)
{
    for (int i = 1; i < N; ++i) {
        insertKeyInOrder<order>(a, i);
    }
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
