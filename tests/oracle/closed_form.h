#pragma once

#include <cstddef>
#include <vector>

// What sorting `a` must cost, worked out from the input alone rather than by
// running a sort. Pass i inserts a[i] into the i elements before it; let s be
// how many of those are strictly smaller than it, the inversions that a[i]
// closes. The scan compares against each of them and then against the
// neighbour that stops it, unless it ran to the front (s = i). Every smaller
// element moves once, and the key is stored once if it moved at all.
struct SortCost {
    long long compares = 0;
    long long swaps = 0;
    long long inversions = 0; // the sum of s: pairs i < j with a[i] < a[j]
    long long movedKeys = 0;  // passes with s > 0
};

inline SortCost closedFormCost(const std::vector<int>& a)
{
    SortCost cost;
    for (std::size_t i = 1; i < a.size(); ++i) {
        long long s = 0;
        for (std::size_t k = 0; k < i; ++k) {
            s += a[k] < a[i] ? 1 : 0;
        }
        const auto before = static_cast<long long>(i);
        cost.compares += s == before ? before : s + 1;
        cost.swaps += s == 0 ? 0 : s + 1;
        cost.inversions += s;
        cost.movedKeys += s == 0 ? 0 : 1;
    }
    return cost;
}
