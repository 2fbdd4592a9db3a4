#include "programs.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/run_program.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> withArgs(std::vector<std::string> args, const std::vector<int>& list)
{
    for (const int key : list) {
        args.push_back(std::to_string(key));
    }
    return args;
}

bool isSentence(const std::string& line)
{
    return line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ';
}

// The compares column of a pass row (i, j, compares, swaps and the bar),
// or -1 for any other line.
int comparesOf(const std::string& row)
{
    int i = 0;
    int j = 0;
    int compares = 0;
    int swaps = 0;
    char bar = 0;
    const bool passRow =
        std::sscanf(row.c_str(), "%d %d %d %d %c", &i, &j, &compares, &swaps, &bar) == 5 &&
        bar == '|';
    return passRow ? compares : -1;
}

// --explain adds lines and changes none: without its sentences the
// transcript is the plain one, byte for byte, and every pass row is
// followed by exactly its compares and one landing line.
TEST(ExplainRun, FollowsEachRowWithItsComparesAndALandingLine)
{
    std::mt19937 random(11);
    for (int run = 0; run < 60; ++run) {
        const int N = 1 + run % 14;
        const std::vector<int> list = drawnList(random, N, run);
        std::vector<std::string> options;
        if (run % 2 == 1) {
            options.emplace_back("--ascending");
        }
        if (run % 3 == 1) {
            options.emplace_back("--tags");
        }
        const Outcome plain = runProgram(traceBinary, Invocation(withArgs(options, list)));
        options.emplace_back("--explain");
        const Outcome told = runProgram(traceBinary, Invocation(withArgs(options, list)));
        ASSERT_EQ(told.exitStatus, 0) << told.err;

        std::string withoutSentences;
        const std::vector<std::string> shown = lines(told.out);
        int rows = 0;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (isSentence(shown[k])) {
                continue;
            }
            withoutSentences += shown[k] + "\n";
            if (comparesOf(shown[k]) < 0) {
                continue;
            }
            ++rows;
            std::size_t after = k + 1;
            while (after < shown.size() && isSentence(shown[after])) {
                ++after;
            }
            const int compares = comparesOf(shown[k]);
            EXPECT_EQ(static_cast<int>(after - k - 1), compares + 1) << shown[k];
            for (std::size_t s = k + 1; s + 1 < after; ++s) {
                EXPECT_EQ(shown[s].rfind("  compare ", 0), 0U) << shown[s];
            }
            if (after > k + 1) {
                const std::string& landing = shown[after - 1];
                EXPECT_TRUE(landing.find(" drops into a[") != std::string::npos ||
                            landing.find(" stays in a[") != std::string::npos)
                    << landing;
            }
        }
        EXPECT_EQ(rows, N - 1) << told.out;
        EXPECT_EQ(withoutSentences, plain.out) << "run " << run;
    }
}

TEST(ExplainRun, QuietWritesTheSentencesAloneUnderEachPass)
{
    const Outcome told = runProgram(traceBinary, Invocation({"-q", "--explain", "3", "1", "2"}));
    ASSERT_EQ(told.exitStatus, 0) << told.err;
    EXPECT_NE(told.out.find("\nOur original list of numbers (unsorted):\n3, 1, 2, \n\n"
                            "Pass 1 inserts a[1] = 1:\n"
                            "  compare 1 with a[0] = 3: 1 is not greater, so it stops\n"
                            "  1 stays in a[1]: 1 compare, 0 swaps\n"
                            "Pass 2 inserts a[2] = 2:\n"
                            "  compare 2 with a[1] = 1: 2 is greater, so 1 moves right to a[2]\n"
                            "  compare 2 with a[0] = 3: 2 is not greater, so it stops\n"
                            "  2 drops into a[1]: 2 compares, 2 swaps\n"
                            "\nOur Insertion Sorted numbers:\n"),
              std::string::npos)
        << told.out;
    EXPECT_EQ(told.out.find(" | "), std::string::npos) << "a table in:\n" << told.out;
}

TEST(ExplainRun, FoldedLinesFitTheWidth)
{
    const Outcome told = runProgram(
        traceBinary, Invocation({"--explain", "--width=36", "-2000000000", "7", "2000000000"}));
    ASSERT_EQ(told.exitStatus, 0) << told.err;
    for (const std::string& line : lines(told.out)) {
        if (isSentence(line) || line.rfind("    ", 0) == 0) {
            EXPECT_LE(line.size(), 36U) << line;
        }
    }
}

struct Refused : cases::Named {
    std::vector<std::string> args;
    std::string message;
};

class ExplainRefusalTest : public testing::TestWithParam<Refused> {};

TEST_P(ExplainRefusalTest, SaysWhatGoesTogether)
{
    const Outcome run = runProgram(traceBinary, Invocation(GetParam().args));
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "insertion-sort-trace: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    ExplainRun, ExplainRefusalTest,
    testing::Values(
        Refused{{"WithThePicture"},
                {"--explain", "--svg", "3", "1"},
                "--explain and --svg do not go together: --explain writes its sentences under "
                "the rows of the text table, which --svg leaves out"},
        Refused{{"WithAWorksheet"},
                {"--explain", "--worksheet", "3", "1"},
                "--explain and --worksheet do not go together: --explain writes its sentences "
                "under the rows of the text table, which --worksheet leaves out"},
        Refused{{"WithTheQuiz"},
                {"--quiz", "--explain", "3", "1"},
                "--explain and --quiz do not go together: --quiz asks before each row what "
                "--explain would tell"},
        Refused{{"WithDoubling"},
                {"--doubling", "--input=random", "--explain"},
                "--doubling and --explain do not go together: --doubling writes no pass table "
                "(see --help)"}),
    cases::ByName());

} // namespace
