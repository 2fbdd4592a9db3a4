#pragma once

#include <cstddef>

// Standard output, as both programs write it. A line is gathered and leaves
// with one write when it ends, so that it reaches a pipe as soon as it is
// whole (a line longer than 64 KiB leaves in parts), and so does a row of
// several lines (beginRow). Between beginDocument and endDocument the lines
// are gathered instead into blocks of 64 KiB, each of which leaves with one
// write. The first write that fails is remembered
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
// Bytes that the line's write takes where they stand, rather than copy:
// they must stay as they are until the line (or the row) has left. A few
// bytes are copied all the same, where that costs less.
void writeBytesInPlace(const char* bytes, std::size_t length);
// Ends the line with bytes left in place and a newline: the way to write a
// long row without first copying it.
void endLineAfter(const char* bytes, std::size_t length);

// A row of a table that a screen folds into several lines leaves whole:
// from beginRow on, ending a line leaves it in the buffer, and endRow
// sends the row's lines with one write (a row of more than 64 KiB, or of
// more than about a hundred pieces left in place, in parts).
void beginRow();
void endRow();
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
