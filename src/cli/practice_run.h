#pragma once

// What --practice needs of the run around it: the terminal, the file of
// --log and the command of the class's next list.

#include "cli/trace_run.h"

#include <cstdio>

// True when the practice can be done at this run's terminal; otherwise says
// in one line that a practice is done at the terminal.
bool practiceTerminalOpen();

// The file of --log, created or emptied for writing before the practice
// starts, or null when none was asked for; false, after saying why in one
// line, when it cannot be written.
bool openPracticeLog(const char* path, std::FILE*& log);

// The run's status once the log is closed: `status`, or 1, after saying
// why in one line, when the log could not be written whole.
int closePracticeLog(std::FILE* log, const char* path, int status);

// "Next list: insertion-sort-trace --practice --input=random -n 12 --seed
// 43": the list of the same kind and N, drawn from the next seed, in the
// same order and with tags as this one. Plain words and numbers.
struct NextListLine {
    // The words, the longest kind with its K and three numbers.
    static constexpr int room = 160;
    char text[room] = {};
};

NextListLine nextListLine(const TraceOptions& options);
