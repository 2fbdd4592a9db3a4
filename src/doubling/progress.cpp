#include "doubling/progress.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

// The signals that end a run while it works: the line is erased before
// each has its usual effect.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int endingSignalCount = sizeof endingSignals / sizeof endingSignals[0];

// What a run of the work has shown: its program, its start, and whether a
// line stands on the terminal; and the handlers the ending signals had
// before the work. A handler reads only the volatile flag.
struct Progress {
    const char* program = "";
    bool terminal = false;
    volatile std::sig_atomic_t shown = 0;
    timespec start{};
    struct sigaction before[endingSignalCount] = {};
    bool caught = false;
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
constexpr char eraseLine[] = "\r\x1b[K";

// The line erased, and the signal again with its usual effect, so that
// whoever started the run sees it end as it would have; safe in a handler.
void onEndingSignal(int signal)
{
    if (progress().shown != 0) {
        const ssize_t written = write(STDERR_FILENO, eraseLine, sizeof eraseLine - 1);
        static_cast<void>(written);
    }
    struct sigaction usual = {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    raise(signal);
}

// Each ending signal caught, unless the run was started to ignore it.
void catchEndingSignals(Progress& state)
{
    struct sigaction caught = {};
    caught.sa_handler = onEndingSignal;
    sigemptyset(&caught.sa_mask);
    caught.sa_flags = SA_RESTART;
    for (int k = 0; k < endingSignalCount; ++k) {
        sigaction(endingSignals[k], nullptr, &state.before[k]);
        if (state.before[k].sa_handler != SIG_IGN) {
            sigaction(endingSignals[k], &caught, nullptr);
        }
    }
    state.caught = true;
}

void releaseEndingSignals(Progress& state)
{
    if (!state.caught) {
        return;
    }
    for (int k = 0; k < endingSignalCount; ++k) {
        sigaction(endingSignals[k], &state.before[k], nullptr);
    }
    state.caught = false;
}

} // namespace

void startProgress(const char* program)
{
    Progress& state = progress();
    state.program = program;
    state.terminal = isatty(STDERR_FILENO) == 1;
    state.shown = 0;
    clock_gettime(CLOCK_MONOTONIC, &state.start);
    if (state.terminal) {
        catchEndingSignals(state);
    }
}

void showProgress(const char* text)
{
    constexpr double quick = 0.1;
    Progress& state = progress();
    if (!state.terminal || (state.shown == 0 && secondsSince(state.start) < quick)) {
        return;
    }
    state.shown = 1; // before the line, so that a signal never misses it
    std::fprintf(stderr, "%s%s: %s", eraseLine, state.program, text);
    std::fflush(stderr);
}

void endProgress()
{
    Progress& state = progress();
    if (state.shown != 0) {
        std::fputs(eraseLine, stderr);
        std::fflush(stderr);
        state.shown = 0;
    }
    releaseEndingSignals(state);
}
