#pragma once

// What each pass of a variant of insertion sort must do, worked out by a
// plain model of the variant's definition rather than by the sort: no
// counted compare, no templates on the order, every test of a key and
// every move counted where the definition names it.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/order.h"
#include "core/pass.h"
#include "core/variants.h"

// The elements are keys, or keys paired with something that moves with
// them (a place in the input), compared by the key alone.
inline int keyOf(int key)
{
    return key;
}

inline int keyOf(const std::pair<int, int>& element)
{
    return element.first;
}

template <typename T> struct ModelPass {
    PassKind kind;
    int i;
    int j;
    int h;
    int compares;
    int swaps;
    std::vector<T> row; // the list as the pass left it
};

template <typename T> bool goesBefore(const T& x, const T& y, Order order)
{
    return order == Order::descending ? keyOf(x) > keyOf(y) : keyOf(x) < keyOf(y);
}

// Pass i at gap h as shift defines it (h = 1 for shift itself), with or
// without the test of the front.
template <typename T>
ModelPass<T> shiftModel(std::vector<T>& a, int i, int h, bool boundTest, Order order)
{
    ModelPass<T> p{PassKind::insert, i, i, h, 0, 0, {}};
    const T key = a[static_cast<std::size_t>(i)];
    int j = i;
    while (!boundTest || j >= h) {
        ++p.compares;
        if (!goesBefore(key, a[static_cast<std::size_t>(j - h)], order)) {
            break;
        }
        a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(j - h)];
        ++p.swaps;
        j -= h;
    }
    if (j != i) {
        a[static_cast<std::size_t>(j)] = key;
        ++p.swaps;
    }
    p.j = j;
    p.row = a;
    return p;
}

template <typename T> ModelPass<T> exchangeModel(std::vector<T>& a, int i, Order order)
{
    ModelPass<T> p{PassKind::insert, i, i, 1, 0, 0, {}};
    int j = i;
    while (j > 0) {
        ++p.compares;
        auto& left = a[static_cast<std::size_t>(j - 1)];
        auto& right = a[static_cast<std::size_t>(j)];
        if (!goesBefore(right, left, order)) {
            break;
        }
        std::swap(left, right);
        ++p.swaps;
        --j;
    }
    p.j = j;
    p.row = a;
    return p;
}

template <typename T> ModelPass<T> binaryModel(std::vector<T>& a, int i, Order order)
{
    ModelPass<T> p{PassKind::insert, i, i, 1, 0, 0, {}};
    const T key = a[static_cast<std::size_t>(i)];
    int lo = 0;
    int hi = i;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        ++p.compares;
        if (goesBefore(key, a[static_cast<std::size_t>(mid)], order)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    const int j = lo;
    if (j < i) {
        for (int k = i; k > j; --k) {
            a[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(k - 1)];
            ++p.swaps;
        }
        a[static_cast<std::size_t>(j)] = key;
        ++p.swaps;
    }
    p.j = j;
    p.row = a;
    return p;
}

template <typename T> ModelPass<T> sentinelModel(std::vector<T>& a, Order order)
{
    ModelPass<T> p{PassKind::sentinel, 0, 0, 1, 0, 0, {}};
    for (std::size_t k = a.size() - 1; k > 0; --k) {
        ++p.compares;
        if (goesBefore(a[k], a[k - 1], order)) {
            std::swap(a[k], a[k - 1]);
            ++p.swaps;
        }
    }
    p.row = a;
    return p;
}

// Every pass of the variant on a, as its definition lays them out.
template <typename T>
std::vector<ModelPass<T>> modelPasses(Variant variant, std::vector<T> a, Order order)
{
    std::vector<ModelPass<T>> passes;
    const int N = static_cast<int>(a.size());
    if (N < 2) {
        return passes;
    }
    switch (variant) {
    case Variant::shift:
    case Variant::exchange:
    case Variant::binary:
        for (int i = 1; i < N; ++i) {
            passes.push_back(variant == Variant::shift      ? shiftModel(a, i, 1, true, order)
                             : variant == Variant::exchange ? exchangeModel(a, i, order)
                                                            : binaryModel(a, i, order));
        }
        break;
    case Variant::sentinel:
        passes.push_back(sentinelModel(a, order));
        for (int i = 2; i < N; ++i) {
            passes.push_back(shiftModel(a, i, 1, false, order));
        }
        break;
    case Variant::shell: {
        // 1, 4, 13, ... while below N / 3, then taken largest first.
        std::vector<int> gaps = {1};
        while (gaps.front() < N / 3) {
            gaps.insert(gaps.begin(), 3 * gaps.front() + 1);
        }
        for (const int h : gaps) {
            for (int i = h; i < N; ++i) {
                passes.push_back(shiftModel(a, i, h, true, order));
            }
        }
        break;
    }
    }
    return passes;
}
