#include "lesson/lesson_terminal.h"

#include "common/decimal.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Room for a prompt as given, and for its hint: longer ones are cut to it.
// As drawn, each byte of them takes at most three (a line of one byte,
// "\n" and it), and the erase before and the way back up after take a few
// more.
constexpr std::size_t promptRoom = 512;
constexpr std::size_t drawnRoom = 6 * promptRoom + 32;

// What the lesson shares with the signal handlers. It is constant-
// initialised, so a handler never meets it half made, and a handler reads
// only the volatile flags and what was settled before they were set.
struct Terminal {
    int fd = -1;
    termios saved{};
    volatile std::sig_atomic_t changed = 0;   // the settings may differ from saved
    volatile std::sig_atomic_t prompting = 0; // a prompt stands on the terminal
    volatile std::sig_atomic_t resized = 0;   // the window changed size since the prompt
    bool read = false;                        // a key has been read
    volatile std::sig_atomic_t resizes = 0;   // how many times the window changed size
    char text[promptRoom] = {};               // the prompt as given
    std::size_t textLength = 0;
    char hint[promptRoom] = {}; // the lines under the prompt, if any
    std::size_t hintLength = 0;
    char shown[drawnRoom] = {}; // the prompt and its hint as drawn, in lines that fit
    std::size_t shownLength = 0;
    int tallest = 1; // the most lines a prompt and its hint have taken
};

Terminal& terminal()
{
    static Terminal state;
    return state;
}

// Back to the prompt's start, and the screen erased from there on.
constexpr char eraseFromPrompt[] = "\r\x1b[J";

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

int columnsOf(int fd)
{
    winsize size{};
    constexpr int unknown = 80;
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return unknown;
    }
    return size.ws_col;
}

// How many bytes of text[from..length) the line that begins there takes:
// all of them when they fit in room, else up to the last blank that lets
// them fit; a group of words kept together that is wider than a line
// breaks at its own blanks, and a word wider than a line at room.
std::size_t lineLength(const char* text, std::size_t from, std::size_t length, std::size_t room)
{
    if (length - from <= room) {
        return length - from;
    }
    for (const char blank : {' ', keptBlank}) {
        for (std::size_t k = from + room; k > from; --k) {
            if (text[k] == blank) {
                return k - from;
            }
        }
    }
    return room;
}

char* putBytes(char* at, const char* bytes, std::size_t length)
{
    std::memcpy(at, bytes, length);
    return at + length;
}

// text[0..length) at `at` in lines of room columns, broken between words,
// a kept blank drawn as a blank, each line after the first on a line of
// its own ("\n", which the terminal sends as "\r\n", as it does a row's);
// lines counts them. Returns the end.
char* putLines(char* at, const char* text, std::size_t length, std::size_t room, int& lines)
{
    const int before = lines;
    for (std::size_t from = 0; from < length || lines == before;) {
        const std::size_t taken = lineLength(text, from, length, room);
        if (lines > 0) {
            *at++ = '\n';
        }
        for (std::size_t k = from; k < from + taken; ++k) {
            *at++ = text[k] == keptBlank ? ' ' : text[k];
        }
        ++lines;
        from += taken;
        if (from < length && (text[from] == ' ' || text[from] == keptBlank)) {
            ++from; // the blank the line broke at
        }
    }
    return at;
}

// The prompt, and its hint under it, laid out in lines of one column less
// than the terminal is wide, so that none wraps; every byte of them is one
// column. The cursor is left at the prompt's start, so that erasing from
// there takes every line off.
void layOutPrompt(Terminal& t)
{
    const auto room = static_cast<std::size_t>(std::max(1, columnsOf(t.fd) - 1));
    char* at = putBytes(t.shown, eraseFromPrompt, sizeof eraseFromPrompt - 1);
    int lines = 0;
    at = putLines(at, t.text, t.textLength, room, lines);
    if (t.hintLength > 0) {
        at = putLines(at, t.hint, t.hintLength, room, lines);
    }
    *at++ = '\r';
    if (lines > 1) {
        at = putBytes(at, "\x1b[", 2);
        at = putDecimal(at, lines - 1);
        *at++ = 'A';
    }
    t.shownLength = static_cast<std::size_t>(at - t.shown);
    t.tallest = std::max(t.tallest, lines);
}

void drawPrompt(Terminal& t)
{
    t.prompting = 1;
    put(t.fd, t.shown, t.shownLength);
}

void erase(Terminal& t)
{
    if (t.prompting != 0) {
        put(t.fd, eraseFromPrompt, sizeof eraseFromPrompt - 1);
        t.prompting = 0;
    }
}

// The screen and the settings as they were; safe in a signal handler.
void putBack(Terminal& t, int when)
{
    erase(t);
    if (t.changed != 0) {
        tcsetattr(t.fd, when, &t.saved);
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
    putBack(terminal(), TCSANOW);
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
    putBack(t, TCSANOW);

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
        drawPrompt(t);
    }
    errno = savedErrno;
}

// Continued after a stop that no handler saw (SIGSTOP), or by a shell that
// set its own settings meanwhile: the waiting taken up again, and the
// prompt drawn again where the cursor now is. After Ctrl-Z, onStop has put
// the settings back and takes them up itself.
void onContinue(int /*signal*/)
{
    const int savedErrno = errno;
    Terminal& t = terminal();
    if (t.changed != 0) {
        takeUpWaiting(t);
        if (t.prompting != 0) {
            drawPrompt(t);
        }
    }
    errno = savedErrno;
}

// The prompt is drawn again, at the new width, by the wait for a key.
void onResize(int /*signal*/)
{
    Terminal& t = terminal();
    t.resized = 1;
    t.resizes = t.resizes + 1;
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

// Ends the lesson when the run exits, whichever way it returns: the
// settings are put back, keys typed ahead and not read are dropped rather
// than left to the shell, and the terminal is closed.
void closeLessonTerminal()
{
    Terminal& t = terminal();
    if (t.fd < 0) {
        return;
    }
    putBack(t, TCSANOW);
    if (t.read) {
        tcflush(t.fd, TCIFLUSH);
    }
    close(t.fd);
    t.fd = -1;
}

// Standard output is the run's controlling terminal, or is closed: a closed
// one fails at its first write, as it would without a lesson. (The
// descriptor of /dev/tty is the device /dev/tty itself, so its sessions,
// not its device numbers, tell whether the two are one terminal.)
bool outputIsTerminal()
{
    struct stat output = {};
    if (fstat(STDOUT_FILENO, &output) != 0) {
        return errno == EBADF;
    }
    const pid_t session = tcgetsid(STDOUT_FILENO);
    return session != -1 && session == getsid(0);
}

// Waits as readKeyByte does, with SIGWINCH blocked but while ppoll waits,
// when it is let in with the mask `during`: a resize that comes just after
// the prompt was drawn still ends the wait, and is drawn at once.
int awaitByte(Terminal& t, int milliseconds, const sigset_t* during)
{
    const long long until = monotonicMilliseconds() + milliseconds;
    for (;;) {
        if (t.resized != 0) {
            t.resized = 0;
            if (t.prompting != 0) {
                layOutPrompt(t);
                drawPrompt(t);
            }
        }
        timespec wait{};
        if (milliseconds >= 0) {
            const long long left = std::max(0LL, until - monotonicMilliseconds());
            constexpr long long perSecond = 1000;
            constexpr long long nanosecondsEach = 1000000;
            wait.tv_sec = static_cast<time_t>(left / perSecond);
            wait.tv_nsec = static_cast<long>(left % perSecond * nanosecondsEach);
        }
        pollfd wanted{t.fd, POLLIN, 0};
        const int ready = ppoll(&wanted, 1, milliseconds >= 0 ? &wait : nullptr, during);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return noKey;
        }
        char byte = 0;
        const ssize_t got = ready > 0 ? read(t.fd, &byte, 1) : -1;
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return endOfInput;
        }
        t.read = true;
        return static_cast<unsigned char>(byte);
    }
}

} // namespace

TerminalCheck openLessonTerminal()
{
    Terminal& t = terminal();
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return TerminalCheck::none;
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
            return TerminalCheck::none;
        }
        fd = above;
    }
    if (tcgetattr(fd, &t.saved) != 0) {
        close(fd);
        return TerminalCheck::none;
    }
    if (!outputIsTerminal()) {
        close(fd);
        return TerminalCheck::notStandardOutput;
    }
    t.fd = fd;
    catchUnlessIgnored(SIGINT, onEndingSignal);
    catchUnlessIgnored(SIGTERM, onEndingSignal);
    catchUnlessIgnored(SIGHUP, onEndingSignal);
    catchUnlessIgnored(SIGQUIT, onEndingSignal);
    catchUnlessIgnored(SIGPIPE, onEndingSignal);
    catchUnlessIgnored(SIGTSTP, onStop);
    catchSignal(SIGCONT, onContinue);
    catchUnlessIgnored(SIGWINCH, onResize);
    std::atexit(closeLessonTerminal);
    return TerminalCheck::open;
}

int terminalColumns()
{
    return columnsOf(terminal().fd);
}

int terminalLines()
{
    winsize size{};
    constexpr int unknown = 24;
    if (ioctl(terminal().fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) {
        return unknown;
    }
    return size.ws_row;
}

void showPrompt(const char* text, std::size_t length)
{
    showPromptAndHint(text, length, "", 0);
}

void showPromptAndHint(const char* text, std::size_t length, const char* hint,
                       std::size_t hintLength)
{
    Terminal& t = terminal();
    if (t.fd < 0) {
        return;
    }
    if (t.changed == 0) {
        takeUpWaiting(t);
    }
    t.prompting = 0; // while it is made again
    t.textLength = std::min(length, promptRoom);
    std::memcpy(t.text, text, t.textLength);
    t.hintLength = std::min(hintLength, promptRoom);
    if (t.hintLength > 0) {
        std::memcpy(t.hint, hint, t.hintLength);
    }
    t.resized = 0;
    layOutPrompt(t);
    drawPrompt(t);
}

int tallestPrompt()
{
    return terminal().tallest;
}

int windowChanges()
{
    return terminal().resizes;
}

void erasePrompt()
{
    Terminal& t = terminal();
    if (t.fd >= 0) {
        erase(t);
    }
}

void takeLinesOff(int lines)
{
    Terminal& t = terminal();
    if (t.fd < 0) {
        return;
    }
    t.prompting = 0;
    constexpr std::size_t room = 32; // "\r", "\x1b[", an int, "A\x1b[J"
    char sequence[room] = "\r";
    char* at = sequence + 1;
    if (lines > 0) {
        *at++ = '\x1b';
        *at++ = '[';
        at = putDecimal(at, lines);
        *at++ = 'A';
    }
    *at++ = '\x1b';
    *at++ = '[';
    *at++ = 'J';
    put(t.fd, sequence, static_cast<std::size_t>(at - sequence));
}

int readKeyByte(int milliseconds)
{
    Terminal& t = terminal();
    if (t.fd < 0) {
        return endOfInput;
    }
    if (t.changed == 0) {
        takeUpWaiting(t);
    }
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &resize, &before);
    const int byte = awaitByte(t, milliseconds, &before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return byte;
}

char endOfFileByte()
{
    return static_cast<char>(terminal().saved.c_cc[VEOF]);
}

long long monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr long long perSecond = 1000;
    constexpr long long nanosecondsEach = 1000000;
    return now.tv_sec * perSecond + now.tv_nsec / nanosecondsEach;
}
