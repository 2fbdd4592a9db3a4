#pragma once

// A cell of a table of figures as text (the doubling table, the table of
// every variant): a word, an integer or a ratio, and how wide it is, so
// that a table can be laid out before any of it is written.

struct TextCell {
    static constexpr int room = 24; // the digits of a long long, a sign, a point
    char text[room] = {};
    int length = 0;
};

// text as it stands; it fits the room.
TextCell textCell(const char* text);

// value in decimal.
TextCell integerCell(long long value);

// numerator over denominator to two places (denominator not 0). snprintf
// rather than to_chars, which for a double would bring in the C++ runtime.
TextCell ratioCell(long long numerator, long long denominator);

// The cell's text, and count blanks, through the output layer.
void writeCell(const TextCell& cell);
void writeBlanks(int count);
