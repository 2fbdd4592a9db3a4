/*
 * Works out how many cells go on each screen line and how many lines that makes.
 */
#include "table/fold.h"

RowFold foldRow(int leftWidth, int cellWidth, int N, int width)
{
    const long long whole = leftWidth + static_cast<long long>(cellWidth) * N;
    if (width <= 0 || whole <= width || N <= 1) {
        return {N, 1};
    }
    const int room = width - leftWidth;
    const int fit = room > 0 ? room / cellWidth : 0;
    const int perLine = fit < 1 ? 1 : fit;
    // Rounded up: 10 cells at 4 a line make 3 lines.
    return {perLine, (N + perLine - 1) / perLine};
}
