#include "formats/format_text_sheet.h"

#include "common/output.h"
#include "core/pass_replay.h"
#include "formats/sheet_blanks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// count copies of the character of run, a string of one character.
void writeRun(const char* run, std::size_t length, std::size_t count)
{
    for (; count > length; count -= length) {
        writeBytes(run, length);
    }
    writeBytes(run, count);
}

void writeSpaces(std::size_t count)
{
    static constexpr char spaces[] = "                                ";
    writeRun(spaces, sizeof spaces - 1, count);
}

// A rule to write on: a worksheet's blank, as wide as what it holds.
void writeRule(std::size_t count)
{
    static constexpr char rule[] = "________________________________";
    writeRun(rule, sizeof rule - 1, count);
}

// text right-aligned in width columns; a longer text is written whole.
void writeRight(const char* text, std::size_t length, int width)
{
    const auto columns = static_cast<std::size_t>(width);
    writeSpaces(columns > length ? columns - length : 0);
    writeBytes(text, length);
}

// The widths of the columns before the bar, and the space after each.
struct Layout {
    // At most the six columns of a sheet: h, i, key, j, compares and swaps.
    static constexpr int most = 6;
    int width[most];
    int gap[most];
    int count;
    int value; // the widest number or position in the list
};

Layout layoutOf(const PassRecord& record, Sheet sheet)
{
    const TableWidths widths = tableWidths(record.start, record.N, record.keys, record.tags);
    const Columns columns = columnsOf(sheet, record.variant);
    Layout layout{};
    layout.count = columns.count;
    layout.value = widths.value;
    for (int c = 0; c < columns.count; ++c) {
        switch (columns.begin[c]) {
        case Column::H:
        case Column::I:
            layout.width[c] = widths.index;
            layout.gap[c] = 1;
            break;
        case Column::Key:
            layout.width[c] = std::max(3, widths.value);
            layout.gap[c] = 1;
            break;
        case Column::J:
            layout.width[c] = widths.index;
            layout.gap[c] = 2;
            break;
        case Column::Compares:
            layout.width[c] = widths.compares;
            layout.gap[c] = 2;
            break;
        case Column::Swaps:
            layout.width[c] = widths.swaps;
            layout.gap[c] = 1;
            break;
        }
    }
    return layout;
}

// The part before the cells of the row of pass i (the totals for 0), to
// the bar.
void writeLeft(const PassRecord& record, Sheet sheet, const Layout& layout, int i)
{
    const Columns columns = columnsOf(sheet, record.variant);
    for (int c = 0; c < layout.count; ++c) {
        KeyText text{};
        if (i >= 0 && leftCell(record, sheet, columns.begin[c], i, text)) {
            writeRight(text.text, static_cast<std::size_t>(text.length), layout.width[c]);
        } else if (learnerFills(sheet, columns.begin[c], i)) {
            writeRule(static_cast<std::size_t>(layout.width[c]));
        } else {
            writeSpaces(static_cast<std::size_t>(layout.width[c]));
        }
        writeSpaces(static_cast<std::size_t>(layout.gap[c]));
    }
    writeText("|");
}

// A cell: the key right-aligned in the key width plus one, then its mark;
// the key's "[" stands before it and "]" is its mark. The last cell of a
// row leaves out a blank mark, as the text table does.
void writeCell(const KeyText& key, CellLook look, int valueWidth, bool last)
{
    const auto length = static_cast<std::size_t>(key.length);
    if (look == CellLook::Blank) {
        // A worksheet's cell: a rule under the number and its mark, apart
        // from the next by the blank before that one's number.
        writeSpaces(1);
        writeRule(static_cast<std::size_t>(valueWidth) + 1);
        return;
    }
    if (look == CellLook::Key) {
        char bracketed[keyTextRoom + 1] = "[";
        std::memcpy(bracketed + 1, key.text, length);
        writeRight(bracketed, length + 1, valueWidth + 1);
        writeText("]");
        return;
    }
    writeRight(key.text, length, valueWidth + 1);
    if (look == CellLook::Moved) {
        writeText(">");
    } else if (!last) {
        writeText(" ");
    }
}

} // namespace

bool writeTextSheet(const PassRecord& record, Sheet sheet)
{
    const int N = record.N;
    const Layout layout = layoutOf(record, sheet);
    const Columns columns = columnsOf(sheet, record.variant);
    beginDocument();
    if (record.inputLine != nullptr) {
        writeText(record.inputLine);
        endLine();
    }
    const HeadingWords heading = HeadingWords::of(record, sheet);
    writeBytes(heading.text(), heading.length());
    endLine();
    writeText(tableLegendOf(record.variant));
    endLine();

    for (int c = 0; c < layout.count; ++c) {
        writeRight(
            headingOf(columns.begin[c]), std::strlen(headingOf(columns.begin[c])), layout.width[c]);
        writeSpaces(static_cast<std::size_t>(layout.gap[c]));
    }
    writeText("|");
    for (int k = 0; k < N; ++k) {
        writeCell(numberText(k), CellLook::Still, layout.value, k + 1 == N);
    }
    endLine();
    RowReplay replay(record);
    for (int pass = 0; pass <= record.passCount && !outputLost(); ++pass) {
        if (pass > 0) {
            replay.forward();
        }
        // The start row has no left cells: -1 leaves them blank.
        writeLeft(record, sheet, layout, pass == 0 ? -1 : pass);
        for (int k = 0; k < N; ++k) {
            const Cell cell = replay.cell(k, sheet);
            writeCell(cell.key, cell.look, layout.value, k + 1 == N);
        }
        endLine();
    }
    writeLeft(record, sheet, layout, 0);
    endLine();
    endDocument();
    return !outputLost();
}
