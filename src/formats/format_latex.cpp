#include "formats/format_latex.h"

#include "common/output.h"
#include "core/pass_replay.h"
#include "formats/row_text.h"

#include <charconv>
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
            at = std::to_chars(at, at + 3, static_cast<unsigned char>(c)).ptr;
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

// A cell of the list, in its pair of columns, at `at`, and its length: the
// key, then its mark.
int listCell(char* at, const KeyText& key, CellLook look)
{
    char* const begin = at;
    switch (look) {
    case CellLook::Key:
        at = putText(at, " & \\textbf{[");
        at = putKey(at, key);
        at = putText(at, "} & \\textbf{]}");
        break;
    case CellLook::Moved:
        at = putText(at, " & ");
        at = putKey(at, key);
        at = putText(at, " & \\textgreater{}");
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

void writeListCell(const Cell& cell)
{
    char text[cellRoom];
    writeBytes(text, static_cast<std::size_t>(listCell(text, cell.key, cell.look)));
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
        if (sheet == Sheet::None) {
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
    if (sheet == Sheet::None) {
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

// The rows of the passes, after the start row that replay holds: of a sort
// of the shift kind kept as text from row to row, a worksheet's blank rows
// made once, and those of any other sort replayed a cell at a time.
void writePassRows(const PassRecord& record, Sheet sheet, RowReplay& replay)
{
    const int N = record.N;
    static RowText text;
    static RepeatedText blanks;
    const bool blank = sheet == Sheet::Worksheet;
    const bool kept = !blank && rowsKeptAsText(record);
    if (kept) {
        text.start(record, listCell, true);
    } else if (blank) {
        blanks.make(" & &", N);
    }
    for (int i = 1; i < N && !outputLost(); ++i) {
        writeLeftCells(record, sheet, i);
        if (blank) {
            blanks.write();
        } else if (kept) {
            text.advance(i);
            text.write(i);
        } else {
            replay.forward();
            for (int k = 0; k < N; ++k) {
                writeListCell(replay.cell(k, sheet));
            }
        }
        endRow();
    }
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

    writeStartLeft(record, sheet);
    RowReplay replay(record);
    for (int k = 0; k < N; ++k) {
        writeListCell(replay.cell(k, sheet));
    }
    endRow();
    writePassRows(record, sheet, replay);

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
    if (sheet == Sheet::None) {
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
