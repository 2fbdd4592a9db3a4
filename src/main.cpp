// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include <cstdio>
#include <cstdlib>
#include <ctime>

// The work of the sort: every call of compare and every element move. They
// start at zero and are never reset, so a run reports the totals of its one
// sort.
int compareCount = 0;
int swapCount = 0;

// Three-way comparison that counts every call. It compares rather than
// subtracts, so no pair of values can overflow.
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

// Writes a piece of a line to standard output.
void writeText(const char* text)
{
    std::fputs(text, stdout);
}

void writeInt(int value)
{
    std::printf("%d", value);
}

// Ends every line but the banner: a newline, then a flush, so that each line
// reaches a pipe as soon as it is whole.
void endLine()
{
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One line: every element followed by ", ", the last one included.
void printArr(const int* arr, int N)
{
    for (int k = 0; k < N; ++k) {
        writeInt(arr[k]);
        writeText(", ");
    }
    endLine();
}

// Sorts a[0..N-1] into non-increasing order in place. Invariant: before pass
// i, a[0..i-1] is sorted. Cost: N-1 compares for input already in order, up
// to N(N-1)/2 compares and N(N-1)/2 + N-1 moves for strictly ascending input.
void insertionSortDescending(int* a, int N, bool debug)
{
    for (int i = 1; i < N; ++i) {
        const int key = a[i];
        int j = i;
        // Shift every smaller neighbour one slot right, then drop the key into
        // the hole. The strict test keeps equal values in their order.
        while (j > 0 && compare(key, a[j - 1]) == 1) {
            a[j] = a[j - 1];
            ++swapCount;
            --j;
        }
        if (j != i) {
            a[j] = key;
            ++swapCount;
        }
        if (debug) {
            writeText("\nafter pass #");
            writeInt(i);
            writeText(" (");
            writeInt(i);
            writeText(" sorted items at left)");
            endLine();
            printArr(a, N);
        }
    }
}

int main()
{
    constexpr int N = 12;
    int randomCase[N] = {};

    // No flush here: the banner goes out together with the first header.
    writeText("Insertion Sort - Descending (SOLUTION) \n");

    // One seed a second, so two runs in the same second draw the same list.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int& value : randomCase) {
        value = std::rand() % 12 + 1;
    }

    writeText("\nOur original list of numbers (unsorted):");
    endLine();
    printArr(randomCase, N);

    insertionSortDescending(randomCase, N, false);

    writeText("\nOur Insertion Sorted numbers:");
    endLine();
    printArr(randomCase, N);

    return 0;
}
