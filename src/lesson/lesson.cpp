#include "lesson/lesson.h"

#include "common/output.h"
#include "core/pass_replay.h"
#include "lesson/lesson_terminal.h"

namespace {

// Every pass a run can make, in static storage, so that a long list needs
// no more stack than a short one; record()[i] is pass i.
Pass* record()
{
    static Pass passes[maxNumbers];
    return passes;
}

} // namespace

LessonTable::LessonTable(int* a, int N, const TableStyle& style)
    : a_(a), N_(N), order_(style.order), tags_(style.tags), table_(a, N, style)
{
    table_.writeHead(a);
}

const Pass& LessonTable::upcoming()
{
    const int next = shown_ + 1;
    if (next > ran_) {
        record()[next] = runPass(a_, next, order_);
        ran_ = next;
        undoPass(a_, record()[next]);
    }
    return record()[next];
}

void LessonTable::forwardOne()
{
    const Pass& p = upcoming();
    replayPass(a_, p);
    if (tags_ != nullptr) {
        replayPass(tags_, p);
    }
    ++shown_;
    erasePrompt();
    table_.writeRow(a_, p);
}

void LessonTable::moveTo(int pass)
{
    while (shown_ < pass && shown_ < passes() && !outputLost()) {
        forwardOne();
    }
    if (shown_ <= pass) {
        return;
    }
    const int width = terminalColumns();
    int lines = 0;
    while (shown_ > pass) {
        const Pass& p = record()[shown_];
        lines += table_.screenLines(p, width);
        undoPass(a_, p);
        if (tags_ != nullptr) {
            undoPass(tags_, p);
        }
        --shown_;
    }
    takeLinesOff(lines);
}

void LessonTable::finish()
{
    moveTo(passes());
    erasePrompt();
    long long compares = 0;
    long long swaps = 0;
    for (int k = 1; k <= passes(); ++k) {
        compares += record()[k].compares;
        swaps += record()[k].swaps;
    }
    if (!outputLost()) {
        table_.writeTotals(compares, swaps);
    }
}
