#pragma once

// What both readers of insertion-sort-trace fill, numbers or letters alike:
// the list of keys, and the one message that says why the input was
// refused.

#include "common/quote.h"
#include "common/run_limits.h"

// Forty kilobytes: give it static storage, not a place on the stack. Every
// member has its initial value, so that a static list is set up at compile
// time, with no guard that would need the C++ runtime library.
struct KeyList {
    int values[maxNumbers] = {};
    int count = 0;
};

// Why the input was refused: one line's text without the program's name and
// without the newline. Empty until a read refuses.
struct Refusal {
    static constexpr int room = Quoted::room + 160;
    char text[room] = {};
    // Where the hint begins in text (": HINT"), so that a caller who knows
    // likelier words can put them in its place; -1 when there is none.
    int hintAt = -1;
};
