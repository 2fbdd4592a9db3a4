/*
 * Streams a recorded sort as one JSON document through the output layer. The helpers write
 * fragments without line ends; writeJson sets the lines and commas and takes the row after each
 * pass from a RowReplay. No write is checked by itself: outputLost() is asked before each pass and
 * once at the end for the result.
 */
#include "format_json.h"

#include "output.h"

namespace {

// [v0, v1, ...]
void writeArray(const int* values, int N)
{
    writeText("[");
    for (int k = 0; k < N; ++k) {
        if (k > 0) {
            writeText(", ");
        }
        writeInteger(values[k]);
    }
    writeText("]");
}

// "name": value, as a member that more members follow.
void writeMember(const char* name, long long value)
{
    writeText("\"");
    writeText(name);
    writeText("\": ");
    writeInteger(value);
    writeText(", ");
}

void writePass(const Pass& p, const int* row, int N)
{
    writeText("    {");
    writeMember("i", p.i);
    writeMember("j", p.j);
    writeMember("compares", p.compares);
    writeMember("swaps", p.swaps);
    writeText("\"row\": ");
    writeArray(row, N);
    writeText("}");
}

} // namespace

bool writeJson(const PassRecord& record)
{
    const int N = record.N;
    beginDocument();
    writeText("{");
    endLine();
    writeText(R"(  "format_version": 1,)");
    endLine();
    writeText(R"(  "order": ")");
    writeText(orderWord(record.order));
    writeText(R"(",)");
    endLine();
    writeText("  \"input\": ");
    writeArray(record.start, N);
    writeText(",");
    endLine();
    // With N of 0 or 1 there are no passes, so the array closes here; the later N > 1 test must
    // match this one.
    writeText(N > 1 ? "  \"passes\": [" : "  \"passes\": [],");
    endLine();
    RowReplay replay(record);
    // Passes count from 1: N = 5 writes passes 1 to 4, with commas after 1 to 3.
    for (int i = 1; i < N && !outputLost(); ++i) {
        writePass(record.passes[i], replay.rowAfter(i), N);
        writeText(i + 1 < N ? "," : "");
        endLine();
    }
    if (N > 1) {
        writeText("  ],");
        endLine();
    }
    writeText("  \"totals\": {");
    writeMember("compares", record.compares);
    // Not writeMember, whose trailing comma would be invalid before the brace.
    writeText("\"swaps\": ");
    writeInteger(record.swaps);
    writeText("},");
    endLine();
    writeText("  \"inversions\": ");
    writeInteger(record.inversions);
    writeText(",");
    endLine();
    writeText(record.sorted ? "  \"sorted\": true" : "  \"sorted\": false");
    endLine();
    writeText("}");
    endLine();
    endDocument();
    return !outputLost();
}
