#pragma once

// The console listing of an array, the demonstration's two lists and the
// sort's pass trace: every element in decimal followed by ", ", the last one
// included, on one line that leaves through the output layer when it ends.
// N of 0 or less gives an empty line.
void printArr(const int* arr, int N);
