#pragma once

// The lesson --practice of insertion-sort-trace: the learner makes every
// decision of the sort. In pass i the key a[i] is lifted and faces its left
// neighbour, and the prompt, where the pass's row is to come, names them:
//
//   -- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --
//
//   h or Left            the key passes that neighbour, which moves one
//                        place right; the key faces the next one
//   Enter, d or Down     the key drops here
//   q, Ctrl-D            the practice ends where it stands, and the run
//   ?                    one line of the keys, in the prompt's place
//
// Each answer is one decision, and the sort made one compare for each, so
// a pass asks as many as its compares; a key that has passed every
// neighbour lands in a[0] with none left to make. The right answers are
// read off the record of the one sort, never found by sorting again. A
// right answer is carried out at once; a wrong one is not: a hint on the
// line under the prompt says why in the words of the order, the mistake is
// counted, and the same decision is asked again. The hint goes with the
// next right answer. When a pass ends its row is written as the plain table
// writes it; after the last, the totals row, then the score:
//
//   You made 8 decisions with 1 mistake.
//
// The terminal is lesson_terminal's, open already.

#include "core/keys.h"
#include "core/order.h"
#include "core/pass.h"
#include "core/pass_record.h"
#include "lesson/lesson.h"
#include "lesson/prompt_line.h"
#include "table/pass_table.h"

#include <cstdio>

// What the key of a pass does where it stands: passes its neighbour or
// drops beside it.
enum class Decision { pass, drop };

// The right decision of the key of pass p standing in slot `slot`, from p.i
// down to p.j (and at p.h or above), facing its neighbour a[slot - p.h]: it
// passes every neighbour above the slot it lands in, and drops there.
Decision rightDecision(const Pass& p, int slot);

// A key facing its neighbour a[slot - gap], both as the table shows them;
// equal when they are equal keys, which only their tags tell apart. The gap
// is 1 but for Shell sort, whose key faces the neighbour of its chain.
struct Facing {
    KeyText key;
    KeyText neighbour;
    int slot;
    int gap;
    bool equal;
    KeyStyle style;
    Order order;
    // Binary insertion's probe instead: the key's slot is one of from..to,
    // and the neighbour it is set against is a[slot - gap], the middle; the
    // decision is whether the key goes before it (pass) or not (drop).
    bool probe;
    int from;
    int to;
};

// Why `right`, the decision the learner did not make, is right, in the
// words of the order ("greater" into descending order, "smaller" into
// ascending, and for letters "comes after" and "comes before"):
// "9 is greater than a[2] = 5, so it passes it".
void writePracticeHint(PromptLine& line, const Facing& facing, Decision right);

// The score line, without its end: the decisions of the sort, the
// mistakes, and how many of them passed an equal key.
void writePracticeScore(PromptLine& line, long long decisions, long long mistakes,
                        long long equalKeyMistakes);

// What a practice writes besides the table: the log of its decisions, as
// JSON, to a file opened for it (null for none), which the caller closes;
// and the command of the next list, written after the score (null for
// none).
struct PracticeSetup {
    std::FILE* log;
    const char* nextList;
};

// The table of the recorded sort as a practice: of shift, exchange (whose
// decisions are the same: a pass is an exchange), Shell sort (the key
// facing the neighbours of its gap's chain, the prompt naming the gap) or
// the sentinel variant, whose sentinel pass asks nothing and is shown as it
// comes. Binary insertion asks its probes instead, one for each compare of
// the search, h or Left for yes and Enter for no:
//
//   -- pass 4 of 11: key 9, slot 0 to 4: is it greater than a[2] = 5? h yes, Enter no, ... --
//
// and a wrong answer's hint says where the slot is then:
// "9 is greater than a[2] = 5, so its slot is 0 to 2".
LessonEnd runPractice(const PassRecord& record, const TableStyle& style,
                      const PracticeSetup& setup);
