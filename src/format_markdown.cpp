/*
 * Writes a recorded sort as a heading line and a Markdown table: header, start row, a row a pass,
 * totals. Each cell helper closes its cell with a bar, so a row is an opening bar followed by
 * exactly columns.count + N cells. The sheet decides which left columns appear and whether the
 * pass rows show their numbers.
 */
#include "format_markdown.h"

#include "output.h"

namespace {

void writeCell(const char* text)
{
    writeText(" ");
    writeText(text);
    writeText(" |");
}

void writeCell(long long value)
{
    writeText(" ");
    writeInteger(value);
    writeText(" |");
}

void writeBlankCells(int count)
{
    for (int k = 0; k < count; ++k) {
        writeText("  |");
    }
}

// A cell of a pass row: the key, a moved number or one that stayed.
void writeListCell(long long value, CellLook look)
{
    // Key 5 becomes **\[5\]**: the backslashes keep Markdown from reading the brackets as link
    // syntax.
    if (look == CellLook::Key) {
        writeText(" **\\[");
        writeInteger(value);
        writeText("\\]** |");
        return;
    }
    writeText(" ");
    writeInteger(value);
    writeText(look == CellLook::Moved ? "> |" : " |");
}

// The cells before the list in the row of pass i, or of the totals for 0.
void writeLeftCells(const PassRecord& record, Sheet sheet, int i)
{
    const Columns columns = columnsOf(sheet);
    for (int c = 0; c < columns.count; ++c) {
        long long value = 0;
        // value counts only when leftCell returns true; otherwise a blank cell holds the column's
        // place.
        if (leftCell(record, sheet, columns.begin[c], i, value)) {
            writeCell(value);
        } else {
            writeBlankCells(1);
        }
    }
}

void writeHeaderRows(const PassRecord& record, Sheet sheet)
{
    const Columns columns = columnsOf(sheet);
    writeText("|");
    for (int c = 0; c < columns.count; ++c) {
        writeCell(headingOf(columns.begin[c]));
    }
    for (int k = 0; k < record.N; ++k) {
        writeCell(k);
    }
    endLine();
    writeText("|");
    // The delimiter row needs as many cells as the header, or the table is not recognised; "---:"
    // aligns right.
    for (int c = 0; c < columns.count + record.N; ++c) {
        writeText(" ---: |");
    }
    endLine();
}

} // namespace

bool writeMarkdown(const PassRecord& record, Sheet sheet)
{
    const int N = record.N;
    const Columns columns = columnsOf(sheet);
    beginDocument();
    const HeadingWords heading = HeadingWords::of(record, sheet);
    writeBytes(heading.text(), heading.length());
    endLine();
    // Leaves an empty line between heading and table.
    endLine();
    writeHeaderRows(record, sheet);

    writeText("|");
    writeBlankCells(columns.count);
    for (int k = 0; k < N; ++k) {
        writeCell(record.start[k]);
    }
    endLine();

    RowReplay replay(record);
    for (int i = 1; i < N && !outputLost(); ++i) {
        const int* const row = replay.rowAfter(i);
        writeText("|");
        writeLeftCells(record, sheet, i);
        // An unfilled sheet still gets N cells, which keeps the row's width.
        if (!rowsFilled(sheet)) {
            writeBlankCells(N);
        } else {
            for (int k = 0; k < N; ++k) {
                writeListCell(row[k], cellLook(record.passes[i], k));
            }
        }
        endLine();
    }

    writeText("|");
    // Pass 0 stands for the totals, which have no list to show.
    writeLeftCells(record, sheet, 0);
    writeBlankCells(N);
    endLine();
    endDocument();
    return !outputLost();
}
