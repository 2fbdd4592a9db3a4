#include "lesson/lesson.h"

#include "common/output.h"
#include "lesson/lesson_terminal.h"

LessonTable::LessonTable(const PassRecord& record, const TableStyle& style)
    : record_(record), table_(record, style), replay_(record),
      explain_(style.explain), sentences_{record.order, record.keys, style.width, record.variant}
{
    table_.writeHead();
}

void LessonTable::moveTo(int pass)
{
    while (shown() < pass && shown() < passes() && !outputLost()) {
        replay_.forward();
        erasePrompt();
        table_.writeRow(replay_);
        if (explain_) {
            writePassSentences(replay_.row(), replay_.tags(), replay_.shownPass(), sentences_);
        }
    }
    if (shown() <= pass) {
        return;
    }
    const int width = terminalColumns();
    int lines = 0;
    while (shown() > pass) {
        lines += table_.screenLines(replay_.shownPass(), width);
        if (explain_) {
            lines += sentenceLines(
                replay_.row(), replay_.tags(), replay_.shownPass(), sentences_, width);
        }
        replay_.back();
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
