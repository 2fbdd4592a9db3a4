#include "core/pass.h"

#include "common/decimal.h"
#include "core/insertion_sort.h"
#include "core/keys.h"

#include <algorithm>

namespace {

// The digits of value in decimal, its minus sign included.
int decimalWidth(long long value)
{
    return decimalText(value).length;
}

} // namespace

Pass runPass(int* a, int i, Order order)
{
    const long long compares = compareCount;
    const long long swaps = swapCount;
    const int j = insertKey(a, i, order);
    // One pass costs at most i compares and i + 1 moves.
    return {i,
            j,
            static_cast<int>(compareCount - compares),
            static_cast<int>(swapCount - swaps),
            1,
            PassKind::insert};
}

TableWidths tableWidths(const int* a, int N, KeyStyle keys, const int* tags)
{
    const long long n = N;
    int value = decimalWidth(n - 1);
    for (int k = 0; k < N; ++k) {
        value = std::max(value, keyText(a[k], tags == nullptr ? 0 : tags[k], keys).length);
    }
    constexpr int comparesHeading = 8; // "compares"
    constexpr int swapsHeading = 5;    // "swaps"
    return {std::max(1, decimalWidth(n - 1)),
            std::max(comparesHeading, decimalWidth(n * (n - 1) / 2)),
            std::max(swapsHeading, decimalWidth(n * (n - 1) / 2 + n - 1)),
            value};
}
