#pragma once

// The pass table of a lesson, as the screen shows it: the head, the rows of
// passes 1 to shown(), and the prompt's line under them. The lesson moves
// it back and forth over the record of the one sort: a row is made again
// from the record whenever it is wanted, and taking it off the screen
// replays it backwards. So the rows, the totals and the counts are those of
// a run without the lesson, whatever the keys were, and the memory is the
// record's, not the text of the rows.
//
// When the style's width is the terminal's own (followsWindow), the rows
// written after the window changes size fold to its new width. Rows taken
// off go line by line while they are surely on the screen; when they may
// not be (the table has scrolled past the top, or the window changed size
// since), the screen is cleared from as high as the table reaches and the
// head and the rows that stay are written again, so that a jump back to
// the start always shows the header and the start row.

#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "table/explain.h"
#include "table/pass_table.h"

enum class LessonEnd {
    done, // the table is whole: every row and the totals row
    quit, // the learner ended the lesson; nothing more is to be written
    lost, // output could not be written
};

class LessonTable {
public:
    // Writes the head of the record's table, N from 1 to maxNumbers. The
    // record must outlive the lesson.
    LessonTable(const PassRecord& record, const TableStyle& style);

    [[nodiscard]] int shown() const
    {
        return replay_.pass();
    }
    // The record's passes: N - 1 for shift, more for Shell sort.
    [[nodiscard]] int passes() const
    {
        return record_.passCount;
    }
    // The list as pass shown() left it, with its tags.
    [[nodiscard]] const RowReplay& list() const
    {
        return replay_;
    }

    // Pass shown() + 1.
    [[nodiscard]] const Pass& upcoming() const
    {
        return record_.passes[shown() + 1];
    }

    // Rows up to that of pass `pass`, or back to it: the rows after it taken
    // off the screen, every line of them.
    void moveTo(int pass);

    // The rows still to come and the totals row.
    void finish();

private:
    // The rows from pass `from` on were folded to `width`.
    struct Fold {
        int from;
        int width;
    };
    static constexpr int foldsKept = 16; // the oldest widths are merged past that

    void forwardOne();
    void followWindow();
    void noteFold(int from);
    void noteWritten(int lines);
    [[nodiscard]] int widthOf(int pass) const;
    // The screen lines of the row shown now, with its sentences.
    [[nodiscard]] int shownLines(int screen) const;
    void rewriteTo(int pass, int lines);

    const PassRecord& record_;
    PassTable table_;
    RowReplay replay_;
    // With --explain, every row is followed by its sentences, on the screen
    // and off it alike.
    bool explain_;
    ExplainStyle sentences_;
    bool followsWindow_;
    int width_;         // what the rows written next fold to
    int windowChanges_; // the terminal's count of them when last looked at
    int visible_ = 0;   // lines of the table surely on the screen above the prompt
    Fold folds_[foldsKept] = {};
    int foldCount_ = 1;
};
