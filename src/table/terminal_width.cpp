/*
 * Settles the fold width by falling through from the request to COLUMNS to the window size, with
 * one parser of COLUMNS behind both the width and the test for following the window.
 */
#include "table/terminal_width.h"

#include <cstdlib>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// What a terminal that says 0 columns is taken to have.
constexpr int usualWidth = 80;

} // namespace

int columnsVariable(const char* value)
{
    constexpr int decimalBase = 10;
    if (value == nullptr || *value == '\0') {
        return 0;
    }
    int width = 0;
    for (const char* at = value; *at != '\0'; ++at) {
        if (*at < '0' || *at > '9') {
            return 0;
        }
        width = width * decimalBase + (*at - '0');
        // Capping at each digit keeps the next product within 10,000,009, while the scan goes on,
        // so 9999999x still gives 0.
        if (width > widestScreen) {
            width = widestScreen;
        }
    }
    return width;
}

int screenWidth(int asked)
{
    if (asked != widthNotAsked) {
        return asked;
    }
    if (isatty(STDOUT_FILENO) != 1) {
        return 0;
    }
    if (const int columns = columnsVariable(std::getenv("COLUMNS")); columns > 0) {
        return columns;
    }
    winsize size{};
    // A failed query also falls back to 80.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return usualWidth;
    }
    return size.ws_col;
}

bool widthFollowsTerminal(int asked)
{
    return asked == widthNotAsked && isatty(STDOUT_FILENO) == 1 &&
           columnsVariable(std::getenv("COLUMNS")) == 0;
}
