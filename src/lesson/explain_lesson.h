#pragma once

// --step --explain and --play --explain: the pass table at the terminal,
// each pass taken compare by compare beside the algorithm. Above the prompt
// stand the five lines of the algorithm (lesson/pass_lesson.h), the line
// being run marked with ">" (and in reverse video where the rows are
// coloured), and under them what the step did; the panel is drawn again in
// place at each step and always takes the same lines.
//
//   Enter, Space, Right      the next step; after a pass's last step, its
//                            row and its sentences, as --explain writes them
//   Left, b, p               back a step, over the row before if need be
//   n                        the rest of the pass: its row
//   Home, g                  back to the start row
//   End, G, Ctrl-D           all the rest, without waiting
//   q                        the table ends where it stands, and the run
//   ?                        the keys, in the prompt's place
//   Space, + and -           in --play: pause or play, faster, slower
//
// Ended with End, the screen is the --explain transcript's. On a terminal
// that cannot move its cursor (TERM=dumb), nothing is drawn again: each
// step is written as a line of its own, in order, for a screen reader.

#include "lesson/lesson.h"
#include "table/pass_table.h"

// The record's table as that lesson; playMilliseconds is 0 for --step, or
// the wait of --play between steps.
LessonEnd runExplainLesson(const PassRecord& record, const TableStyle& style, int playMilliseconds);
