#pragma once

// The lesson --quiz of insertion-sort-trace: before each pass row the
// learner is asked where its key lands,
//
//   pass 4: the key is 9 (a[4]); where does it land? j =
//
// and types a slot and Enter (Backspace mends it). A right answer shows the
// row, and "right" stands before the next question. A wrong one gets one
// hint, which says which way the key goes and which neighbour it meets
// there without giving the slot away,
//
//   pass 4: not 3: 9 is greater than a[2] = 5, so it moves on past it; j =
//
// in the words of the order and the keys as the table shows them (below).
// and a second try; after a second wrong answer the row is shown, and the
// answer stands before the next question. q ends the quiz where it stands,
// as it ends a lesson; Ctrl-D (or the end of the terminal's input) shows
// the rest without asking; ? shows the keys in the prompt's place. Every
// prompt begins with its pass and takes as many lines as the width needs,
// broken between words. After the
// totals row, one line tells the score of the keys asked and answered:
//
//   You placed 8 of 11 keys at the first try and 2 at the second.
//
// The terminal is lesson_terminal's, open already.

#include "core/keys.h"
#include "core/order.h"
#include "core/pass.h"
#include "lesson/lesson.h"
#include "lesson/prompt_line.h"
#include "table/pass_table.h"

// The list as it stands before pass i, as the table shows it: its keys,
// their tags (null for none), how keys are shown and the order they are
// sorted into.
struct QuizList {
    const int* keys;
    const int* tags;
    KeyStyle style;
    Order order;
};

// The hint for `guess`, a wrong slot for the key of insertion pass p, in
// the words of the order ("greater" into descending order, "smaller" into
// ascending, and for letters "comes after" and "comes before"): p.j is the
// slot the key lands in, and at a gap p.h the hint names the neighbour on
// the key's chain, p.h slots away, or says that the guess is off the chain.
// A variant's question is the same, "where does it land?", with the gap
// named: "pass 6 at gap 4: the key is 9 (a[6]); where does it land? j =";
// the sentinel pass asks nothing, and its row is shown as it comes.
void writeHint(PromptLine& line, const QuizList& before, const Pass& p, int guess);

// The score line, without its end: placed at the first try and at the
// second, of `asked` keys.
void writeScore(PromptLine& line, int first, int second, int asked);

// The table of the recorded sort as a quiz.
LessonEnd runQuiz(const PassRecord& record, const TableStyle& style);
