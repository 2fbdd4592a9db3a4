#pragma once

// Starts a built program as a user would and collects what it wrote.

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

// DeadPipe is a pipe whose reader is gone before the program starts; with
// SIGPIPE at its default, as for every other output, or ignored, as a caller
// may leave it. Terminal is a pseudo-terminal that passes the bytes through
// untouched (no newline translation), so out is exactly what was written.
enum class Output { File, DevFull, Closed, DeadPipe, DeadPipeSigpipeIgnored, Terminal };

// Standard input: what is typed, or a directory, or none: closed.
enum class Input { Typed, Directory, Closed };

struct Outcome {
    int exitStatus = -1; // -1 unless the program exited normally
    int signal = 0;      // the signal that ended it, if one did
    std::string out;
    std::string err;
    // The program's peak resident memory; it counts this process's own
    // peak as well, which the program shared until it started.
    long maxRssKiB = 0;
    long long inputRead = 0; // how far it read into its standard input
};

// How a program is started: its arguments, its standard input (input,
// written repeat times), and where its standard output goes. With terminal
// set, standard input is a terminal, where the input is typed and then
// Ctrl-D.
struct Invocation {
    Invocation(std::vector<std::string> arguments = {}, std::string typed = {},
               Output to = Output::File, bool onTerminal = false)
        : args(std::move(arguments)), input(std::move(typed)), output(to), terminal(onTerminal)
    {
    }

    std::vector<std::string> args;
    std::string input;
    Output output;
    bool terminal;
    int repeat = 1; // a long input without this process ever holding it
    Input from = Input::Typed;
    // The width the terminal of Output::Terminal says it has; 0, as a new
    // pseudo-terminal says, unless set.
    int columns = 0;
    // The program's whole environment; this process's when not given.
    std::optional<std::vector<std::string>> environment;
};

inline std::string readFromStart(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
    }
    return text;
}

// Standard input is a file, so the offset it is left at tells how much the
// program read.
inline Outcome runProgram(const std::string& path, const Invocation& call = {})
{
    Outcome run;
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    for (int k = 0; k < call.repeat; ++k) {
        std::fwrite(call.input.data(), 1, call.input.size(), in);
    }
    std::fflush(in);
    lseek(fileno(in), 0, SEEK_SET);

    // The terminal's line discipline holds what is typed until it is read.
    int terminal = -1;
    int terminalSide = -1;
    if (call.terminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0 ||
            (terminalSide = open(ptsname(terminal), O_RDWR | O_NOCTTY)) < 0) {
            ADD_FAILURE() << "cannot open a terminal: " << std::strerror(errno);
        }
        const std::string typed = call.input + "\x04";
        if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
            ADD_FAILURE() << "cannot type into the terminal";
        }
    }

    // The reader is gone before the program starts: no race with one that
    // reads a little and quits.
    int pipeEnds[2] = {-1, -1};
    const bool deadPipe =
        call.output == Output::DeadPipe || call.output == Output::DeadPipeSigpipeIgnored;
    if (deadPipe) {
        if (pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "cannot make a pipe: " << std::strerror(errno);
        }
        close(pipeEnds[0]);
    }

    // Standard output on a terminal of its own, in raw mode.
    int screen = -1;
    int screenSide = -1;
    if (call.output == Output::Terminal) {
        screen = posix_openpt(O_RDWR | O_NOCTTY);
        if (screen < 0 || grantpt(screen) != 0 || unlockpt(screen) != 0 ||
            (screenSide = open(ptsname(screen), O_RDWR | O_NOCTTY)) < 0) {
            ADD_FAILURE() << "cannot open a terminal: " << std::strerror(errno);
        }
        termios raw{};
        tcgetattr(screenSide, &raw);
        cfmakeraw(&raw);
        tcsetattr(screenSide, TCSANOW, &raw);
        winsize size{};
        size.ws_col = static_cast<unsigned short>(call.columns);
        ioctl(screen, TIOCSWINSZ, &size);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (call.from == Input::Directory) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/", O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(
            &actions, call.terminal ? terminalSide : fileno(in), STDIN_FILENO);
    }
    switch (call.output) {
    case Output::File:
        posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
        break;
    case Output::DevFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case Output::DeadPipe:
    case Output::DeadPipeSigpipeIgnored:
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        break;
    case Output::Terminal:
        posix_spawn_file_actions_adddup2(&actions, screenSide, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    // Closed last, so that no file opened for the program can land on it.
    if (call.from == Input::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    }

    // SIGPIPE as a shell leaves it, at its default, whatever this process
    // does with it; or ignored, which the program inherits.
    const bool ignoreSigpipe = call.output == Output::DeadPipeSigpipeIgnored;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaulted;
    sigemptyset(&defaulted);
    if (!ignoreSigpipe) {
        sigaddset(&defaulted, SIGPIPE);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaulted);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const auto sigpipeBefore = ignoreSigpipe ? std::signal(SIGPIPE, SIG_IGN) : SIG_DFL;

    std::vector<std::string> words{path};
    words.insert(words.end(), call.args.begin(), call.args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = call.environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid,
                                    path.c_str(),
                                    &actions,
                                    &attributes,
                                    argv.data(),
                                    call.environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (ignoreSigpipe) {
        std::signal(SIGPIPE, sigpipeBefore);
    }
    if (deadPipe) {
        close(pipeEnds[1]);
    }
    if (screenSide >= 0) {
        close(screenSide);
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << path << ": " << std::strerror(spawned);
    } else {
        // A terminal is read while the program writes, until its side is
        // closed, so that the program never waits on a full one.
        std::string shown;
        char chunk[4096];
        ssize_t got = 0;
        while (screen >= 0 &&
               ((got = read(screen, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))) {
            if (got > 0) {
                shown.append(chunk, static_cast<std::size_t>(got));
            }
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        run.maxRssKiB = usage.ru_maxrss;
        run.inputRead = lseek(fileno(in), 0, SEEK_CUR);
        run.out = screen >= 0 ? shown : readFromStart(out);
        run.err = readFromStart(err);
    }
    if (screen >= 0) {
        close(screen);
    }
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    if (call.terminal) {
        close(terminalSide);
        close(terminal);
    }
    return run;
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', begin)) {
        result.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    EXPECT_EQ(begin, text.size()) << "the transcript does not end with a newline";
    return result;
}

// Every escape sequence taken out: what a screen shows of the text, less
// its colours.
inline std::string withoutEscapes(const std::string& text)
{
    std::string plain;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\x1b' && k + 1 < text.size() && text[k + 1] == '[') {
            k += 2;
            while (k < text.size() && (text[k] < '@' || text[k] > '~')) {
                ++k;
            }
            continue;
        }
        plain += text[k];
    }
    return plain;
}

// A listing is a run of "value, " items; anything else in it is a fault.
inline std::vector<int> listing(const std::string& line)
{
    std::vector<int> values;
    const char* at = line.data();
    const char* end = at + line.size();
    while (at != end) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || end - next < 2 || next[0] != ',' || next[1] != ' ') {
            ADD_FAILURE() << "not a listing: \"" << line << "\"";
            return values;
        }
        values.push_back(value);
        at = next + 2;
    }
    return values;
}

// Runs each call in turn, retried until all of them started and ended within
// one second, which is then the clock seed of every insertion-sort among
// them. A second boundary in the middle never makes a comparison fail.
struct SameSecond {
    std::vector<Outcome> runs;
    std::time_t second = 0;
};

inline SameSecond runWithinOneSecond(const std::vector<std::pair<std::string, Invocation>>& calls)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        SameSecond result;
        result.second = std::time(nullptr);
        for (const auto& [path, call] : calls) {
            result.runs.push_back(runProgram(path, call));
        }
        if (std::time(nullptr) == result.second) {
            return result;
        }
    }
    ADD_FAILURE() << "the runs never fitted into one second";
    return {std::vector<Outcome>(calls.size()), 0};
}
