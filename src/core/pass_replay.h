#pragma once

// The rows of a recorded sort made again: the list moved between the
// states its passes left it in, back and forth, with no compare and no
// count, and the cells each row shows. The sort runs once; every writer
// renders its rows from the record through this.

#include "common/one_at_a_time.h"
#include "common/run_limits.h"
#include "core/keys.h"
#include "core/pass.h"
#include "core/pass_record.h"

// From the list as it stood before insertion pass p to the list as p left
// it: the key a[p.i] into slot p.j, the keys at p.j, p.j + h, ... one gap
// right. Costs (p.i - p.j) / p.h moves. The tags of a list follow their
// keys the same way.
void replayPass(int* a, const Pass& p);

// The other way: from the list as insertion pass p left it back to the list
// before p.
void undoPass(int* a, const Pass& p);

// How a cell of a row looks: in the start row, as given; in the row of a
// pass, the key where it landed, a key it moved one place right, or one
// that stayed; or blank, on a worksheet that leaves the row to be filled in.
enum class CellLook { Start, Key, Moved, Still, Blank };

// How cell k of the row of insertion pass p looks: moved are the keys of
// its gap's chain that it passed.
CellLook cellLook(const Pass& p, int k);

// A cell of a row: its look, and the text of the key it holds with its tag.
struct Cell {
    CellLook look;
    KeyText key;
};

// The list and the tags of a replay, whatever N: one replay at a time.
struct ReplayRows {
    int row[maxNumbers];
    int tags[maxNumbers];
};

// The rows of the record's sort, one at a time: the start row (pass 0),
// then, forward and back, the row each pass leaves. Its list and tags are
// its own: it holds the one ReplayRows while it lives. A step costs what its
// pass moved; the sentinel pass, N.
class RowReplay {
public:
    explicit RowReplay(const PassRecord& record);

    // The record's pass whose row it holds, from 1 to passCount; 0 for the
    // start row.
    [[nodiscard]] int pass() const
    {
        return pass_;
    }
    // What that pass did; {0, 0, 0, 0} for the start row.
    [[nodiscard]] const Pass& shownPass() const
    {
        return record_.passes[pass_];
    }
    // To the row of the record's pass pass() + 1, and back to that of
    // pass() - 1.
    void forward();
    void back();

    // The list as pass() left it, and its tags (null without tags).
    [[nodiscard]] const int* row() const
    {
        return row_;
    }
    [[nodiscard]] const int* tags() const
    {
        return tags_;
    }
    // The text of key k of that list, with the tag that moved with it.
    [[nodiscard]] KeyText keyAt(int k) const;
    // Cell k of the row, as the sheet shows it: blank on a worksheet's pass
    // rows, else as it looks in the row of pass(); in the sentinel pass's,
    // the key at 0 and moved every key that came from the slot to its left.
    [[nodiscard]] Cell cell(int k, Sheet sheet) const;

private:
    void layFrom(const int* from);

    const PassRecord& record_;
    OneAtATime<ReplayRows> rows_;
    int pass_ = 0;
    int* row_;
    int* tags_; // null without tags
};
