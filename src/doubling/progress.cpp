#include "doubling/progress.h"

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

// What a run of the work has shown: its program, its start, and whether a
// line stands on the terminal.
struct Progress {
    const char* program = "";
    bool terminal = false;
    bool shown = false;
    timespec start{};
};

Progress& progress()
{
    static Progress state;
    return state;
}

double secondsSince(const timespec& start)
{
    constexpr double nanosecond = 1e-9;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) +
           static_cast<double>(now.tv_nsec - start.tv_nsec) * nanosecond;
}

// Back to the start of the line, and everything to its end erased.
constexpr const char* eraseLine = "\r\x1b[K";

} // namespace

void startProgress(const char* program)
{
    Progress& state = progress();
    state.program = program;
    state.terminal = isatty(STDERR_FILENO) == 1;
    state.shown = false;
    clock_gettime(CLOCK_MONOTONIC, &state.start);
}

void showProgress(const char* text)
{
    constexpr double quick = 0.1;
    Progress& state = progress();
    if (!state.terminal || (!state.shown && secondsSince(state.start) < quick)) {
        return;
    }
    std::fprintf(stderr, "%s%s: %s", eraseLine, state.program, text);
    std::fflush(stderr);
    state.shown = true;
}

void endProgress()
{
    Progress& state = progress();
    if (state.shown) {
        std::fputs(eraseLine, stderr);
        std::fflush(stderr);
        state.shown = false;
    }
}
