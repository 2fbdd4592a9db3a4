// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include "insertion_sort.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>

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

namespace {

// The one piece of state a run has besides the counters: the cause of the
// first write to standard output that failed, or 0 while all have succeeded.
// The stream remembers only that a write failed, not why.
int& failedWriteCause()
{
    static int cause = 0;
    return cause;
}

// Every write reports here at once, while errno still holds its cause.
void recordWrite(bool written)
{
    if (!written && failedWriteCause() == 0) {
        failedWriteCause() = errno != 0 ? errno : EIO;
    }
}

// One call to the stream for the bytes [begin, end).
void writeChars(const char* begin, const char* end)
{
    const auto length = static_cast<std::size_t>(end - begin);
    recordWrite(std::fwrite(begin, 1, length, stdout) == length);
}

void writeInteger(long long value)
{
    // A sign and every digit a long long can have.
    constexpr int room = std::numeric_limits<long long>::digits10 + 2;
    char digits[room];
    writeChars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

// General format, six significant digits. printf rather than to_chars,
// which would bring in the C++ runtime library: a dynamic link would load it
// for two numbers, and the loading costs ten times the rest of a run.
void writeReal(double value)
{
    recordWrite(std::printf("%g", value) >= 0);
}

void writeRealLine(const char* label, double value)
{
    writeText(label);
    writeReal(value);
    endLine();
}

} // namespace

void writeText(const char* text)
{
    recordWrite(std::fputs(text, stdout) != EOF);
}

// Ends every line but the banner: a newline, then a flush, so that each line
// reaches a pipe as soon as it is whole.
void endLine()
{
    recordWrite(std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0);
}

void writeLine(const char* label, long long value)
{
    writeText(label);
    writeInteger(value);
    endLine();
}

// The exit status of a run: 1 with the reason on standard error when its
// transcript was lost, 1 when the sorted list failed its check, 0 otherwise.
int finishRun(const char* program, bool sorted)
{
    if (const int cause = failedWriteCause(); cause != 0) {
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(cause));
        return 1;
    }
    return sorted ? 0 : 1;
}

// One line: every element followed by ", ", the last one included.
void printArr(const int* arr, int N)
{
    for (int k = 0; k < N; ++k) {
        // The value and its separator in one call, which halves the calls a
        // listing makes.
        constexpr int room = std::numeric_limits<int>::digits10 + 4; // sign, digits, ", "
        char item[room];
        char* end = std::to_chars(std::begin(item), std::end(item) - 2, arr[k]).ptr;
        *end++ = ',';
        *end++ = ' ';
        writeChars(std::begin(item), end);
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
            writeInteger(i);
            writeText(" (");
            writeInteger(i);
            writeText(" sorted items at left)");
            endLine();
            printArr(a, N);
        }
    }
}

// The results block, N with five growth figures and the counts as they stand,
// then the verdict on arr. Returns what isDescending said.
bool reportResults(const int* arr, int N)
{
    // Wide enough that no figure overflows, whatever N.
    const long long n = N;
    writeText("\nResults:");
    endLine();
    writeLine("Number of elements (N) = ", n);
    writeRealLine("Log(N) = ", std::log2(N));
    writeRealLine("NLog(N) = ", N * std::log2(N));
    writeLine("N^2 = ", n * n);
    writeLine("(N-1)^2 = ", (n - 1) * (n - 1));
    writeLine("N(N-1)/2 = ", n * (n - 1) / 2);
    writeLine("Number of compares = ", compareCount);
    writeLine("Number of swaps = ", swapCount);

    const bool sorted = isDescending(arr, N);
    if (!sorted) {
        writeText("ERROR: it looks like that array is not in descending order!");
        endLine();
    }
    return sorted;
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

    return finishRun("insertion-sort", reportResults(randomCase, N));
}
