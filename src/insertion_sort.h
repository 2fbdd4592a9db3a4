#pragma once

#include <cstddef>

// The one unit of insertion-sort: a counted insertion sort into descending
// order, the listing and the report that show its work, and the output layer
// they write through. src/main.cpp defines all of it and includes this file,
// so a declaration that drifts from its definition does not compile.
// insertion-sort-trace, the tests and the benchmark are built on the same
// object, with its entry renamed.

// The work of the sort: every call of compare and every element move. They
// start at zero, only the sort makes them grow, and nothing resets them.
extern int compareCount;
extern int swapCount;

int compare(int a, int b);
bool isDescending(const int* arr, int N);
void printArr(const int* arr, int N);
int insertKey(int* a, int i);
void insertionSortDescending(int* a, int N, bool debug);
bool reportResults(const int* arr, int N);

// Standard output, as both programs write it: a line is gathered and leaves
// with one write when it ends (a line longer than 64 KiB in parts). The
// first write that fails is remembered with its cause, nothing is written
// after it, and finishRun tells it on standard error.
void writeText(const char* text);
void writeBytes(const char* bytes, std::size_t length);
void writeInteger(long long value);
void endLine();
// Ends the line with bytes and a newline, sent out together with what the
// line holds so far in one call: the way to write a long row without first
// copying it.
void endLineAfter(const char* bytes, std::size_t length);
void writeLine(const char* label, long long value);
bool outputLost();
int finishRun(const char* program, bool sorted);
// "PROGRAM VERSION" on a line of its own; returns the run's exit status.
int writeVersion(const char* program);
