#pragma once

#include "core/pass_record.h"

// The pass table as Markdown, for slides and notes: a heading line in the
// picture's words, an empty line, and one GitHub-flavoured pipe table with
// the columns i, j, compares and swaps (i, key, j, compares and swaps on a
// worksheet and its answers) and then one a position. Its rows: the start
// list, a row a pass and the totals. In a pass row the key is bold and in
// brackets, written **\[9\]** so that no reference link can claim it, a
// number it moved is followed by ">", as 5>, and the rest stand bare.
// Every cell is right-aligned. On a worksheet each cell the learner fills
// holds a rule to write on, \_\_\_\_, which a rendered table draws in
// its box. The document holds fixed words and decimal integers alone, so
// no text in it is taken for markup.
//
// For 3 1 2:
//
//   3 numbers sorted into descending order: 3 compares, 2 swaps, 1 inversion
//
//   | i | j | compares | swaps | 0 | 1 | 2 |
//   | ---: | ---: | ---: | ---: | ---: | ---: | ---: |
//   |  |  |  |  | 3 | 1 | 2 |
//   | 1 | 1 | 1 | 0 | 3 | **\[1\]** | 2 |
//   | 2 | 1 | 2 | 2 | 3 | **\[2\]** | 1> |
//   |  |  | 3 | 2 |  |  |  |

// Writes the document of the record's sheet through the output layer, in
// blocks; false when output was lost. Costs O(N^2) time and bytes.
bool writeMarkdown(const PassRecord& record, Sheet sheet);
