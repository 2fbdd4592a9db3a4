#pragma once

#include "core/pass_record.h"

// The pass table as data, for tools that check a learner's answers: one
// JSON document (RFC 8259), an object with these members, in this order:
//
//   "format_version"  2; it grows only when a member changes its meaning
//                     or goes away, never when one is added
//   "variant"         the variant of the sort: "shift" (the default),
//                     "exchange", "binary", "sentinel" or "shell"
//   "order"           "descending" or "ascending"
//   "keys"            "numbers", or "letters" with --letters
//   "tagged"          whether equal keys carry tags (--tags)
//   "input"           the list as given: an array of keys
//   "passes"          an array with an object a pass, in the order the sort
//                     made them (for shift, i = 1 to N-1): "i", "j" (the
//                     slot the key came to rest in), "h" (the gap, 1 but
//                     for Shell sort), "kind" ("insert", or "sentinel" for
//                     the sentinel variant's first pass, whose i and j are
//                     0), "compares", "swaps" (what the pass cost) and
//                     "row" (the list as the pass left it, an array of keys)
//   "totals"          {"compares": C, "swaps": S}, the sums of the passes
//   "inversions"      the pairs out of order in the input
//   "sorted"          true when the sorted list passed its check
//   "stable"          true when equal keys kept their input order
//
// A key is an integer; with letters or tags it is a string, the key as the
// transcript shows it ("E", "3a", "E2"). Every number is an exact decimal
// integer, and the document holds ASCII alone. A pass takes a line of its
// own, so that a diff of two documents reads pass by pass.

// With steps (--explain), each pass also holds "steps", what it did in the
// order it did it, read off its record: {"op": "compare", "key": K, "with":
// V, "at": J, "before": true|false} for each compare (before: the key goes
// before the key at slot J), {"op": "move", "from": J, "to": J2} for each
// element moved and {"op": "drop", "at": J} for the key dropped into its
// hole.
//
// Writes the document through the output layer, in blocks; false when
// output was lost. Costs O(N^2) time and bytes.
bool writeJson(const PassRecord& record, bool steps);
