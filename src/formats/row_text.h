#pragma once

// The list's cells of a document's pass rows, kept as text from one pass to
// the next, so that a row costs what its pass changed and one copy into the
// output's block, not a call and a copy a cell. A sort of the shift kind
// (shift, exchange, binary insertion) leaves after pass i its first i + 1
// keys in order and the rest as given, so the row of pass i is made of
// three runs of text that a pass changes by one cell each:
//
//   still cells of the keys in order, before the key's slot j
//   the key's cell, made afresh for the row
//   moved cells of the keys in order, after j up to i
//   still cells of the keys as given, after i
//
// The two runs of the keys in order each gain the key of pass i at j, and
// the run of the keys as given never changes.

#include "common/one_at_a_time.h"
#include "common/run_limits.h"
#include "core/keys.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"

#include <cstddef>

// The most bytes a format's cell of a key takes, its markup included.
constexpr int cellRoom = 64;

// A run of cells of varying length, each cell's bytes just after the one
// before. Inserting cell j moves whichever side of it is shorter, the
// cells before it one cell left or those after it one right, so a pass
// costs min(j, count - j) cells. The run starts in the middle of room for
// maxNumbers cells on either side, so however the cells come, no side
// ever runs out. Every member has its initializer, so a run in static
// storage is set up at compile time; it is 1.3 MB, so it is held there (see
// RowRuns).
class CellRun {
public:
    // Empty again.
    void clear();

    // The cell of text[0..length), length at most cellRoom, put at j, from 0
    // to count(): the cells from j on move one place on.
    void insert(int j, const char* text, int length);

    [[nodiscard]] int count() const
    {
        return count_;
    }

    // The bytes of cells [from, to), which follow one another.
    [[nodiscard]] const char* begin(int from) const
    {
        return bytes_ + at(from);
    }
    [[nodiscard]] std::size_t length(int from, int to) const
    {
        return at(to) - at(from);
    }

private:
    static constexpr std::size_t byteRoom = std::size_t{2} * maxNumbers * cellRoom;
    static constexpr int slotRoom = 2 * maxNumbers + 2;

    [[nodiscard]] std::size_t at(int k) const
    {
        return starts_[first_ + k];
    }

    char bytes_[byteRoom] = {};
    // starts_[first_ + k] is where cell k begins, and starts_[first_ +
    // count_] where the last one ends.
    std::size_t starts_[slotRoom] = {};
    int first_ = maxNumbers;
    int count_ = 0;
};

// The bytes of text, its '\0' left out, at `at`; where they end.
char* putText(char* at, const char* text);

// How a format writes the cell of a key in a look, at `at`: its bytes, at
// most cellRoom of them, and their count.
using CellText = int (*)(char* at, const KeyText& key, CellLook look);

// True when the record's rows are those of a sort of the shift kind, which
// RowText can keep; other records are written a cell at a time.
bool rowsKeptAsText(const PassRecord& record);

// The row text of one record, pass after pass: after start(), for k = 1,
// 2, ... in turn, advance(k) and then write(k) or writeKeys(k), k the
// index of the pass in the record, which inserts the key of slot i.
// The three runs of a record's rows: its keys as given, and its keys in
// order in still and in moved cells. One record's rows at a time.
struct RowRuns {
    CellRun given;
    CellRun still;
    CellRun moved;
};

class RowText {
public:
    // The text of the record's rows in the format's cells; with looks
    // false the cells are only ever in one look, Still, and there is no run
    // of moved cells to keep. The record must be kept as text.
    void start(const PassRecord& record, CellText cell, bool looks);

    // Takes in pass k: its key joins the keys in order at its slot.
    void advance(int k);

    // The list's cells of pass k's row, in their looks, through the output
    // layer: four copies.
    void write(int k) const;

    // The keys after pass k, each in its Still cell, through the output
    // layer, less the last `trim` bytes of the last cell (a separator that
    // only stands between cells).
    void writeKeys(int k, int trim) const;

private:
    OneAtATime<RowRuns> runs_; // from start() on
    const PassRecord* record_ = nullptr;
    CellText cell_ = nullptr;
    bool looks_ = false;
};

// times copies of a piece of at most 16 bytes, one after another, made once
// and then written whole as often as asked: a row of blank or ruled cells.
// 320 KB: a writer holds the one in static storage (common/one_at_a_time.h).
class RepeatedText {
public:
    void make(const char* piece, int times);
    void write() const;

private:
    static constexpr std::size_t pieceRoom = 16;
    char bytes_[std::size_t{2} * maxNumbers * pieceRoom] = {};
    std::size_t length_ = 0;
};
