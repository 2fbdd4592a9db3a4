#pragma once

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
void insertionSortDescending(int* a, int N, bool debug);
bool reportResults(const int* arr, int N);

// Standard output, as both programs write it. The first write that fails is
// remembered with its cause; finishRun tells it on standard error.
void writeText(const char* text);
void endLine();
void writeLine(const char* label, long long value);
int finishRun(const char* program, bool sorted);
