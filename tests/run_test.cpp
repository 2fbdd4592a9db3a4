// Runs the built program as a user would and reads what it wrote.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "case_name.h"
#include "closed_form.h"

extern char** environ;

namespace {

enum class Output { File, DevFull, Closed };

struct Outcome {
    int exitStatus = -1; // -1 unless the program exited normally
    std::string out;
    std::string err;
};

std::string readFromStart(std::FILE* file)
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

Outcome runProgram(const std::vector<std::string>& args = {}, Output output = Output::File)
{
    Outcome run;
    const char* path = std::getenv("INSERTION_SORT_BINARY");
    if (path == nullptr) {
        ADD_FAILURE() << "INSERTION_SORT_BINARY does not name the program";
        return run;
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (output) {
    case Output::File:
        posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
        break;
    case Output::DevFull:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);

    std::vector<std::string> words{path};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << path << ": " << std::strerror(spawned);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = readFromStart(out);
        run.err = readFromStart(err);
    }
    std::fclose(out);
    std::fclose(err);
    return run;
}

// Runs the program once for each list of arguments, retried until all the
// runs started and ended within one second, which is then the seed they all
// drew from. A second boundary in the middle never makes a comparison fail.
struct SameSecond {
    std::vector<Outcome> runs;
    std::time_t second = 0;
};

SameSecond runWithinOneSecond(const std::vector<std::vector<std::string>>& argLists)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        SameSecond result;
        result.second = std::time(nullptr);
        for (const std::vector<std::string>& args : argLists) {
            result.runs.push_back(runProgram(args));
        }
        if (std::time(nullptr) == result.second) {
            return result;
        }
    }
    ADD_FAILURE() << "the runs never fitted into one second";
    return {std::vector<Outcome>(argLists.size()), 0};
}

std::vector<std::string> lines(const std::string& text)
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

// A listing is a run of "value, " items; anything else in it is a fault.
std::vector<int> listing(const std::string& line)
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

TEST(Transcript, ListsTheDrawSortsItAndReportsTheWorkExactly)
{
    const Outcome run = runProgram();
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");

    const std::vector<std::string> got = lines(run.out);
    ASSERT_EQ(got.size(), 17U) << run.out;
    // Every line but the two listings and the two counts is the same in
    // every run.
    const std::pair<std::size_t, const char*> fixedLines[] = {
        {0, "Insertion Sort - Descending (SOLUTION) "},
        {1, ""},
        {2, "Our original list of numbers (unsorted):"},
        {4, ""},
        {5, "Our Insertion Sorted numbers:"},
        {7, ""},
        {8, "Results:"},
        {9, "Number of elements (N) = 12"},
        {10, "Log(N) = 3.58496"},
        {11, "NLog(N) = 43.0196"},
        {12, "N^2 = 144"},
        {13, "(N-1)^2 = 121"},
        {14, "N(N-1)/2 = 66"},
    };
    for (const auto& [at, text] : fixedLines) {
        EXPECT_EQ(got[at], text) << "line " << at + 1;
    }

    const std::vector<int> drawn = listing(got[3]);
    ASSERT_EQ(drawn.size(), 12U) << got[3];
    for (const int value : drawn) {
        EXPECT_TRUE(value >= 1 && value <= 12) << value;
    }
    std::vector<int> expected = drawn;
    std::stable_sort(expected.begin(), expected.end(), std::greater<>());
    EXPECT_EQ(listing(got[6]), expected);

    const SortCost cost = closedFormCost(drawn);
    EXPECT_EQ(got[15], "Number of compares = " + std::to_string(cost.compares));
    EXPECT_EQ(got[16], "Number of swaps = " + std::to_string(cost.swaps));
}

TEST(Transcript, OneSecondOneTranscript)
{
    const SameSecond same = runWithinOneSecond({{}, {}});
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(same.runs[0].out, same.runs[1].out);
}

TEST(Transcript, ArgumentsChangeNothing)
{
    const SameSecond same = runWithinOneSecond({{}, {"--help", "-n", "5", "extra words"}});
    const Outcome& withArgs = same.runs[1];
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(withArgs.out, same.runs[0].out);
    EXPECT_EQ(withArgs.err, "");
    EXPECT_EQ(withArgs.exitStatus, 0);
}

// The list is the generator's first twelve draws after seeding with the
// second the run started in, each reduced to 1 to 12.
TEST(Transcript, DrawsTheListFromTheClockSeed)
{
    const SameSecond same = runWithinOneSecond({{}});
    const std::vector<std::string> got = lines(same.runs[0].out);
    ASSERT_GT(got.size(), 3U);

    std::srand(static_cast<unsigned>(same.second));
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back(std::rand() % 12 + 1);
    }
    EXPECT_EQ(listing(got[3]), expected);
}

struct LostOutputCase {
    const char* name;
    Output output;
    const char* message;
};

void PrintTo(const LostOutputCase& c, std::ostream* out)
{
    *out << c.name;
}

class LostOutputTest : public testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutputTest, SaysWhyOnStandardErrorAndFails)
{
    const Outcome run = runProgram({}, GetParam().output);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostOutputTest,
    testing::Values(LostOutputCase{"DiskFull",
                                   Output::DevFull,
                                   "insertion-sort: write error: No space left on device\n"},
                    LostOutputCase{"StdoutClosed",
                                   Output::Closed,
                                   "insertion-sort: write error: Bad file descriptor\n"}),
    CaseName());

} // namespace
