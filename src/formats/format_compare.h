#pragma once

// insertion-sort-trace --compare: one list sorted by every variant, a row a
// variant, in the order shift, exchange, binary, sentinel, shell. Each
// writer writes through the output layer and returns false when output was
// lost.

#include "core/keys.h"
#include "core/order.h"
#include "core/variants.h"

// The table, under a line that names the order, with its columns variant,
// compares, swaps, stable (yes when equal keys kept their input order) and
// ratio (the compares over shift's, to two places; "-" when shift made
// none), and a line that says what the last two mean; no line ends in a
// blank:
//
//   Every variant sorts the list into descending order:
//   variant   compares  swaps  stable  ratio
//   shift           45     43  yes      1.00
//   ...
bool writeCompareTable(const VariantCost* costs, Order order);

// The same rows for a spreadsheet: the header line
// "variant,compares,swaps,stable,ratio", then a line a variant, the ratio
// empty when shift made no compares.
bool writeCompareCsv(const VariantCost* costs);

// One JSON document (RFC 8259):
//   {"format_version": 2, "order": ..., "keys": "numbers" or "letters",
//    "input": [...], "variants": [{"variant": ..., "compares": ...,
//    "swaps": ..., "stable": ...}, ...]}
// the input's keys numbers, or with letters strings of one letter; a
// variant takes a line of its own.
bool writeCompareJson(const int* input, int N, Order order, KeyStyle keys,
                      const VariantCost* costs);
