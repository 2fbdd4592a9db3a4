// Runs insertion-sort as a user would and reads what it wrote.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "case_table.h"
#include "closed_form.h"
#include "programs.h"
#include "run_program.h"

namespace {

// Three kinds of line are checked differently: fixed text word for word, the two listings against
// each other, and the two counts against a cost worked out from the drawn list.
TEST(Transcript, ListsTheDrawSortsItAndReportsTheWorkExactly)
{
    const Outcome run = runProgram(insertionSortBinary);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");

    const std::vector<std::string> got = lines(run.out);
    // The 13 fixed lines, two listings and two counts make 17. The assertion must stop the test
    // here, because the indexes up to 16 below are not checked again.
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

    // The unsorted list as printed is the only record of what this run drew, so the sorted listing
    // and both counts are judged from it.
    const std::vector<int> drawn = listing(got[3]);
    ASSERT_EQ(drawn.size(), 12U) << got[3];
    for (const int value : drawn) {
        EXPECT_TRUE(value >= 1 && value <= 12) << value;
    }
    std::vector<int> expected = drawn;
    std::stable_sort(expected.begin(), expected.end(), std::greater<>());
    EXPECT_EQ(listing(got[6]), expected);

    // Takes the list as drawn, not the sorted copy: the work of an insertion sort depends on the
    // order it starts from.
    const SortCost cost = closedFormCost(drawn);
    EXPECT_EQ(got[15], "Number of compares = " + std::to_string(cost.compares));
    EXPECT_EQ(got[16], "Number of swaps = " + std::to_string(cost.swaps));
}

TEST(Transcript, OneSecondOneTranscript)
{
    const SameSecond same =
        runWithinOneSecond({{insertionSortBinary, {}}, {insertionSortBinary, {}}});
    // If no attempt fits into one second, the helper returns default outcomes, whose outputs are
    // empty and therefore equal. This line keeps the comparison below from passing on those.
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(same.runs[0].out, same.runs[1].out);
}

TEST(Transcript, ArgumentsChangeNothing)
{
    // The second run gets both arguments and waiting standard input, so a program that took its
    // numbers from either would print a different transcript. Sharing one second gives both runs
    // the same seed.
    const SameSecond same = runWithinOneSecond(
        {{insertionSortBinary, {}},
         {insertionSortBinary, {{"--help", "-n", "5", "extra words"}, "3 1 2\n"}}});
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
    const SameSecond same = runWithinOneSecond({{insertionSortBinary, {}}});
    const std::vector<std::string> got = lines(same.runs[0].out);
    // Guards got[3], the unsorted listing; an empty output yields no lines at all.
    ASSERT_GT(got.size(), 3U);

    // Repeats the generator in this process, which works because rand gives the same sequence for
    // the same seed in the same C library. The seed must be the second returned with the run;
    // reading the clock again could give a later one.
    std::srand(static_cast<unsigned>(same.second));
    std::vector<int> expected(12);
    for (int& value : expected) {
        // The remainder is 0 to 11 and the 1 shifts it: a draw of 23 gives 12, and a draw of 24
        // gives 1.
        value = std::rand() % 12 + 1;
    }
    EXPECT_EQ(listing(got[3]), expected);
}

// Both programs, whatever they were writing when the output was lost.
struct LostOutputCase : cases::Named {
    const char* program;
    Invocation call;
    // The whole of standard error, program name and newline included, as it is compared for
    // equality.
    const char* message;
};

class LostOutputTest : public testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutputTest, SaysWhyOnStandardErrorAndFails)
{
    const Outcome run = runProgram(GetParam().program, GetParam().call);
    // Exactly 1, the program's own failure status; a run ended by a signal would show as -1 in
    // exitStatus.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, GetParam().message);
}

// The two kinds of loss fail with different errors. /dev/full opens normally and refuses the bytes
// with ENOSPC, while a closed descriptor 1 gives EBADF. The trace rows cover a table, the -q form
// and the help text, so each of these ways of writing has to notice the loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostOutputTest,
    testing::Values(LostOutputCase{{"DiskFull"},
                                   insertionSortBinary,
                                   {{}, "", Output::DevFull},
                                   "insertion-sort: write error: No space left on device\n"},
                    LostOutputCase{{"StdoutClosed"},
                                   insertionSortBinary,
                                   {{}, "", Output::Closed},
                                   "insertion-sort: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TraceDiskFull"},
                                   traceBinary,
                                   {{"3", "1", "2"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"},
                    LostOutputCase{{"TraceStdoutClosed"},
                                   traceBinary,
                                   {{"-q", "3", "1", "2"}, "", Output::Closed},
                                   "insertion-sort-trace: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TraceHelpToAFullDisk"},
                                   traceBinary,
                                   {{"--help"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"}),
    cases::ByName());

// bench/floor.c is what start-up cost is measured against, so it must go on
// doing the same work: within one second both write the same bytes.
TEST(Floor, WritesWhatTheProgramWrites)
{
    const SameSecond same = runWithinOneSecond({{insertionSortBinary, {}}, {floorBinary, {}}});
    // Two empty outputs would also be equal, so the program's own must hold something before it
    // serves as the model.
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(same.runs[1].out, same.runs[0].out);
    EXPECT_EQ(same.runs[1].exitStatus, 0);
}

} // namespace
