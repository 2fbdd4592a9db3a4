#pragma once

// --step --explain: a pass taken step by step beside the algorithm. The
// algorithm is the shift sort's, in five numbered lines; each step of a pass
// marks the line being run and says what it did:
//
//   1  for i = 1 to N - 1
//   2    key = a[i], j = i                     pass 4: the key is a[4] = 9
//   3    while j > 0 and key > a[j - 1]        compare 9 with a[3] = 3: 9 is greater
//   4      a[j] = a[j - 1], j = j - 1          3 moves right to a[4], j = 3
//   5    if j != i: a[j] = key                 9 drops into a[1]: 4 compares, 4 swaps
//
// The steps are read off the pass's record and the list as it stood before
// the pass; nothing is compared again.

#include "core/order.h"
#include "core/pass.h"
#include "core/pass_steps.h"
#include "table/explain.h"

// The lines of the algorithm, numbered from 1; into ascending order its
// test is key < a[j - 1].
constexpr int algorithmLines = 5;
const char* algorithmLine(int line, Order order);

// The lines a step runs: the key lifted, the scan's test, a move, and the
// drop (or the landing of a key that stayed).
constexpr int liftLine = 2;
constexpr int testLine = 3;
constexpr int moveLine = 4;
constexpr int dropLine = 5;

// One step: the line of the algorithm it runs and what it did.
struct LessonStep {
    int line;
    Sentence said;
};

// The steps of pass p over the list before[0..] as it stood before p, with
// its tags (null for none): the key lifted, then each compare and each move,
// then the drop or, for a key that stays, its landing. p.compares + p.swaps
// + 1, and one more for a key that stays.
class PassLesson {
public:
    PassLesson(const int* before, const int* beforeTags, const Pass& p, const ExplainStyle& style);

    [[nodiscard]] int count() const
    {
        return count_;
    }

    // Step k, from 0 to count() - 1. O(k).
    [[nodiscard]] LessonStep step(int k) const;

    // The steps one after another, each in O(1): a walk starts before the
    // first, and each next() gives the one after, false past the last.
    class Walk {
    public:
        explicit Walk(const PassLesson& lesson);
        bool next(LessonStep& shown);

    private:
        const PassLesson& lesson_;
        PassSteps steps_;
        int taken_ = 0;
        int slot_; // where the hole stands as the steps go
        bool landed_ = false;
    };

private:
    [[nodiscard]] KeyText keyAt(int slot) const;

    const int* before_;
    const int* tags_;
    Pass p_;
    ExplainStyle style_;
    int count_;
};
