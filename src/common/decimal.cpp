#include "common/decimal.h"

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
