/*
 * Turns the record of one pass into numbered steps, each pairing a line of the shift sort with a
 * sentence on what it did. A walk takes its events from PassSteps, puts the lift before them and,
 * for a key that stayed, a landing after them. Keys are read through pointers to the list before
 * the pass, so that list must stay unchanged meanwhile.
 */
#include "lesson/pass_lesson.h"

#include "core/pass_steps.h"

const char* algorithmLine(int line, Order order)
{
    switch (line) {
    case liftLine:
        return "  key = a[i], j = i";
    case testLine:
        return order == Order::descending ? "  while j > 0 and key > a[j - 1]"
                                          : "  while j > 0 and key < a[j - 1]";
    case moveLine:
        return "    a[j] = a[j - 1], j = j - 1";
    case dropLine:
        return "  if j != i: a[j] = key";
    default:
        break;
    }
    return "for i = 1 to N - 1";
}

// The swaps include the drop: 4 compares and 4 swaps give 1 + 4 + 4 = 9 steps, with 3 moves among
// them.
PassLesson::PassLesson(const int* before, const int* beforeTags, const Pass& p,
                       const ExplainStyle& style)
    : before_(before), tags_(beforeTags), p_(p), style_(style),
      count_(1 + p.compares + p.swaps + (p.j == p.i ? 1 : 0))
{
}

KeyText PassLesson::keyAt(int slot) const
{
    return keyText(before_[slot], tags_ == nullptr ? 0 : tags_[slot], style_.keys);
}

LessonStep PassLesson::step(int k) const
{
    Walk walk(*this);
    LessonStep shown{liftLine, {}};
    // A k past the end yields an empty lift step, since next() resets shown before returning
    // false.
    for (int taken = 0; taken <= k && walk.next(shown); ++taken) {
    }
    return shown;
}

PassLesson::Walk::Walk(const PassLesson& lesson)
    : lesson_(lesson), steps_(lesson.p_, Variant::shift), slot_(lesson.p_.i)
{
}

bool PassLesson::Walk::next(LessonStep& shown)
{
    const Pass& p = lesson_.p_;
    const KeyText key = lesson_.keyAt(p.i);
    shown = LessonStep{liftLine, {}};
    if (taken_++ == 0) {
        shown.said << "pass " << p.i << ": the key is a[" << p.i << "] = " << key;
        return true;
    }
    PassStep step{};
    if (!steps_.next(step)) {
        // A key that moved has had its drop step; landed_ lets the landing of one that stayed out
        // only once.
        if (landed_ || p.j != p.i) {
            return false;
        }
        // Past the last step of the scan: the key that stayed lands.
        landed_ = true;
        shown.line = dropLine;
        shown.said << landingSentence(key, p, Variant::shift);
        return true;
    }
    switch (step.op) {
    case StepOp::compare:
        shown.line = testLine;
        shown.said << compareSentence(
            key, lesson_.keyAt(step.at), step, p.h, lesson_.style_, !step.before);
        break;
    case StepOp::move:
    case StepOp::exchange: // the lesson follows the shift sort, which exchanges nothing
        // Set first, as the sentence gives j after the move: from a[3] to a[4], j = 3.
        slot_ = step.at;
        shown.line = moveLine;
        shown.said << lesson_.keyAt(step.at) << " moves right to a[" << step.to
                   << "], j = " << slot_;
        break;
    case StepOp::drop:
        landed_ = true;
        shown.line = dropLine;
        shown.said << landingSentence(key, p, Variant::shift);
        break;
    }
    return true;
}
