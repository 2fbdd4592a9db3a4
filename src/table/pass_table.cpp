#include "table/pass_table.h"

#include "table/explain.h"

#include "common/output.h"
#include "core/insertion_sort.h"
#include "core/keys.h"
#include "table/fold.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// The widest a cell can be: a key's text and two marks.
constexpr int widestCell = keyTextRoom + 2;

// Room for any long long in decimal: a sign and 19 digits, and a margin.
constexpr std::size_t integerRoom = 24;

// value as written in decimal, its minus sign included.
struct Decimal {
    explicit Decimal(long long value)
        : length(static_cast<int>(std::to_chars(text, text + sizeof text, value).ptr - text))
    {
    }
    char text[integerRoom];
    int length;
};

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
    const Decimal digits(value);
    putRight(at, width, digits.text, digits.length);
}

void putRight(char* at, int width, const char* text)
{
    putRight(at, width, text, static_cast<int>(std::strlen(text)));
}

// The part of a row before its cells: i, j, compares, swaps and the bar.
// Each column is blank where its text is null.
class LeftPart {
public:
    explicit LeftPart(const TableWidths& widths) : widths_(widths)
    {
    }

    template <typename I, typename J, typename C, typename S>
    void write(I i, J j, C compares, S swaps)
    {
        char* at = text_;
        at = column(at, widths_.index, i, 1);
        at = column(at, widths_.index, j, 2);
        at = column(at, widths_.compares, compares, 2);
        at = column(at, widths_.swaps, swaps, 1);
        *at++ = '|';
        writeBytes(text_, static_cast<std::size_t>(at - text_));
    }

    // The columns it takes: the four columns, their gaps and the bar.
    static int leftWidth(const TableWidths& widths)
    {
        constexpr int gapsAndBar = 1 + 2 + 2 + 1 + 1;
        return 2 * widths.index + widths.compares + widths.swaps + gapsAndBar;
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
    // Four columns of any long long, their gaps and the bar.
    static constexpr std::size_t room = 4 * integerRoom + 8;
    char text_[room] = {};
};

// The keys of the list as they stand, as the cells show them.
struct ShownKeys {
    const int* values;
    const int* tags; // null without tags
    KeyStyle style;

    [[nodiscard]] KeyText at(int k) const
    {
        return keyText(values[k], tags == nullptr ? 0 : tags[k], style);
    }
};

// The cells of a row, laid out once and then brought up to date pass by
// pass: only the cells of the span a pass changed are touched, and of a span
// and the cells around it, whichever is fewer are moved. The cells live in a
// buffer twice the row's length, so that the row can slide left within it.
class Cells {
public:
    // first is where cell 0 stands in the buffer, kept by the table from row
    // to row; N, to begin with, the middle.
    Cells(int N, int valueWidth, int& first)
        : N_(N), text_(valueWidth + 1), width_(valueWidth + 2), first_(first), bytes_(buffer())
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
    void remark(const Pass& last, const Pass& p, const ShownKeys& keys)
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
        putPlain(lastKey, keys.at(lastKey), last.j < p.j ? ' ' : '>');
    }

    // The row of pass p laid out afresh from the keys it left, after: the
    // same cells that insert() and remark() bring it to, at a cost of N.
    void layOut(const ShownKeys& after, const Pass& p)
    {
        for (int k = 0; k < N_; ++k) {
            putPlain(k, after.at(k));
        }
        markSpan(p.j + 1, p.i + 1);
        putKey(p.j, after.at(p.j));
    }

    // After pass i put its key at j, cells j..i-1 stand one cell further
    // right, as their values do, and the key's cell is drawn at j. Either
    // those cells move right, or the row slides one cell left and the cells
    // before j and after i move back: whichever moves fewer.
    void insert(int j, int i, const KeyText& key)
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

    // In static storage, so that a run's stack stays small whatever N.
    static char* buffer()
    {
        static char bytes[2 * maxNumbers * widestCell];
        return bytes;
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
    writeBytes(cells.begin(from), length);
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

// Cells [0, N) of a row as fold's lines, after the left part of the first
// line, which the caller has written: each further line starts with the
// left part's blanks and bar. With a pass, the row is that pass's, in
// colour.
void writeCells(const Cells& cells, int N, const RowFold& fold, LeftPart& left,
                const Pass* coloured)
{
    for (int from = 0; from < N; from += fold.cellsPerLine) {
        if (from > 0) {
            left.write(nullptr, nullptr, nullptr, nullptr);
        }
        const int to = std::min(N, from + fold.cellsPerLine);
        if (coloured != nullptr) {
            writeColouredLine(cells, *coloured, from, to);
        } else {
            endLineAfter(cells.begin(from), cells.length(from, to, to));
        }
    }
}

RowFold tableFold(const TableWidths& widths, int N, int width)
{
    return foldRow(LeftPart::leftWidth(widths), widths.value + 2, N, width);
}

} // namespace

PassTable::PassTable(const int* a, int N, const TableStyle& style)
    : widths_(tableWidths(a, N, style.keys, style.tags)), N_(N), keys_(style.keys),
      tags_(style.tags), colour_(style.colour), fold_(tableFold(widths_, N, style.width)), first_(N)
{
}

void PassTable::writeHead(const int* a)
{
    writeText("\nPass i inserts a[i] at a[j]: [k] is that key, k> moved one place right");
    endLine();

    LeftPart left(widths_);
    Cells row(N_, widths_.value, first_);
    left.write("i", "j", "compares", "swaps");
    for (int k = 0; k < N_; ++k) {
        row.putPlain(k, k);
    }
    writeCells(row, N_, fold_, left, nullptr);

    left.write(nullptr, nullptr, nullptr, nullptr);
    const ShownKeys keys{a, tags_, keys_};
    for (int k = 0; k < N_; ++k) {
        row.putPlain(k, keys.at(k));
    }
    writeCells(row, N_, fold_, left, nullptr);
    // The start row as if a pass 0 had left it: key 0 in slot 0, nothing moved.
    last_ = Pass{0, 0, 0, 0, 1, PassKind::insert};
}

void PassTable::writeRow(const int* after, const Pass& p)
{
    Cells row(N_, widths_.value, first_);
    const ShownKeys keys{after, tags_, keys_};
    if (p.i == last_.i + 1) {
        row.insert(p.j, p.i, keys.at(p.j));
        row.remark(last_, p, keys);
    } else {
        row.layOut(keys, p);
    }
    last_ = p;
    LeftPart left(widths_);
    left.write(p.i, p.j, p.compares, p.swaps);
    writeCells(row, N_, fold_, left, colour_ ? &p : nullptr);
}

void PassTable::writeTotals(long long compares, long long swaps) const
{
    LeftPart(widths_).write(nullptr, nullptr, compares, swaps);
    endLine();
}

int PassTable::screenLines(const Pass& p, int screen) const
{
    const int left = LeftPart::leftWidth(widths_);
    const int cell = widths_.value + 2;
    int lines = 0;
    for (int from = 0; from < N_; from += fold_.cellsPerLine) {
        const int to = std::min(N_, from + fold_.cellsPerLine);
        // A line ends in its last cell's mark, which is blank, and cut,
        // unless that cell is the key's or one it moved.
        const bool marked = to - 1 >= p.j && to - 1 <= p.i;
        const int columns = left + (to - from) * cell - (marked ? 0 : 1);
        lines += columns <= screen ? 1 : (columns + screen - 1) / screen;
    }
    return lines;
}

bool writePassTable(int* a, int N, const TableStyle& style)
{
    if (N < 1 || N > maxNumbers) {
        return false;
    }
    PassTable table(a, N, style);
    table.writeHead(a);
    long long compares = 0;
    long long swaps = 0;
    for (int i = 1; i < N && !outputLost(); ++i) {
        const Pass p = runPass(a, i, style.order);
        compares += p.compares;
        swaps += p.swaps;
        if (style.tags != nullptr) {
            followPass(style.tags, p.i, p.j);
        }
        table.writeRow(a, p);
        if (style.explain) {
            writePassSentences(
                a, style.tags, p, ExplainStyle{style.order, style.keys, style.width});
        }
    }
    table.writeTotals(compares, swaps);
    return !outputLost();
}

int linesPerRow(const int* a, int N, const TableStyle& style)
{
    return tableFold(tableWidths(a, N, style.keys, style.tags), N, style.width).lines;
}
