// insertion-sort-trace --doubling, run as a user runs it: every row of its
// table is what a separate --input run of that size and seed reports, the
// ratios go where the textbooks say, and every misuse is refused.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "programs.h"
#include "support/case_table.h"
#include "support/ci.h"
#include "support/run_program.h"

namespace {

// The table's rows, each a map from its column's heading to its cell.
std::vector<std::map<std::string, std::string>> tableRows(const Outcome& run)
{
    // A table is at least three lines: the title, the headings and one row. Anything shorter fails
    // the test here and gives back no rows, so the size assertion each caller makes next stops it
    // before it indexes a row.
    const std::vector<std::string> got = lines(run.out);
    if (got.size() < 3 || !got[0].starts_with("Doubling: ")) {
        ADD_FAILURE() << "no doubling table in:\n" << run.out;
        return {};
    }
    std::vector<std::string> headings;
    std::istringstream heading(got[1]);
    for (std::string word; heading >> word;) {
        headings.push_back(word);
    }
    std::vector<std::map<std::string, std::string>> rows;
    // Cells are matched to headings by position and split at blanks, so no cell may hold a blank.
    // A line with too few cells still gets every heading as a key, with an empty string behind it;
    // at() throws only for a heading the table lacks.
    for (std::size_t k = 2; k < got.size(); ++k) {
        std::istringstream line(got[k]);
        std::map<std::string, std::string> row;
        for (const std::string& name : headings) {
            line >> row[name];
        }
        rows.push_back(row);
    }
    return rows;
}

// What "LABEL = VALUE" says in a transcript.
std::string reported(const std::string& transcript, const std::string& label)
{
    for (const std::string& line : lines(transcript)) {
        // The label must start the line and the first such line wins. The 3 skipped after it is
        // the length of " = ", so "Number of swaps = 7" gives "7".
        if (line.starts_with(label + " = ")) {
            return line.substr(label.size() + 3);
        }
    }
    // The empty string returned after this failure matches no count in the table, so the caller's
    // comparison fails as well and shows which size it was.
    ADD_FAILURE() << "no \"" << label << "\" in:\n" << transcript;
    return {};
}

struct Experiment : cases::Named {
    std::vector<std::string> args; // --input and its company
    // Whether the kind of list depends on the seed, and so whether the table must have a seed
    // column.
    bool draws;
};

class DoublingRowsTest : public testing::TestWithParam<Experiment> {};

TEST_P(DoublingRowsTest, AgreeWithSeparateInputRunsOfTheirSizesAndSeeds)
{
    const Experiment& row = GetParam();
    std::vector<std::string> args = row.args;
    // The seed is two below 2^32, so the rows' seeds run past the largest 32-bit value and must go
    // on from 0 in the third row. Largest size 200 is no doubling of 5: the table has to stop at
    // 160, since 320 would pass it.
    args.insert(args.end(), {"-n", "5", "--seed", "4294967294", "--doubling=200"});
    const Outcome run = runProgram(traceBinary, {args});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "") << "progress reached a file";
    const auto rows = tableRows(run);
    ASSERT_EQ(rows.size(), 6U); // 5, 10, 20, 40, 80, 160
    const char* const seeds[] = {"4294967294", "4294967295", "0", "1", "2", "3"};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row r sorts 5 * 2^r numbers: r = 3 gives 40.
        const std::string N = std::to_string(5 << r);
        EXPECT_EQ(rows[r].at("N"), N);
        EXPECT_EQ(rows[r].count("seed"), row.draws ? 1U : 0U);
        if (row.draws) {
            EXPECT_EQ(rows[r].at("seed"), seeds[r]);
        }
        // Starting from the case's own arguments keeps --ascending where it has one, so the single
        // run sorts in the same direction as the table. The seed is passed for every kind, also
        // for those that draw nothing.
        std::vector<std::string> alone = row.args;
        alone.insert(alone.end(), {"-q", "-n", N, "--seed", seeds[r]});
        const Outcome single = runProgram(traceBinary, {alone});
        ASSERT_EQ(single.exitStatus, 0) << single.err;
        // The cells are compared as text, so the table must write a count just as the single run
        // does.
        EXPECT_EQ(rows[r].at("compares"), reported(single.out, "Number of compares")) << N;
        EXPECT_EQ(rows[r].at("swaps"), reported(single.out, "Number of swaps")) << N;
        EXPECT_EQ(rows[r].at("inversions"), reported(single.out, "Inversions (pairs out of order)"))
            << N;
        const long long n = 5LL << r;
        EXPECT_EQ(rows[r].at("N-1"), std::to_string(n - 1));
        EXPECT_EQ(rows[r].at("N(N-1)/2"), std::to_string(n * (n - 1) / 2));
        // n(n-1) is even, so a quarter of it is whole or ends in one half, and the half shows when
        // n(n-1)/2 is odd. For n = 5 that is 10, and the cell is "5"; for n = 10 it is 45, and the
        // cell is "22.5".
        EXPECT_EQ(rows[r].at("N(N-1)/4"),
                  std::to_string(n * (n - 1) / 4) + (n * (n - 1) / 2 % 2 == 0 ? "" : ".5"));
        // The ratio is recomputed from the table's own compares, this row's over the one before,
        // to two decimals. The first row has none before it and shows a dash.
        if (r > 0) {
            char ratio[32];
            std::snprintf(ratio,
                          sizeof ratio,
                          "%.2f",
                          std::stod(rows[r].at("compares")) /
                              std::stod(rows[r - 1].at("compares")));
            EXPECT_EQ(rows[r].at("ratio"), ratio) << N;
        } else {
            EXPECT_EQ(rows[r].at("ratio"), "-");
        }
    }
}

// The inner braces fill the cases::Named base, the rest the members in order. The flag is true for
// the random, nearly and few kinds and false for the others, and the two --ascending cases put the
// option on either side of --input.
INSTANTIATE_TEST_SUITE_P(
    DoublingRun, DoublingRowsTest,
    testing::Values(Experiment{{"Random"}, {"--input=random"}, true},
                    Experiment{{"Sorted"}, {"--input=sorted"}, false},
                    Experiment{{"Reversed"}, {"--input=reversed"}, false},
                    Experiment{{"Equal"}, {"--input=equal"}, false},
                    Experiment{{"Nearly"}, {"--input=nearly"}, true},
                    Experiment{{"NearlyGivenK"}, {"--input=nearly=3"}, true},
                    Experiment{{"Few"}, {"--input=few"}, true},
                    Experiment{{"Organ"}, {"--input=organ"}, false},
                    Experiment{{"RandomAscending"}, {"--ascending", "--input=random"}, true},
                    Experiment{{"ReversedAscending"}, {"--input=reversed", "--ascending"}, false}),
    cases::ByName());

// The textbooks' doubling experiment: the ratio of the compares goes to 4
// for a quadratic cost and to 2 for a linear one.
TEST(DoublingRun, RatiosEndNearFourForRandomAndTwoForSorted)
{
    // Reversed takes n(n-1)/2 compares and sorted n-1, so their last ratios, about 4.0007 and
    // 2.0003, print as 4.00 and 2.00 and get tight bounds. The compares of a random list vary with
    // the draw, hence the wider bounds there; the fixed seed makes that draw the same in every
    // run.
    const struct {
        const char* kind;
        double low;
        double high;
    } ends[] = {{"--input=random", 3.6, 4.4},
                {"--input=reversed", 3.99, 4.01},
                {"--input=sorted", 1.99, 2.01},
                {"--input=equal", 1.99, 2.01}};
    for (const auto& end : ends) {
        const Outcome run = runProgram(traceBinary, {{end.kind, "--seed", "9", "--doubling"}});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const auto rows = tableRows(run);
        // With neither -n nor a largest size given, this pins both defaults: the first size is 12,
        // and the largest lies from 6144 to below 12288, or there would be another number of rows.
        ASSERT_EQ(rows.size(), 10U) << end.kind; // 12 to 6144
        EXPECT_EQ(rows.back().at("N"), "6144");
        const double ratio = std::stod(rows.back().at("ratio"));
        EXPECT_GE(ratio, end.low) << end.kind;
        EXPECT_LE(ratio, end.high) << end.kind;
    }
}

// Without --seed the first row's seed is the clock's seconds.
TEST(DoublingRun, FirstSeedIsTheClocksWithoutSeed)
{
    // The clock is read on both sides of the run, because the second may turn while it works; any
    // second from before to after is right, both included.
    const std::time_t before = std::time(nullptr);
    const Outcome run = runProgram(traceBinary, {{"--input=few", "--doubling=50"}});
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto rows = tableRows(run);
    // The sizes are 12, 24 and 48; 96 would pass 50.
    ASSERT_EQ(rows.size(), 3U);
    const long long seed = std::stoll(rows[0].at("seed"));
    EXPECT_GE(seed, static_cast<long long>(before));
    EXPECT_LE(seed, static_cast<long long>(after));
    EXPECT_EQ(lines(run.out)[0],
              "Doubling: few, N = 12 doubled up to 50, row r drawn from seed " +
                  rows[0].at("seed") + " + r");
}

// A run with standard error on a terminal of its own, in raw mode, so that
// errTerminal is exactly what was written there; standard output is a file.
// The ending signals have their usual effect in it, whatever the test's
// own start left them as.
class ErrorsOnATerminal {
public:
    explicit ErrorsOnATerminal(const std::vector<std::string>& args) : out_(std::tmpfile())
    {
        // O_NOCTTY, here and on the other side, keeps the new terminal from becoming the
        // controlling terminal of the test process.
        screen_ = posix_openpt(O_RDWR | O_NOCTTY);
        int screenSide = -1;
        // The order matters: the other side can be opened only once grantpt and unlockpt have
        // succeeded, and the short circuit stops at the first call that fails.
        if (screen_ < 0 || grantpt(screen_) != 0 || unlockpt(screen_) != 0 ||
            (screenSide = open(ptsname(screen_), O_RDWR | O_NOCTTY)) < 0) {
            ADD_FAILURE() << "cannot open a terminal";
            return;
        }
        termios raw{};
        tcgetattr(screenSide, &raw);
        // Raw mode turns off output processing, so a newline would arrive as written and not as
        // "\r\n". It is set before the child starts, so that its first byte is already covered.
        cfmakeraw(&raw);
        tcsetattr(screenSide, TCSANOW, &raw);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fileno(out_), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, screenSide, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t usual;
        sigemptyset(&usual);
        // A signal the test process ignores would stay ignored in the child across the exec, and
        // the run would then outlive it. The set takes effect only with the POSIX_SPAWN_SETSIGDEF
        // flag below.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&usual, signal);
        }
        posix_spawnattr_setsigdefault(&attributes, &usual);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        std::vector<std::string> words{traceBinary};
        words.insert(words.end(), args.begin(), args.end());
        // posix_spawn wants writable, null-terminated pointers. These point into words, which
        // therefore must not change or go away before the call.
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        start_ = std::chrono::steady_clock::now();
        if (posix_spawn(&child_, traceBinary, &actions, &attributes, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << traceBinary;
            // The value of child_ is not to be relied on after a failed start; -1 tells the
            // destructor that there is nothing to kill.
            child_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // The test must give up its own copy of the child's side. While it stayed open the
        // terminal would still have a writer, and the loop in finish() would wait forever after
        // the child had gone.
        close(screenSide);
    }

    // The object owns a child, a descriptor and a file, which a copy would end and close a second
    // time.
    ErrorsOnATerminal(const ErrorsOnATerminal&) = delete;
    ErrorsOnATerminal& operator=(const ErrorsOnATerminal&) = delete;

    ~ErrorsOnATerminal()
    {
        // Still positive only when finish() was not reached, as when an assertion left the test
        // early. Killing and reaping the child keeps a long sort from running on behind the later
        // tests.
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (screen_ >= 0) {
            close(screen_);
        }
        std::fclose(out_);
    }

    // Reads the terminal until text has come; false at its end without it.
    bool readUntil(const std::string& text)
    {
        // The search covers all that has come so far, so a text split between two reads is found,
        // and one that is already there returns without reading.
        while (errTerminal.find(text) == std::string::npos) {
            if (!readSome()) {
                return false;
            }
        }
        return true;
    }

    // Meant for a run that has started and has not been through finish(), which resets child_.
    void signal(int number) const
    {
        kill(child_, number);
    }

    // Reads the terminal until its last writer has gone, and waits for the
    // run: its status as waitpid gives it.
    int finish()
    {
        // Reading comes before waiting: a child blocked on a full terminal would never exit, and
        // waitpid would never return.
        while (readSome()) {
        }
        int status = 0;
        waitpid(child_, &status, 0);
        // The child has been reaped, so its number may go to another process; the destructor must
        // not kill it.
        child_ = -1;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        // Read only now that the child has ended, so the output is complete.
        out = readFromStart(out_);
        return status;
    }

    // Grows with each read; out and seconds are set by finish() alone.
    std::string errTerminal;
    std::string out;
    double seconds = 0;

private:
    bool readSome()
    {
        char chunk[4096];
        const ssize_t got = screen_ < 0 ? -1 : read(screen_, chunk, sizeof chunk);
        // Zero and an error both count as the end: on Linux, reading this side after the last
        // writer has closed the other fails with EIO and does not return 0.
        if (got <= 0) {
            return false;
        }
        errTerminal.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    std::FILE* out_;
    int screen_ = -1;
    pid_t child_ = -1;
    std::chrono::steady_clock::time_point start_;
};

// The reversed list, the slowest to sort, doubled up to the most: some
// seconds of work on a fast machine, so that the progress line shows.
const std::vector<std::string> longDoubling = {"--input=reversed", "-n", "6", "--doubling=100000"};
// Back to the first column, then the terminal's sequence for erasing from there to the end of the
// line.
const std::string eraseLine = "\r\x1b[K";
const std::string progressLead = "insertion-sort-trace: --doubling: sorting ";

// On a terminal a long run names the size it sorts, each line in the place
// of the last, and erases it before the table; the table is the same as
// with standard error in a file, which sees none of it.
TEST(DoublingRun, ShowsItsProgressOnATerminalAndErasesIt)
{
    ErrorsOnATerminal run(longDoubling);
    const int status = run.finish();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.errTerminal;
    const Outcome filed = runProgram(traceBinary, {longDoubling});
    EXPECT_EQ(filed.err, "");
    EXPECT_EQ(run.out, filed.out);
    // The last size is three quarters of the work, so it begins a tenth of
    // a second in whenever the run takes more than half a second.
    if (run.seconds < 0.5) {
        // A run too short to show progress is only skipped on a developer's machine, but fails in
        // continuous integration, where a skip could go unnoticed.
        if (inContinuousIntegration()) {
            FAIL() << "the run took " << run.seconds << " s, too short to show progress";
        }
        GTEST_SKIP() << "the run took " << run.seconds << " s, too short to show progress";
    }
    const std::string last = progressLead + "98304 numbers, size 15 of 15";
    EXPECT_NE(run.errTerminal.find(eraseLine + last), std::string::npos) << run.errTerminal;
    EXPECT_TRUE(run.errTerminal.starts_with(eraseLine)) << run.errTerminal;
    // Nothing may follow the last size's line but its erasure, so the terminal is left with an
    // empty line.
    EXPECT_TRUE(run.errTerminal.ends_with(last + eraseLine)) << run.errTerminal;
    // A newline would move the cursor to the next line, and the carriage return could no longer
    // reach the progress line to erase it.
    EXPECT_EQ(run.errTerminal.find('\n'), std::string::npos) << run.errTerminal;
}

struct Ending : cases::Named {
    int signal;
};

class DoublingSignalTest : public testing::TestWithParam<Ending> {};

// Stopped while its progress stands, the run erases the line and then dies
// of the signal, as it would have without the line.
TEST_P(DoublingSignalTest, ErasesTheProgressAndDiesOfTheSignal)
{
    ErrorsOnATerminal run(longDoubling);
    // Waiting for the line makes sure that the signal comes after progress was written, when there
    // is something to erase.
    ASSERT_TRUE(run.readUntil(progressLead)) << run.errTerminal;
    run.signal(GetParam().signal);
    const int status = run.finish();
    // The status must show death by the signal itself; a handler that cleaned up and then called
    // exit would fail here, even with a status such as 130.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal)
        << "status " << status;
    EXPECT_TRUE(run.errTerminal.ends_with(eraseLine)) << run.errTerminal;
    EXPECT_EQ(run.errTerminal.find('\n'), std::string::npos) << run.errTerminal;
    // The run was stopped before its table, so not even the title may have been written.
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(DoublingRun, DoublingSignalTest,
                         testing::Values(Ending{{"Interrupted"}, SIGINT},
                                         Ending{{"Terminated"}, SIGTERM},
                                         Ending{{"HungUp"}, SIGHUP}),
                         cases::ByName());

struct Misuse : cases::Named {
    std::vector<std::string> args;
    // Compared whole, the final newline included, so any further line on standard error fails the
    // case.
    std::string message; // all of standard error
};

class DoublingMisuseTest : public testing::TestWithParam<Misuse> {};

TEST_P(DoublingMisuseTest, IsRefusedWithOneLineAndNothingWritten)
{
    const Outcome run = runProgram(traceBinary, {GetParam().args});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
}

const std::string lead = "insertion-sort-trace: ";

// Where options clash, the message names --doubling first whatever order they came in, as WithStep
// shows. Messages with a position count arguments from 1. The sizes 0 and 100001 lie just outside
// the accepted range, while 10 is within it but below the default first size, 12, and so gets a
// message of its own.
INSTANTIATE_TEST_SUITE_P(
    DoublingRun, DoublingMisuseTest,
    testing::Values(
        Misuse{{"WithoutInput"},
               {"--doubling", "3", "1", "2"},
               lead + "--doubling goes with --input=KIND, the lists it makes (see --help)\n"},
        Misuse{{"WithNumbers"},
               {"--doubling", "--input=sorted", "3"},
               lead + "--input makes the numbers, so a run with it takes none of yours (see "
                      "--help)\n"},
        Misuse{{"WithQuiet"},
               {"--doubling", "--input=sorted", "-q"},
               lead + "--doubling and -q do not go together: --doubling writes no pass table (see "
                      "--help)\n"},
        Misuse{{"WithStep"},
               {"--step", "--doubling", "--input=sorted"},
               lead + "--doubling and --step do not go together: --doubling writes no pass table "
                      "(see --help)\n"},
        Misuse{{"WithPlay"},
               {"--doubling", "--play", "--input=sorted"},
               lead + "--doubling and --play do not go together: --doubling writes no pass table "
                      "(see --help)\n"},
        Misuse{{"WithTags"},
               {"--doubling", "--tags", "--input=few"},
               lead + "--doubling and --tags do not go together: --doubling writes no pass table "
                      "(see --help)\n"},
        Misuse{{"WithLetters"},
               {"--doubling", "--letters", "--input=few"},
               lead + "--input makes numbers, not letters: --letters sorts letters you give (see "
                      "--help)\n"},
        Misuse{{"WithAHandout"},
               {"--doubling", "--input=sorted", "--format=json"},
               lead + "--doubling and --format=json do not go together: --doubling writes JSON "
                      "beside --compare alone (see --help)\n"},
        Misuse{{"WithLatex"},
               {"--format=latex", "--doubling", "--input=sorted"},
               lead + "--doubling and --format=latex do not go together: --doubling writes its "
                      "table, with --svg its plot or with --format=csv its rows (see --help)\n"},
        Misuse{{"MaxZero"},
               {"--doubling=0", "--input=sorted"},
               lead +
                   "argument 1: largest size \"0\" is not a decimal integer from 1 to 100000 (see "
                   "--help)\n"},
        Misuse{{"MaxPastTheLargest"},
               {"--doubling=100001", "--input=sorted"},
               lead +
                   "argument 1: largest size \"100001\" is not a decimal integer from 1 to 100000 "
                   "(see --help)\n"},
        Misuse{{"MaxNotANumber"},
               {"--input=sorted", "--doubling=1e5"},
               lead + "argument 2: largest size \"1e5\" is not a decimal integer from 1 to 100000 "
                      "(see --help)\n"},
        Misuse{{"MaxBelowTheFirstSize"},
               {"--doubling=10", "--input=sorted"},
               lead + "--doubling=10 is less than the first size, N = 12 (see --help)\n"},
        Misuse{{"SecondDoubling"},
               {"--doubling", "--input=sorted", "--doubling=50"},
               lead + "argument 3: a second --doubling: a run has one (see --help)\n"},
        Misuse{{"PlotOfOneSizeOfOne"},
               {"--svg", "--doubling=1", "-n", "1", "--input=sorted"},
               lead +
                   "--doubling --svg plots on logarithmic axes, where N = 1 has no place: give it "
                   "a largest size of 2 or more\n"}),
    cases::ByName());

} // namespace
