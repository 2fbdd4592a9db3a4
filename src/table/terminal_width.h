#pragma once

// How wide the screen is that the pass table is shown on, for folding its
// rows: --width=N when given, for any output; else, when standard output is
// a terminal, COLUMNS when it holds a positive number (as POSIX says, it
// wins), else the terminal's own width (TIOCGWINSZ), taken as 80 when the
// terminal says 0; and no width at all (no folding) into a file or a pipe,
// so that a script reading the table sees the same bytes whatever the
// screen.

// Wider than any screen: far past what a row of 10,000 cells needs to stay
// unfolded, and far short of overflowing an int.
constexpr int widestScreen = 1000000;

// Returns the width in columns, or 0 for none. asked is --width's N, or
// widthNotAsked.
constexpr int widthNotAsked = -1;
int screenWidth(int asked);

// COLUMNS's value as a width: decimal digits only, at least 1; 0 when it is
// unset or holds anything else. A value past what a screen could be is
// taken as that most.
int columnsVariable(const char* value);

// Whether screenWidth(asked) is the terminal's own width, which changes
// with its window: nothing asked, COLUMNS holding no width, and standard
// output a terminal.
bool widthFollowsTerminal(int asked);
