#pragma once

// Whether insertion-sort-trace colours its pass rows, as --color[=WHEN]
// asks: always and never are the user's own word and win; auto (the
// default) colours only a terminal that can show it: standard output a
// terminal, TERM set and not "dumb", and NO_COLOR unset or empty.

enum class ColourChoice { always, never, automatic };

// The choice WHEN names ("always", "never" or "auto"); false for any other.
bool readColourChoice(const char* when, ColourChoice& choice);

bool colourOn(ColourChoice choice);
