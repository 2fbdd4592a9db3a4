#include "formats/pass_svg.h"

#include "common/output.h"
#include "core/insertion_sort.h"
#include "core/keys.h"
#include "core/pass.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

// The grid the table is drawn on, in pixels: one character column of the
// text table is charWidth wide (a 16 px monospace face advances about 9.6),
// a row is rowHeight high with its baseline at baseline.
constexpr int charWidth = 10;
constexpr int rowHeight = 24;
constexpr int baseline = 17;
constexpr int margin = 12;
// The heading's two lines, then half a row of space before the table.
constexpr int tableTop = margin + 2 * rowHeight + rowHeight / 2;

// Called only where a text that should be plain is not; being no constexpr
// function, it makes such a call fail to compile.
void textHoldsMarkup()
{
}

// Text written into the document as it is: checked when it is compiled to
// hold none of the characters that XML gives a meaning, so that no fixed
// text can need escaping. The only other text is numbers, written by
// writeInteger: digits and a minus sign.
class PlainText {
public:
    // Not explicit: a literal where plain text is wanted is the point.
    consteval PlainText(const char* text) : text_(text)
    {
        for (const char* at = text; *at != '\0'; ++at) {
            if (*at == '<' || *at == '>' || *at == '&' || *at == '"' || *at == '\'') {
                textHoldsMarkup();
            }
        }
    }

    [[nodiscard]] constexpr const char* text() const
    {
        return text_;
    }

private:
    const char* text_;
};

// A line of plain words and numbers gathered before it is written, so that
// its length is known: the picture must be wide enough for it.
class Words {
public:
    void add(PlainText words)
    {
        const std::size_t length = std::strlen(words.text());
        std::memcpy(text_ + length_, words.text(), length);
        length_ += length;
    }

    void add(long long value)
    {
        length_ += static_cast<std::size_t>(
            std::to_chars(text_ + length_, text_ + room, value).ptr - (text_ + length_));
    }

    // value, then the noun, in the plural unless value is 1.
    void addCount(long long value, PlainText one, PlainText many)
    {
        add(value);
        add(" ");
        add(value == 1 ? one : many);
    }

    [[nodiscard]] int columns() const
    {
        return static_cast<int>(length_);
    }

    void write() const
    {
        writeBytes(text_, length_);
    }

private:
    // The longest heading: four counts of up to 20 digits and the words.
    static constexpr std::size_t room = 160;
    char text_[room] = {};
    std::size_t length_ = 0;
};

// <text x="x" y="y" class="look">, for content that follows at once.
void openText(long long x, long long y, PlainText look)
{
    writeText("<text x=\"");
    writeInteger(x);
    writeText("\" y=\"");
    writeInteger(y);
    writeText("\" class=\"");
    writeText(look.text());
    writeText("\">");
}

// One <text> on a line of its own.
void textLine(long long x, long long y, PlainText look, long long value)
{
    openText(x, y, look);
    writeInteger(value);
    writeText("</text>");
    endLine();
}

// One <text> of a key: a number or a letter, and its tag, none of which
// needs escaping.
void textLine(long long x, long long y, PlainText look, const KeyText& key)
{
    openText(x, y, look);
    writeBytes(key.text, static_cast<std::size_t>(key.length));
    writeText("</text>");
    endLine();
}

// One <text> of fixed words on a line of its own.
void textLine(long long x, long long y, PlainText look, PlainText words)
{
    openText(x, y, look);
    writeText(words.text());
    writeText("</text>");
    endLine();
}

// A filled rectangle, for the background and the rules.
void rectLine(long long x, long long y, long long width, long long height, PlainText fill)
{
    writeText("<rect x=\"");
    writeInteger(x);
    writeText("\" y=\"");
    writeInteger(y);
    writeText("\" width=\"");
    writeInteger(width);
    writeText("\" height=\"");
    writeInteger(height);
    writeText("\" fill=\"");
    writeText(fill.text());
    writeText("\"/>");
    endLine();
}

// A line of the document's fixed markup.
void markupLine(const char* markup)
{
    writeText(markup);
    endLine();
}

// Where everything stands: the text table's character columns, turned into
// pixels. Each x is the right end of a column, where its text is aligned.
class Layout {
public:
    Layout(const int* a, int N, KeyStyle keys, const int* tags)
        : N_(N), widths_(tableWidths(a, N, keys, tags))
    {
        iEnd_ = widths_.index;
        jEnd_ = iEnd_ + 1 + widths_.index;
        comparesEnd_ = jEnd_ + 2 + widths_.compares;
        swapsEnd_ = comparesEnd_ + 2 + widths_.swaps;
        bar_ = swapsEnd_ + 1;
        cellsStart_ = bar_ + 1;
        cellWidth_ = widths_.value + 2;
    }

    [[nodiscard]] long long iX() const
    {
        return columnX(iEnd_);
    }
    [[nodiscard]] long long jX() const
    {
        return columnX(jEnd_);
    }
    [[nodiscard]] long long comparesX() const
    {
        return columnX(comparesEnd_);
    }
    [[nodiscard]] long long swapsX() const
    {
        return columnX(swapsEnd_);
    }
    // The right end of the number in cell k; the cell's mark column follows.
    [[nodiscard]] long long cellX(int k) const
    {
        return columnX(cellsStart_ + k * cellWidth_ + cellWidth_ - 1);
    }
    // The middle of the bar's column.
    [[nodiscard]] long long barX() const
    {
        return columnX(bar_) + charWidth / 2;
    }

    // Row 0 is the header row, 1 the start row, 1 + i the row of pass i,
    // N + 1 the totals row.
    [[nodiscard]] static long long rowTop(int row)
    {
        return tableTop + static_cast<long long>(row) * rowHeight;
    }
    [[nodiscard]] static long long baselineY(int row)
    {
        return rowTop(row) + baseline;
    }
    [[nodiscard]] long long tableBottom() const
    {
        return rowTop(N_ + 2);
    }
    [[nodiscard]] long long tableRight() const
    {
        return columnX(cellsStart_ + N_ * cellWidth_);
    }

    // The picture's size, for a heading whose widest line takes columns.
    [[nodiscard]] long long width(int columns) const
    {
        return columnX(std::max(columns, cellsStart_ + N_ * cellWidth_)) + margin;
    }
    [[nodiscard]] long long height() const
    {
        return tableBottom() + margin;
    }

private:
    static long long columnX(int column)
    {
        return margin + static_cast<long long>(column) * charWidth;
    }

    int N_;
    TableWidths widths_;
    int iEnd_ = 0;
    int jEnd_ = 0;
    int comparesEnd_ = 0;
    int swapsEnd_ = 0;
    int bar_ = 0;
    int cellsStart_ = 0;
    int cellWidth_ = 0;
};

// The looks of the classes. The key differs from the rest by weight as well
// as colour, and grey from black by lightness, so the picture reads in black
// and white too.
void writeStyle()
{
    markupLine("<style type=\"text/css\">");
    markupLine("text { font-family: \"DejaVu Sans Mono\", \"Liberation Mono\", monospace; "
               "font-size: 16px; text-anchor: end; fill: #000000; }");
    markupLine(".heading { font-weight: bold; text-anchor: start; }");
    markupLine(".legend { text-anchor: start; }");
    markupLine(".key, .legend-key { fill: #d40000; font-weight: bold; }");
    markupLine(".moved, .legend-moved { fill: #000000; }");
    markupLine(".still, .legend-still { fill: #a0a0a0; }");
    markupLine(".start { fill: #000000; }");
    markupLine("</style>");
}

void writeDescription(const int* start, const int* tags, int N, Order order, KeyStyle keys)
{
    writeText("<desc>The pass table of an insertion sort into ");
    writeText(orderWord(order));
    writeText(" order of ");
    for (int k = 0; k < N; ++k) {
        writeText(k == 0 ? "" : " ");
        const KeyText key = keyText(start[k], tags == nullptr ? 0 : tags[k], keys);
        writeBytes(key.text, static_cast<std::size_t>(key.length));
    }
    writeText(". The header row gives the positions 0 to ");
    writeInteger(N - 1);
    const char* const one = keys.letters ? "letter" : "number";
    const char* const many = keys.letters ? "letters" : "numbers";
    writeText(", the next row the ");
    writeText(many);
    writeText(" as given, and the row of pass i the list after pass i with the pass's compares"
              " and swaps: its key, the ");
    writeText(one);
    writeText(" that stood at position i, in red and bold at the position j where it landed, the ");
    writeText(many);
    writeText(" it moved one place right in black, and the rest in light grey. The last row"
              " gives the total compares and swaps.</desc>");
    endLine();
}

// The legend: what the looks mean, each word in the look it names.
constexpr PlainText legendLead = "Pass i inserts a[i] at a[j]: ";
constexpr PlainText legendKey = "key";
constexpr PlainText legendMoved = "moved one place right";
constexpr PlainText legendStill = "stayed";
constexpr PlainText legendGap = ", ";

constexpr int length(PlainText text)
{
    return static_cast<int>(std::char_traits<char>::length(text.text()));
}

constexpr int legendColumns()
{
    return length(legendLead) + length(legendKey) + length(legendMoved) + length(legendStill) +
           2 * length(legendGap);
}

void writeTspan(PlainText look, PlainText words)
{
    writeText("<tspan class=\"");
    writeText(look.text());
    writeText("\">");
    writeText(words.text());
    writeText("</tspan>");
}

void writeLegend()
{
    openText(margin, margin + rowHeight + baseline, "legend");
    writeText(legendLead.text());
    writeTspan("legend-key", legendKey);
    writeText(legendGap.text());
    writeTspan("legend-moved", legendMoved);
    writeText(legendGap.text());
    writeTspan("legend-still", legendStill);
    writeText("</text>");
    endLine();
}

// The row of pass p, drawn from the list as that pass left it.
void writePassRow(const Layout& layout, const Pass& p, const int* row, const int* tags, int N,
                  KeyStyle keys)
{
    const int r = 1 + p.i;
    const long long y = Layout::baselineY(r);
    markupLine("<g class=\"pass-row\">");
    textLine(layout.iX(), y, "index", p.i);
    textLine(layout.jX(), y, "index", p.j);
    textLine(layout.comparesX(), y, "count", p.compares);
    textLine(layout.swapsX(), y, "count", p.swaps);
    for (int k = 0; k < N; ++k) {
        const bool moved = k > p.j && k <= p.i;
        const PlainText look = k == p.j ? PlainText("key")
                               : moved  ? PlainText("moved")
                                        : PlainText("still");
        textLine(layout.cellX(k), y, look, keyText(row[k], tags == nullptr ? 0 : tags[k], keys));
    }
    markupLine("</g>");
}

} // namespace

bool writePassSvg(int* a, int N, long long inversions, Order order, KeyStyle keys, const int* tags)
{
    if (N < 1 || N > maxPictureNumbers) {
        return false;
    }
    // The heading needs the totals, so the sort runs first; each row is
    // then replayed from the start list, as the pass moved its key.
    int start[maxPictureNumbers];
    std::copy(a, a + N, start);
    Pass passes[maxPictureNumbers];
    long long compares = 0;
    long long swaps = 0;
    for (int i = 1; i < N; ++i) {
        passes[i] = runPass(a, i, order);
        compares += passes[i].compares;
        swaps += passes[i].swaps;
    }

    const Layout layout(start, N, keys, tags);
    Words heading;
    if (keys.letters) {
        heading.addCount(N, "letter", "letters");
    } else {
        heading.addCount(N, "number", "numbers");
    }
    heading.add(order == Order::descending ? PlainText(" sorted into descending order: ")
                                           : PlainText(" sorted into ascending order: "));
    heading.addCount(compares, "compare", "compares");
    heading.add(", ");
    heading.addCount(swaps, "swap", "swaps");
    heading.add(", ");
    heading.addCount(inversions, "inversion", "inversions");
    const long long width = layout.width(std::max(heading.columns(), legendColumns()));
    const long long height = layout.height();

    beginDocument();
    markupLine(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    writeText(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")");
    writeInteger(width);
    writeText("\" height=\"");
    writeInteger(height);
    writeText("\" viewBox=\"0 0 ");
    writeInteger(width);
    writeText(" ");
    writeInteger(height);
    writeText(R"(">)");
    endLine();
    writeText("<title>Insertion sort of ");
    writeInteger(N);
    writeText(keys.letters ? (N == 1 ? " letter" : " letters") : (N == 1 ? " number" : " numbers"));
    writeText(" into ");
    writeText(orderWord(order));
    writeText(" order, pass by pass</title>");
    endLine();
    writeDescription(start, tags, N, order, keys);
    writeStyle();
    rectLine(0, 0, width, height, "#ffffff");

    openText(margin, margin + baseline, "heading");
    heading.write();
    writeText("</text>");
    endLine();
    writeLegend();

    // The rules: under the header row, above the totals, and the bar.
    const long long left = margin;
    const long long right = layout.tableRight();
    rectLine(left, Layout::rowTop(1), right - left, 1, "#000000");
    rectLine(left, Layout::rowTop(N + 1), right - left, 1, "#000000");
    rectLine(
        layout.barX(), Layout::rowTop(0), 1, layout.tableBottom() - Layout::rowTop(0), "#000000");

    markupLine("<g class=\"header-row\">");
    const long long headerY = Layout::baselineY(0);
    textLine(layout.iX(), headerY, "label", "i");
    textLine(layout.jX(), headerY, "label", "j");
    textLine(layout.comparesX(), headerY, "label", "compares");
    textLine(layout.swapsX(), headerY, "label", "swaps");
    for (int k = 0; k < N; ++k) {
        textLine(layout.cellX(k), headerY, "position", k);
    }
    markupLine("</g>");

    markupLine("<g class=\"start-row\">");
    for (int k = 0; k < N; ++k) {
        textLine(layout.cellX(k),
                 Layout::baselineY(1),
                 "start",
                 keyText(start[k], tags == nullptr ? 0 : tags[k], keys));
    }
    markupLine("</g>");

    int row[maxPictureNumbers];
    std::copy(start, start + N, row);
    int rowTags[maxPictureNumbers] = {};
    if (tags != nullptr) {
        std::copy(tags, tags + N, rowTags);
    }
    for (int i = 1; i < N && !outputLost(); ++i) {
        const Pass& p = passes[i];
        std::rotate(row + p.j, row + p.i, row + p.i + 1);
        followPass(rowTags, p.i, p.j);
        writePassRow(layout, p, row, tags == nullptr ? nullptr : rowTags, N, keys);
    }

    markupLine("<g class=\"totals-row\">");
    textLine(layout.comparesX(), Layout::baselineY(N + 1), "total", compares);
    textLine(layout.swapsX(), Layout::baselineY(N + 1), "total", swaps);
    markupLine("</g>");
    markupLine("</svg>");
    endDocument();
    return !outputLost();
}
