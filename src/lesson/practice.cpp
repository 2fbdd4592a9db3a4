#include "lesson/practice.h"

#include "common/decimal.h"
#include "common/output.h"
#include "core/pass_record.h"
#include "lesson/lesson_keys.h"
#include "lesson/lesson_terminal.h"

namespace {

// What the learner said with a key.
enum class Said { nothing, pass, drop, quit, keys };

Said saidBy(Key key, char character)
{
    switch (key) {
    case Key::left:
        return Said::pass;
    case Key::enter:
    case Key::down:
        return Said::drop;
    case Key::endOfFile:
        return Said::quit;
    case Key::character:
        break;
    default:
        return Said::nothing;
    }
    switch (character) {
    case 'h':
        return Said::pass;
    case 'd':
        return Said::drop;
    case 'q':
        return Said::quit;
    case '?':
        return Said::keys;
    default:
        return Said::nothing;
    }
}

const char* decisionWord(Decision decision)
{
    return decision == Decision::pass ? "pass" : "drop";
}

// The attempt as JSON, written to the log as it is made: the head before
// the first decision, a line a decision, the tail at the end. Keys are
// numbers, or with letters or tags the strings the table shows (letters,
// digits and a minus, which need no escaping).
class PracticeLog {
public:
    PracticeLog(std::FILE* file, const PassRecord& record) : file_(file), record_(record)
    {
        if (file_ == nullptr) {
            return;
        }
        std::fprintf(file_, "{\n  \"format_version\": 1,\n  \"input\": [");
        for (int k = 0; k < record.N; ++k) {
            std::fprintf(file_, "%s", k == 0 ? "" : ", ");
            writeKey(startKey(record, k), record.start[k]);
        }
        std::fprintf(file_,
                     "],\n  \"order\": \"%s\",\n  \"keys\": \"%s\",\n  \"decisions\": [",
                     orderWord(record.order),
                     record.keys.letters ? "letters" : "numbers");
    }

    void add(int i, const Facing& facing, int neighbourValue, Decision answer, bool right,
             long long milliseconds)
    {
        if (file_ == nullptr) {
            return;
        }
        std::fprintf(file_,
                     "%s\n    {\"pass\": %d, \"slot\": %d, \"neighbour\": ",
                     any_ ? "," : "",
                     i,
                     facing.slot);
        writeKey(facing.neighbour, neighbourValue);
        std::fprintf(file_,
                     R"(, "answer": "%s", "right": %s, "ms": %lld})",
                     decisionWord(answer),
                     right ? "true" : "false",
                     milliseconds);
        any_ = true;
    }

    void end(long long right, long long mistakes, bool finished)
    {
        if (file_ == nullptr) {
            return;
        }
        std::fprintf(file_,
                     "%s],\n  \"decisions_right\": %lld,\n  \"mistakes\": %lld,\n"
                     "  \"finished\": %s\n}\n",
                     any_ ? "\n  " : "",
                     right,
                     mistakes,
                     finished ? "true" : "false");
        std::fflush(file_);
    }

private:
    void writeKey(const KeyText& text, int value)
    {
        if (record_.keys.letters || record_.keys.tagged) {
            std::fprintf(file_, "\"%.*s\"", text.length, text.text);
        } else {
            std::fprintf(file_, "%d", value);
        }
    }

    std::FILE* file_;
    const PassRecord& record_;
    bool any_ = false;
};

// The practice as it stands between two keys.
struct Attempt {
    const PassRecord& record;
    const int* row;  // the list before the pass being made, as the table replays it
    const int* tags; // their tags, or null
    PracticeLog& log;
    KeyDecoder keys;
    long long right = 0;
    long long mistakes = 0;
    long long equalKeyMistakes = 0;
};

// The key of insertion pass p, lifted from a[p.i], in slot `slot`.
Facing facingAt(const Attempt& attempt, const Pass& p, int slot)
{
    const KeyStyle style = attempt.record.keys;
    const int* const row = attempt.row;
    const int* const tags = attempt.tags;
    const int i = p.i;
    const int n = slot - p.h;
    return {keyText(row[i], tags == nullptr ? 0 : tags[i], style),
            keyText(row[n], tags == nullptr ? 0 : tags[n], style),
            slot,
            p.h,
            row[i] == row[n],
            style,
            attempt.record.order,
            false,
            0,
            0};
}

// The key of binary pass p, its slot one of from..to, set against a[mid].
Facing probeAt(const Attempt& attempt, const Pass& p, int from, int to, int mid)
{
    Facing facing = facingAt(attempt, p, mid + 1);
    facing.gap = 1;
    facing.probe = true;
    facing.from = from;
    facing.to = to;
    return facing;
}

// The order's words for "goes before": "greater", "smaller", and for
// letters "come after", "come before".
const char* beforeWords(const Facing& facing)
{
    const bool descending = facing.order == Order::descending;
    if (facing.style.letters) {
        return descending ? "come after" : "come before";
    }
    return descending ? "greater" : "smaller";
}

// The prompt of a decision of the record's pass k: "-- pass 2 of 4: key 3
// faces a[1] = 1: ...", and for Shell sort ", gap 4" after the count.
void showDecision(const Attempt& attempt, int k, const Facing& facing, const PromptLine& hint,
                  bool keysShown)
{
    PromptLine line;
    if (keysShown && facing.probe) {
        line << "-- h or Left: yes, it goes before it; Enter, d or Down: no; q: quit --";
    } else if (keysShown) {
        line << "-- h or Left: pass this neighbour; Enter, d or Down: drop here; q: quit --";
    } else if (facing.probe) {
        const int mid = facing.slot - facing.gap;
        line << "-- pass " << k << " of " << attempt.record.passCount << ": key " << facing.key
             << ", slot " << facing.from << " to " << facing.to << ": "
             << (facing.style.letters ? "does it " : "is it ") << beforeWords(facing)
             << (facing.style.letters ? " a[" : " than a[") << mid << "] = " << facing.neighbour
             << "? h yes, Enter no, q quit, ? keys --";
    } else {
        line << "-- pass " << k << " of " << attempt.record.passCount;
        if (facing.gap > 1) {
            line << ", gap " << facing.gap;
        }
        line << ": key " << facing.key << " faces a[" << facing.slot - facing.gap
             << "] = " << facing.neighbour << ": h pass, Enter drop, q quit, ? keys --";
    }
    showPromptAndHint(line.text(), line.length(), hint.text(), hint.length());
}

// Shows the decision and reads keys until the learner makes it (Said::pass
// or Said::drop) or ends the practice (Said::quit).
Said awaitDecision(Attempt& attempt, int i, const Facing& facing, const PromptLine& hint)
{
    bool keysShown = false;
    showDecision(attempt, i, facing, hint, keysShown);
    for (;;) {
        const Key key = readKey(attempt.keys, -1);
        if (key == Key::none || key == Key::timeUp) {
            continue;
        }
        const Said said = saidBy(key, attempt.keys.character());
        if (said == Said::pass || said == Said::drop || said == Said::quit) {
            return said;
        }
        // ? shows the keys and hides them again; so does any other key
        // while they are shown.
        if (said == Said::keys || keysShown) {
            keysShown = said == Said::keys && !keysShown;
            showDecision(attempt, i, facing, hint, keysShown);
        }
    }
}

// Asks the decisions of the record's pass i, from the key's own slot down
// its chain, until it drops or lands in the chain's first slot; false when
// the learner ends the practice. A hint stands from a wrong answer to the
// next right one. The sentinel pass asks nothing.
// Asks the probes of binary pass i, one for each compare of its search,
// until the slot is found; false when the learner ends the practice.
bool practiseProbes(Attempt& attempt, int i)
{
    const Pass& p = attempt.record.passes[i];
    PromptLine hint;
    int lo = 0;
    int hi = p.i;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const Facing facing = probeAt(attempt, p, lo, hi, mid);
        // The search narrows to the slot the record says the key took.
        const Decision right = mid >= p.j ? Decision::pass : Decision::drop;
        const long long shownAt = monotonicMilliseconds();
        const Said said = awaitDecision(attempt, i, facing, hint);
        if (said == Said::quit) {
            return false;
        }
        const Decision answer = said == Said::pass ? Decision::pass : Decision::drop;
        attempt.log.add(i,
                        facing,
                        attempt.row[mid],
                        answer,
                        answer == right,
                        monotonicMilliseconds() - shownAt);
        hint = PromptLine();
        if (answer != right) {
            ++attempt.mistakes;
            attempt.equalKeyMistakes += facing.equal ? 1 : 0;
            writePracticeHint(hint, facing, right);
            continue;
        }
        ++attempt.right;
        if (answer == Decision::pass) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return true;
}

bool practisePass(Attempt& attempt, int i)
{
    const Pass& p = attempt.record.passes[i];
    PromptLine hint;
    if (p.kind == PassKind::sentinel) {
        return true;
    }
    if (attempt.record.variant == Variant::binary) {
        return practiseProbes(attempt, i);
    }
    int slot = p.i;
    while (slot >= p.h) {
        const Facing facing = facingAt(attempt, p, slot);
        const Decision right = rightDecision(p, slot);
        const long long shownAt = monotonicMilliseconds();
        const Said said = awaitDecision(attempt, i, facing, hint);
        if (said == Said::quit) {
            return false;
        }
        const Decision answer = said == Said::pass ? Decision::pass : Decision::drop;
        attempt.log.add(i,
                        facing,
                        attempt.row[slot - p.h],
                        answer,
                        answer == right,
                        monotonicMilliseconds() - shownAt);
        hint = PromptLine();
        if (answer != right) {
            ++attempt.mistakes;
            attempt.equalKeyMistakes += facing.equal ? 1 : 0;
            writePracticeHint(hint, facing, right);
            continue; // the same decision, asked again
        }
        ++attempt.right;
        if (answer == Decision::drop) {
            return true;
        }
        slot -= p.h;
    }
    return true;
}

// The hint of a probe of binary insertion, after the key's text: whether
// it goes before a[mid], and the slots it may take then.
void writeProbeHint(PromptLine& line, const Facing& facing, Decision right)
{
    const bool descending = facing.order == Order::descending;
    const int mid = facing.slot - facing.gap;
    const bool letters = facing.style.letters;
    const char* const yes = letters ? (descending ? " comes after a[" : " comes before a[")
                                    : (descending ? " is greater than a[" : " is smaller than a[");
    const char* const no =
        letters ? (descending ? " does not come after a[" : " does not come before a[")
                : (descending ? " is not greater than a[" : " is not smaller than a[");
    if (right == Decision::pass) {
        line << yes << mid << "] = " << facing.neighbour << ", so its slot is " << facing.from
             << " to " << mid;
    } else if (facing.equal) {
        line << " equals a[" << mid << "] = " << facing.neighbour
             << ": it goes after its equals, so its slot is " << mid + 1 << " to " << facing.to;
    } else {
        line << no << mid << "] = " << facing.neighbour << ", so its slot is " << mid + 1 << " to "
             << facing.to;
    }
}

} // namespace

Decision rightDecision(const Pass& p, int slot)
{
    return slot > p.j ? Decision::pass : Decision::drop;
}

void writePracticeHint(PromptLine& line, const Facing& facing, Decision right)
{
    const bool descending = facing.order == Order::descending;
    line << facing.key;
    if (facing.probe) {
        writeProbeHint(line, facing, right);
        return;
    }
    if (right == Decision::pass) {
        if (facing.style.letters) {
            line << (descending ? " comes after a[" : " comes before a[");
        } else {
            line << (descending ? " is greater than a[" : " is smaller than a[");
        }
        line << facing.slot - facing.gap << "] = " << facing.neighbour << ", so it passes it";
        return;
    }
    if (facing.equal) {
        line << " equals a[" << facing.slot - facing.gap << "] = " << facing.neighbour
             << ": passing it would put equal keys out of their input order";
        return;
    }
    if (facing.style.letters) {
        line << (descending ? " does not come after a[" : " does not come before a[");
    } else {
        line << (descending ? " is not greater than a[" : " is not smaller than a[");
    }
    line << facing.slot - facing.gap << "] = " << facing.neighbour << ": it stops here";
}

void writePracticeScore(PromptLine& line, long long decisions, long long mistakes,
                        long long equalKeyMistakes)
{
    line << "You made " << decisions << plural(decisions, " decision", " decisions") << " with "
         << mistakes << plural(mistakes, " mistake", " mistakes");
    if (mistakes == 0 && decisions > 0) {
        line << ": every compare right.";
    } else if (equalKeyMistakes > 0) {
        line << ", " << equalKeyMistakes << " of them passing an equal key.";
    } else {
        line << ".";
    }
}

LessonEnd runPractice(const PassRecord& record, const TableStyle& style, const PracticeSetup& setup)
{
    LessonTable table(record, style);
    PracticeLog log(setup.log, record);
    // The replay's list and tags, as the pass to be made finds them: the
    // table moves them a pass at a time.
    Attempt attempt{
        record, table.list().row(), table.list().tags(), log, KeyDecoder(endOfFileByte())};
    while (table.shown() < table.passes() && !outputLost()) {
        const int i = table.shown() + 1;
        if (!practisePass(attempt, i)) {
            erasePrompt();
            log.end(attempt.right, attempt.mistakes, false);
            return LessonEnd::quit;
        }
        table.moveTo(i);
    }
    table.finish();
    if (!outputLost()) {
        PromptLine score;
        writePracticeScore(score, attempt.right, attempt.mistakes, attempt.equalKeyMistakes);
        writeBytes(score.text(), score.length());
        endLine();
    }
    if (setup.nextList != nullptr && !outputLost()) {
        writeText(setup.nextList);
        endLine();
    }
    log.end(attempt.right, attempt.mistakes, !outputLost());
    return outputLost() ? LessonEnd::lost : LessonEnd::done;
}
