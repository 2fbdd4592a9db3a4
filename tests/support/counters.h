#pragma once

#include "core/insertion_sort.h"

// The operation counters as they stood when it was made; the program never
// resets them, so a test reads how much they have grown since.
class CounterSnapshot {
public:
    [[nodiscard]] long long compares() const
    {
        return compareCount - compares_;
    }
    [[nodiscard]] long long swaps() const
    {
        return swapCount - swaps_;
    }

private:
    long long compares_ = compareCount;
    long long swaps_ = swapCount;
};
