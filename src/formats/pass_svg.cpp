#include "formats/pass_svg.h"

#include "common/output.h"
#include "core/keys.h"
#include "core/pass.h"
#include "core/pass_replay.h"

#include <algorithm>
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
    explicit Layout(const PassRecord& record)
        : N_(record.N), widths_(tableWidths(record.start, record.N, record.keys, record.tags))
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

void writeDescription(const PassRecord& record)
{
    const int N = record.N;
    writeText("<desc>The pass table of an insertion sort into ");
    writeText(orderWord(record.order));
    writeText(" order of ");
    for (int k = 0; k < N; ++k) {
        writeText(k == 0 ? "" : " ");
        const KeyText key = startKey(record, k);
        writeBytes(key.text, static_cast<std::size_t>(key.length));
    }
    writeText(". The header row gives the positions 0 to ");
    writeInteger(N - 1);
    const char* const one = keysNoun(record.keys, 1);
    const char* const many = keysNoun(record.keys, 2);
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
constexpr PlainText legendLeadText = legendLead;
constexpr PlainText legendKey = "key";
constexpr PlainText legendMovedText = legendMoved;
constexpr PlainText legendStillText = legendStill;
constexpr PlainText legendGap = ", ";

constexpr int length(PlainText text)
{
    return static_cast<int>(std::char_traits<char>::length(text.text()));
}

constexpr int legendColumns()
{
    return length(legendLeadText) + length(legendKey) + length(legendMovedText) +
           length(legendStillText) + 2 * length(legendGap);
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
    writeText(legendLeadText.text());
    writeTspan("legend-key", legendKey);
    writeText(legendGap.text());
    writeTspan("legend-moved", legendMovedText);
    writeText(legendGap.text());
    writeTspan("legend-still", legendStillText);
    writeText("</text>");
    endLine();
}

// The looks of the cells as the style names them.
PlainText lookClass(CellLook look)
{
    switch (look) {
    case CellLook::Key:
        return "key";
    case CellLook::Moved:
        return "moved";
    case CellLook::Start:
        return "start";
    case CellLook::Still:
    case CellLook::Blank:
        break;
    }
    return "still";
}

// The row the replay holds: the start row, or the row of a pass, drawn from
// the list as that pass left it.
void writeRow(const Layout& layout, const RowReplay& replay, int N)
{
    const Pass& p = replay.shownPass();
    const long long y = Layout::baselineY(1 + p.i);
    if (p.i == 0) {
        markupLine("<g class=\"start-row\">");
    } else {
        markupLine("<g class=\"pass-row\">");
        textLine(layout.iX(), y, "index", p.i);
        textLine(layout.jX(), y, "index", p.j);
        textLine(layout.comparesX(), y, "count", p.compares);
        textLine(layout.swapsX(), y, "count", p.swaps);
    }
    for (int k = 0; k < N; ++k) {
        const Cell cell = replay.cell(k, Sheet::None);
        textLine(layout.cellX(k), y, lookClass(cell.look), cell.key);
    }
    markupLine("</g>");
}

} // namespace

bool writePassSvg(const PassRecord& record)
{
    const int N = record.N;
    if (N < 1 || N > maxPictureNumbers) {
        return false;
    }
    const Layout layout(record);
    // Fixed words and decimal integers alone: no markup.
    const HeadingWords heading = HeadingWords::of(record, Sheet::None);
    const auto headingColumns = static_cast<int>(heading.length());
    const long long width = layout.width(std::max(headingColumns, legendColumns()));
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
    const HeadingWords title = HeadingWords::titleOf(record);
    writeText("<title>");
    writeBytes(title.text(), title.length());
    writeText("</title>");
    endLine();
    writeDescription(record);
    writeStyle();
    rectLine(0, 0, width, height, "#ffffff");

    openText(margin, margin + baseline, "heading");
    writeBytes(heading.text(), heading.length());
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

    RowReplay replay(record);
    writeRow(layout, replay, N);
    for (int i = 1; i < N && !outputLost(); ++i) {
        replay.forward();
        writeRow(layout, replay, N);
    }

    markupLine("<g class=\"totals-row\">");
    textLine(layout.comparesX(), Layout::baselineY(N + 1), "total", record.compares);
    textLine(layout.swapsX(), Layout::baselineY(N + 1), "total", record.swaps);
    markupLine("</g>");
    markupLine("</svg>");
    endDocument();
    return !outputLost();
}
