#pragma once

// Starts a built program with standard output on a pseudo-terminal, or on a
// file, in an environment of the test's choosing, and collects what it wrote.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

struct ScreenRun {
    int exitStatus = -1; // -1 unless the program exited normally
    std::string out;
};

// The terminal passes bytes through untouched (no newline translation), so
// what is read back is exactly what the program wrote.
inline ScreenRun runWithOutputOn(bool terminal, const std::string& path,
                                 const std::vector<std::string>& args,
                                 const std::vector<std::string>& environment)
{
    ScreenRun run;
    int master = -1;
    int slave = -1;
    std::FILE* file = nullptr;
    if (terminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
            (slave = open(ptsname(master), O_RDWR | O_NOCTTY)) < 0) {
            ADD_FAILURE() << "cannot open a terminal: " << std::strerror(errno);
            return run;
        }
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
    } else {
        file = std::tmpfile();
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, terminal ? slave : fileno(file), STDOUT_FILENO);

    std::vector<std::string> words{path};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (terminal) {
        close(slave);
    }
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << path << ": " << std::strerror(spawned);
    } else {
        if (terminal) {
            // Read while it writes, until its side of the terminal is closed.
            char chunk[4096];
            ssize_t got = 0;
            while ((got = read(master, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR)) {
                if (got > 0) {
                    run.out.append(chunk, static_cast<std::size_t>(got));
                }
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (!terminal) {
            std::rewind(file);
            char chunk[4096];
            std::size_t got = 0;
            while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
                run.out.append(chunk, got);
            }
        }
    }
    if (terminal) {
        close(master);
    } else {
        std::fclose(file);
    }
    return run;
}
