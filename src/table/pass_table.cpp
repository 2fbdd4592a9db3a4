#include "table/pass_table.h"

#include "common/decimal.h"
#include "common/output.h"
#include "common/run_limits.h"
#include "core/keys.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/variants.h"
#include "table/explain.h"
#include "table/fold.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// Room for any long long in decimal: a sign and 19 digits, and a margin.
constexpr std::size_t integerRoom = 24;

// text[0..length) right-aligned in [at, at + width). The widths are made to
// fit every text a table can hold, so a text too wide is a fault of theirs:
// the run stops here rather than write past the cell.
void putRight(char* at, int width, const char* text, int length)
{
    if (length > width) {
        std::abort();
    }
    std::memset(at, ' ', static_cast<std::size_t>(width - length));
    std::memcpy(at + width - length, text, static_cast<std::size_t>(length));
}

void putRight(char* at, int width, long long value)
{
    const DecimalText digits = decimalText(value);
    putRight(at, width, digits.text, digits.length);
}

void putRight(char* at, int width, const char* text)
{
    putRight(at, width, text, static_cast<int>(std::strlen(text)));
}

// The part of a row before its cells: the gap h (for Shell sort alone), i,
// j, compares, swaps and the bar. Each column is blank where its text is
// null.
class LeftPart {
public:
    LeftPart(const TableWidths& widths, bool gap) : widths_(widths), gap_(gap)
    {
    }

    template <typename H, typename I, typename J, typename C, typename S>
    void write(H h, I i, J j, C compares, S swaps)
    {
        char* at = text_;
        if (gap_) {
            at = column(at, widths_.index, h, 1);
        }
        at = column(at, widths_.index, i, 1);
        at = column(at, widths_.index, j, 2);
        at = column(at, widths_.compares, compares, 2);
        at = column(at, widths_.swaps, swaps, 1);
        *at++ = '|';
        writeBytes(text_, static_cast<std::size_t>(at - text_));
    }

    // The columns it takes: the four columns (five with h), their gaps and
    // the bar.
    static int leftWidth(const TableWidths& widths, bool gap)
    {
        constexpr int gapsAndBar = 1 + 2 + 2 + 1 + 1;
        return 2 * widths.index + widths.compares + widths.swaps + gapsAndBar +
               (gap ? widths.index + 1 : 0);
    }

private:
    template <typename Value> static char* column(char* at, int width, Value value, int gap)
    {
        if constexpr (std::is_same_v<Value, std::nullptr_t>) {
            std::memset(at, ' ', static_cast<std::size_t>(width));
        } else {
            putRight(at, width, value);
        }
        at += width;
        std::memset(at, ' ', static_cast<std::size_t>(gap));
        return at + gap;
    }

    TableWidths widths_;
    bool gap_;
    // Five columns of any long long, their gaps and the bar.
    static constexpr std::size_t room = 5 * integerRoom + 10;
    char text_[room] = {};
};

// The cells of a row, laid out once and then brought up to date pass by
// pass: only the cells of the span a pass changed are touched, and of a span
// and the cells around it, whichever is fewer are moved. The cells live in a
// buffer twice the row's length, so that the row can slide left within it.
class Cells {
public:
    // first is where cell 0 stands in the buffer, kept by the table from row
    // to row; N, to begin with, the middle.
    Cells(int N, int valueWidth, int& first, TableCells& cells)
        : N_(N), text_(valueWidth + 1), width_(valueWidth + 2), first_(first), bytes_(cells.bytes)
    {
    }

    // Cell k: text right-aligned in the value width plus one, then a mark.
    void putPlain(int k, long long value, char mark = ' ')
    {
        char* const at = cell(k);
        putRight(at, text_, value);
        at[text_] = mark;
    }

    void putPlain(int k, const KeyText& key, char mark = ' ')
    {
        char* const at = cell(k);
        putRight(at, text_, key.text, key.length);
        at[text_] = mark;
    }

    // The key's cell: "[" and the key together right-aligned, then "]".
    void putKey(int k, const KeyText& key)
    {
        char* const at = cell(k);
        putRight(at, text_, key.text, key.length);
        at[text_ - key.length - 1] = '[';
        at[text_] = ']';
    }

    // Marks cells [from, to) as moved, or as not, by their last byte.
    void markSpan(int from, int to, char mark = '>')
    {
        char* at = cell(from) + text_;
        for (int left = to - from; left > 0; --left) {
            *at = mark;
            at += width_;
        }
    }

    // After insert() for pass p, moves the marks of the pass before it,
    // `last`, to those of p: the moved cells [p.j+1, p.i] marked and no
    // other. The cells that moved carried their marks along, so only where
    // the two spans differ is a mark set or cleared: a pass costs its
    // difference from the one before, not its span. a is the list after p.
    void remark(const Pass& last, const Pass& p, const RowReplay& keys)
    {
        // The marks of last now stand on [last.j+1, j-1] (left of p's span,
        // not moved: cleared) and on [max(last.j+1, j)+1, last.i+1] (moved
        // with p's span, inside the new one: kept).
        markSpan(last.j + 1, std::min(last.i + 1, p.j), ' ');
        const int keptFrom = std::max(last.j + 1, p.j) + 1;
        const int keptTo = last.i + 2;
        if (keptFrom < keptTo) {
            markSpan(p.j + 1, keptFrom);
            markSpan(keptTo, p.i + 1);
        } else {
            markSpan(p.j + 1, p.i + 1);
        }
        // The last key's cell loses its brackets where it now stands.
        const int lastKey = last.j < p.j ? last.j : last.j + 1;
        putPlain(lastKey, keys.keyAt(lastKey), last.j < p.j ? ' ' : '>');
    }

    // The row of pass p laid out afresh from the keys it left, after: the
    // same cells that insert() and remark() bring it to, at a cost of N.
    // The keys it passed are marked, one gap apart.
    void layOut(const RowReplay& after, const Pass& p)
    {
        for (int k = 0; k < N_; ++k) {
            putPlain(k, after.keyAt(k));
        }
        if (p.h == 1) {
            markSpan(p.j + 1, p.i + 1);
        } else {
            for (int k = p.j + p.h; k <= p.i; k += p.h) {
                markSpan(k, k + 1);
            }
        }
        putKey(p.j, after.keyAt(p.j));
    }

    // The row of the sentinel pass, laid out from the keys it left, after,
    // the key at k having come from from[k]: the key at 0, and each key it
    // passed, which came from the slot to its left, marked.
    void layOutSentinel(const RowReplay& after, const int* from)
    {
        for (int k = 0; k < N_; ++k) {
            putPlain(k, after.keyAt(k), from[k] == k - 1 ? '>' : ' ');
        }
        putKey(0, after.keyAt(0));
    }

    // After pass i put its key at j, cells j..i-1 stand one cell further
    // right, as their values do, and the key's cell is drawn at j. Either
    // those cells move right, or the row slides one cell left and the cells
    // before j and after i move back: whichever moves fewer.
    void insert(int i, int j, const KeyText& key)
    {
        const int span = i - j;
        const int around = j + (N_ - 1 - i);
        if (span <= around) {
            move(j + 1, j, span);
        } else {
            if (first_ == 0) {
                recentre();
            }
            --first_;
            move(0, 1, j);
            move(i + 1, i + 2, N_ - 1 - i);
        }
        putKey(j, key);
    }

    // The bytes of cells [from, to), less a blank last mark when to is
    // where the line ends.
    [[nodiscard]] const char* begin(int from) const
    {
        return bytes_ + offset(from);
    }
    [[nodiscard]] std::size_t length(int from, int to, int lineEnd) const
    {
        auto bytes = static_cast<std::size_t>(to - from) * static_cast<std::size_t>(width_);
        if (to == lineEnd && bytes > 0 && bytes_[offset(to) - 1] == ' ') {
            --bytes;
        }
        return bytes;
    }

private:
    [[nodiscard]] std::ptrdiff_t offset(int k) const
    {
        return (static_cast<std::ptrdiff_t>(first_) + k) * width_;
    }
    char* cell(int k)
    {
        return bytes_ + offset(k);
    }

    // count cells from where cell `from` is to where cell `to` is.
    void move(int to, int from, int count)
    {
        if (count > 0) {
            std::memmove(cell(to),
                         bytes_ + offset(from),
                         static_cast<std::size_t>(count) * static_cast<std::size_t>(width_));
        }
    }

    // Back to the middle of the buffer once the row has slid to its left end:
    // at most once every N passes, so a pass pays for it only on average.
    void recentre()
    {
        const int to = N_;
        std::memmove(bytes_ + static_cast<std::ptrdiff_t>(to) * width_,
                     bytes_,
                     static_cast<std::size_t>(N_) * static_cast<std::size_t>(width_));
        first_ = to;
    }

    int N_;
    int text_;
    int width_;
    int& first_;
    char* bytes_;
};

constexpr const char* grey = "\x1b[90m";
constexpr const char* boldRed = "\x1b[1;31m";
constexpr const char* reset = "\x1b[0m";

// Cells [from, to) in one colour, or plain, on a line that ends at lineEnd;
// an empty run, or one that ends before it begins, writes nothing.
void writeRun(const Cells& cells, int from, int to, int lineEnd, const char* colour)
{
    if (to <= from) {
        return;
    }
    const std::size_t length = cells.length(from, to, lineEnd);
    if (length == 0) {
        return;
    }
    if (colour != nullptr) {
        writeText(colour);
    }
    writeBytesInPlace(cells.begin(from), length);
    if (colour != nullptr) {
        writeText(reset);
    }
}

// Cells [from, to) of the row of pass p, ending the line: the still cells
// before the key grey, the key bold red, the moved span plain, the still
// cells after it grey; each run cut to the line.
void writeColouredLine(const Cells& cells, const Pass& p, int from, int to)
{
    struct Run {
        int from;
        int to;
        const char* colour;
    };
    const Run runs[] = {
        {0, p.j, grey}, {p.j, p.j + 1, boldRed}, {p.j + 1, p.i + 1, nullptr}, {p.i + 1, to, grey}};
    for (const Run& run : runs) {
        writeRun(cells, std::max(run.from, from), std::min(run.to, to), to, run.colour);
    }
    endLine();
}

// The colour of cell k of the row of pass p: the key bold red, the keys it
// passed plain, the rest grey. For the sentinel pass, sentinelFrom says
// where each key came from: those that came from the left were passed.
const char* cellColour(const Pass& p, const int* sentinelFrom, int k)
{
    if (p.kind == PassKind::sentinel) {
        return k == 0 ? boldRed : sentinelFrom[k] == k - 1 ? nullptr : grey;
    }
    switch (cellLook(p, k)) {
    case CellLook::Key:
        return boldRed;
    case CellLook::Moved:
        return nullptr;
    case CellLook::Start:
    case CellLook::Still:
    case CellLook::Blank:
        break;
    }
    return grey;
}

// writeColouredLine for a row whose passed keys are no one span: a gap's
// or the sentinel pass's. Each run of cells of one colour is written as
// one; it costs a look at each cell of the line.
void writeLookedLine(const Cells& cells, const Pass& p, const int* sentinelFrom, int from, int to)
{
    int run = from;
    while (run < to) {
        const char* const colour = cellColour(p, sentinelFrom, run);
        int end = run + 1;
        while (end < to && cellColour(p, sentinelFrom, end) == colour) {
            ++end;
        }
        writeRun(cells, run, end, to, colour);
        run = end;
    }
    endLine();
}

// The lines of writeCells.
void writeFoldedLines(const Cells& cells, int N, const RowFold& fold, LeftPart& left,
                      const Pass* coloured, const int* sentinelFrom)
{
    for (int from = 0; from < N; from += fold.cellsPerLine) {
        if (from > 0) {
            left.write(nullptr, nullptr, nullptr, nullptr, nullptr);
        }
        const int to = std::min(N, from + fold.cellsPerLine);
        if (coloured == nullptr) {
            endLineAfter(cells.begin(from), cells.length(from, to, to));
        } else if (coloured->h == 1 && coloured->kind == PassKind::insert) {
            writeColouredLine(cells, *coloured, from, to);
        } else {
            writeLookedLine(cells, *coloured, sentinelFrom, from, to);
        }
    }
}

// Cells [0, N) of a row as fold's lines, after the left part of the first
// line, which the caller has written: each further line starts with the
// left part's blanks and bar. With a pass, the row is that pass's, in
// colour; sentinelFrom is where the keys of a sentinel pass's row came from.
// The row leaves with one write however many lines it folds into.
void writeCells(const Cells& cells, int N, const RowFold& fold, LeftPart& left,
                const Pass* coloured, const int* sentinelFrom)
{
    beginRow();
    writeFoldedLines(cells, N, fold, left, coloured, sentinelFrom);
    endRow();
}

RowFold tableFold(const TableWidths& widths, int N, int width, bool gap)
{
    return foldRow(LeftPart::leftWidth(widths, gap), widths.value + 2, N, width);
}

// How many bytes of text[from..length) the line that begins there takes
// in width columns (any, for 0): all of them when they fit, else up to the
// last blank that lets them fit, or the first word whole when it alone is
// wider, since a word is never broken.
int wrappedLength(const char* text, int from, int length, int width)
{
    if (width <= 0 || length - from <= width) {
        return length - from;
    }
    for (int k = from + width; k > from; --k) {
        if (text[k] == ' ') {
            return k - from;
        }
    }
    int end = from;
    while (end < length && text[end] != ' ') {
        ++end;
    }
    return end - from;
}

// Calls line(from, length) for each line of text broken between words into
// lines of width columns (any, for 0), the blank at each break left out.
template <typename Line> void eachWrappedLine(const char* text, int width, Line line)
{
    const auto length = static_cast<int>(std::strlen(text));
    for (int from = 0; from < length;) {
        const int taken = wrappedLength(text, from, length, width);
        line(from, taken);
        from += taken;
        if (from < length && text[from] == ' ') {
            ++from;
        }
    }
}

} // namespace

PassTable::PassTable(const PassRecord& record, const TableStyle& style)
    : record_(record), widths_(tableWidths(record.start, record.N, record.keys, record.tags)),
      variant_(record.variant), N_(record.N), colour_(style.colour),
      cells_(OneAtATime<TableCells>::take()),
      fold_(tableFold(widths_, N_, style.width, record.variant == Variant::shell)),
      width_(style.width), first_(N_)
{
}

void PassTable::refold(int width)
{
    width_ = width;
    fold_ = tableFold(widths_, N_, width, variant_ == Variant::shell);
}

void PassTable::writeHead()
{
    writeText("\n");
    // The title's lines leave with one write, as a folded row's do.
    const char* const title = tableLegendOf(variant_);
    beginRow();
    eachWrappedLine(title, width_, [title](int from, int length) {
        writeBytes(title + from, static_cast<std::size_t>(length));
        endLine();
    });
    endRow();

    LeftPart left(widths_, variant_ == Variant::shell);
    Cells row(N_, widths_.value, first_, *cells_);
    left.write("h", "i", "j", "compares", "swaps");
    for (int k = 0; k < N_; ++k) {
        row.putPlain(k, k);
    }
    writeCells(row, N_, fold_, left, nullptr, nullptr);

    left.write(nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int k = 0; k < N_; ++k) {
        row.putPlain(k, startKey(record_, k));
    }
    writeCells(row, N_, fold_, left, nullptr, nullptr);
    // The start row as if a pass 0 had left it: key 0 in slot 0, nothing moved.
    last_ = Pass{0, 0, 0, 0, 1, PassKind::insert};
}

void PassTable::writeRow(const RowReplay& replay)
{
    const Pass& p = replay.shownPass();
    if (p.kind == PassKind::sentinel) {
        writeSentinelRow(replay);
        return;
    }
    Cells row(N_, widths_.value, first_, *cells_);
    // Only a pass one place on from the last, both over neighbours, brings
    // the cells up to date by the span it changed.
    const bool follows =
        p.h == 1 && last_.h == 1 && last_.kind == PassKind::insert && p.i == last_.i + 1;
    if (follows) {
        row.insert(p.i, p.j, replay.keyAt(p.j));
        row.remark(last_, p, replay);
    } else {
        row.layOut(replay, p);
    }
    last_ = p;
    LeftPart left(widths_, variant_ == Variant::shell);
    left.write(p.h, p.i, p.j, p.compares, p.swaps);
    writeCells(row, N_, fold_, left, colour_ ? &p : nullptr, nullptr);
}

void PassTable::writeSentinelRow(const RowReplay& replay)
{
    const Pass& p = replay.shownPass();
    const int* const from = record_.sentinelFrom;
    Cells row(N_, widths_.value, first_, *cells_);
    row.layOutSentinel(replay, from);
    last_ = p;
    LeftPart left(widths_, variant_ == Variant::shell);
    left.write(nullptr, "s", p.j, p.compares, p.swaps);
    writeCells(row, N_, fold_, left, colour_ ? &p : nullptr, from);
}

void PassTable::writeTotals() const
{
    LeftPart(widths_, variant_ == Variant::shell)
        .write(nullptr, nullptr, nullptr, record_.compares, record_.swaps);
    endLine();
}

bool PassTable::lastCellMarked(const Pass& p, int k) const
{
    if (p.kind == PassKind::sentinel) {
        return k == 0 || record_.sentinelFrom[k] == k - 1;
    }
    return cellLook(p, k) != CellLook::Still;
}

int PassTable::screenLines(const Pass& p, int folded, int screen) const
{
    const int left = LeftPart::leftWidth(widths_, variant_ == Variant::shell);
    const int cell = widths_.value + 2;
    const RowFold fold = tableFold(widths_, N_, folded, variant_ == Variant::shell);
    int lines = 0;
    for (int from = 0; from < N_; from += fold.cellsPerLine) {
        const int to = std::min(N_, from + fold.cellsPerLine);
        // A line ends in its last cell's mark, which is blank, and cut,
        // unless that cell is the key's or one it moved.
        const bool marked = lastCellMarked(p, to - 1);
        const int columns = left + (to - from) * cell - (marked ? 0 : 1);
        lines += columns <= screen ? 1 : (columns + screen - 1) / screen;
    }
    return lines;
}

int PassTable::headLines(int folded, int screen) const
{
    int lines = 1; // the empty line
    eachWrappedLine(tableLegendOf(variant_), folded, [&lines, screen](int /*from*/, int length) {
        lines += length <= screen ? 1 : (length + screen - 1) / screen;
    });
    // The header and the start row: no cell of either is marked.
    const Pass none{-1, -1, 0, 0, 1, PassKind::insert};
    return lines + 2 * screenLines(none, folded, screen);
}

bool writePassTable(const PassRecord& record, const TableStyle& style)
{
    if (record.N < 1) {
        return false;
    }
    PassTable table(record, style);
    table.writeHead();
    RowReplay replay(record);
    for (int k = 1; k <= record.passCount && !outputLost(); ++k) {
        replay.forward();
        table.writeRow(replay);
        const ExplainStyle sentences{record.order, record.keys, style.width, record.variant};
        if (style.explain && replay.shownPass().kind == PassKind::sentinel) {
            writeSentinelSentences(record, replay.shownPass(), sentences);
        } else if (style.explain) {
            writePassSentences(replay.row(), replay.tags(), replay.shownPass(), sentences);
        }
    }
    table.writeTotals();
    return !outputLost();
}
