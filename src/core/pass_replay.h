#pragma once

// A list moved between the states a sort's passes left it in, from the
// record of those passes, with no compare and no count: the sort runs once,
// and the rows of its passes can be made again, back and forth, from the
// list and the record alone.

#include "core/pass.h"

// From the list as it stood before pass p to the list as p left it: the key
// a[p.i] into slot p.j, the numbers from p.j on one place right. Costs
// p.i - p.j moves.
void replayPass(int* a, const Pass& p);

// The other way: from the list as pass p left it back to the list before p.
void undoPass(int* a, const Pass& p);
