#pragma once

// The run of insertion-sort-trace once its command line is read: the
// numbers or letters (from the arguments, or else from standard input), then
// the transcript with its pass table, or the picture, a handout or the
// lesson page. Nothing is written to
// standard output before all the input is read and found good, so bad
// input leaves it empty.

#include "core/keys.h"
#include "core/order.h"
#include "core/pass_record.h"
#include "core/variants.h"
#include "doubling/doubling.h"
#include "input/input_kinds.h"
#include "input/number_reader.h"
#include "table/colour.h"

// What a run writes: the transcript (text), the picture (svg), the pass
// table as a handout, or the lesson page (html).
enum class Format { text, svg, markdown, latex, json, html, csv };

// How many numbers --input makes without -n: the demonstration's twelve.
constexpr int defaultInputCount = 12;

// What the command line asks for, one field an option.
struct TraceOptions {
    Order order = Order::descending;
    KeyStyle keys;
    bool quiet = false;
    ColourChoice colour = ColourChoice::automatic;
    Format format = Format::text; // --svg is the short form of --format=svg
    bool formatGiven = false;
    bool standalone = false;   // a whole LaTeX document, not a fragment
    Sheet sheet = Sheet::None; // --worksheet or --answers
    bool sheetGiven = false;
    bool step = false;
    // --input=KIND, -n N and --seed S: a list made instead of read.
    bool inputGiven = false;
    InputChoice input;
    bool countGiven = false;
    int count = defaultInputCount;
    bool seeded = false;
    unsigned seed = 0;
    // --width=N: the columns the table's rows are folded to, 0 for none.
    bool widthGiven = false;
    int width = 0;
    // The wait of --play in milliseconds; 0 when it was not asked for.
    int play = 0;
    // --doubling[=MAX]: the experiment instead of one list.
    bool doubling = false;
    bool doublingMaxGiven = false;
    int doublingMax = defaultDoublingMax;
    bool quiz = false;
    // --explain: the sentences of every compare under each pass.
    bool explain = false;
    // --variant=NAME: the variant of the sort; whether it was given at all
    // matters to what it goes with.
    Variant variant = Variant::shift;
    bool variantGiven = false;
    // --compare: the list sorted by every variant, a row a variant.
    bool compare = false;
    bool practice = false;
    const char* log = nullptr; // --log=FILE: the practice's decisions, as JSON
    // Whether the arguments held keys, and the list: theirs, else the one
    // made or read from standard input.
    bool keysGiven = false;
    KeyList list;
};

// Refuses options that cannot go together, reads standard input when no
// keys were given, and writes the run. Returns its exit status: 2 for
// bad usage or input (told in one line on standard error), else finishRun's.
int runTrace(TraceOptions& options);
