#pragma once

#include "core/pass_record.h"

// A worksheet, or its answers, as plain text for a printer: the heading
// line, the text table's legend, and the text table laid out as
// insertion-sort-trace lays it out, with a key column after i. On the
// worksheet every pass row is blank but for i and the key, and so is the
// totals row, each blank to fill in a rule of underscores as wide as its
// column; the answers fill them in, in the same columns, so that the two
// print alike on facing pages. For 3 1 2, the worksheet and its answers:
//
//   Sort these 3 numbers into descending order: fill in j, the row and the compares and swaps of
//   each pass Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right i key j
//   compares  swaps | 0  1  2
//                            | 3  1  2
//   1   1 _  ________  _____ | __ __ __
//   2   2 _  ________  _____ | __ __ __
//            ________  _____ |
//
//   Answers: 3 numbers sorted into descending order: 3 compares, 2 swaps, 1 inversion
//   Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right
//   i key j  compares  swaps | 0  1  2
//                            | 3  1  2
//   1   1 1         1      0 | 3 [1] 2
//   2   2 1         2      2 | 3 [2] 1>
//                   3      2 |

// Writes the sheet (Worksheet or Answers) through the output layer, in
// blocks; false when output was lost. Costs O(N^2) time and bytes.
bool writeTextSheet(const PassRecord& record, Sheet sheet);
