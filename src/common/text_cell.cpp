/*
 * Turns a word, an integer or a ratio into characters held in the cell itself along with their
 * count, which a caller can read to work out padding before writeCell and writeBlanks send
 * anything to the output layer.
 */
#include "common/text_cell.h"

#include "common/decimal.h"
#include "common/output.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

TextCell textCell(const char* text)
{
    TextCell cell;
    cell.length = static_cast<int>(std::strlen(text));
    std::memcpy(cell.text, text, static_cast<std::size_t>(cell.length));
    return cell;
}

TextCell integerCell(long long value)
{
    TextCell cell;
    cell.length = static_cast<int>(putDecimal(cell.text, value) - cell.text);
    return cell;
}

TextCell ratioCell(long long numerator, long long denominator)
{
    TextCell cell;
    const double ratio = static_cast<double>(numerator) / static_cast<double>(denominator);
    // snprintf returns the characters written without the terminating null, so 1 over 3 gives
    // "0.33" and length 4.
    cell.length = std::snprintf(cell.text, TextCell::room, "%.2f", ratio);
    return cell;
}

void writeCell(const TextCell& cell)
{
    writeBytes(cell.text, static_cast<std::size_t>(cell.length));
}

void writeBlanks(int count)
{
    for (int k = 0; k < count; ++k) {
        writeBytes(" ", 1);
    }
}
