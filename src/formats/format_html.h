#pragma once

// The pass table of insertion-sort-trace as a lesson page: one HTML5
// document, UTF-8, with its style and its small script inline, that a
// browser opens offline and steps through pass by pass.
//
// What the document holds, in this order:
// - the line that names a made list, as the transcript's first line;
// - the list as given, as the transcript lists it;
// - a bar that stays at the top of the window: the lesson's controls
//   (Start, Back, Next, End, Play, Practise) and the practice's (Pass it,
//   Drop it, Leave), both hidden until the script shows one of them, and
//   one role="status" line that says in words what the pass on show did:
//   "pass 4: 9 moved left past 5, 3 and 3 and stopped after 12: 4 compares,
//   4 swaps", or in the practice the key's neighbour, a hint or the score;
// - the table, with the keys as given, its order and kind of key in data
//   attributes: a <caption> with the picture's heading and legend, header
//   cells <th scope="col">, then in <tbody> the start row (id "pass-0") and
//   one row a pass (id "pass-i"), each led by <th scope="row"> and carrying
//   its status sentence in data-say, and the totals row in <tfoot>. The
//   cells of a row are the text table's, character for character: up to
//   100 numbers one <td> a position, past that runs of one look, each run
//   one <td> that spans its columns; of class "start", "key", "moved" or
//   "still", the text table's marks ("[9]", "5>") in them too, so that
//   nothing is told by colour alone;
// - the sorted list, the results block, the inversions line and, with
//   tags, whether equal keys kept their order, in the transcript's words.
//
// The markup hides what a pass would give away: every row after the start
// row, and the caption's totals, the totals row, the sorted list and the
// results until the last pass. Without a script (a style sheet inside
// <noscript>) and in print every row and result shows. The script opens
// the page at the pass that the address names (#pass=k), at the start row
// otherwise, and shows each row at its pass; stepping rewrites the address
// in place. #practice, or Practise, has the learner make each decision of
// the sort, checked. The table's type is as large as lets it fit the
// window, within bounds; past them it scrolls sideways in its own box.
//
// With --explain the bar holds the shift sort's five lines too (an <ol>,
// id "code"), and each pass row is followed by a row of one cell across
// the table (class "said-row") with the transcript's --explain sentences
// of that pass, and in its data-steps the steps of --step --explain: "|"
// between them, each the line it runs (one digit) and its sentence. The
// style sheet shows a said-row with the pass row before it, and every one
// without a script and in print; the script steps through a pass's steps,
// narrating each in the status line and marking its line, and shows the
// pass row with its last.
//
// Apart from the line that names a made list, which is escaped, the document
// holds nothing but fixed text, decimal integers and keys (numbers, ASCII
// letters, tags of letters or digits), and its bytes depend on the keys and
// the options alone.

#include "core/keys.h"
#include "core/pass_record.h"

// The most numbers a page holds: a wider one cannot be read.
constexpr int maxPageNumbers = 1000;

// Writes the page of the sort kept in the record through the output layer,
// as one document; the results block holds the transcript's ERROR line
// should the sort ever have failed. With explain, the page steps compare by
// compare inside a pass, as --step --explain does at the terminal: its
// status line says each step in the lesson's sentence and a panel in the
// bar shows the shift sort's five lines with the running one marked; under
// each pass row stand the transcript's --explain sentences, hidden with the
// row. Writes nothing and returns false when the record's N is not within
// 1..maxPageNumbers; stops at the first failed write and returns false
// then. Costs O(N^2) time and O(N) memory; with explain, a pass of s steps
// costs O(s^2) time.
bool writePassHtml(const PassRecord& record, bool explain);
