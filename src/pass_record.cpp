/*
 * Sorts a list pass by pass and keeps what is needed to show each step later: a copy of the list
 * as given and one Pass per key. Columns, cells, headings and the row after each pass are then
 * derived from that record, without sorting again. The copy, the passes and the replayed row live
 * in one set of static arrays, so a new recording overwrites what an earlier record points to.
 */
#include "pass_record.h"

#include "insertion_sort.h"
#include "run_limits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace {

// The record's own copy of the list as given, and its passes; in static
// storage, so that a run's stack stays small whatever N.
int* startStorage()
{
    static int start[maxNumbers];
    return start;
}

Pass* passStorage()
{
    static Pass passes[maxNumbers];
    return passes;
}

int* rowStorage()
{
    static int row[maxNumbers];
    return row;
}

} // namespace

// Sorts a in place, which is why the copy is taken before the first pass. An N below 1 or above
// maxNumbers gives back a default record and leaves a untouched. The inversions are stored as
// given, not counted here.
PassRecord recordPasses(int* a, int N, long long inversions, Order order)
{
    PassRecord record;
    if (N < 1 || N > maxNumbers) {
        return record;
    }
    int* const start = startStorage();
    Pass* const passes = passStorage();
    std::copy(a, a + N, start);
    passes[0] = Pass{0, 0, 0, 0};
    for (int i = 1; i < N; ++i) {
        passes[i] = runPass(a, i, order);
        record.compares += passes[i].compares;
        record.swaps += passes[i].swaps;
    }
    record.start = start;
    record.passes = passes;
    record.N = N;
    record.order = order;
    record.inversions = inversions;
    record.sorted = isInOrder(a, N, order);
    return record;
}

Columns columnsOf(Sheet sheet)
{
    // Static, so that the result can still refer to these arrays after the call.
    static constexpr Column trace[] = {Column::I, Column::J, Column::Compares, Column::Swaps};
    static constexpr Column sheets[] = {
        Column::I, Column::Key, Column::J, Column::Compares, Column::Swaps};
    if (sheet == Sheet::Trace) {
        return {trace, static_cast<int>(std::size(trace))};
    }
    return {sheets, static_cast<int>(std::size(sheets))};
}

const char* headingOf(Column column)
{
    switch (column) {
    case Column::I:
        return "i";
    case Column::Key:
        return "key";
    case Column::J:
        return "j";
    case Column::Compares:
        return "compares";
    case Column::Swaps:
        break;
    }
    return "swaps";
}

// Returns false for a cell to be left blank. Row 0 holds the totals, so only compares and swaps
// have a value there; a worksheet gives just i and key, from row 1 on.
bool leftCell(const PassRecord& record, Sheet sheet, Column column, int i, long long& value)
{
    const bool totals = i == 0;
    if (sheet == Sheet::Worksheet && (totals || (column != Column::I && column != Column::Key))) {
        return false;
    }
    switch (column) {
    case Column::I:
        value = i;
        return !totals;
    case Column::Key:
        value = totals ? 0 : keyOf(record, i);
        return !totals;
    case Column::J:
        value = record.passes[i].j;
        return !totals;
    case Column::Compares:
        value = totals ? record.compares : record.passes[i].compares;
        return true;
    case Column::Swaps:
        break;
    }
    value = totals ? record.swaps : record.passes[i].swaps;
    return true;
}

bool rowsFilled(Sheet sheet)
{
    return sheet != Sheet::Worksheet;
}

// With i = 4 and j = 1, slot 1 holds the key, slots 2 to 4 are moved and the rest are still. When
// j equals i, no slot is moved.
CellLook cellLook(const Pass& p, int k)
{
    if (k == p.j) {
        return CellLook::Key;
    }
    return k > p.j && k <= p.i ? CellLook::Moved : CellLook::Still;
}

// Passes before i leave slot i alone, so its key is still the one in the list as given.
int keyOf(const PassRecord& record, int i)
{
    return record.start[i];
}

RowReplay::RowReplay(const PassRecord& record) : record_(record), row_(rowStorage())
{
    std::copy(record.start, record.start + record.N, row_);
}

// Advances the row by one pass, so call it for i = 1, 2, 3 and on, without gap or repeat. Rotating
// 5 3 1 4 with i = 3 and j = 1 gives 5 4 3 1.
const int* RowReplay::rowAfter(int i)
{
    const Pass& p = record_.passes[i];
    std::rotate(row_ + p.j, row_ + p.i, row_ + p.i + 1);
    return row_;
}

void HeadingWords::add(const char* words)
{
    const std::size_t length = std::strlen(words);
    std::memcpy(text_ + length_, words, length);
    length_ += length;
}

void HeadingWords::add(long long value)
{
    char* const at = text_ + length_;
    length_ += static_cast<std::size_t>(std::to_chars(at, text_ + room, value).ptr - at);
}

void HeadingWords::addCount(long long value, const char* one, const char* many)
{
    add(value);
    add(" ");
    add(value == 1 ? one : many);
}

HeadingWords HeadingWords::of(const PassRecord& record, Sheet sheet)
{
    HeadingWords words;
    if (sheet == Sheet::Worksheet) {
        words.add("Sort ");
        words.add(record.N == 1 ? "this " : "these ");
        words.addCount(record.N, "number", "numbers");
        words.add(" into ");
        words.add(orderWord(record.order));
        words.add(" order: fill in j, the row and the compares and swaps of each pass");
        return words;
    }
    if (sheet == Sheet::Answers) {
        words.add("Answers: ");
    }
    words.addCount(record.N, "number", "numbers");
    words.add(" sorted into ");
    words.add(orderWord(record.order));
    words.add(" order: ");
    words.addCount(record.compares, "compare", "compares");
    words.add(", ");
    words.addCount(record.swaps, "swap", "swaps");
    words.add(", ");
    words.addCount(record.inversions, "inversion", "inversions");
    return words;
}
