#include "step.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Room for the prompt of any pass: its words and the digits of an int.
constexpr std::size_t promptRoom = 96;

// What the waits share with the signal handlers. It is constant-initialised,
// so a handler never meets it half made, and a handler reads only the
// volatile flags and what was settled before they were set.
struct Terminal {
    int fd = -1;
    termios saved{};
    volatile std::sig_atomic_t changed = 0;   // the settings may differ from saved
    volatile std::sig_atomic_t prompting = 0; // a prompt stands on the terminal
    bool stepping = false;                    // open, and no Ctrl-D yet
    int pass = 0;
    char prompt[promptRoom] = {};
    std::size_t promptLength = 0;
};

Terminal& terminal()
{
    static Terminal state;
    return state;
}

constexpr char erase[] = "\r\x1b[K";

// All of bytes to fd, or as much as it takes; the terminal is never the
// reason a run fails.
void put(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// No echo and no line editing, so that each key is read as it is pressed
// and Enter leaves no newline on the screen; the signal keys stay.
void takeUpWaiting(Terminal& t)
{
    termios waiting = t.saved;
    waiting.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL);
    waiting.c_cc[VMIN] = 1;
    waiting.c_cc[VTIME] = 0;
    t.changed = 1;
    tcsetattr(t.fd, TCSANOW, &waiting);
}

void showPrompt(Terminal& t)
{
    t.prompting = 1;
    put(t.fd, t.prompt, t.promptLength);
}

void erasePrompt(Terminal& t)
{
    if (t.prompting != 0) {
        put(t.fd, erase, sizeof erase - 1);
        t.prompting = 0;
    }
}

// The screen and the settings as they were; safe in a signal handler.
void putBack(Terminal& t)
{
    erasePrompt(t);
    if (t.changed != 0) {
        tcsetattr(t.fd, TCSANOW, &t.saved);
        t.changed = 0;
    }
}

// The handler a signal has from here on: handler, or SIG_DFL for its usual
// effect.
void catchSignal(int signal, void (*handler)(int))
{
    struct sigaction caught = {};
    caught.sa_handler = handler;
    sigemptyset(&caught.sa_mask);
    caught.sa_flags = SA_RESTART;
    sigaction(signal, &caught, nullptr);
}

// From inside the signal's handler: the signal again, with its usual effect,
// blocked until the handler returns, so whoever started the run sees what
// it would have seen without the handler.
void raiseAsUsual(int signal)
{
    catchSignal(signal, SIG_DFL);
    raise(signal);
}

void onEndingSignal(int signal)
{
    putBack(terminal());
    raiseAsUsual(signal);
}

// Stopped with the settings put back, so the shell gets its terminal as it
// gave it; continued with the waiting taken up again where it was.
void onStop(int signal)
{
    const int savedErrno = errno;
    Terminal& t = terminal();
    const bool wasChanged = t.changed != 0;
    const bool wasPrompting = t.prompting != 0;
    putBack(t);

    raiseAsUsual(signal);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr); // stopped here until continued
    catchSignal(signal, onStop);

    if (wasChanged) {
        takeUpWaiting(t);
    }
    if (wasPrompting) {
        showPrompt(t);
    }
    errno = savedErrno;
}

// Catches a signal only where it is not ignored: a run that was started to
// ignore it goes on ignoring it.
void catchUnlessIgnored(int signal, void (*handler)(int))
{
    struct sigaction current = {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
        catchSignal(signal, handler);
    }
}

void sleepFor(long milliseconds)
{
    constexpr long nanosecondsEach = 1000000;
    timespec pause{0, milliseconds * nanosecondsEach};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// When standard output is a pipe, what went into it may come out on this
// same terminal (through tee or cat) after the prompt, and break into it:
// so the prompt waits until the reader has taken all of it and has had a
// moment to pass it on. A reader that has stopped reading is waited for
// only so long.
void letPipeDrain()
{
    struct stat output = {};
    if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISFIFO(output.st_mode)) {
        return;
    }
    constexpr long step = 2;
    constexpr long longest = 2000;
    constexpr long passingOn = 30;
    for (long waited = 0; waited < longest; waited += step) {
        int unread = 0;
        if (ioctl(STDOUT_FILENO, FIONREAD, &unread) != 0 || unread == 0) {
            break;
        }
        sleepFor(step);
    }
    sleepFor(passingOn);
}

// The prompt for the coming pass, cut to one column less than the
// terminal is wide, so that it never wraps and "\r" finds its start.
void makePrompt(Terminal& t)
{
    const char before[] = "-- pass ";
    const char after[] = " next: Enter shows it, Ctrl-D all the rest --";
    char* at = t.prompt;
    std::memcpy(at, before, sizeof before - 1);
    at += sizeof before - 1;
    at = std::to_chars(at, t.prompt + promptRoom - sizeof after, t.pass).ptr;
    std::memcpy(at, after, sizeof after - 1);
    at += sizeof after - 1;
    t.promptLength = static_cast<std::size_t>(at - t.prompt);

    winsize size{};
    if (ioctl(t.fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        const auto room = static_cast<std::size_t>(size.ws_col - 1);
        if (t.promptLength > room) {
            t.promptLength = room;
        }
    }
}

// Reads keys until Enter (true) or Ctrl-D or the end of the terminal's input
// (false).
bool awaitEnter(const Terminal& t)
{
    for (;;) {
        char key = 0;
        const ssize_t got = read(t.fd, &key, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        if (key == '\n' || key == '\r') {
            return true;
        }
        const auto endOfFile = static_cast<char>(t.saved.c_cc[VEOF]);
        if (key == '\x04' || (endOfFile != '\0' && key == endOfFile)) {
            return false;
        }
    }
}

// Ends the waiting when the run exits, whichever way it returns: the
// settings are put back, keys typed ahead and not read are dropped rather
// than left to the shell, and the terminal is closed.
void closeStepTerminal()
{
    Terminal& t = terminal();
    if (t.fd < 0) {
        return;
    }
    t.stepping = false;
    putBack(t);
    if (t.pass > 0) {
        tcflush(t.fd, TCIFLUSH);
    }
    close(t.fd);
    t.fd = -1;
}

} // namespace

bool openStepTerminal()
{
    Terminal& t = terminal();
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Opened while standard input, output or error is closed, the terminal
    // would take that descriptor's place, and the run would read its
    // numbers from it or write its transcript to it. Above them, a closed
    // one stays closed and fails as it should.
    constexpr int firstFree = STDERR_FILENO + 1;
    if (fd < firstFree) {
        const int above = fcntl(fd, F_DUPFD_CLOEXEC, firstFree);
        close(fd);
        if (above < 0) {
            return false;
        }
        fd = above;
    }
    if (tcgetattr(fd, &t.saved) != 0) {
        close(fd);
        return false;
    }
    t.fd = fd;
    t.stepping = true;
    t.pass = 0;
    catchUnlessIgnored(SIGINT, onEndingSignal);
    catchUnlessIgnored(SIGTERM, onEndingSignal);
    catchUnlessIgnored(SIGHUP, onEndingSignal);
    catchUnlessIgnored(SIGQUIT, onEndingSignal);
    // A reader of the table that goes away, `| head` say, ends the run too.
    catchUnlessIgnored(SIGPIPE, onEndingSignal);
    catchUnlessIgnored(SIGTSTP, onStop);
    std::atexit(closeStepTerminal);
    return true;
}

void waitBeforePassRow()
{
    Terminal& t = terminal();
    if (!t.stepping) {
        return;
    }
    ++t.pass;
    if (t.changed == 0) {
        takeUpWaiting(t);
    }
    makePrompt(t);
    letPipeDrain();
    showPrompt(t);
    const bool more = awaitEnter(t);
    erasePrompt(t);
    if (!more) {
        putBack(t);
        t.stepping = false;
    }
}
