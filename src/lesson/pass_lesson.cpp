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
    const KeyText key = keyAt(p_.i);
    LessonStep shown{liftLine, {}};
    if (k == 0) {
        shown.said << "pass " << p_.i << ": the key is a[" << p_.i << "] = " << key;
        return shown;
    }
    PassSteps steps(p_, Variant::shift);
    PassStep step{};
    int slot = p_.i; // where the hole stands as the steps go
    for (int taken = 0; taken < k; ++taken) {
        if (!steps.next(step)) {
            // Past the last step of the scan: the key that stayed lands.
            shown.line = dropLine;
            shown.said << landingSentence(key, p_, Variant::shift);
            return shown;
        }
        if (step.op == StepOp::move) {
            slot = step.at;
        }
    }
    switch (step.op) {
    case StepOp::compare:
        shown.line = testLine;
        shown.said << compareSentence(key, keyAt(step.at), step, p_.h, style_, !step.before);
        break;
    case StepOp::move:
    case StepOp::exchange: // the lesson follows the shift sort, which exchanges nothing
        shown.line = moveLine;
        shown.said << keyAt(step.at) << " moves right to a[" << step.to << "], j = " << slot;
        break;
    case StepOp::drop:
        shown.line = dropLine;
        shown.said << landingSentence(key, p_, Variant::shift);
        break;
    }
    return shown;
}
