/*
 * Ties a practice to its terminal, its log file and the command for the following list. The two
 * checks made before a practice report refusals on standard error and return false, leaving the
 * exit to the caller. The stream that openPracticeLog hands out belongs to the caller until
 * closePracticeLog takes it back, and null stands for no log throughout.
 */
#include "cli/practice_run.h"

#include "common/quote.h"
#include "lesson/lesson_terminal.h"

#include <cerrno>
#include <cstring>

namespace {

const char* const program = "insertion-sort-trace";

} // namespace

bool practiceTerminalOpen()
{
    switch (openLessonTerminal()) {
    case TerminalCheck::open:
        return true;
    case TerminalCheck::none:
        std::fprintf(stderr,
                     "%s: --practice: a practice is done at the terminal, and this run has "
                     "none\n",
                     program);
        return false;
    case TerminalCheck::notStandardOutput:
        std::fprintf(stderr,
                     "%s: --practice: a practice is done at the terminal, and standard output is "
                     "not the terminal\n",
                     program);
        return false;
    }
    // Reached only by a value outside the cases above, and then refuses without a message.
    return false;
}

bool openPracticeLog(const char* path, std::FILE*& log)
{
    // Cleared first, so the caller holds null after a failed open too.
    log = nullptr;
    if (path == nullptr) {
        return true;
    }
    log = std::fopen(path, "w");
    if (log == nullptr) {
        // Saved at once, since the calls that build the message may change errno.
        const int cause = errno;
        std::fprintf(stderr,
                     "%s: --log cannot write %s: %s\n",
                     program,
                     quote(path, static_cast<long long>(std::strlen(path))).text,
                     std::strerror(cause));
        return false;
    }
    return true;
}

int closePracticeLog(std::FILE* log, const char* path, int status)
{
    if (log == nullptr) {
        return status;
    }
    // Read before fclose, which ends the stream's life. In the test below fclose comes first, so
    // the file is closed even if an earlier write failed.
    const bool failed = std::ferror(log) != 0;
    if (std::fclose(log) != 0 || failed) {
        std::fprintf(stderr,
                     "%s: --log: %s could not be written whole\n",
                     program,
                     quote(path, static_cast<long long>(std::strlen(path))).text);
        return 1;
    }
    return status;
}

NextListLine nextListLine(const TraceOptions& options)
{
    NextListLine line;
    const InputChoice& choice = options.input;
    const int used =
        std::snprintf(line.text,
                      sizeof line.text,
                      "Next list: insertion-sort-trace --practice%s%s --input=%s -n %d",
                      options.order == Order::ascending ? " --ascending" : "",
                      options.keys.tagged ? " --tags" : "",
                      kindText(choice.kind, choice.k).text,
                      options.count);
    // Only a kind that draws its numbers gets a seed. The sum is unsigned, so the largest seed is
    // followed by 0.
    if (inputKindDraws(choice.kind) && used > 0) {
        std::snprintf(line.text + used,
                      sizeof line.text - static_cast<std::size_t>(used),
                      " --seed %u",
                      options.seed + 1U);
    }
    return line;
}
