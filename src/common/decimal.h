#pragma once

// A number of the command line, such as a seed, a count or a K: decimal
// digits only, leading zeros allowed, no sign and no blanks.

// Reads text whole into value when it is such a number from smallest to
// largest; false, value untouched, otherwise. Reading stops at the first
// digit that takes it past largest, so no length of text overflows it.
bool readDecimal(const char* text, unsigned long long smallest, unsigned long long largest,
                 unsigned long long& value);
