#include "formats/format_json.h"

#include "common/output.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"

namespace {

// Keys are shown as the transcript shows them: numbers as JSON numbers, and
// with letters or tags every key as a string of its text ("E", "3a").
bool keysAsStrings(const PassRecord& record)
{
    return record.keys.letters || record.keys.tagged;
}

// A key's text as a JSON string. Keys are letters, digits and a minus;
// a quotation mark, a backslash or a control character would be escaped.
void writeString(const KeyText& key)
{
    writeText("\"");
    for (int k = 0; k < key.length; ++k) {
        const auto c = static_cast<unsigned char>(key.text[k]);
        if (c == '"' || c == '\\' || c < ' ') {
            constexpr const char* hex = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4U], hex[c & 15U]};
            writeBytes(escaped, sizeof escaped);
        } else {
            writeBytes(&key.text[k], 1);
        }
    }
    writeText("\"");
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
void writeSteps(const PassRecord& record, const Pass& p, const RowReplay& replay)
{
    writeText(", \"steps\": [");
    PassSteps steps(p);
    const char* separator = "";
    for (PassStep step{}; steps.next(step);) {
        writeText(separator);
        separator = ", ";
        switch (step.op) {
        case StepOp::compare:
            writeText(R"({"op": "compare", "key": )");
            writeKey(record, replay, p.j);
            writeText(R"(, "with": )");
            writeKey(record, replay, step.to);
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
        }
    }
    writeText("]");
}

void writePass(const PassRecord& record, const Pass& p, const RowReplay& replay, bool steps)
{
    writeText("    {");
    writeMember("i", p.i);
    writeMember("j", p.j);
    writeMember("h", p.h);
    writeText(p.kind == PassKind::sentinel ? R"("kind": "sentinel", )" : R"("kind": "insert", )");
    writeMember("compares", p.compares);
    writeMember("swaps", p.swaps);
    writeText("\"row\": ");
    writeKeys(record, replay.row(), [&](int k) { return replay.keyAt(k); });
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
    RowReplay replay(record);
    for (int k = 1; k <= passes && !outputLost(); ++k) {
        replay.forward();
        writePass(record, record.passes[k], replay, steps);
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
