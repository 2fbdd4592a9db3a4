#pragma once

// A pass of the sort step by step, read off its record: every compare with
// its outcome, every element moved, and the drop of the key into its hole,
// in the order the sort made them. Nothing is compared again: the steps
// follow from where the pass put its key, since the scan of pass i compares
// the key with a[i-h], a[i-2h], ... (h is 1 but for Shell sort's gaps) and
// passes every neighbour down to slot j, then is stopped by a[j-h] unless
// there is none.

#include "core/pass.h"

#include <cstdint>

enum class StepOp : std::uint8_t { compare, move, drop };

struct PassStep {
    StepOp op;
    // compare: the slot of the neighbour compared with, in the list before
    // the pass; move: the slot it moved from; drop: the slot the key lands in.
    int at;
    // move: the slot it moved to, at + h. compare: where the neighbour
    // compared with stands in the list after the pass.
    int to;
    // compare: whether the key goes before that neighbour in the order.
    bool before;
};

// The steps of an insertion pass p, one at a time: compare, move, compare,
// move, ..., then the compare that stops the key (unless it passed every
// neighbour of its chain) and its drop (unless it stayed). As many compares
// as p.compares and as many moves and drops as p.swaps; O(1) memory.
class PassSteps {
public:
    explicit PassSteps(const Pass& p);

    // The next step into step, or false when the pass has none left.
    bool next(PassStep& step);

private:
    Pass p_;
    int slot_;     // the neighbour the key faces next
    bool moving_;  // a compare that passed slot_ is to be followed by its move
    bool stopped_; // the scan is over
    bool dropped_; // the drop is written, or there is none
};
