#include "formats/format_markdown.h"

#include "common/one_at_a_time.h"
#include "common/output.h"
#include "core/pass_replay.h"
#include "formats/row_text.h"
#include "formats/sheet_blanks.h"

namespace {

void writeCell(const char* text)
{
    writeText(" ");
    writeText(text);
    writeText(" |");
}

// A key's text as Markdown reads it back, at `at`: every ASCII punctuation
// mark but the minus sign behind a backslash, so that whatever a key holds,
// it is never markup. Keys today are digits, letters and a minus. Returns
// where it ends, at most 2 * keyTextRoom bytes on.
char* putKey(char* at, const KeyText& key)
{
    for (int k = 0; k < key.length; ++k) {
        const char c = key.text[k];
        const bool punctuation = (c >= '!' && c <= '/' && c != '-') || (c >= ':' && c <= '@') ||
                                 (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
        if (punctuation) {
            *at++ = '\\';
        }
        *at++ = c;
    }
    return at;
}

void writeKey(const KeyText& key)
{
    char text[2 * keyTextRoom];
    writeBytes(text, static_cast<std::size_t>(putKey(text, key) - text));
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

// A worksheet's cell to fill: a rule to write on, of escaped underscores,
// which a reader shows as they are and a rendered table draws in its box.
constexpr const char* ruleCell = R"( \_\_\_\_ |)";

void writeRuleCells(int count)
{
    for (int k = 0; k < count; ++k) {
        writeText(ruleCell);
    }
}

// A cell of the list, at `at`, and its length: the key, a moved number, one
// that stayed or stood as given, or a blank.
int listCell(char* at, const KeyText& key, CellLook look)
{
    char* const begin = at;
    switch (look) {
    case CellLook::Key:
        at = putText(at, " **\\[");
        at = putKey(at, key);
        at = putText(at, "\\]** |");
        break;
    case CellLook::Blank:
        at = putText(at, ruleCell);
        break;
    case CellLook::Moved:
    case CellLook::Start:
    case CellLook::Still:
        *at++ = ' ';
        at = putKey(at, key);
        at = putText(at, look == CellLook::Moved ? "> |" : " |");
        break;
    }
    return static_cast<int>(at - begin);
}

void writeListCell(const Cell& cell)
{
    char text[cellRoom];
    writeBytes(text, static_cast<std::size_t>(listCell(text, cell.key, cell.look)));
}

// The cells before the list in the row of pass i, or of the totals for 0.
void writeLeftCells(const PassRecord& record, Sheet sheet, int i)
{
    const Columns columns = columnsOf(sheet, record.variant);
    for (int c = 0; c < columns.count; ++c) {
        KeyText text{};
        if (leftCell(record, sheet, columns.begin[c], i, text)) {
            writeCell(text);
        } else if (learnerFills(sheet, columns.begin[c], i)) {
            writeRuleCells(1);
        } else {
            writeBlankCells(1);
        }
    }
}

void writeHeaderRows(const PassRecord& record, Sheet sheet)
{
    const Columns columns = columnsOf(sheet, record.variant);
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

// The rows of the passes, after the start row that replay holds: of a sort
// of the shift kind kept as text from row to row, a worksheet's rows of
// rules, and those of any other sort replayed a cell at a time.
void writePassRows(const PassRecord& record, Sheet sheet, RowReplay& replay)
{
    const int N = record.N;
    RowText text;
    const bool blank = sheet == Sheet::Worksheet;
    const bool kept = !blank && rowsKeptAsText(record);
    if (kept) {
        text.start(record, listCell, true);
    }
    // A worksheet's ruled row, made once for every pass row.
    OneAtATime<RepeatedText> rules;
    if (blank) {
        rules = OneAtATime<RepeatedText>::take();
        rules->make(ruleCell, N);
    }
    for (int i = 1; i <= record.passCount && !outputLost(); ++i) {
        writeText("|");
        writeLeftCells(record, sheet, i);
        if (blank) {
            rules->write();
        } else if (kept) {
            text.advance(i);
            text.write(i);
        } else {
            replay.forward();
            for (int k = 0; k < N; ++k) {
                writeListCell(replay.cell(k, sheet));
            }
        }
        endLine();
    }
}

} // namespace

bool writeMarkdown(const PassRecord& record, Sheet sheet)
{
    const int N = record.N;
    const Columns columns = columnsOf(sheet, record.variant);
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

    writeText("|");
    writeBlankCells(columns.count);
    RowReplay replay(record);
    for (int k = 0; k < N; ++k) {
        writeListCell(replay.cell(k, sheet));
    }
    endLine();
    writePassRows(record, sheet, replay);

    writeText("|");
    writeLeftCells(record, sheet, 0);
    writeBlankCells(N);
    endLine();
    endDocument();
    return !outputLost();
}
