/*
 * Writes the closing block of figures and works out the verdicts on the sorted list. writeResults
 * calls reportResults first, so the order check and its error line come before the inversions and
 * the line on equal keys.
 */
#include "report/report.h"

#include "common/output.h"
#include "core/insertion_sort.h"
#include "core/keys.h"

#include <cmath>

namespace {

void writeRealLine(const char* label, double value)
{
    writeText(label);
    writeReal(value);
    endLine();
}

} // namespace

bool reportResults(const int* arr, int N, Order order, long long compares, long long swaps)
{
    // Wide enough that no figure overflows, whatever N.
    const long long n = N;
    writeText("\nResults:");
    endLine();
    writeLine("Number of elements (N) = ", n);
    // For N = 8 this is 3 and the next line's figure 24; N must be at least 1 for the logarithm to
    // be finite.
    writeRealLine("Log(N) = ", std::log2(N));
    writeRealLine("NLog(N) = ", N * std::log2(N));
    writeLine("N^2 = ", n * n);
    writeLine("(N-1)^2 = ", (n - 1) * (n - 1));
    writeLine("N(N-1)/2 = ", n * (n - 1) / 2);
    writeLine("Number of compares = ", compares);
    writeLine("Number of swaps = ", swaps);

    // The list itself is looked at here, so the verdict does not rest on the counts printed above
    // it.
    const bool sorted = isInOrder(arr, N, order);
    if (!sorted) {
        writeText("ERROR: it looks like that array is not in ");
        writeText(orderWord(order));
        writeText(" order!");
        endLine();
    }
    return sorted;
}

const char* originalListHeading(KeyStyle keys)
{
    return keys.letters ? "Our original list of letters (unsorted):"
                        : "Our original list of numbers (unsorted):";
}

const char* sortedListHeading(KeyStyle keys)
{
    return keys.letters ? "Our Insertion Sorted letters:" : "Our Insertion Sorted numbers:";
}

Verdict writeResults(const PassRecord& record, const int* sorted, const int* tags)
{
    Verdict verdict{};
    verdict.sorted = reportResults(sorted, record.N, record.order, record.compares, record.swaps);
    writeLine("Inversions (pairs out of order) = ", record.inversions);
    // Without tags the test on the left settles it: stable is true, tagsInInputOrder is not
    // called, and no line is written below.
    verdict.stable = tags == nullptr || tagsInInputOrder(sorted, tags, record.N);
    if (tags != nullptr) {
        writeText(verdict.stable ? "Equal keys in input order: yes"
                                 : "Equal keys in input order: no");
        endLine();
    }
    return verdict;
}
