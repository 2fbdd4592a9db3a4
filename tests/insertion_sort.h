#pragma once

// The program is a single unit with no header of its own. The tests and the
// benchmark link its object file, built with its entry renamed, and reach its
// functions through these declarations; a signature that drifted would fail
// to link.

extern int compareCount;
extern int swapCount;

int compare(int a, int b);
bool isDescending(const int* arr, int N);
void printArr(const int* arr, int N);
void insertionSortDescending(int* a, int N, bool debug);
