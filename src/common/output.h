#pragma once

#include <cstddef>

// Standard output, as both programs write it. A line is gathered and leaves
// with one write when it ends, so that it reaches a pipe as soon as it is
// whole (a line longer than 64 KiB leaves in parts). Between beginDocument
// and endDocument the lines are gathered instead into blocks of 64 KiB, each
// of which leaves with one write. The first write that fails is remembered
// with its cause, nothing is written after it, and finishRun tells it on
// standard error. Nothing here allocates, and the one buffer is set up at
// compile time.

void writeText(const char* text);
void writeBytes(const char* bytes, std::size_t length);
void writeInteger(long long value);
// Each of values[0..N-1] in decimal followed by `after` (of at most 8
// bytes), the last one included; nothing for N of 0 or less. One copy into
// the line a value, which a run's start-up can tell from a call a piece.
void writeEach(const int* values, int N, const char* after);
// General format with six significant digits, as "%g" writes it.
void writeReal(double value);

// Ends the line: a newline, then the line leaves with one call.
void endLine();
// Ends the line with bytes and a newline, sent out together with what the
// line holds so far in one call: the way to write a long row without first
// copying it.
void endLineAfter(const char* bytes, std::size_t length);
// label, value, end of line.
void writeLine(const char* label, long long value);

// A document (a picture, a handout) is read whole, not a line at a time as
// it is made, so a write a line would only cost system calls: from
// beginDocument on, ending a line leaves it in the buffer, and the bytes
// leave in blocks of exactly 64 KiB as the buffer fills. endDocument writes
// what is left, the last block, and goes back to a write a line. A
// transcript is never a document: its lines must reach a pipe as they end.
void beginDocument();
void endDocument();

// True once a write has failed: whatever follows is lost.
bool outputLost();

// The exit status of a run: 1 with "PROGRAM: write error: REASON" on
// standard error when its output was lost, else 1 when the sorted list
// failed its check, else 0. A document still open is ended first, so that
// none of it is left unwritten or its loss untold.
int finishRun(const char* program, bool sorted);

// "PROGRAM VERSION" on a line of its own; returns the run's exit status.
int writeVersion(const char* program);
