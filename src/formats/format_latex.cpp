#include "formats/format_latex.h"

#include "common/decimal.h"
#include "common/one_at_a_time.h"
#include "common/output.h"
#include "core/pass_replay.h"
#include "formats/row_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// A key or a number as TeX is to set it, at `at`, and where it ends:
// letters and digits as they are, a minus sign from the math fonts (a
// hyphen to TeX otherwise), which every TeX has as Type 1, and any other
// character by its code, so that no key is ever markup.
char* putKey(char* at, const KeyText& key)
{
    for (int k = 0; k < key.length; ++k) {
        const char c = key.text[k];
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain) {
            *at++ = c;
        } else if (c == '-') {
            at = putText(at, "$-$");
        } else {
            at = putText(at, "\\symbol{");
            at = putDecimal(at, static_cast<unsigned char>(c));
            *at++ = '}';
        }
    }
    return at;
}

void writeKey(const KeyText& key)
{
    // "\\symbol{255}" for every byte at the most.
    constexpr int mostEach = 12;
    char text[mostEach * keyTextRoom];
    writeBytes(text, static_cast<std::size_t>(putKey(text, key) - text));
}

// Widths in points, as Computer Modern sets them at 10 pt: enough to tell
// how large a table comes out before TeX sets it, so that it is split where
// it would come out smaller than the least size.
constexpr double boldDigitWidth = 5.75;   // cmbx10
constexpr double boldLetterWidth = 12.05; // cmbx10's W, the widest letter
constexpr double minusWidth = 7.78;       // $-$
constexpr double markWidth = 7.78;        // \textgreater{}, the wider mark
constexpr double digitWidth = 5.0;        // cmr10
// The headings' widths, each in the place of its column's Column.
constexpr double headingWidths[] = {5.56, 2.78, 15.0, 3.06, 40.64, 25.39}; // h, i, key, j, ...
static_assert(std::size(headingWidths) == static_cast<std::size_t>(Column::Swaps) + 1,
              "a width a column");
constexpr double rowHeight = 12.0; // a row of a tabular at 10 pt
constexpr double ruleHeight = 3.0; // a rule, with the space booktabs sets around it

// The gaps of a trace's table: between the columns before the list, between
// two positions (which the mark of the one before hangs into), and after
// the last position, the room of its mark. A sheet's columns are ruled
// instead, each with tabcolsep on both sides of the rule.
constexpr double leftGap = 8.0;
constexpr double positionGap = 10.5;
constexpr double lastMarkRoom = markWidth;
constexpr double sheetPadding = 6.0;
// A sheet's rows are twice as tall, for a pen.
constexpr double sheetStretch = 2.0;

// The page of a standalone document: A4 landscape less 10 mm margins, and
// the share of its height a table may take with its heading lines, as
// \setpasstable below lets it.
constexpr double textWidth = 785.2;
constexpr double textHeight = 538.6;
constexpr double tableShare = 0.95;
// A table is set no smaller than 8 pt, 0.8 of its size (and, by
// \setpasstable, no larger than twice its size); one that would come out
// smaller is split over pages.
constexpr double leastScale = 0.8;

// The widest a key of the list can be set, as a key bold: each digit as a
// bold 0, each letter as a bold W, so that its invisible box holds every
// key of the list whatever its characters.
struct KeyBound {
    KeyText text;
    double width;
};

KeyBound keyBound(const PassRecord& record)
{
    KeyBound bound{};
    for (int k = 0; k < record.N; ++k) {
        const KeyText key = startKey(record, k);
        KeyBound candidate{key, 0.0};
        for (int c = 0; c < key.length; ++c) {
            char& at = candidate.text.text[c];
            if (at >= '0' && at <= '9') {
                at = '0';
                candidate.width += boldDigitWidth;
            } else if (at == '-') {
                candidate.width += minusWidth;
            } else {
                at = 'W';
                candidate.width += boldLetterWidth;
            }
        }
        if (k == 0 || candidate.width > bound.width) {
            bound = candidate;
        }
    }
    return bound;
}

// How a sheet's table is laid out, and how large it comes out at 10 pt.
struct Layout {
    Sheet sheet;
    Variant variant;
    KeyBound bound;
    TableWidths widths;
    double leftWidth;     // the columns before the list, with their gaps
    double positionWidth; // one position, with the gap after it
    double rowHeight;
};

int digitsOf(Column column, const TableWidths& widths)
{
    switch (column) {
    case Column::H:
    case Column::I:
    case Column::J:
        return widths.index;
    case Column::Compares:
        return widths.compares;
    case Column::Swaps:
        return widths.swaps;
    case Column::Key:
        break;
    }
    return widths.value;
}

Layout layoutOf(const PassRecord& record, Sheet sheet)
{
    Layout layout{sheet,
                  record.variant,
                  keyBound(record),
                  tableWidths(record.start, record.N, record.keys, record.tags),
                  0.0,
                  0.0,
                  rowHeight};
    const Columns columns = columnsOf(sheet, record.variant);
    const bool ruled = sheet != Sheet::None;
    for (int c = 0; c < columns.count; ++c) {
        const Column column = columns.begin[c];
        const double content = column == Column::Key ? layout.bound.width
                                                     : digitWidth * digitsOf(column, layout.widths);
        const auto at = static_cast<std::size_t>(column);
        layout.leftWidth += std::max(content, headingWidths[at]);
        layout.leftWidth += ruled ? 2 * sheetPadding : leftGap;
    }
    // A position is as wide as its widest key, or its number in the header.
    const double position = std::max(layout.bound.width, digitWidth * layout.widths.index);
    layout.positionWidth = ruled ? position + markWidth + 2 * sheetPadding : position + positionGap;
    if (ruled) {
        layout.rowHeight *= sheetStretch;
    }
    return layout;
}

// A part of the table on a page of its own: the positions from..to
// (exclusive), and the rows from..to (exclusive) of the start row (0) and
// the pass rows (1 to the record's passCount); the header comes on every
// part, the totals with the last rows.
struct Part {
    int fromPosition;
    int toPosition;
    int fromRow;
    int toRow;
};

// How many parts n items are split into, and the first item of part p of
// them, so that the parts differ by one item at most.
int firstOfPart(int n, int parts, int p)
{
    return static_cast<int>(static_cast<long long>(n) * p / parts);
}

// The fewest parts, across and down, that each come out at the least size
// or larger on the page: the positions split when the table is too wide,
// the rows when it is too tall.
struct Split {
    int across;
    int down;
};

// The most of n items that one of parts parts holds.
int largestPart(int n, int parts)
{
    return (n + parts - 1) / parts;
}

// The rows of the table before its totals: the start row and a row a pass.
int rowsOf(const PassRecord& record)
{
    return record.passCount + 1;
}

Split splitOf(const PassRecord& record, const Layout& layout)
{
    const double room = textWidth / leastScale - layout.leftWidth;
    const double height = tableShare * textHeight / leastScale;
    const int N = record.N;
    Split split{1, 1};
    while (split.across < N && layout.positionWidth * largestPart(N, split.across) > room) {
        ++split.across;
    }
    // Every part has the header, and one part the totals; rules between;
    // and above them the heading lines, three at the most.
    const double fixed = 2 * layout.rowHeight + 4 * ruleHeight + 3 * rowHeight + ruleHeight;
    const int rows = rowsOf(record);
    while (split.down < rows && layout.rowHeight * largestPart(rows, split.down) + fixed > height) {
        ++split.down;
    }
    return split;
}

// The rules of a trace are booktabs'; a sheet's, every one, are lines of
// its grid, so that every cell has a box to write in.
void writeRule(Sheet sheet, const char* booktabs)
{
    writeText(sheet == Sheet::None ? booktabs : "\\hline");
    endLine();
}

void endRow()
{
    writeText(" \\\\");
    endLine();
}

// The tabular's column layout: a trace's columns with the gaps above between
// them, a sheet's with a rule on both sides of every column; a position is
// a pair, the key right-aligned and its mark after it, so that the keys of
// a column line up whatever their marks.
void writeSpecification(Sheet sheet, int leftColumns, int positions)
{
    // A column and its gap in points, of a few digits.
    constexpr std::size_t gapRoom = 64;
    char gap[gapRoom];
    if (sheet == Sheet::None) {
        writeText("\\begin{tabular}{@{}");
        for (int c = 0; c < leftColumns; ++c) {
            std::snprintf(
                gap, sizeof gap, "r@{\\hspace{%gpt}}", c + 1 < leftColumns ? leftGap : positionGap);
            writeText(gap);
        }
        if (positions > 1) {
            writeText("*{");
            writeInteger(positions - 1);
            std::snprintf(gap, sizeof gap, "}{r@{}l@{\\hspace{%gpt}}}", positionGap);
            writeText(gap);
        }
        std::snprintf(gap, sizeof gap, "r@{}l@{\\hspace{%gpt}}}", lastMarkRoom);
        writeText(gap);
        endLine();
        return;
    }
    writeText("\\begin{tabular}{|");
    for (int c = 0; c < leftColumns; ++c) {
        writeText("r|");
    }
    writeText("*{");
    writeInteger(positions);
    writeText("}{r@{}l|}}");
    endLine();
}

// An invisible box as wide as times copies of text.
void writeSpacer(const char* text, int times)
{
    writeText("\\hphantom{");
    for (int k = 0; k < times; ++k) {
        writeText(text);
    }
    writeText("}");
}

// The header row, which also holds the widths of the columns, so that
// every part of a table, and a worksheet and its answers, are laid out
// alike: each heading right-aligned over an invisible box as wide as the
// most its column can hold (the most digits that N numbers can give), and
// each position's number over one as wide as the widest key, with, on a
// sheet, the wider mark. \ooalign sets the two over each other, as wide as
// the wider.
void writeHeader(const Layout& layout, const Part& part)
{
    const Columns columns = columnsOf(layout.sheet, layout.variant);
    for (int c = 0; c < columns.count; ++c) {
        const Column column = columns.begin[c];
        writeText(c == 0 ? "\\ooalign{" : " & \\ooalign{");
        if (column == Column::Key) {
            writeText("\\hphantom{");
            writeKey(layout.bound.text);
            writeText("}");
        } else {
            writeSpacer("0", digitsOf(column, layout.widths));
        }
        writeText("\\cr\\hfil ");
        writeText(headingOf(column));
        writeText("\\cr}");
    }
    for (int k = part.fromPosition; k < part.toPosition; ++k) {
        writeText(R"( & \ooalign{\hphantom{\textbf{)");
        writeKey(layout.bound.text);
        writeText("}}\\cr\\hfil ");
        writeInteger(k);
        writeText("\\cr} &");
        if (layout.sheet != Sheet::None) {
            writeText(" \\hphantom{\\textgreater{}}");
        }
    }
    endRow();
}

// A cell of the list, in its pair of columns, at `at`, and its length: the
// key, then its mark. The key's "[" stands in the gap before it, and on a
// trace (hanging) its mark in the gap after it, so that the gaps are alike
// however the cells are marked; a sheet's columns are ruled, so its marks
// take a column of their own.
int listCell(char* at, const KeyText& key, CellLook look, bool hanging)
{
    char* const begin = at;
    switch (look) {
    case CellLook::Key:
        at = putText(at, " & \\textbf{\\llap{[}");
        at = putKey(at, key);
        at = putText(at, hanging ? "} & \\rlap{\\textbf{]}}" : "} & \\textbf{]}");
        break;
    case CellLook::Moved:
        at = putText(at, " & ");
        at = putKey(at, key);
        at = putText(at, hanging ? " & \\rlap{\\textgreater{}}" : " & \\textgreater{}");
        break;
    case CellLook::Start:
        at = putText(at, " & ");
        at = putKey(at, key);
        at = putText(at, " &");
        break;
    case CellLook::Blank:
        at = putText(at, " & &");
        break;
    case CellLook::Still:
        at = putText(at, " & \\textcolor{gray}{");
        at = putKey(at, key);
        at = putText(at, "} &");
        break;
    }
    return static_cast<int>(at - begin);
}

// The cells of a trace and of a sheet's answers, as rows kept as text make
// them.
int traceCell(char* at, const KeyText& key, CellLook look)
{
    return listCell(at, key, look, true);
}

int sheetCell(char* at, const KeyText& key, CellLook look)
{
    return listCell(at, key, look, false);
}

void writeListCell(const Cell& cell, Sheet sheet)
{
    char text[cellRoom];
    writeBytes(text,
               static_cast<std::size_t>(listCell(text, cell.key, cell.look, sheet == Sheet::None)));
}

void writeBlankCells(int count)
{
    for (int k = 0; k < count; ++k) {
        writeText(" &");
    }
}

// The cells before the list in the row of pass i, or of the totals for 0,
// each after the separator of the one before; the first stands alone.
void writeLeftCells(const PassRecord& record, Sheet sheet, int i)
{
    const Columns columns = columnsOf(sheet, record.variant);
    for (int c = 0; c < columns.count; ++c) {
        writeText(c == 0 ? "" : " & ");
        KeyText text{};
        if (leftCell(record, sheet, columns.begin[c], i, text)) {
            writeKey(text);
        }
    }
}

// Where a part's pass rows come from: the replay, a cell at a time, or,
// when the parts hold every position of a sort of the shift kind, the rows
// kept as text from row to row, which take in each pass once, in order,
// however the rows are split over pages.
struct RowSource {
    RowReplay& replay;
    RowText* kept;    // null when the rows are replayed
    int keptPass = 0; // the last pass the kept rows have taken in
    // A worksheet's blank row of blankPositions positions, made once for
    // every row of a part.
    OneAtATime<RepeatedText> blanks;
    int blankPositions = -1;
};

// Where the rows come from: the replay, or the text, which the caller
// holds, when the rows can be kept as text.
RowSource rowSource(const PassRecord& record, Sheet sheet, bool wholeRows, RowReplay& replay,
                    RowText& text)
{
    RowSource source{replay, nullptr, 0, {}, -1};
    if (wholeRows && sheet != Sheet::Worksheet && rowsKeptAsText(record)) {
        text.start(record, sheet == Sheet::None ? traceCell : sheetCell, true);
        source.kept = &text;
    }
    return source;
}

// The list's cells of the row of pass i (the start row for 0) in the part.
void writeListCells(const Layout& layout, const Part& part, int i, RowSource& rows)
{
    const int positions = part.toPosition - part.fromPosition;
    if (i > 0 && layout.sheet == Sheet::Worksheet) {
        if (rows.blankPositions != positions) {
            if (!rows.blanks.holds()) {
                rows.blanks = OneAtATime<RepeatedText>::take();
            }
            rows.blanks->make(" & &", positions);
            rows.blankPositions = positions;
        }
        rows.blanks->write();
        return;
    }
    if (i > 0 && rows.kept != nullptr) {
        while (rows.keptPass < i) {
            rows.kept->advance(++rows.keptPass);
        }
        rows.kept->write(i);
        return;
    }
    while (rows.replay.pass() < i) {
        rows.replay.forward();
    }
    for (int k = part.fromPosition; k < part.toPosition; ++k) {
        writeListCell(rows.replay.cell(k, layout.sheet), layout.sheet);
    }
}

// One part of the table as a tabular; its rows come on from where the
// source stands.
void writeTabular(const PassRecord& record, const Layout& layout, const Part& part, RowSource& rows)
{
    const Sheet sheet = layout.sheet;
    const Columns columns = columnsOf(sheet, record.variant);
    writeSpecification(sheet, columns.count, part.toPosition - part.fromPosition);
    writeRule(sheet, "\\toprule");
    writeHeader(layout, part);
    writeRule(sheet, "\\midrule");

    for (int i = part.fromRow; i < part.toRow && !outputLost(); ++i) {
        if (i == 0) {
            writeBlankCells(columns.count - 1);
        } else {
            writeLeftCells(record, sheet, i);
        }
        writeListCells(layout, part, i, rows);
        endRow();
        if (sheet != Sheet::None && i + 1 < part.toRow) {
            writeRule(sheet, "");
        }
    }

    if (part.toRow == rowsOf(record)) {
        writeRule(sheet, "\\midrule");
        writeLeftCells(record, sheet, 0);
        writeBlankCells(2 * (part.toPosition - part.fromPosition));
        endRow();
    }
    writeRule(sheet, "\\bottomrule");
    writeText("\\end{tabular}");
    endLine();
}

void writeComment(const PassRecord& record, Sheet sheet, bool standalone)
{
    const HeadingWords heading = HeadingWords::of(record, sheet);
    writeText("% insertion-sort-trace: ");
    writeBytes(heading.text(), heading.length());
    endLine();
    if (record.inputLine != nullptr) {
        writeText("% ");
        writeText(record.inputLine);
        endLine();
    }
    writeText(standalone
                  ? "% A whole document: pdflatex makes it A4 pages in landscape, the table at "
                    "8 pt or larger."
                  : "% A tabular to \\input; the document's preamble needs "
                    "\\usepackage{booktabs} and \\usepackage{xcolor}.");
    endLine();
}

// The sheets are for a pen: taller rows, kept within a group so that they
// end with the table.
void writeTable(const PassRecord& record, const Layout& layout, const Part& part, RowSource& rows)
{
    if (layout.sheet == Sheet::None) {
        writeTabular(record, layout, part, rows);
        return;
    }
    // The commands and two numbers of a few digits.
    constexpr std::size_t groupRoom = 96;
    char group[groupRoom];
    std::snprintf(group,
                  sizeof group,
                  R"({\renewcommand{\arraystretch}{%g}\setlength{\tabcolsep}{%gpt}%%)",
                  sheetStretch,
                  sheetPadding);
    writeText(group);
    endLine();
    writeTabular(record, layout, part, rows);
    writeText("}%");
    endLine();
}

void writeLines(const char* const* lines, int count)
{
    for (int k = 0; k < count; ++k) {
        writeText(lines[k]);
        endLine();
    }
}

// Which part of how many a page holds, and what of the table it shows.
void writePartLine(const Part& part, int parts, int number, const PassRecord& record,
                   const Split& split)
{
    // The words and four numbers of up to ten digits.
    constexpr std::size_t wordsRoom = 160;
    char words[wordsRoom];
    int used = std::snprintf(words, sizeof words, "Part %d of %d:", number, parts);
    if (split.across > 1) {
        used += std::snprintf(words + used,
                              sizeof words - static_cast<std::size_t>(used),
                              " positions %d to %d",
                              part.fromPosition,
                              part.toPosition - 1);
    }
    if (split.down > 1) {
        const int last = std::min(part.toRow, rowsOf(record)) - 1;
        std::snprintf(words + used,
                      sizeof words - static_cast<std::size_t>(used),
                      "%s %s %d to %d",
                      split.across > 1 ? "," : "",
                      part.fromRow == 0 ? "the start row and passes" : "passes",
                      std::max(part.fromRow, 1),
                      last);
    }
    writeText(words);
    writeText("\\\\");
    endLine();
}

void writeStandalone(const PassRecord& record, Sheet sheet)
{
    static constexpr const char* preamble[] = {
        R"(\documentclass{article})",
        R"(\usepackage[a4paper,landscape,margin=10mm]{geometry})",
        R"(\usepackage{booktabs})",
        R"(\usepackage{xcolor})",
        R"(\usepackage{graphicx})",
        R"(\pagestyle{empty})",
        R"(\newsavebox{\passtable})",
        R"(\newsavebox{\settable})",
        R"(\newlength{\tablewidth})",
        // The part of a table in \passtable, set on the page: as wide as
        // the text, but at most twice its size and no taller than the page
        // leaves it; centred.
        R"(\newcommand{\setpasstable}{%)",
        R"(  \setlength{\tablewidth}{2\wd\passtable}%)",
        R"(  \ifdim\tablewidth>\linewidth\setlength{\tablewidth}{\linewidth}\fi)",
        R"(  \sbox{\settable}{\resizebox{\tablewidth}{!}{\usebox{\passtable}}}%)",
        R"(  \ifdim\dimexpr\ht\settable+\dp\settable\relax>0.95\textheight)",
        R"(    \sbox{\settable}{\resizebox*{!}{0.95\textheight}{\usebox{\passtable}}}%)",
        R"(  \fi)",
        R"(  \vspace*{\fill}\par\noindent\makebox[\linewidth]{\usebox{\settable}}\par)",
        R"(  \vspace*{\fill}})",
        R"(\begin{document})",
    };
    writeLines(preamble, static_cast<int>(std::size(preamble)));
    const Layout layout = layoutOf(record, sheet);
    const Split split = splitOf(record, layout);
    const HeadingWords heading = HeadingWords::of(record, sheet);
    const int parts = split.across * split.down;
    RowReplay replay(record);
    RowText text;
    RowSource rows = rowSource(record, sheet, split.across == 1, replay, text);
    for (int down = 0; down < split.down; ++down) {
        for (int across = 0; across < split.across && !outputLost(); ++across) {
            const Part part{firstOfPart(record.N, split.across, across),
                            firstOfPart(record.N, split.across, across + 1),
                            firstOfPart(rowsOf(record), split.down, down),
                            firstOfPart(rowsOf(record), split.down, down + 1)};
            if (down > 0 || across > 0) {
                writeText("\\newpage");
                endLine();
            }
            // The heading lines above the table, set and scaled with it, centred over it.
            writeText(R"(\sbox{\passtable}{\begin{tabular}{@{}c@{}})");
            endLine();
            if (record.inputLine != nullptr) {
                writeText(record.inputLine);
                writeText("\\\\");
                endLine();
            }
            writeText("\\textbf{");
            writeBytes(heading.text(), heading.length());
            writeText("}\\\\");
            endLine();
            if (parts > 1) {
                writePartLine(part, parts, down * split.across + across + 1, record, split);
            }
            writeText("\\noalign{\\medskip}");
            endLine();
            writeTable(record, layout, part, rows);
            // Back to the rows' first for the next part across: each
            // row is replayed twice a part, not from the start.
            while (replay.pass() > part.fromRow) {
                replay.back();
            }
            writeText("\\end{tabular}}");
            endLine();
            writeText("\\setpasstable");
            endLine();
        }
    }
    writeText("\\end{document}");
    endLine();
}

} // namespace

bool writeLatex(const PassRecord& record, Sheet sheet, bool standalone)
{
    beginDocument();
    writeComment(record, sheet, standalone);
    if (standalone) {
        writeStandalone(record, sheet);
    } else {
        RowReplay replay(record);
        RowText text;
        RowSource rows = rowSource(record, sheet, true, replay, text);
        writeTable(record, layoutOf(record, sheet), Part{0, record.N, 0, rowsOf(record)}, rows);
    }
    endDocument();
    return !outputLost();
}
