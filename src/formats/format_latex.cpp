#include "formats/format_latex.h"

#include "common/output.h"
#include "core/pass_replay.h"

#include <iterator>

namespace {

// A key or a number as TeX is to set it: letters and digits as they are, a
// minus sign from the math fonts (a hyphen to TeX otherwise), which every
// TeX has as Type 1, and any other character by its code, so that no key
// is ever markup.
void writeKey(const KeyText& key)
{
    for (int k = 0; k < key.length; ++k) {
        const char c = key.text[k];
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain) {
            writeBytes(&c, 1);
        } else if (c == '-') {
            writeText("$-$");
        } else {
            writeText("\\symbol{");
            writeInteger(static_cast<unsigned char>(c));
            writeText("}");
        }
    }
}

// A cell of the list, in its pair of columns: the key, then its mark.
void writeListCell(const Cell& cell)
{
    switch (cell.look) {
    case CellLook::Key:
        writeText(" & \\textbf{[");
        writeKey(cell.key);
        writeText("} & \\textbf{]}");
        return;
    case CellLook::Moved:
        writeText(" & ");
        writeKey(cell.key);
        writeText(" & \\textgreater{}");
        return;
    case CellLook::Start:
        writeText(" & ");
        writeKey(cell.key);
        writeText(" &");
        return;
    case CellLook::Blank:
        writeText(" & &");
        return;
    case CellLook::Still:
        break;
    }
    writeText(" & \\textcolor{gray}{");
    writeKey(cell.key);
    writeText("} &");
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
    const Columns columns = columnsOf(sheet);
    for (int c = 0; c < columns.count; ++c) {
        writeText(c == 0 ? "" : " & ");
        KeyText text{};
        if (leftCell(record, sheet, columns.begin[c], i, text)) {
            writeKey(text);
        }
    }
}

// A worksheet and its answers are laid out alike, whatever their blanks:
// every column is kept as wide as the widest answer it can hold by an
// invisible box, in rows whose cells are blank on both. Only widths are in
// them, never an answer: the columns before the list fit the most that N
// numbers can give, and each pair of a position fits the widest number of
// the list as a key, with the wider mark.
void writeSpacer(const char* text, int times)
{
    writeText("\\hphantom{");
    for (int k = 0; k < times; ++k) {
        writeText(text);
    }
    writeText("}");
}

// The start row's cells before the list: blank, or on a sheet the spacers
// of the columns that a worksheet leaves blank.
void writeStartLeft(const PassRecord& record, Sheet sheet)
{
    const Columns columns = columnsOf(sheet);
    const TableWidths widths = tableWidths(record.start, record.N, record.keys, record.tags);
    for (int c = 0; c < columns.count; ++c) {
        writeText(c == 0 ? "" : " & ");
        if (sheet == Sheet::Trace) {
            continue;
        }
        switch (columns.begin[c]) {
        case Column::J:
            writeSpacer("0", widths.index);
            break;
        case Column::Compares:
            writeSpacer("0", widths.compares);
            break;
        case Column::Swaps:
            writeSpacer("0", widths.swaps);
            break;
        case Column::I:
        case Column::Key:
            break;
        }
    }
}

// The widest key of the list as TeX sets it: the one of most characters.
KeyText widestKey(const PassRecord& record)
{
    KeyText widest = startKey(record, 0);
    for (int k = 1; k < record.N; ++k) {
        const KeyText key = startKey(record, k);
        if (key.length > widest.length) {
            widest = key;
        }
    }
    return widest;
}

// The totals row's list cells: blank, or on a sheet the spacers of a key.
void writeTotalsCells(const PassRecord& record, Sheet sheet)
{
    if (sheet == Sheet::Trace) {
        writeBlankCells(2 * record.N);
        return;
    }
    const KeyText widest = widestKey(record);
    for (int k = 0; k < record.N; ++k) {
        writeText(" & \\hphantom{\\textbf{[");
        writeKey(widest);
        writeText("}} & \\hphantom{\\textgreater{}}");
    }
}

void endRow()
{
    writeText(" \\\\");
    endLine();
}

void writeTabular(const PassRecord& record, Sheet sheet)
{
    const int N = record.N;
    const Columns columns = columnsOf(sheet);
    writeText("\\begin{tabular}{@{}");
    for (int c = 0; c < columns.count; ++c) {
        writeText("r");
    }
    writeText("*{");
    writeInteger(N);
    writeText("}{r@{}l}@{}}");
    endLine();
    writeText("\\toprule");
    endLine();
    for (int c = 0; c < columns.count; ++c) {
        writeText(c == 0 ? "" : " & ");
        writeText(headingOf(columns.begin[c]));
    }
    for (int k = 0; k < N; ++k) {
        writeText(" & ");
        writeInteger(k);
        writeText(" &");
    }
    endRow();
    writeText("\\midrule");
    endLine();

    RowReplay replay(record);
    for (int i = 0; i < N && !outputLost(); ++i) {
        if (i == 0) {
            writeStartLeft(record, sheet);
        } else {
            replay.forward();
            writeLeftCells(record, sheet, i);
        }
        for (int k = 0; k < N; ++k) {
            writeListCell(replay.cell(k, sheet));
        }
        endRow();
    }

    writeText("\\midrule");
    endLine();
    writeLeftCells(record, sheet, 0);
    writeTotalsCells(record, sheet);
    endRow();
    writeText("\\bottomrule");
    endLine();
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
    writeText(standalone ? "% A whole document: pdflatex makes it one page of PDF."
                         : "% A tabular to \\input; the document's preamble needs "
                           "\\usepackage{booktabs} and \\usepackage{xcolor}.");
    endLine();
}

// The sheets are for a pen: taller rows and wider gaps, kept within a group
// so that they end with the table.
void writeTable(const PassRecord& record, Sheet sheet)
{
    if (sheet == Sheet::Trace) {
        writeTabular(record, sheet);
        return;
    }
    writeText(R"({\renewcommand{\arraystretch}{2}\setlength{\tabcolsep}{8pt}%)");
    endLine();
    writeTabular(record, sheet);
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

void writeStandalone(const PassRecord& record, Sheet sheet)
{
    static constexpr const char* preamble[] = {
        R"(\documentclass{article})",
        R"(\usepackage[a4paper,landscape,margin=15mm]{geometry})",
        R"(\usepackage{booktabs})",
        R"(\usepackage{xcolor})",
        R"(\usepackage{graphicx})",
        R"(\pagestyle{empty})",
        R"(\newsavebox{\passtable})",
        R"(\begin{document})",
    };
    // A table too wide or too tall for the page is scaled down to fit it,
    // with room left for the heading.
    static constexpr const char* fit[] = {
        R"(\ifdim\wd\passtable>\linewidth)",
        R"(  \sbox{\passtable}{\resizebox{\linewidth}{!}{\usebox{\passtable}}})",
        R"(\fi)",
        R"(\ifdim\dimexpr\ht\passtable+\dp\passtable\relax>0.85\textheight)",
        R"(  \sbox{\passtable}{\resizebox*{!}{0.85\textheight}{\usebox{\passtable}}})",
        R"(\fi)",
        R"(\noindent\usebox{\passtable})",
        R"(\end{document})",
    };
    writeLines(preamble, static_cast<int>(std::size(preamble)));
    const HeadingWords heading = HeadingWords::of(record, sheet);
    if (record.inputLine != nullptr) {
        writeText("\\noindent ");
        writeText(record.inputLine);
        writeText("\\par");
        endLine();
    }
    writeText("\\noindent\\textbf{");
    writeBytes(heading.text(), heading.length());
    writeText("}\\par\\medskip");
    endLine();
    writeText("\\sbox{\\passtable}{%");
    endLine();
    writeTable(record, sheet);
    writeText("}");
    endLine();
    writeLines(fit, static_cast<int>(std::size(fit)));
}

} // namespace

bool writeLatex(const PassRecord& record, Sheet sheet, bool standalone)
{
    beginDocument();
    writeComment(record, sheet, standalone);
    if (standalone) {
        writeStandalone(record, sheet);
    } else {
        writeTable(record, sheet);
    }
    endDocument();
    return !outputLost();
}
