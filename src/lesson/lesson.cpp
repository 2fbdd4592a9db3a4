#include "lesson/lesson.h"

#include "common/output.h"
#include "lesson/lesson_terminal.h"

#include <algorithm>

LessonTable::LessonTable(const PassRecord& record, const TableStyle& style)
    : record_(record), table_(record, style), replay_(record),
      explain_(style.explain), sentences_{record.order, record.keys, style.width, record.variant},
      followsWindow_(style.followsWindow), width_(style.width), windowChanges_(windowChanges())
{
    folds_[0] = Fold{0, style.width};
    table_.writeHead();
    noteWritten(table_.headLines(style.width, terminalColumns()));
}

int LessonTable::widthOf(int pass) const
{
    int k = foldCount_ - 1;
    while (k > 0 && folds_[k].from > pass) {
        --k;
    }
    return folds_[k].width;
}

int LessonTable::shownLines(int screen) const
{
    const Pass& p = replay_.shownPass();
    const int width = widthOf(shown());
    int lines = table_.screenLines(p, width, screen);
    if (explain_) {
        ExplainStyle folded = sentences_;
        folded.width = width;
        lines += sentenceLines(replay_.row(), replay_.tags(), p, folded, screen);
    }
    return lines;
}

// The screen's lines above the prompt, less what the tallest prompt may
// have scrolled away, bound what is surely still on it.
void LessonTable::noteWritten(int lines)
{
    visible_ = std::min(visible_ + lines, terminalLines() - tallestPrompt());
}

// After a resize nothing above the prompt is sure to stand where it stood;
// the rows written next fold to the window when the width follows it.
void LessonTable::followWindow()
{
    const int changes = windowChanges();
    if (changes == windowChanges_) {
        return;
    }
    windowChanges_ = changes;
    visible_ = 0;
    const int width = terminalColumns();
    if (!followsWindow_ || width == width_) {
        return;
    }
    width_ = width;
    table_.refold(width);
    sentences_.width = width;
    noteFold(shown() + 1);
}

// The rows from pass `from` on fold to the width of now.
void LessonTable::noteFold(int from)
{
    const Fold fold{from, width_};
    if (foldCount_ == foldsKept) {
        folds_[foldsKept - 1] = fold;
    } else {
        folds_[foldCount_++] = fold;
    }
}

void LessonTable::forwardOne()
{
    replay_.forward();
    erasePrompt();
    table_.writeRow(replay_);
    if (explain_) {
        writePassSentences(replay_.row(), replay_.tags(), replay_.shownPass(), sentences_);
    }
    noteWritten(shownLines(terminalColumns()));
}

// The screen cleared from the table's first line, or from its top when the
// table reaches higher, and the head and the rows up to pass `pass`
// written again at the width of now. lines is what the rows after it took.
void LessonTable::rewriteTo(int pass, int lines)
{
    const int screen = terminalColumns();
    int all = lines;
    while (shown() > 0) {
        all += shownLines(screen);
        replay_.back();
    }
    all += table_.headLines(widthOf(0), screen);
    takeLinesOff(all);
    folds_[0] = Fold{0, width_};
    foldCount_ = 1;
    visible_ = 0;
    table_.writeHead();
    noteWritten(table_.headLines(width_, screen));
    while (shown() < pass && !outputLost()) {
        forwardOne();
    }
}

void LessonTable::moveTo(int pass)
{
    followWindow();
    while (shown() < pass && shown() < passes() && !outputLost()) {
        forwardOne();
    }
    if (shown() <= pass) {
        return;
    }
    const int screen = terminalColumns();
    int lines = 0;
    while (shown() > pass) {
        lines += shownLines(screen);
        replay_.back();
    }
    if (lines > visible_) {
        rewriteTo(pass, lines);
        return;
    }
    visible_ -= lines;
    while (foldCount_ > 1 && folds_[foldCount_ - 1].from > pass) {
        --foldCount_;
    }
    if (folds_[foldCount_ - 1].width != width_) {
        noteFold(pass + 1);
    }
    takeLinesOff(lines);
}

void LessonTable::finish()
{
    moveTo(passes());
    erasePrompt();
    if (!outputLost()) {
        table_.writeTotals();
    }
}
