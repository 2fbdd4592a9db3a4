// Runs insertion-sort as a user would and reads what it wrote.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/run_program.h"

namespace {

// The run draws from the clock, so its list is not known beforehand: the order and the counts
// expected below are worked out from the list the program itself printed.
TEST(Transcript, ListsTheDrawSortsItAndReportsTheWorkExactly)
{
    const Outcome run = runProgram(insertionSortBinary);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");

    const std::vector<std::string> got = lines(run.out);
    // An assert, since the lines are read by index below, up to got[16].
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
    // The logarithm is to base 2: log2(12) is 3.58496 and 12 times that 43.0196, both at six
    // significant digits. The message counts lines from 1, the table from 0.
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

    // Compares and swaps depend on the draw, from 11 and 0 for a list already in order to 66 and
    // 77 for one rising throughout, so they are computed for this list.
    const SortCost cost = closedFormCost(drawn);
    EXPECT_EQ(got[15], "Number of compares = " + std::to_string(cost.compares));
    EXPECT_EQ(got[16], "Number of swaps = " + std::to_string(cost.swaps));
}

TEST(Transcript, OneSecondOneTranscript)
{
    // Both runs have to fall in the same second, as the clock's second is the seed.
    const SameSecond same =
        runWithinOneSecond({{insertionSortBinary, {}}, {insertionSortBinary, {}}});
    // Two empty outputs would also be equal.
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(same.runs[0].out, same.runs[1].out);
}

// The list a seed gives: the C library's generator, seeded with it, drawn
// twelve times, each value reduced to 1 to 12.
std::vector<int> drawnFrom(unsigned seed)
{
    // Reseeds on each call, so earlier draws leave no trace. The sequence of rand is the C
    // library's own, so this matches the program only while both use the same library.
    std::srand(seed);
    std::vector<int> values(12);
    for (int& value : values) {
        // A draw of 25 gives 25 % 12 + 1 = 2. Another reduction or another order of drawing would
        // give a different list for the same seed.
        value = std::rand() % 12 + 1;
    }
    return values;
}

TEST(Transcript, DrawsTheListFromTheClockSeed)
{
    const SameSecond same = runWithinOneSecond({{insertionSortBinary, {}}});
    const std::vector<std::string> got = lines(same.runs[0].out);
    ASSERT_GT(got.size(), 3U);
    // same.second is the second the run fell in; the cast gives it the type srand takes.
    EXPECT_EQ(listing(got[3]), drawnFrom(static_cast<unsigned>(same.second)));
}

// A run on the clock is the run of --seed with its second, byte for byte,
// whenever that is run again.
TEST(Transcript, ClockRunIsTheSeededRunOfItsSecond)
{
    const SameSecond same = runWithinOneSecond({{insertionSortBinary, {}}});
    // Started after the clock run, perhaps in a later second, so a seeded run that still drew from
    // the clock could differ.
    const Outcome seeded =
        runProgram(insertionSortBinary, {{"--seed", std::to_string(same.second)}});
    EXPECT_EQ(seeded.exitStatus, 0);
    EXPECT_EQ(seeded.err, "");
    EXPECT_FALSE(seeded.out.empty());
    EXPECT_EQ(seeded.out, same.runs[0].out);
}

struct SeedCase : cases::Named {
    std::vector<std::string> args;
    // Unsigned, as seeds go up to 4294967295, past what an int holds.
    unsigned seed;
};

class SeedTest : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedTest, DrawsTheListOfTheSeed)
{
    const Outcome run = runProgram(insertionSortBinary, {GetParam().args});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> got = lines(run.out);
    ASSERT_EQ(got.size(), 17U) << run.out;
    EXPECT_EQ(got[0], "Insertion Sort - Descending (SOLUTION) ");
    // The list shows which seed was actually used, not just that the option was accepted.
    EXPECT_EQ(listing(got[3]), drawnFrom(GetParam().seed));
    const SortCost cost = closedFormCost(drawnFrom(GetParam().seed));
    EXPECT_EQ(got[15], "Number of compares = " + std::to_string(cost.compares));
}

// The values sit at the edges of the range: 2147483648 is one past the largest int, 4294967295 the
// largest 32-bit unsigned value, and the long row of zeros shows that the value is limited and not
// the number of digits. Both ways of giving the seed are tried, as a word of its own and after an
// equals sign, and a closing -- adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedTest,
    testing::Values(SeedCase{{"Zero"}, {"--seed", "0"}, 0U}, SeedCase{{"One"}, {"--seed", "1"}, 1U},
                    SeedCase{{"FortyTwo"}, {"--seed", "42"}, 42U},
                    SeedCase{{"TopOfInt"}, {"--seed", "2147483647"}, 2147483647U},
                    SeedCase{{"PastTheTopOfInt"}, {"--seed", "2147483648"}, 2147483648U},
                    SeedCase{{"Largest"}, {"--seed", "4294967295"}, 4294967295U},
                    SeedCase{{"LeadingZeros"}, {"--seed", "000000000000000000000042"}, 42U},
                    SeedCase{{"JoinedByEquals"}, {"--seed=1797800000"}, 1797800000U},
                    SeedCase{{"AfterDoubleDash"}, {"--seed", "7", "--"}, 7U}),
    cases::ByName());

// The same seed, the same transcript: two rooms, or two days.
TEST(Transcript, OneSeedOneTranscript)
{
    // The seed is given once as a separate word and once joined, so the two forms have to agree as
    // well.
    const Outcome first = runProgram(insertionSortBinary, {{"--seed", "20261221"}});
    const Outcome second = runProgram(insertionSortBinary, {{"--seed=20261221"}});
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
}

struct RefusedCase : cases::Named {
    std::vector<std::string> args;
    std::string message; // all of standard error
};

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, IsRefusedWithOneLineAndNothingWritten)
{
    const Outcome run = runProgram(insertionSortBinary, {GetParam().args});
    // Status 2 is for arguments the program refuses; output it could not write gives 1, as
    // LostOutputTest expects.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
}

// What every refused word that is not an option is told.
std::string notAnOption(int position, const std::string& quoted)
{
    // position counts the words after the program's name from 1. quoted comes with its quotation
    // marks on and any escaping done.
    return "insertion-sort: argument " + std::to_string(position) + ": " + quoted +
           " is not an option; insertion-sort draws its own numbers, insertion-sort-trace "
           "sorts yours (see --help)\n";
}

std::string badSeed(int position, const std::string& quoted)
{
    // position is that of the word holding the value: 2 for --seed abc, 1 for --seed=1.5.
    return "insertion-sort: argument " + std::to_string(position) + ": seed " + quoted +
           " is not a decimal integer from 0 to 4294967295 (see --help)\n";
}

// Arguments are judged from the left, so the 3 before --help is refused though help was asked for.
// A long word is cut to 40 characters, here the two dashes and 38 letters, with the dots outside
// the quotes. 4294967296 is one past the largest seed, and 184467440737095516160 is ten times
// 2^64, which a 64-bit sum that wrapped round would take for 0.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedTest,
    testing::Values(
        RefusedCase{{"Numbers"}, {"3", "1", "2"}, notAnOption(1, "\"3\"")},
        RefusedCase{{"NegativeNumber"}, {"-5"}, notAnOption(1, "\"-5\"")},
        RefusedCase{{"WordAfterDoubleDash"}, {"--", "--help"}, notAnOption(2, "\"--help\"")},
        RefusedCase{{"EmptyArgument"}, {""}, notAnOption(1, "\"\"")},
        RefusedCase{{"LoneMinus"}, {"-"}, notAnOption(1, "\"-\"")},
        RefusedCase{{"FaultBeforeHelp"}, {"3", "--help"}, notAnOption(1, "\"3\"")},
        RefusedCase{{"UnknownShortOption"},
                    {"-n"},
                    "insertion-sort: argument 1: unknown option \"-n\" (see --help)\n"},
        RefusedCase{{"UnknownLongOption"},
                    {"--seed", "3", "--verbose"},
                    "insertion-sort: argument 3: unknown option \"--verbose\" (see --help)\n"},
        RefusedCase{{"HelpWithAValue"},
                    {"--help=all"},
                    "insertion-sort: argument 1: unknown option \"--help=all\" (see --help)\n"},
        RefusedCase{{"ControlCharactersAreShownEscaped"},
                    {"-\x1b[2J\"\\"},
                    "insertion-sort: argument 1: unknown option \"-\\x1b[2J\\\"\\\\\" (see "
                    "--help)\n"},
        RefusedCase{{"LongArgumentIsCutShort"},
                    {"--" + std::string(50, 'a')},
                    "insertion-sort: argument 1: unknown option \"--" + std::string(38, 'a') +
                        "\"... (see --help)\n"},
        RefusedCase{{"SeedMissing"},
                    {"--seed"},
                    "insertion-sort: argument 1: --seed needs a seed S, from 0 to 4294967295 (see "
                    "--help)\n"},
        RefusedCase{{"SeedNotANumber"}, {"--seed", "abc"}, badSeed(2, "\"abc\"")},
        RefusedCase{{"SeedAnOption"}, {"--seed", "--help"}, badSeed(2, "\"--help\"")},
        RefusedCase{{"SeedEmpty"}, {"--seed="}, badSeed(1, "\"\"")},
        RefusedCase{{"SeedNegative"}, {"--seed", "-1"}, badSeed(2, "\"-1\"")},
        RefusedCase{{"SeedSigned"}, {"--seed", "+1"}, badSeed(2, "\"+1\"")},
        RefusedCase{{"SeedFraction"}, {"--seed=1.5"}, badSeed(1, "\"1.5\"")},
        RefusedCase{{"SeedWithSpace"}, {"--seed", " 1"}, badSeed(2, "\" 1\"")},
        RefusedCase{{"SeedPastTheLargest"}, {"--seed", "4294967296"}, badSeed(2, "\"4294967296\"")},
        RefusedCase{{"SeedFarPastTheLargest"},
                    {"--seed", "184467440737095516160"},
                    badSeed(2, "\"184467440737095516160\"")},
        RefusedCase{
            {"SecondSeed"},
            {"--seed", "1", "--seed", "1"},
            "insertion-sort: argument 4: a second seed \"1\": a run has one (see --help)\n"},
        RefusedCase{
            {"SecondSeedJoined"},
            {"--seed=1", "--seed=2"},
            "insertion-sort: argument 2: a second seed \"2\": a run has one (see --help)\n"}),
    cases::ByName());

TEST(Options, HelpAndVersionGoToStandardOutput)
{
    const Outcome help = runProgram(insertionSortBinary, {{"--help"}});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    // rfind from position 0 can match only at the start, so this asks whether the usage line comes
    // first.
    EXPECT_EQ(help.out.rfind("usage: insertion-sort [--seed S]\n", 0), 0U) << help.out;
    // Help has to fit a terminal 80 columns wide.
    for (const std::string& line : lines(help.out)) {
        EXPECT_LE(line.size(), 80U) << line;
    }
    // The first of them decides, whatever follows.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, {"--seed", "5", "--help", "3"}, {"-h", "--version"}}) {
        // Help is reached before the stray 3 or the --version after it, so neither matters; the
        // --seed 5 ahead of it is accepted and leaves the help text unchanged.
        const Outcome same = runProgram(insertionSortBinary, {args});
        EXPECT_EQ(same.exitStatus, 0);
        EXPECT_EQ(same.out, help.out) << args.front();
    }

    const Outcome version = runProgram(insertionSortBinary, {{"--version", "--help"}});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, "insertion-sort " + std::string(projectVersion) + "\n");
}

// Both programs, whatever they were writing when the output was lost.
struct LostOutputCase : cases::Named {
    const char* program;
    // Arguments, standard input and where the output goes, in that order.
    Invocation call;
    const char* message;
};

class LostOutputTest : public testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutputTest, SaysWhyOnStandardErrorAndFails)
{
    const Outcome run = runProgram(GetParam().program, GetParam().call);
    // Only the status and standard error are checked, as standard output is the stream that was
    // lost.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, GetParam().message);
}

// A write to /dev/full fails with ENOSPC, one to a closed descriptor with EBADF, and one to a pipe
// without a reader with EPIPE when SIGPIPE is ignored; the messages end in the system's text for
// each. Listing, quiet run, SVG, HTML, help and version all appear, so that a path ending with
// status 0 after losing its output would be noticed.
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
                    LostOutputCase{{"HelpToAFullDisk"},
                                   insertionSortBinary,
                                   {{"-h"}, "", Output::DevFull},
                                   "insertion-sort: write error: No space left on device\n"},
                    LostOutputCase{{"VersionToAClosedStdout"},
                                   insertionSortBinary,
                                   {{"--version"}, "", Output::Closed},
                                   "insertion-sort: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TraceDiskFull"},
                                   traceBinary,
                                   {{"3", "1", "2"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"},
                    LostOutputCase{{"TraceStdoutClosed"},
                                   traceBinary,
                                   {{"-q", "3", "1", "2"}, "", Output::Closed},
                                   "insertion-sort-trace: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TracePictureToAFullDisk"},
                                   traceBinary,
                                   {{"--svg", "3", "1", "2"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"},
                    LostOutputCase{{"TracePictureStdoutClosed"},
                                   traceBinary,
                                   {{"--svg", "3", "1", "2"}, "", Output::Closed},
                                   "insertion-sort-trace: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TracePageToAFullDisk"},
                                   traceBinary,
                                   {{"--format=html", "3", "1", "2"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"},
                    LostOutputCase{{"TracePageStdoutClosed"},
                                   traceBinary,
                                   {{"--format", "html", "3", "1", "2"}, "", Output::Closed},
                                   "insertion-sort-trace: write error: Bad file descriptor\n"},
                    LostOutputCase{{"TraceHelpToAFullDisk"},
                                   traceBinary,
                                   {{"--help"}, "", Output::DevFull},
                                   "insertion-sort-trace: write error: No space left on device\n"},
                    LostOutputCase{{"DeadPipeSigpipeIgnored"},
                                   insertionSortBinary,
                                   {{}, "", Output::DeadPipeSigpipeIgnored},
                                   "insertion-sort: write error: Broken pipe\n"},
                    LostOutputCase{{"TraceDeadPipeSigpipeIgnored"},
                                   traceBinary,
                                   {{"3", "1", "2"}, "", Output::DeadPipeSigpipeIgnored},
                                   "insertion-sort-trace: write error: Broken pipe\n"}),
    cases::ByName());

// A reader that is gone ends either program by SIGPIPE, at its default, as
// it ends other commands: the shell sees 141, and nothing is said.
TEST(DeadPipe, EndsBothProgramsQuietlyBySigpipe)
{
    // The last run takes its numbers from standard input, the one before it from its arguments.
    const std::pair<const char*, Invocation> runs[] = {
        {insertionSortBinary, {{}, "", Output::DeadPipe}},
        {traceBinary, {{"3", "1", "2"}, "", Output::DeadPipe}},
        {traceBinary, {{"-q"}, "2 1\n", Output::DeadPipe}},
    };
    for (const auto& [program, call] : runs) {
        const Outcome run = runProgram(program, call);
        // SIGPIPE is signal 13, which a shell reports as 128 + 13 = 141; runProgram gives the
        // signal by itself and -1 for the exit status.
        EXPECT_EQ(run.signal, SIGPIPE) << program;
        EXPECT_EQ(run.exitStatus, -1) << program;
        EXPECT_EQ(run.err, "") << program;
    }
}

// Under `ulimit -s 16`, a 16 KiB stack, both programs write what they write
// with room to spare.
TEST(SmallStack, ChangesNothingInEitherProgram)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's own start-up at times needs more than 16 KiB of stack";
#endif
    std::string tenThousand;
    for (int k = 0; k < 10000; ++k) {
        // 10007 is prime, so the products leave 10000 different remainders and the numbers are
        // distinct, in a scattered but fixed order between -5000 and 5006: k = 0 gives -5000, k =
        // 1 gives 2919. The largest product, 9999 * 7919, is about 79 million and fits an int.
        tenThousand += std::to_string((k * 7919) % 10007 - 5000) + "\n";
    }
    const std::pair<const char*, Invocation> runs[] = {
        {insertionSortBinary, {}},
        {traceBinary, {{"5", "12", "3", "3", "9", "1", "7", "10", "2", "8", "11", "6"}}},
        {traceBinary, {{"--quiet"}, tenThousand}},
    };
    for (const auto& [program, call] : runs) {
        // A copy, so that the standard input and output of the call stay as they are and only the
        // arguments change.
        Invocation limited = call;
        // The word after the script becomes $0, here the program, and those after it are passed on
        // by "$@" without being split. exec puts the program in the shell's place, so the limit
        // holds for it and its exit status is the one seen.
        limited.args = {"-c", R"(ulimit -s 16 && exec "$0" "$@")", program};
        limited.args.insert(limited.args.end(), call.args.begin(), call.args.end());
        // Within one second because insertion-sort draws from the clock; otherwise the two lists
        // could differ without the stack being the cause.
        const SameSecond same = runWithinOneSecond({{"/bin/sh", limited}, {program, call}});
        EXPECT_EQ(same.runs[0].exitStatus, 0) << program;
        EXPECT_EQ(same.runs[0].err, "") << program;
        // Compared whole, not shown whole: a listing of 10,000 numbers.
        EXPECT_TRUE(same.runs[0].out == same.runs[1].out)
            << program << " wrote " << same.runs[0].out.size() << " bytes, not "
            << same.runs[1].out.size();
        EXPECT_EQ(same.runs[1].exitStatus, 0) << program;
    }
}

// bench/floor.c is what start-up cost is measured against, so it must go on
// doing the same work: within one second both write the same bytes.
TEST(Floor, WritesWhatTheProgramWrites)
{
    // Both draw from the clock, so they need the same second to get the same list.
    const SameSecond same = runWithinOneSecond({{insertionSortBinary, {}}, {floorBinary, {}}});
    EXPECT_FALSE(same.runs[0].out.empty());
    EXPECT_EQ(same.runs[1].out, same.runs[0].out);
    EXPECT_EQ(same.runs[1].exitStatus, 0);
}

} // namespace
