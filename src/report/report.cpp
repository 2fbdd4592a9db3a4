#include "report/report.h"

#include "common/output.h"
#include "core/insertion_sort.h"

#include <cmath>

namespace {

void writeRealLine(const char* label, double value)
{
    writeText(label);
    writeReal(value);
    endLine();
}

} // namespace

bool reportResults(const int* arr, int N, Order order)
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

    const bool sorted = isInOrder(arr, N, order);
    if (!sorted) {
        writeText("ERROR: it looks like that array is not in ");
        writeText(orderWord(order));
        writeText(" order!");
        endLine();
    }
    return sorted;
}
