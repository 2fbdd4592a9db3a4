/*
 * Gathers an array's decimals in the output layer, then ends their line.
 */
#include "common/listing.h"

#include "common/output.h"

void printArr(const int* arr, int N)
{
    writeEach(arr, N, ", ");
    endLine();
}
