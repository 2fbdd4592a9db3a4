/* The start-up floor: the work of one run of insertion-sort, written in
 * plain C with stdio, flushing where the program flushes and writing the
 * same bytes (a test checks it). Its instruction count, built with gcc -O2
 * and linked statically, is what tools/startup-cost measures the program's
 * release build against. */

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { N = 12 };

static int compareCount;
static int swapCount;

static int compare(int a, int b)
{
    ++compareCount;
    return (a > b) - (a < b);
}

static void printArr(const int* arr, int n)
{
    for (int k = 0; k < n; ++k) {
        printf("%d, ", arr[k]);
    }
    putchar('\n');
    fflush(stdout);
}

static void insertionSortDescending(int* a, int n)
{
    for (int i = 1; i < n; ++i) {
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
    }
}

static int isDescending(const int* arr, int n)
{
    for (int k = 0; k + 1 < n; ++k) {
        if (arr[k] < arr[k + 1]) {
            return 0;
        }
    }
    return 1;
}

int main(void)
{
    int randomCase[N];

    fputs("Insertion Sort - Descending (SOLUTION) \n", stdout);
    srand((unsigned)time(NULL));
    for (int i = 0; i < N; ++i) {
        randomCase[i] = rand() % 12 + 1;
    }

    puts("\nOur original list of numbers (unsorted):");
    fflush(stdout);
    printArr(randomCase, N);
    insertionSortDescending(randomCase, N);
    puts("\nOur Insertion Sorted numbers:");
    fflush(stdout);
    printArr(randomCase, N);

    puts("\nResults:");
    fflush(stdout);
    printf("Number of elements (N) = %d\n", N);
    fflush(stdout);
    printf("Log(N) = %g\n", log2(N));
    fflush(stdout);
    printf("NLog(N) = %g\n", N * log2(N));
    fflush(stdout);
    printf("N^2 = %d\n", N * N);
    fflush(stdout);
    printf("(N-1)^2 = %d\n", (N - 1) * (N - 1));
    fflush(stdout);
    printf("N(N-1)/2 = %d\n", N * (N - 1) / 2);
    fflush(stdout);
    printf("Number of compares = %d\n", compareCount);
    fflush(stdout);
    printf("Number of swaps = %d\n", swapCount);
    fflush(stdout);

    if (!isDescending(randomCase, N)) {
        puts("ERROR: it looks like that array is not in descending order!");
        fflush(stdout);
        return 1;
    }
    return 0;
}
