#include "core/variants.h"

#include "common/one_at_a_time.h"
#include "common/run_limits.h"
#include "core/insertion_sort.h"
#include "core/pass_replay.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace {

// Each pass below has its order fixed when it is compiled, as insertKey's
// is: the test of compare's result is against a constant, one compare and
// one branch a key it reaches, and the moves are counted once the pass
// knows them.

// What compare(x, y) returns when x goes before y.
template <Order order> constexpr int goesBefore = order == Order::descending ? 1 : -1;

// a[j] exchanged with a[j-1] while it goes before it: one swap an exchange.
template <Order order> int exchangeKeyInOrder(int* a, int i)
{
    int j = i;
    while (j > 0 && compare(a[j], a[j - 1]) == goesBefore<order>) {
        std::swap(a[j], a[j - 1]);
        --j;
    }
    swapCount += i - j;
    return j;
}

// The slot of a[i] in a[0..i-1] by binary search: the first whose key the
// key goes before, or i. An equal key is passed, so it goes after its equals.
template <Order order> int binaryInsertKeyInOrder(int* a, int i)
{
    const int key = a[i];
    int lo = 0;
    int hi = i;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (compare(key, a[mid]) == goesBefore<order>) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    if (lo != i) {
        std::move_backward(a + lo, a + i, a + i + 1);
        a[lo] = key;
        swapCount += i - lo + 1;
    }
    return lo;
}

// Shift's pass without the test of the front: a[0] holds a key that no
// other goes before, so the scan stops at a[1] at the latest.
template <Order order> int sentinelInsertKeyInOrder(int* a, int i)
{
    const int key = a[i];
    int j = i;
    while (compare(key, a[j - 1]) == goesBefore<order>) {
        --j;
    }
    if (j != i) {
        std::move_backward(a + j, a + i, a + i + 1);
        a[j] = key;
        swapCount += i - j + 1;
    }
    return j;
}

// Shift's pass over the chain i, i - h, i - 2h, ...: the scan finds the
// slot, then the keys it passed move h places right, one move each, and
// the key drops.
template <Order order> int gapInsertKeyInOrder(int* a, int i, int h)
{
    const int key = a[i];
    int j = i;
    while (j >= h && compare(key, a[j - h]) == goesBefore<order>) {
        j -= h;
    }
    if (j != i) {
        for (int k = i; k > j; k -= h) {
            a[k] = a[k - h];
        }
        a[j] = key;
        swapCount += (i - j) / h + 1;
    }
    return j;
}

template <Order order> int sentinelPassInOrder(int* a, int* with, int N)
{
    int exchanges = 0;
    for (int k = N - 1; k > 0; --k) {
        if (compare(a[k], a[k - 1]) == goesBefore<order>) {
            std::swap(a[k], a[k - 1]);
            if (with != nullptr) {
                std::swap(with[k], with[k - 1]);
            }
            ++exchanges;
        }
    }
    swapCount += exchanges;
    return exchanges;
}

// Insertion pass i of the variant at gap h, in the order; returns j.
template <Order order> int insertPass(Variant variant, int* a, int i, int h)
{
    switch (variant) {
    case Variant::shift:
        return insertKey(a, i, order);
    case Variant::exchange:
        return exchangeKeyInOrder<order>(a, i);
    case Variant::binary:
        return binaryInsertKeyInOrder<order>(a, i);
    case Variant::sentinel:
        return sentinelInsertKeyInOrder<order>(a, i);
    case Variant::shell:
        break;
    }
    return gapInsertKeyInOrder<order>(a, i, h);
}

} // namespace

const char* variantName(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return "shift";
    case Variant::exchange:
        return "exchange";
    case Variant::binary:
        return "binary";
    case Variant::sentinel:
        return "sentinel";
    case Variant::shell:
        break;
    }
    return "shell";
}

const char* variantPhrase(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return "by shifts";
    case Variant::exchange:
        return "by exchanges";
    case Variant::binary:
        return "by binary insertion";
    case Variant::sentinel:
        return "with a sentinel";
    case Variant::shell:
        break;
    }
    return "by Shell sort";
}

bool variantNamed(const char* name, Variant& variant)
{
    for (const Variant v : allVariants) {
        if (std::strcmp(name, variantName(v)) == 0) {
            variant = v;
            return true;
        }
    }
    return false;
}

VariantSort::VariantSort(Variant variant, int N, Order order)
    : variant_(variant), N_(N), order_(order),
      h_(N < 2 ? 0 : (variant == Variant::shell ? largestGap(N) : 1)),
      i_(variant == Variant::sentinel ? 0 : h_)
{
}

bool VariantSort::next(int* a, int* with, Pass& pass)
{
    if (h_ == 0) {
        return false;
    }
    const long long compares = compareCount;
    const long long swaps = swapCount;
    if (i_ == 0) {
        sentinelPass(a, with, N_, order_);
        i_ = 2;
        pass = Pass{0, 0, 0, 0, 1, PassKind::sentinel};
    } else {
        const int j = order_ == Order::descending
                          ? insertPass<Order::descending>(variant_, a, i_, h_)
                          : insertPass<Order::ascending>(variant_, a, i_, h_);
        pass = Pass{i_, j, 0, 0, h_, PassKind::insert};
        if (with != nullptr) {
            replayPass(with, pass);
        }
        ++i_;
    }
    // A pass costs at most N compares and N moves.
    pass.compares = static_cast<int>(compareCount - compares);
    pass.swaps = static_cast<int>(swapCount - swaps);
    if (i_ >= N_) {
        h_ = variant_ == Variant::shell ? nextGap(h_) : 0;
        i_ = h_;
    }
    return true;
}

void sortByVariant(Variant variant, int* a, int* with, int N, Order order)
{
    VariantSort sort(variant, N, order);
    Pass pass{0, 0, 0, 0, 1, PassKind::insert};
    while (sort.next(a, with, pass)) {
    }
}

int sentinelPass(int* a, int* with, int N, Order order)
{
    return order == Order::descending ? sentinelPassInOrder<Order::descending>(a, with, N)
                                      : sentinelPassInOrder<Order::ascending>(a, with, N);
}

namespace {

// The copy each variant sorts and its keys' input places, whatever N.
struct CostLists {
    int list[maxNumbers];
    int places[maxNumbers];
};

} // namespace

void costsOfVariants(const int* a, int N, Order order, VariantCost* costs)
{
    const OneAtATime<CostLists> held = OneAtATime<CostLists>::take();
    int* const list = held->list;
    int* const places = held->places;
    for (int v = 0; v < variantCount; ++v) {
        const Variant variant = allVariants[v];
        std::copy(a, a + N, list);
        std::iota(places, places + N, 0);
        const long long compares = compareCount;
        const long long swaps = swapCount;
        sortByVariant(variant, list, places, N, order);
        bool stable = true;
        for (int k = 1; k < N; ++k) {
            stable = stable && !(list[k] == list[k - 1] && places[k] < places[k - 1]);
        }
        costs[v] = VariantCost{
            variant, compareCount - compares, swapCount - swaps, isInOrder(list, N, order), stable};
    }
}
