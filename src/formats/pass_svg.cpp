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
    // Shell sort's table has the column h, the gap, before i.
    explicit Layout(const PassRecord& record)
        : N_(record.N), passes_(record.passCount),
          widths_(tableWidths(record.start, record.N, record.keys, record.tags))
    {
        hEnd_ = record.variant == Variant::shell ? widths_.index : -1;
        iEnd_ = hEnd_ + 1 + widths_.index;
        jEnd_ = iEnd_ + 1 + widths_.index;
        comparesEnd_ = jEnd_ + 2 + widths_.compares;
        swapsEnd_ = comparesEnd_ + 2 + widths_.swaps;
        bar_ = swapsEnd_ + 1;
        cellsStart_ = bar_ + 1;
        cellWidth_ = widths_.value + 2;
    }

    [[nodiscard]] bool hasGap() const
    {
        return hEnd_ >= 0;
    }
    [[nodiscard]] long long hX() const
    {
        return columnX(hEnd_);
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

    // Row 0 is the header row, 1 the start row, 1 + k the row of the
    // record's pass k (pass i, for shift), passCount + 2 the totals row.
    [[nodiscard]] static long long rowTop(int row)
    {
        return tableTop + static_cast<long long>(row) * rowHeight;
    }
    [[nodiscard]] static long long baselineY(int row)
    {
        return rowTop(row) + baseline;
    }
    [[nodiscard]] int totalsRow() const
    {
        return passes_ + 2;
    }
    [[nodiscard]] long long tableBottom() const
    {
        return rowTop(passes_ + 3);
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
    int passes_;
    TableWidths widths_;
    int hEnd_ = -1;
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

// How the description names the sort.
const char* sortWords(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return "an insertion sort";
    case Variant::exchange:
        return "an insertion sort by exchanges of neighbours";
    case Variant::binary:
        return "a binary insertion sort";
    case Variant::sentinel:
        return "an insertion sort with a sentinel pass first";
    case Variant::shell:
        break;
    }
    return "Shell sort, insertion over the gaps h of its column h,";
}

void writeDescription(const PassRecord& record)
{
    const int N = record.N;
    writeText("<desc>The pass table of ");
    writeText(sortWords(record.variant));
    writeText(" into ");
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

// The legend: what the looks mean, each word in the look it names; a
// variant's lead says what its pass does.
constexpr PlainText legendKey = "key";
constexpr PlainText legendStillText = legendStill;
constexpr PlainText legendGap = ", ";

constexpr int length(PlainText text)
{
    return static_cast<int>(std::char_traits<char>::length(text.text()));
}

// The core's words of the legend, checked to be plain when compiled.
PlainText leadText(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return ::legendLeadOf(Variant::shift);
    case Variant::exchange:
        return ::legendLeadOf(Variant::exchange);
    case Variant::binary:
        return ::legendLeadOf(Variant::binary);
    case Variant::sentinel:
        return ::legendLeadOf(Variant::sentinel);
    case Variant::shell:
        break;
    }
    return ::legendLeadOf(Variant::shell);
}

PlainText movedText(Variant variant)
{
    if (variant == Variant::shell) {
        return ::legendMovedOf(Variant::shell);
    }
    return ::legendMovedOf(Variant::shift);
}

int legendColumns(Variant variant)
{
    return length(leadText(variant)) + length(legendKey) + length(movedText(variant)) +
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

void writeLegend(Variant variant)
{
    openText(margin, margin + rowHeight + baseline, "legend");
    writeText(leadText(variant).text());
    writeTspan("legend-key", legendKey);
    writeText(legendGap.text());
    writeTspan("legend-moved", movedText(variant));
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
    const long long y = Layout::baselineY(1 + replay.pass());
    if (replay.pass() == 0) {
        markupLine("<g class=\"start-row\">");
    } else {
        markupLine("<g class=\"pass-row\">");
        if (layout.hasGap()) {
            textLine(layout.hX(), y, "index", p.h);
        }
        if (p.kind == PassKind::sentinel) {
            textLine(layout.iX(), y, "index", "s");
        } else {
            textLine(layout.iX(), y, "index", p.i);
        }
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
    const long long width = layout.width(std::max(headingColumns, legendColumns(record.variant)));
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
    writeLegend(record.variant);

    // The rules: under the header row, above the totals, and the bar.
    const long long left = margin;
    const long long right = layout.tableRight();
    rectLine(left, Layout::rowTop(1), right - left, 1, "#000000");
    rectLine(left, Layout::rowTop(layout.totalsRow()), right - left, 1, "#000000");
    rectLine(
        layout.barX(), Layout::rowTop(0), 1, layout.tableBottom() - Layout::rowTop(0), "#000000");

    markupLine("<g class=\"header-row\">");
    const long long headerY = Layout::baselineY(0);
    if (layout.hasGap()) {
        textLine(layout.hX(), headerY, "label", "h");
    }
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
    for (int k = 1; k <= record.passCount && !outputLost(); ++k) {
        replay.forward();
        writeRow(layout, replay, N);
    }

    markupLine("<g class=\"totals-row\">");
    const long long totalsY = Layout::baselineY(layout.totalsRow());
    textLine(layout.comparesX(), totalsY, "total", record.compares);
    textLine(layout.swapsX(), totalsY, "total", record.swaps);
    markupLine("</g>");
    markupLine("</svg>");
    endDocument();
    return !outputLost();
}
