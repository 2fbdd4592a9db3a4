#pragma once

// Runs a built program at a terminal of its own, a pseudo-terminal that is
// its controlling terminal as a login's terminal is, types keys into it and
// reads what the terminal was sent; and a small model of a terminal's screen
// to read that on.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

// The screen of a terminal as the bytes sent to it leave it. It knows what
// the programs under test may send: printable ASCII, put at the cursor and
// wrapped at the width; "\r", to the line's start; "\n", a line down in the
// same column; "\x1b[K", the line erased from the cursor on; "\x1b[NA", N
// lines up (1 without N), no further than the first; "\x1b[J", the screen
// erased from the cursor on; and SGR sequences, which only colour. The
// screen has no height: every row written stays, as it does in a terminal's
// scrollback. A resize changes where later text wraps and leaves the rows
// as they are. Anything else is kept in notUnderstood, so a
// test sees it rather than a screen that a real terminal would not show.
class Screen {
public:
    explicit Screen(int width) : width_(width)
    {
    }

    void resize(int width)
    {
        width_ = width;
    }

    void apply(const std::string& bytes)
    {
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            const char c = bytes[k];
            if (c == '\r') {
                column_ = 0;
            } else if (c == '\n') {
                down();
            } else if (c == '\x1b') {
                k = escape(bytes, k);
            } else if (c >= ' ' && c <= '~') {
                put(c);
            } else {
                notUnderstood += c;
            }
        }
    }

    // Every row, each but the cursor's ended by "\n": a screen whose cursor
    // stands on an empty last row reads as the transcript that put it there.
    [[nodiscard]] std::string text() const
    {
        std::string all;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            all += rows_[r];
            if (r + 1 < rows_.size()) {
                all += '\n';
            }
        }
        return all;
    }

    [[nodiscard]] const std::vector<std::string>& rows() const
    {
        return rows_;
    }

    std::string notUnderstood;

private:
    void down()
    {
        ++row_;
        if (row_ == rows_.size()) {
            rows_.emplace_back();
        }
    }

    void put(char c)
    {
        if (column_ == static_cast<std::size_t>(width_)) {
            column_ = 0;
            down();
        }
        std::string& line = rows_[row_];
        if (line.size() < column_) {
            line.resize(column_, ' ');
        }
        if (line.size() == column_) {
            line += c;
        } else {
            line[column_] = c;
        }
        ++column_;
    }

    // ESC at k: applies the sequence and returns the index of its last byte.
    std::size_t escape(const std::string& bytes, std::size_t k)
    {
        std::size_t end = k + 1;
        if (end < bytes.size() && bytes[end] == '[') {
            ++end;
            while (end < bytes.size() &&
                   ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) {
                ++end;
            }
            if (end < bytes.size()) {
                const std::string parameters = bytes.substr(k + 2, end - k - 2);
                if (bytes[end] == 'm') {
                    return end;
                }
                const bool toTheEnd = parameters.empty() || parameters == "0";
                if ((bytes[end] == 'K' || bytes[end] == 'J') && toTheEnd) {
                    if (rows_[row_].size() > column_) {
                        rows_[row_].resize(column_);
                    }
                    if (bytes[end] == 'J') {
                        rows_.resize(row_ + 1);
                    }
                    return end;
                }
                if (bytes[end] == 'A' && parameters.find(';') == std::string::npos) {
                    const std::size_t up = parameters.empty() ? 1 : std::stoul(parameters);
                    row_ -= std::min(up, row_);
                    return end;
                }
            }
        }
        notUnderstood += bytes.substr(k, end - k + 1);
        return end;
    }

    int width_;
    std::vector<std::string> rows_{std::string()};
    std::size_t row_ = 0;
    std::size_t column_ = 0;
};

// What a terminal's line discipline does to a program's output on the way
// to the screen: each "\n" leaves as "\r\n".
inline std::string asSentToTheTerminal(const std::string& output)
{
    std::string sent;
    for (const char c : output) {
        if (c == '\n') {
            sent += '\r';
        }
        sent += c;
    }
    return sent;
}

inline bool sameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

inline std::string readAll(int fd)
{
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

inline int temporaryFile(const std::string& contents = {})
{
    std::FILE* file = std::tmpfile();
    const int fd = dup(fileno(file));
    std::fclose(file);
    if (!contents.empty() &&
        write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
        ADD_FAILURE() << "cannot write a temporary file";
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// Where a run's standard streams go. Standard input is the terminal unless
// input is given, which it then reads from a file; standard output is the
// terminal or a file; standard error is always a file, kept off the screen.
// With terminal false the run has no terminal at all: it starts a session of
// its own that has none, and standard input is /dev/null. With throughCat,
// standard output is a pipe into cat, which writes to the terminal, as
// "program | tee" at a shell prompt would. With outputToAPipe, standard
// output is a pipe that the session reads, and can close. A descriptor in
// closedAtStart (0 or 1) is closed when the run starts.
struct Wiring {
    std::optional<std::string> input;
    bool outputToTerminal = true;
    bool terminal = true;
    int width = 120;
    bool throughCat = false;
    bool outputToAPipe = false;
    int closedAtStart = -1;
};

inline Wiring inputFromAFile(std::string text)
{
    Wiring wiring;
    wiring.input = std::move(text);
    return wiring;
}

inline Wiring outputToAFile()
{
    Wiring wiring;
    wiring.outputToTerminal = false;
    return wiring;
}

inline Wiring terminalWide(int columns)
{
    Wiring wiring;
    wiring.width = columns;
    return wiring;
}

inline Wiring throughCat()
{
    Wiring wiring;
    wiring.throughCat = true;
    return wiring;
}

inline Wiring withoutTerminal(std::optional<std::string> input = {})
{
    Wiring wiring;
    wiring.terminal = false;
    wiring.input = std::move(input);
    return wiring;
}

// What a finished run left.
struct Ending {
    int status = 0;    // as waitpid gives it
    std::string shown; // every byte the terminal was sent
    std::string out;   // standard output, when it went to a file
    std::string err;
    termios settings{}; // the terminal's, once the run was over
};

class TerminalSession {
public:
    TerminalSession(const std::string& path, const std::vector<std::string>& args,
                    const Wiring& wiring)
        : outFile_(temporaryFile()), errFile_(temporaryFile())
    {
        const int inFile = wiring.input ? temporaryFile(*wiring.input) : -1;
        std::string slaveName;
        if (wiring.terminal) {
            master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
                ADD_FAILURE() << "cannot open a pseudo-terminal: " << std::strerror(errno);
                return;
            }
            slaveName = ptsname(master_);
            // Held open here too, so that the terminal and its settings
            // outlive the run and can be read after it.
            slave_ = open(slaveName.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            winsize size{};
            size.ws_col = static_cast<unsigned short>(wiring.width);
            size.ws_row = 50;
            ioctl(master_, TIOCSWINSZ, &size);
            tcgetattr(slave_, &before_);
        }
        const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
        int pipeEnds[2] = {-1, -1};
        if ((wiring.throughCat || wiring.outputToAPipe) && pipe2(pipeEnds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "cannot make a pipe: " << std::strerror(errno);
        }

        std::vector<std::string> words{path};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        pid_ = fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls from here to the exec.
            setsid();
            int terminal = -1;
            if (wiring.terminal) {
                terminal = open(slaveName.c_str(), O_RDWR);
                ioctl(terminal, TIOCSCTTY, 0);
            }
            const int in = wiring.input ? inFile : (wiring.terminal ? terminal : devNull);
            dup2(in, STDIN_FILENO);
            dup2(wiring.outputToTerminal && wiring.terminal ? terminal : outFile_, STDOUT_FILENO);
            if (wiring.throughCat || wiring.outputToAPipe) {
                dup2(pipeEnds[1], STDOUT_FILENO);
            }
            dup2(errFile_, STDERR_FILENO);
            if (wiring.closedAtStart >= 0) {
                close(wiring.closedAtStart);
            }
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid_ < 0) {
            ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
        }
        if (wiring.throughCat) {
            cat_ = fork();
            if (cat_ == 0) {
                dup2(pipeEnds[0], STDIN_FILENO);
                dup2(slave_, STDOUT_FILENO);
                execl("/bin/cat", "cat", static_cast<char*>(nullptr));
                _exit(127);
            }
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        if (wiring.outputToAPipe) {
            outputPipe_ = pipeEnds[0];
            close(pipeEnds[1]);
        }
        close(devNull);
        if (inFile >= 0) {
            close(inFile);
        }
    }

    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    ~TerminalSession()
    {
        for (const pid_t child : {pid_, cat_}) {
            if (child > 0) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
        }
        for (const int fd : {master_, slave_, outFile_, errFile_, outputPipe_}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }

    // The reader of a piped standard output goes away.
    void closeOutputPipe()
    {
        if (outputPipe_ >= 0) {
            close(outputPipe_);
            outputPipe_ = -1;
        }
    }

    void type(const std::string& keys) const
    {
        if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
            ADD_FAILURE() << "cannot type into the terminal";
        }
    }

    // Reads what the terminal is sent until text has arrived since the
    // last call, or until the wait is over: false then.
    bool readUntil(const std::string& text, int milliseconds = 10000)
    {
        for (;;) {
            const std::size_t found = shown_.find(text, mark_);
            if (found != std::string::npos) {
                mark_ = found + text.size();
                return true;
            }
            if (!readSome(milliseconds)) {
                return false;
            }
        }
    }

    // True when the terminal is sent nothing for that long.
    bool quietFor(int milliseconds)
    {
        const std::size_t had = shown_.size();
        readSome(milliseconds);
        return shown_.size() == had;
    }

    // Reads until the terminal has been sent nothing for `quiet`
    // milliseconds, so that a screen read afterwards is the last redraw of
    // the keys typed, not the first that happened to match; false when it
    // never settles within `limit` milliseconds.
    bool settled(int quiet, int limit)
    {
        for (int waited = 0; waited < limit; waited += quiet) {
            if (quietFor(quiet)) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] const std::string& shown() const
    {
        return shown_;
    }

    [[nodiscard]] termios settingsNow() const
    {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    [[nodiscard]] const termios& settingsBefore() const
    {
        return before_;
    }

    // The window changes size, as a user's would: the run gets SIGWINCH.
    void resize(int columns) const
    {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = 50;
        ioctl(master_, TIOCSWINSZ, &size);
    }

    void signal(int number) const
    {
        kill(pid_, number);
    }

    // Waits until the run has stopped (SIGSTOP, SIGTSTP): false when it
    // ended instead.
    bool awaitStop() const
    {
        int status = 0;
        return waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }

    // The terminal's settings set from outside the run, as a shell sets its
    // own when a job of it stops.
    void setSettings(const termios& settings) const
    {
        tcsetattr(slave_, TCSANOW, &settings);
    }

    // Waits for the run to end and collects what it left.
    Ending finish()
    {
        Ending ending;
        if (pid_ <= 0) {
            return ending;
        }
        // Reading on while waiting, so that a run can never be stuck on a
        // full terminal; a run that does not end in time is a failure.
        for (int waited = 0;; ++waited) {
            const pid_t done = waitpid(pid_, &ending.status, WNOHANG);
            if (done == pid_) {
                break;
            }
            if (waited == 400) {
                ADD_FAILURE() << "the run did not end; the terminal was sent:\n" << shown_;
                kill(pid_, SIGKILL);
            }
            if (master_ >= 0) {
                readSome(50);
            } else {
                usleep(10000);
            }
        }
        pid_ = -1;
        if (master_ >= 0) {
            ending.settings = settingsNow();
            // With the last other end closed, what is left is read and then
            // the terminal reports its end.
            close(slave_);
            slave_ = -1;
            while (readSome(2000)) {
            }
        }
        if (cat_ > 0) {
            waitpid(cat_, nullptr, 0);
            cat_ = -1;
        }
        ending.shown = shown_;
        ending.out = readAll(outFile_);
        ending.err = readAll(errFile_);
        return ending;
    }

private:
    // False at the end of the terminal or when nothing came in time.
    bool readSome(int milliseconds)
    {
        pollfd wanted{master_, POLLIN, 0};
        if (poll(&wanted, 1, milliseconds) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t got = read(master_, chunk, sizeof chunk);
        if (got <= 0) {
            return false;
        }
        shown_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int master_ = -1;
    int slave_ = -1;
    int outFile_;
    int errFile_;
    int outputPipe_ = -1;
    pid_t pid_ = -1;
    pid_t cat_ = -1;
    termios before_{};
    std::string shown_;
    std::size_t mark_ = 0;
};

inline Screen screenOf(const std::string& shown, int width)
{
    Screen screen(width);
    screen.apply(shown);
    EXPECT_EQ(screen.notUnderstood, "") << "sent to the terminal:\n" << shown;
    return screen;
}
