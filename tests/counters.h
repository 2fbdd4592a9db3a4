#pragma once

#include "insertion_sort.h"

// The operation counters as they stood when it was made; the program never
// resets them, so a test reads how much they have grown since.
class CounterSnapshot {
public:
    [[nodiscard]] int compares() const
    {
        return compareCount - compares_;
    }
    [[nodiscard]] int swaps() const
    {
        return swapCount - swaps_;
    }

private:
    int compares_ = compareCount;
    int swaps_ = swapCount;
};
