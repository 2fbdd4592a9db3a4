#include "formats/format_json.h"

#include "common/output.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"
#include "formats/row_text.h"

#include <algorithm>

namespace {

// Keys are shown as the transcript shows them: numbers as JSON numbers, and
// with letters or tags every key as a string of its text ("E", "3a").
bool keysAsStrings(const PassRecord& record)
{
    return record.keys.letters || record.keys.tagged;
}

// A key's text as a JSON string, at `at`, and where it ends. Keys are
// letters, digits and a minus; a quotation mark, a backslash or a control
// character would be escaped.
char* putString(char* at, const KeyText& key)
{
    *at++ = '"';
    for (int k = 0; k < key.length; ++k) {
        const auto c = static_cast<unsigned char>(key.text[k]);
        if (c == '"' || c == '\\' || c < ' ') {
            constexpr const char* hex = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4U], hex[c & 15U]};
            at = std::copy_n(escaped, sizeof escaped, at);
        } else {
            *at++ = key.text[k];
        }
    }
    *at++ = '"';
    return at;
}

void writeString(const KeyText& key)
{
    // Every byte escaped as \u00XX, and the quotation marks.
    constexpr int escapedRoom = 6;
    char text[escapedRoom * keyTextRoom + 2];
    writeBytes(text, static_cast<std::size_t>(putString(text, key) - text));
}

// [k0, k1, ...]: key(k) for each of the N keys, as numbers or strings.
template <typename KeyOf> void writeKeys(const PassRecord& record, const int* values, KeyOf key)
{
    writeText("[");
    for (int k = 0; k < record.N; ++k) {
        if (k > 0) {
            writeText(", ");
        }
        if (keysAsStrings(record)) {
            writeString(key(k));
        } else {
            writeInteger(values[k]);
        }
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

// One key of the row as the pass left it, as a number or a string.
void writeKey(const PassRecord& record, const RowReplay& replay, int slot)
{
    if (keysAsStrings(record)) {
        writeString(replay.keyAt(slot));
    } else {
        writeInteger(replay.row()[slot]);
    }
}

// "steps": [...], from the row as pass p left it.
// One key of the list as given, as a number or a string.
void writeStartKey(const PassRecord& record, int slot)
{
    if (keysAsStrings(record)) {
        writeString(startKey(record, slot));
    } else {
        writeInteger(record.start[slot]);
    }
}

// The steps of the pass into "steps": an insertion's from the row as it
// left it, the sentinel pass's from the list as given, which it worked on.
template <typename Steps>
void writeEachStep(const PassRecord& record, const Pass& p, const RowReplay& replay, Steps steps)
{
    const bool sentinel = p.kind == PassKind::sentinel;
    const char* separator = "";
    for (PassStep step{}; steps.next(step);) {
        writeText(separator);
        separator = ", ";
        switch (step.op) {
        case StepOp::compare:
            writeText(R"({"op": "compare", "key": )");
            if (sentinel) {
                writeStartKey(record, step.key);
            } else {
                writeKey(record, replay, p.j);
            }
            writeText(R"(, "with": )");
            if (sentinel) {
                writeStartKey(record, step.at);
            } else {
                writeKey(record, replay, step.to);
            }
            writeText(R"(, "at": )");
            writeInteger(step.at);
            writeText(step.before ? R"(, "before": true})" : R"(, "before": false})");
            break;
        case StepOp::move:
            writeText(R"({"op": "move", "from": )");
            writeInteger(step.at);
            writeText(R"(, "to": )");
            writeInteger(step.to);
            writeText("}");
            break;
        case StepOp::drop:
            writeText(R"({"op": "drop", "at": )");
            writeInteger(step.at);
            writeText("}");
            break;
        case StepOp::exchange:
            writeText(R"({"op": "exchange", "at": )");
            writeInteger(step.at);
            writeText("}");
            break;
        }
    }
}

// "steps": [...], what pass p did in the order it did it.
void writeSteps(const PassRecord& record, const Pass& p, const RowReplay& replay)
{
    writeText(", \"steps\": [");
    if (p.kind == PassKind::sentinel) {
        writeEachStep(record, p, replay, SentinelSteps(record.sentinelFrom, record.N));
    } else {
        writeEachStep(record, p, replay, PassSteps(p, record.variant));
    }
    writeText("]");
}

// A key of a row as its cell of row text: the key as a number or a
// string, then the separator, which the last key of a row drops.
constexpr int separatorLength = 2;

int numberCell(char* at, const KeyText& key, CellLook /*look*/)
{
    char* const begin = at;
    at = std::copy_n(key.text, key.length, at);
    return static_cast<int>(putText(at, ", ") - begin);
}

int stringCell(char* at, const KeyText& key, CellLook /*look*/)
{
    char* const begin = at;
    at = putString(at, key);
    return static_cast<int>(putText(at, ", ") - begin);
}

// The row of pass k, from the row text where the record is kept as text,
// else from the replay, which stands at pass k.
void writeRow(const PassRecord& record, int k, const RowText* text, const RowReplay& replay)
{
    if (text != nullptr) {
        writeText("[");
        text->writeKeys(k, separatorLength);
        writeText("]");
        return;
    }
    writeKeys(record, replay.row(), [&](int slot) { return replay.keyAt(slot); });
}

void writePass(const PassRecord& record, int k, const RowText* text, const RowReplay& replay,
               bool steps)
{
    const Pass& p = record.passes[k];
    writeText("    {");
    writeMember("i", p.i);
    writeMember("j", p.j);
    writeMember("h", p.h);
    writeText(p.kind == PassKind::sentinel ? R"("kind": "sentinel", )" : R"("kind": "insert", )");
    writeMember("compares", p.compares);
    writeMember("swaps", p.swaps);
    writeText("\"row\": ");
    writeRow(record, k, text, replay);
    if (steps) {
        writeSteps(record, p, replay);
    }
    writeText("}");
}

} // namespace

bool writeJson(const PassRecord& record, bool steps)
{
    beginDocument();
    writeText("{");
    endLine();
    writeText(R"(  "format_version": 2,)");
    endLine();
    writeText(R"(  "variant": ")");
    writeText(variantName(record.variant));
    writeText(R"(",)");
    endLine();
    writeText(R"(  "order": ")");
    writeText(orderWord(record.order));
    writeText(R"(",)");
    endLine();
    writeText(record.keys.letters ? R"(  "keys": "letters",)" : R"(  "keys": "numbers",)");
    endLine();
    writeText(record.keys.tagged ? R"(  "tagged": true,)" : R"(  "tagged": false,)");
    endLine();
    writeText("  \"input\": ");
    writeKeys(record, record.start, [&](int k) { return startKey(record, k); });
    writeText(",");
    endLine();
    const int passes = record.passCount;
    writeText(passes > 0 ? "  \"passes\": [" : "  \"passes\": [],");
    endLine();
    // The rows kept as text where they can be; the replay only where the
    // rows or the steps need it.
    RowText text;
    const bool kept = rowsKeptAsText(record);
    if (kept) {
        text.start(record, keysAsStrings(record) ? stringCell : numberCell, false);
    }
    RowReplay replay(record);
    for (int k = 1; k <= passes && !outputLost(); ++k) {
        if (kept) {
            text.advance(k);
        }
        if (!kept || steps) {
            replay.forward();
        }
        writePass(record, k, kept ? &text : nullptr, replay, steps);
        writeText(k < passes ? "," : "");
        endLine();
    }
    if (passes > 0) {
        writeText("  ],");
        endLine();
    }
    writeText("  \"totals\": {");
    writeMember("compares", record.compares);
    writeText("\"swaps\": ");
    writeInteger(record.swaps);
    writeText("},");
    endLine();
    writeText("  \"inversions\": ");
    writeInteger(record.inversions);
    writeText(",");
    endLine();
    writeText(record.sorted ? "  \"sorted\": true," : "  \"sorted\": false,");
    endLine();
    writeText(record.stable ? "  \"stable\": true" : "  \"stable\": false");
    endLine();
    writeText("}");
    endLine();
    endDocument();
    return !outputLost();
}
