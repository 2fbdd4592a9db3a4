#pragma once

// The pass table of a lesson, as the screen shows it: the head, the rows of
// passes 1 to shown(), and the prompt's line under them. The lesson moves
// it back and forth; the sort runs once all the same. Each pass is run, and
// counted, the first time its row is wanted, and recorded; its row is made
// again from the record whenever it is wanted after that, and taking it off
// the screen undoes it on the list. So the rows, the totals and the counts
// are those of a run without the lesson, whatever the keys were, and the
// memory is a Pass a pass, not the text of the rows.

#include "table/pass_table.h"

enum class LessonEnd {
    done, // the table is whole: every row and the totals row
    quit, // the learner ended the lesson; nothing more is to be written
    lost, // output could not be written
};

class LessonTable {
public:
    // Writes the head of the table of a[0..N-1], N from 1 to
    // maxNumbers. The list is the lesson's: as pass shown() left it, and so
    // are the style's tags, if any.
    LessonTable(int* a, int N, const TableStyle& style);

    [[nodiscard]] int shown() const
    {
        return shown_;
    }
    [[nodiscard]] int passes() const
    {
        return N_ - 1;
    }
    [[nodiscard]] const int* list() const
    {
        return a_;
    }

    // Pass shown() + 1, run now if it never was; the list stays as it is.
    const Pass& upcoming();

    // Rows up to that of pass `pass`, or back to it: the rows after it taken
    // off the screen, every line of them.
    void moveTo(int pass);

    // The rows still to come and the totals row.
    void finish();

private:
    void forwardOne();

    int* a_;
    int N_;
    Order order_;
    int* tags_; // the style's, moved with their keys; null without tags
    PassTable table_;
    int shown_ = 0;
    int ran_ = 0;
};
