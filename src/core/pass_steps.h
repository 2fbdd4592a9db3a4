#pragma once

// A pass of the sort step by step, read off its record: every compare with
// its outcome, every element moved, and the drop of the key into its hole,
// in the order the sort made them. Nothing is compared again: the steps
// follow from where the pass put its key.
//
// - shift (and Shell sort, and the sentinel variant's passes after its
//   first): the scan of pass i compares the key with a[i-h], a[i-2h], ...
//   (h is 1 but for Shell sort's gaps), passes every neighbour down to slot
//   j, each moving h places right, and is stopped by a[j-h] unless there is
//   none; the key drops into slot j unless it stayed.
// - exchange: the same compares, each that the key goes before followed by
//   the exchange of the key with that neighbour; no drop.
// - binary: the search of a[0..i-1] for slot j probes the middle of what is
//   left, and the key goes before a[mid] exactly when mid >= j, so the
//   probes follow from j; then a[j..i-1] move one place right and the key
//   drops.
//
// - the sentinel pass of the sentinel variant: from a[N-1] down to a[1],
//   the key carried so far is compared with its left neighbour and
//   exchanged with it when it goes before it, else the neighbour is carried
//   on; the record's sentinelFrom (where each key stood before the pass)
//   tells which: an exchange at k left the neighbour a[k-1] in slot k.

#include "core/pass.h"
#include "core/variants.h"

#include <cstdint>

enum class StepOp : std::uint8_t { compare, move, drop, exchange };

struct PassStep {
    StepOp op;
    // compare: the slot of the neighbour compared with, in the list before
    // the pass; move: the slot it moved from; drop: the slot the key lands
    // in; exchange: the slot the key moves into, from at + 1.
    int at;
    // move: the slot it moved to. compare and exchange: where the neighbour
    // compared with stands in the list after the pass.
    int to;
    // compare: whether the key goes before that neighbour in the order.
    bool before;
    // compare in binary insertion: the slots the key can still land in
    // after this probe, lo to hi.
    int lo;
    int hi;
    // compare in the sentinel pass: the slot, in the list before the pass,
    // of the key carried so far.
    int key;
};

// The steps of an insertion pass p of the variant, one at a time: as many
// compares as p.compares, and as many moves, drops and exchanges as
// p.swaps; O(1) memory.
class PassSteps {
public:
    PassSteps(const Pass& p, Variant variant);

    // The next step into step, or false when the pass has none left.
    bool next(PassStep& step);

private:
    bool nextScan(PassStep& step);
    bool nextProbe(PassStep& step);

    Pass p_;
    Variant variant_;
    int slot_;     // the neighbour the key faces next, or the next to move
    bool moving_;  // a compare that passed slot_ is to be followed by its move
    bool stopped_; // the scan or the search is over
    bool dropped_; // the drop is written, or there is none
    int lo_;       // binary insertion: the slots still open, lo_ to hi_
    int hi_;
};

// The steps of the sentinel pass over N keys, sentinelFrom[k] the slot
// before the pass of the key it left at k: N - 1 compares and an exchange
// for each key it carried one place further left.
class SentinelSteps {
public:
    SentinelSteps(const int* sentinelFrom, int N);

    bool next(PassStep& step);

private:
    const int* from_;
    int k_;         // the carried key stands at k_ and faces a[k_ - 1]
    int carried_;   // the slot before the pass of the key carried
    bool exchange_; // the compare just made is to be followed by its exchange
};
