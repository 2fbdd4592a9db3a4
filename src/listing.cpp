/*
 * Hands the array to writeEach, then ends the line whatever N is.
 */
#include "listing.h"

#include "output.h"

void printArr(const int* arr, int N)
{
    writeEach(arr, N, ", ");
    endLine();
}
