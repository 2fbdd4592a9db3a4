#include "formats/format_markdown.h"

#include "common/output.h"
#include "core/pass_replay.h"

namespace {

void writeCell(const char* text)
{
    writeText(" ");
    writeText(text);
    writeText(" |");
}

// A key's text as Markdown reads it back: every ASCII punctuation mark but
// the minus sign behind a backslash, so that whatever a key holds, it is
// never markup. Keys today are digits, letters and a minus.
void writeKey(const KeyText& key)
{
    for (int k = 0; k < key.length; ++k) {
        const char c = key.text[k];
        const bool punctuation = (c >= '!' && c <= '/' && c != '-') || (c >= ':' && c <= '@') ||
                                 (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
        const char escaped[] = {'\\', c};
        writeBytes(punctuation ? escaped : escaped + 1, punctuation ? 2 : 1);
    }
}

void writeCell(const KeyText& text)
{
    writeText(" ");
    writeKey(text);
    writeText(" |");
}

void writeBlankCells(int count)
{
    for (int k = 0; k < count; ++k) {
        writeText("  |");
    }
}

// A cell of the list: the key, a moved number, one that stayed or stood as
// given, or a blank.
void writeListCell(const Cell& cell)
{
    switch (cell.look) {
    case CellLook::Key:
        writeText(" **\\[");
        writeKey(cell.key);
        writeText("\\]** |");
        return;
    case CellLook::Blank:
        writeBlankCells(1);
        return;
    case CellLook::Moved:
    case CellLook::Start:
    case CellLook::Still:
        break;
    }
    writeText(" ");
    writeKey(cell.key);
    writeText(cell.look == CellLook::Moved ? "> |" : " |");
}

// The cells before the list in the row of pass i, or of the totals for 0.
void writeLeftCells(const PassRecord& record, Sheet sheet, int i)
{
    const Columns columns = columnsOf(sheet);
    for (int c = 0; c < columns.count; ++c) {
        KeyText text{};
        if (leftCell(record, sheet, columns.begin[c], i, text)) {
            writeCell(text);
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
        writeCell(numberText(k));
    }
    endLine();
    writeText("|");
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
    if (record.inputLine != nullptr) {
        writeText(record.inputLine);
        endLine();
        endLine();
    }
    const HeadingWords heading = HeadingWords::of(record, sheet);
    writeBytes(heading.text(), heading.length());
    endLine();
    endLine();
    writeHeaderRows(record, sheet);

    RowReplay replay(record);
    for (int i = 0; i < N && !outputLost(); ++i) {
        if (i > 0) {
            replay.forward();
        }
        writeText("|");
        if (i == 0) {
            writeBlankCells(columns.count);
        } else {
            writeLeftCells(record, sheet, i);
        }
        for (int k = 0; k < N; ++k) {
            writeListCell(replay.cell(k, sheet));
        }
        endLine();
    }

    writeText("|");
    writeLeftCells(record, sheet, 0);
    writeBlankCells(N);
    endLine();
    endDocument();
    return !outputLost();
}
