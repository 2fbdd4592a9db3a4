#pragma once

// The lessons --step and --play of insertion-sort-trace: the pass table at
// the terminal, a row at a time, back and forth with the keys; with --play
// the next row also comes by itself after a wait.
//
//   Enter, Space, Right, n   the next row (Space pauses and plays in --play)
//   Left, b, p               back a row: the last row shown is taken off
//   Home, g                  back to the start row
//   End, G, Ctrl-D           all the rest, without waiting
//   digits, then Enter       to the row of that pass, back or forth
//   q                        the table ends where it stands, and the run
//   ?                        the keys, in the prompt's place
//   + and -                  in --play, half and twice the wait
//
// Other keys are ignored. The prompt stands where the next row goes and
// says where the lesson is: "-- pass 4 of 11: Enter next, b back, q quit,
// ? keys --", on as many lines as the window's width needs, broken
// between words, the pass always on its first. The end of the terminal's input is taken as Ctrl-D.
// The terminal is lesson_terminal's, open already.

#include "lesson/lesson.h"
#include "table/pass_table.h"

// The waits of --play, in milliseconds: the default, and the bounds that
// SECONDS and + and - keep to.
constexpr int playDefault = 1000;
constexpr int playFastest = 50;
constexpr int playSlowest = 60000;

// The wait SECONDS names, in milliseconds: a decimal number of seconds from
// 0.05 to 60, digits with at most one point among them; 0 for any other
// text.
int playMilliseconds(const char* seconds);

// The table of the recorded sort as a lesson; playMilliseconds is 0 for
// --step, or the wait of --play.
LessonEnd runStepOrPlay(const PassRecord& record, const TableStyle& style, int playMilliseconds);
