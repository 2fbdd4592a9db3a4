#pragma once

#include <cstdio>
#include <string>

#include <unistd.h>

// Points file descriptor 1 at a temporary file while it lives. flushed()
// returns only the bytes that have reached the descriptor, so text that the
// code under test wrote but never flushed is missing from it.
class StdoutCapture {
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        file_ = std::tmpfile();
        dup2(fileno(file_), STDOUT_FILENO);
    }

    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    ~StdoutCapture()
    {
        // Whatever is still buffered belongs to the capture, not the terminal.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        std::fclose(file_);
    }

    [[nodiscard]] std::string flushed() const
    {
        std::string text;
        char chunk[4096];
        off_t offset = 0;
        ssize_t got = 0;
        while ((got = pread(fileno(file_), chunk, sizeof chunk, offset)) > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
            offset += got;
        }
        return text;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

// What body() wrote to standard output and flushed.
template <typename Body> std::string flushedBy(Body body)
{
    const StdoutCapture capture;
    body();
    return capture.flushed();
}
