#pragma once

// The pass table of insertion-sort-trace as a lesson page: one HTML5
// document, UTF-8, with its style and its small script inline, that a
// browser opens offline and steps through pass by pass.
//
// What the document holds, in this order:
// - the line that names a made list, as the transcript's first line;
// - the list as given, as the transcript lists it;
// - the controls (Start, Back, Next, End, Play), hidden until the script
//   shows them, and one role="status" line that says in words what the
//   pass on show did: "pass 4: 9 moved left past 5, 3 and 3 and stopped
//   after 12: 4 compares, 4 swaps";
// - the table: a <caption> with the picture's heading and legend, header
//   cells <th scope="col">, then in <tbody> the start row (id "pass-0") and
//   one row a pass (id "pass-i"), each led by <th scope="row"> and carrying
//   its status sentence in data-say, and the totals row in <tfoot>. The
//   cells of a row are the text table's, character for character, in runs
//   of one look, each run one <td> that spans its columns, of class
//   "start", "key", "moved" or "still"; the text table's marks ("[9]",
//   "5>") are in them too, so that nothing is told by colour alone;
// - the sorted list, the results block, the inversions line and, with
//   tags, whether equal keys kept their order, in the transcript's words.
//
// Without a script every row shows. The script opens the page at the pass
// that the address names (#pass=k), at the start row otherwise, and hides
// the rows after the one on show; stepping rewrites the address in place.
// A print style sheet prints every row whatever the page shows.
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
// should the sort ever have failed. Writes nothing and returns false when
// the record's N is not within 1..maxPageNumbers; stops at the first failed
// write and returns false then. Costs O(N^2) time and O(N) memory.
bool writePassHtml(const PassRecord& record);
