// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// True when no element is smaller than the one after it. It reads the array
// directly, not through compare, so checking adds nothing to the counts.
bool isDescending(const int* arr, int N)
{
    for (int k = 0; k + 1 < N; ++k) {
        if (arr[k] < arr[k + 1]) {
            return false;
        }
    }
    return true;
}

// The cause of the first write to standard output that failed, or 0. The
// stream keeps only the fact that a write failed, so every write reports here
// at once, while errno still says why.
int firstWriteError(bool failed)
{
    static int cause = 0;
    if (failed && cause == 0) {
        cause = errno != 0 ? errno : EIO;
    }
    return cause;
}

void writeText(const char* text)
{
    firstWriteError(std::fputs(text, stdout) == EOF);
}

void writeInt(int value)
{
    firstWriteError(std::printf("%d", value) < 0);
}

// General format, six significant digits.
void writeDouble(double value)
{
    firstWriteError(std::printf("%g", value) < 0);
}

// Ends every line but the banner: a newline, then a flush, so that each line
// reaches a pipe as soon as it is whole.
void endLine()
{
    firstWriteError(std::fputc('\n', stdout) == EOF || std::fflush(stdout) == EOF);
}

void writeLine(const char* label, int value)
{
    writeText(label);
    writeInt(value);
    endLine();
}

void writeLine(const char* label, double value)
{
    writeText(label);
    writeDouble(value);
    endLine();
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

    writeText("\nResults:");
    endLine();
    writeLine("Number of elements (N) = ", N);
    writeLine("Log(N) = ", std::log2(N));
    writeLine("NLog(N) = ", N * std::log2(N));
    writeLine("N^2 = ", N * N);
    writeLine("(N-1)^2 = ", (N - 1) * (N - 1));
    writeLine("N(N-1)/2 = ", N * (N - 1) / 2);
    writeLine("Number of compares = ", compareCount);
    writeLine("Number of swaps = ", swapCount);

    if (!isDescending(randomCase, N)) {
        writeText("ERROR: it looks like that array is not in descending order!");
        endLine();
    }

    // A transcript that never arrived is a failure, whatever the verdict.
    if (const int cause = firstWriteError(false); cause != 0) {
        std::fprintf(stderr, "insertion-sort: write error: %s\n", std::strerror(cause));
        return 1;
    }
    return 0;
}
