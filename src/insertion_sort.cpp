#include "insertion_sort.h"

#include "listing.h"
#include "output.h"

int compareCount = 0;
int swapCount = 0;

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

int insertKey(int* a, int i)
{
    const int key = a[i];
    int j = i;
    while (j > 0 && compare(key, a[j - 1]) == 1) {
        a[j] = a[j - 1];
        ++swapCount;
        --j;
    }
    if (j != i) {
        a[j] = key;
        ++swapCount;
    }
    return j;
}

// Invariant: before pass i, a[0..i-1] is sorted. Cost: N-1 compares for
// input already in order, up to N(N-1)/2 compares and N(N-1)/2 + N-1 moves
// for strictly ascending input.
void insertionSortDescending(int* a, int N, bool debug)
{
    for (int i = 1; i < N; ++i) {
        insertKey(a, i);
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
