#include "common/decimal.h"

#include <charconv>
#include <cstring>

bool readDecimal(const char* text, unsigned long long smallest, unsigned long long largest,
                 unsigned long long& value)
{
    constexpr unsigned long long decimalBase = 10;
    if (*text == '\0') {
        return false;
    }
    unsigned long long read = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') {
            return false;
        }
        read = read * decimalBase + static_cast<unsigned long long>(*text - '0');
        if (read > largest) {
            return false;
        }
    }
    if (read < smallest) {
        return false;
    }
    value = read;
    return true;
}

DecimalText decimalText(long long value)
{
    DecimalText text{};
    text.length = static_cast<int>(
        std::to_chars(text.text, text.text + DecimalText::room, value).ptr - text.text);
    return text;
}

char* putDecimal(char* at, long long value)
{
    // Straight into place: the caller has the room, and a cell's key is
    // written this way once a row, so it costs no copy and no cleared buffer.
    return std::to_chars(at, at + DecimalText::room, value).ptr;
}

const char* plural(long long count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}
