#pragma once

// A number of the command line, such as a seed, a count or a K: decimal
// digits only, leading zeros allowed, no sign and no blanks.

// Reads text whole into value when it is such a number from smallest to
// largest; false, value untouched, otherwise. Reading stops at the first
// digit that takes it past largest, so no length of text overflows it.
bool readDecimal(const char* text, unsigned long long smallest, unsigned long long largest,
                 unsigned long long& value);

// value written in decimal, its minus sign included: the one conversion of
// an integer to text that every writer and message shares.
struct DecimalText {
    // A sign and the 19 digits of the widest long long.
    static constexpr int room = 20;
    char text[room];
    int length;
};

DecimalText decimalText(long long value);

// The same digits put at `at`, with no '\0' after them; returns where they
// end. There must be room for them.
char* putDecimal(char* at, long long value);

// The noun that follows count in a phrase: one for 1, many for any other.
const char* plural(long long count, const char* one, const char* many);
