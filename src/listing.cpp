#include "listing.h"

#include "output.h"

void printArr(const int* arr, int N)
{
    for (int k = 0; k < N; ++k) {
        writeInteger(arr[k]);
        writeBytes(", ", 2);
    }
    endLine();
}
