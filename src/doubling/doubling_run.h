#pragma once

// The run of insertion-sort-trace --doubling once its options are found
// good: the experiment of src/doubling.h, with the size being sorted shown
// on standard error while it takes long (src/progress.h), then its table
// or, with --svg, its plot (src/doubling_svg.h).

#include "doubling/doubling.h"

// What the run writes: its table, its plot, the table for a spreadsheet, or
// (with every variant compared) the JSON document.
enum class DoublingOutput { table, svg, csv, json };

// Runs the plan and writes what it found. Returns the exit status: 2 when
// a plot is asked of sizes it cannot show, else finishRun's, with a line on
// standard error should a sorted list ever fail its check.
int runDoublingTrace(const DoublingPlan& plan, DoublingOutput output, const char* program);
