/*
 * Turns the user's word into a choice and the choice into yes or no, looking at the environment
 * only when the choice is automatic.
 */
#include "table/colour.h"

#include <cstdlib>
#include <cstring>

#include <unistd.h>

bool readColourChoice(const char* when, ColourChoice& choice)
{
    if (std::strcmp(when, "always") == 0) {
        choice = ColourChoice::always;
    } else if (std::strcmp(when, "never") == 0) {
        choice = ColourChoice::never;
    } else if (std::strcmp(when, "auto") == 0) {
        choice = ColourChoice::automatic;
    } else {
        // choice keeps the value it had.
        return false;
    }
    return true;
}

bool colourOn(ColourChoice choice)
{
    if (choice != ColourChoice::automatic) {
        return choice == ColourChoice::always;
    }
    const char* const term = std::getenv("TERM");
    const char* const noColour = std::getenv("NO_COLOR");
    // getenv gives null for an unset variable, so each null test must come before its string is
    // read.
    return isatty(STDOUT_FILENO) == 1 && term != nullptr && std::strcmp(term, "dumb") != 0 &&
           (noColour == nullptr || noColour[0] == '\0');
}
