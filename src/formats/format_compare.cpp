/*
 * Writes the cost of every variant as a text table, as CSV or as JSON. The table and the CSV share
 * rowCells and differ in what stands for a missing ratio; the JSON reads the costs directly and
 * carries no ratio. All three read variantCount entries from costs, and the ratios need shift's
 * entry first. Only the CSV and the JSON are wrapped in beginDocument and endDocument.
 */
#include "formats/format_compare.h"

#include "common/decimal.h"
#include "common/output.h"
#include "common/text_cell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// compares over shift's, to two places, or none when shift made none.
TextCell ratioOverShift(long long compares, long long shift, const char* none)
{
    // The test keeps a zero divisor from ratioCell; 90 compares over shift's 45 give 2.00.
    return shift == 0 ? textCell(none) : ratioCell(compares, shift);
}

// The values index headings, cells and widths alike, and columns, kept last, is their count. A new
// column also needs its heading, its line in rowCells and its name in the CSV header, which is
// spelled out separately.
enum Column : int {
    variantColumn,
    comparesColumn,
    swapsColumn,
    stableColumn,
    ratioColumn,
    columns
};

// In the order of Column. A heading left out would compile as a null pointer.
const char* const headings[columns] = {"variant", "compares", "swaps", "stable", "ratio"};

// The cells of a variant's row, the ratio `none` when shift made no
// compares; costs[0] is shift's.
void rowCells(const VariantCost* costs, int v, const char* none, TextCell* cells)
{
    const VariantCost& cost = costs[v];
    cells[variantColumn] = textCell(variantName(cost.variant));
    cells[comparesColumn] = integerCell(cost.compares);
    cells[swapsColumn] = integerCell(cost.swaps);
    cells[stableColumn] = textCell(cost.stable ? "yes" : "no");
    cells[ratioColumn] = ratioOverShift(cost.compares, costs[0].compares, none);
}

// A line of the table: the variant and stable left aligned, the numbers
// right aligned, two blanks apart, and no blank at the end.
void writeLine(const TextCell* cells, const int* widths)
{
    for (int c = 0; c < columns; ++c) {
        const bool left = c == variantColumn || c == stableColumn;
        // Never negative, as widths holds the longest cell of each column, heading included: "45"
        // under "compares" gets 8 - 2 = 6 blanks before it.
        const int pad = widths[c] - cells[c].length;
        if (c > 0) {
            writeBlanks(2);
        }
        if (!left) {
            writeBlanks(pad);
        }
        writeCell(cells[c]);
        // The last column, ratio, is right aligned and ends with its text; this test matters only
        // if a left aligned column came last.
        if (left && c + 1 < columns) {
            writeBlanks(pad);
        }
    }
    endLine();
}

} // namespace

bool writeCompareTable(const VariantCost* costs, Order order)
{
    TextCell heading[columns];
    int widths[columns];
    for (int c = 0; c < columns; ++c) {
        heading[c] = textCell(headings[c]);
        widths[c] = heading[c].length;
    }
    // All rows are built before the first line is written, since a column's width depends on every
    // cell in it.
    TextCell cells[variantCount][columns];
    for (int v = 0; v < variantCount; ++v) {
        rowCells(costs, v, "-", cells[v]);
        for (int c = 0; c < columns; ++c) {
            widths[c] = std::max(widths[c], cells[v][c].length);
        }
    }
    // The leading newline sets the table apart from whatever was written before it.
    writeText("\nEvery variant sorts the list into ");
    writeText(orderWord(order));
    writeText(" order:");
    endLine();
    writeLine(heading, widths);
    for (const auto& row : cells) {
        writeLine(row, widths);
    }
    writeText("stable: equal keys kept their input order; ratio: compares over shift's");
    endLine();
    return !outputLost();
}

bool writeCompareCsv(const VariantCost* costs)
{
    beginDocument();
    writeText("variant,compares,swaps,stable,ratio");
    endLine();
    for (int v = 0; v < variantCount; ++v) {
        TextCell cells[columns];
        // An empty ratio still follows its comma, so each line keeps five fields. The cells are
        // written without quoting, so no variant name may contain a comma or a quote.
        rowCells(costs, v, "", cells);
        for (int c = 0; c < columns; ++c) {
            if (c > 0) {
                writeText(",");
            }
            writeCell(cells[c]);
        }
        endLine();
    }
    endDocument();
    return !outputLost();
}

bool writeCompareJson(const int* input, int N, Order order, KeyStyle keys, const VariantCost* costs)
{
    beginDocument();
    writeText("{");
    endLine();
    writeText(R"(  "format_version": 2,)");
    endLine();
    writeText(R"(  "order": ")");
    writeText(orderWord(order));
    writeText(R"(",)");
    endLine();
    writeText(keys.letters ? R"(  "keys": "letters",)" : R"(  "keys": "numbers",)");
    endLine();
    writeText("  \"input\": [");
    for (int k = 0; k < N; ++k) {
        if (k > 0) {
            writeText(", ");
        }
        // Letters must be quoted to be JSON strings, while numbers go out bare: "a", "b" against
        // 5, 3.
        if (keys.letters) {
            // A letter is its own text: nothing in it to escape.
            const KeyText letter = keyText(input[k], 0, keys);
            writeText("\"");
            writeBytes(letter.text, static_cast<std::size_t>(letter.length));
            writeText("\"");
        } else {
            writeInteger(input[k]);
        }
    }
    writeText("],");
    endLine();
    writeText("  \"variants\": [");
    endLine();
    for (int v = 0; v < variantCount; ++v) {
        const VariantCost& cost = costs[v];
        writeText(R"(    {"variant": ")");
        writeText(variantName(cost.variant));
        writeText(R"(", "compares": )");
        writeInteger(cost.compares);
        writeText(R"(, "swaps": )");
        writeInteger(cost.swaps);
        writeText(cost.stable ? R"(, "stable": true})" : R"(, "stable": false})");
        // JSON allows no comma after the last element.
        writeText(v + 1 < variantCount ? "," : "");
        endLine();
    }
    writeText("  ]");
    endLine();
    writeText("}");
    endLine();
    endDocument();
    return !outputLost();
}
