#pragma once

#include "core/keys.h"
#include "core/order.h"
#include "core/pass_record.h"

// The demonstration's results block: N with five growth figures (log2 N,
// N log2 N, N^2, (N-1)^2, N(N-1)/2), the compare and swap counts of the
// sort, then the verdict on arr[0..N-1]: the line
// "ERROR: it looks like that array is not in descending order!" when it is
// not (with "ascending" for that order). Returns what isInOrder said.
bool reportResults(const int* arr, int N, Order order, long long compares, long long swaps);

// The headings of the list as given and of the sorted list in the trace's
// transcript and on its page, in the words of its keys; those of numbers are
// the demonstration's, byte for byte.
const char* originalListHeading(KeyStyle keys);
const char* sortedListHeading(KeyStyle keys);

// How the trace's transcript ends, and its lesson page with it, after the
// sorted list: the results block with the record's counts, the inversions
// line and, with tags, whether equal keys kept their input order, read off
// the tags of the sorted list, not assumed from the sort's design. sorted
// and tags (null without tags) are the list as the record's passes left
// it.
struct Verdict {
    bool sorted; // the sorted list passed its check
    bool stable; // equal keys kept their input order (always, without tags)
};

Verdict writeResults(const PassRecord& record, const int* sorted, const int* tags);
