// insertion-sort-trace --input=KIND, -n N and --seed S, run as a user runs
// them: the list made is the one the line before it names, it is traced as
// if typed, and every misuse is refused.

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs.h"
#include "support/case_table.h"
#include "support/run_program.h"

namespace {

// A made transcript: the Input line, then a transcript of typed numbers.
struct Made {
    // Held without its newline, so it can be compared with the expected line as it stands.
    std::string inputLine;
    std::string rest;
};

// Cuts at the first newline, which belongs to neither part. ADD_FAILURE records the failure
// without leaving the function, as the ASSERT macros return no value and cannot be used here; the
// caller then goes on with two empty strings.
Made splitMade(const Outcome& run)
{
    const std::size_t end = run.out.find('\n');
    if (end == std::string::npos) {
        ADD_FAILURE() << "no Input line in:\n" << run.out;
        return {};
    }
    return {run.out.substr(0, end), run.out.substr(end + 1)};
}

// The numbers of the first listing of a made transcript, as arguments.
std::vector<std::string> listedNumbers(const std::string& transcript)
{
    const std::vector<std::string> got = lines(transcript);
    // A transcript opens with a line before its heading, so the heading is at index 1 and the
    // numbers at index 2. The size is tested first, since a short transcript would otherwise be
    // read past its end.
    if (got.size() < 3 || got[1] != "Our original list of numbers (unsorted):") {
        ADD_FAILURE() << "no first listing in:\n" << transcript;
        return {};
    }
    std::vector<std::string> numbers;
    for (const int value : listing(got[2])) {
        numbers.push_back(std::to_string(value));
    }
    return numbers;
}

// 2147483648 is the first seed too large for a signed 32-bit int, and 4294967295 the largest seed
// the program takes.
const unsigned seeds[] = {0U, 1U, 42U, 2147483648U, 1766289000U, 4294967295U};

// With N = 12, --input=random --seed S is the very list of insertion-sort
// --seed S.
TEST(InputRun, RandomIsTheDemonstrationsDrawForEverySeed)
{
    for (const unsigned seed : seeds) {
        const std::string s = std::to_string(seed);
        // No -n is given, so this also checks that N is 12 by default.
        const Outcome trace = runProgram(traceBinary, {{"--input=random", "--seed", s}});
        const Outcome demonstration = runProgram(insertionSortBinary, {{"--seed", s}});
        ASSERT_EQ(trace.exitStatus, 0) << trace.err;
        ASSERT_EQ(demonstration.exitStatus, 0) << demonstration.err;
        const std::vector<std::string> traced = lines(trace.out);
        const std::vector<std::string> drawn = lines(demonstration.out);
        // The lines up to index 3 are read below, so both transcripts must have at least four. In
        // both, index 2 is the heading and index 3 the numbers: the trace has its Input line in
        // front.
        ASSERT_GE(traced.size(), 4U);
        ASSERT_GE(drawn.size(), 4U);
        EXPECT_EQ(traced[0], "Input: random, N = 12, seed " + s);
        EXPECT_EQ(traced[2], drawn[2]);
        EXPECT_EQ(traced[3], drawn[3]) << "seed " << s;
        // Two lines that are equal but hold no numbers would pass the check above; the count rules
        // that out.
        EXPECT_EQ(listing(traced[3]).size(), 12U);
    }
}

// One command line that makes a list, and the Input line it must print. The numbers themselves are
// not written here, because the test reads them back from the transcript.
struct MadeList : cases::Named {
    std::vector<std::string> args;
    std::string inputLine;
};

class MadeListTest : public testing::TestWithParam<MadeList> {};

// The Input line names all it takes to make the list again, and the rest is
// byte for byte the run of the same numbers typed in, with the same options.
TEST_P(MadeListTest, IsTracedAsIfTyped)
{
    const MadeList& row = GetParam();
    const Outcome made = runProgram(traceBinary, {row.args});
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    EXPECT_EQ(made.err, "");
    const Made parts = splitMade(made);
    EXPECT_EQ(parts.inputLine, row.inputLine);

    // Every option but those that make the list, which take the next
    // argument unless joined to their value.
    std::vector<std::string> typed;
    // Leaves only the options that have nothing to do with making the list. For --input reversed
    // -n6, the first word takes the second with it and -n6 goes by its prefix, so nothing remains;
    // for --input=equal -q, -q is kept.
    for (std::size_t k = 0; k < row.args.size(); ++k) {
        const std::string& arg = row.args[k];
        if (arg == "--input" || arg == "-n" || arg == "--seed") {
            // Skips the separate value; the loop's own step then moves past it. Without this,
            // "reversed" or "500" would be handed to the typed run as if it were a number of the
            // list.
            ++k;
        } else if (!arg.starts_with("--input=") && !arg.starts_with("-n") &&
                   !arg.starts_with("--seed=")) {
            typed.push_back(arg);
        }
    }
    // Ends the options, so that what follows is read as numbers.
    typed.emplace_back("--");
    for (const std::string& number : listedNumbers(parts.rest)) {
        typed.push_back(number);
    }
    const Outcome byHand = runProgram(traceBinary, {typed});
    EXPECT_EQ(byHand.exitStatus, 0) << byHand.err;
    // Only the Input line may differ, so the comparison leaves it out and covers all the output
    // after it.
    EXPECT_EQ(parts.rest, byHand.out);

    // The same command makes the same list again.
    EXPECT_EQ(runProgram(traceBinary, {row.args}).out, made.out);
}

// The Input line gives a seed only for kinds that draw: sorted omits it even when --seed is given.
// It spells out a K that was left to its default, so nearly with N = 30 reads nearly=3. It does
// not tell the order, which is why the rows with --ascending rely on that option being carried
// over to the typed run. 10000 is the largest N that -n takes.
INSTANTIATE_TEST_SUITE_P(
    InputRun, MadeListTest,
    testing::Values(
        MadeList{{"Random"}, {"--input=random", "--seed", "7"}, "Input: random, N = 12, seed 7"},
        MadeList{{"RandomLong"},
                 {"--input=random", "-n", "500", "--seed=3"},
                 "Input: random, N = 500, seed 3"},
        MadeList{{"SortedNeedsNoSeed"}, {"--input=sorted", "-n", "5"}, "Input: sorted, N = 5"},
        MadeList{
            {"SortedIgnoresASeed"}, {"--input=sorted", "--seed", "9"}, "Input: sorted, N = 12"},
        MadeList{{"Reversed"}, {"--input", "reversed", "-n6"}, "Input: reversed, N = 6"},
        MadeList{{"Equal"}, {"--input=equal", "-q"}, "Input: equal, N = 12"},
        MadeList{{"Organ"}, {"--input=organ", "-n", "9", "--color=always"}, "Input: organ, N = 9"},
        MadeList{{"NearlyNamesItsDefaultK"},
                 {"--input=nearly", "-n", "30", "--seed", "1"},
                 "Input: nearly=3, N = 30, seed 1"},
        MadeList{{"NearlyGivenK"},
                 {"--input=nearly=0", "--seed", "1"},
                 "Input: nearly=0, N = 12, seed 1"},
        MadeList{{"FewNamesItsDefaultK"},
                 {"--input=few", "--seed", "5"},
                 "Input: few=3, N = 12, seed 5"},
        MadeList{{"FewGivenK"},
                 {"-n", "40", "--input=few=7", "--seed", "5"},
                 "Input: few=7, N = 40, seed 5"},
        MadeList{
            {"One"}, {"--input=random", "-n", "1", "--seed", "0"}, "Input: random, N = 1, seed 0"},
        MadeList{{"SortedAscending"},
                 {"--input=sorted", "-n", "5", "--ascending"},
                 "Input: sorted, N = 5"},
        MadeList{{"NearlyAscending"},
                 {"--ascending", "--input=nearly=2", "-n", "9", "--seed", "4"},
                 "Input: nearly=2, N = 9, seed 4"},
        MadeList{
            {"Largest"}, {"--input=reversed", "-n", "10000", "-q"}, "Input: reversed, N = 10000"}),
    cases::ByName());

// The picture and the handouts of a made list are those of the same
// numbers typed; the lesson page alone names the list, in a paragraph of
// its own.
TEST(InputRun, DocumentsAreThoseOfTheNumbersTyped)
{
    const std::vector<std::string> make = {"--input=few=5", "-n", "20", "--seed", "8"};
    const Outcome transcript = runProgram(traceBinary, {make});
    // The numbers come from the plain transcript of the same command, as the documents have no
    // listing in the form that listedNumbers() reads.
    const std::vector<std::string> numbers = listedNumbers(splitMade(transcript).rest);
    // For each format, the text by which the made document may differ from the typed one. Where it
    // is empty, the two must be identical.
    const struct {
        const char* format;
        std::string inputLine; // what the made document holds more
    } documents[] = {
        {"--svg", ""},
        {"--format=markdown", "Input: few=5, N = 20, seed 8\n\n"},
        {"--format=latex", "% Input: few=5, N = 20, seed 8\n"},
        {"--format=json", ""},
        {"--format=html", "<p class=\"input\">Input: few=5, N = 20, seed 8</p>\n"},
    };
    for (const auto& document : documents) {
        std::vector<std::string> typed = {document.format, "--"};
        typed.insert(typed.end(), numbers.begin(), numbers.end());
        std::vector<std::string> made = make;
        made.emplace_back(document.format);
        const Outcome run = runProgram(traceBinary, {made});
        EXPECT_EQ(run.exitStatus, 0) << document.format << ": " << run.err;
        std::string out = run.out;
        if (!document.inputLine.empty()) {
            const std::size_t at = out.find(document.inputLine);
            // Must hold before the erase, which throws std::out_of_range when given npos as its
            // position.
            ASSERT_NE(at, std::string::npos) << document.format << " names no input";
            // Takes out one occurrence only, so a document that named its input twice would still
            // differ from the typed one.
            out.erase(at, document.inputLine.size());
        }
        EXPECT_EQ(out, runProgram(traceBinary, {typed}).out) << document.format;
    }
}

// Without --seed the seed is the clock's seconds, named in the Input line,
// and that seed makes the same list.
TEST(InputRun, SeedIsTheClocksWithoutSeed)
{
    // The clock is read on both sides of the run, because the second may change while the program
    // works; the seed has to lie between the two readings, ends included.
    const std::time_t before = std::time(nullptr);
    const Outcome run = runProgram(traceBinary, {{"--input=random", "-n", "50"}});
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string line = splitMade(run).inputLine;
    const std::string lead = "Input: random, N = 50, seed ";
    // substr() and stoll() below rely on this lead: without it, the text cut out would not be the
    // seed, and stoll() throws when it finds no number.
    ASSERT_TRUE(line.starts_with(lead)) << line;
    // Read as long long because a seed may reach 4294967295, too large for an int and for a long
    // of 32 bits.
    const long long seed = std::stoll(line.substr(lead.size()));
    EXPECT_GE(seed, static_cast<long long>(before));
    EXPECT_LE(seed, static_cast<long long>(after));
    // The seed goes back in as the text that was printed, so this also shows that the Input line
    // alone is enough to repeat the run.
    EXPECT_EQ(runProgram(traceBinary,
                         {{"--input=random", "-n", "50", "--seed", line.substr(lead.size())}})
                  .out,
              run.out);
}

// One command line to be refused, with the exact message it must give, final newline included.
struct Misuse : cases::Named {
    Invocation call;
    std::string message; // all of standard error
};

class MisuseTest : public testing::TestWithParam<Misuse> {};

// The empty standard output matters as much as the status: the arguments have to be judged before
// any of the transcript is written, even when the fault is in the last of them.
TEST_P(MisuseTest, IsRefusedWithOneLineAndNothingWritten)
{
    const Outcome run = runProgram(traceBinary, GetParam().call);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
}

// Each expected message begins with this, and the ones about an unknown or absent kind also share
// the list below, so a change of wording is made in one place.
const std::string lead = "insertion-sort-trace: ";
const std::string kinds = "random, sorted, reversed, equal, nearly[=K], few[=K] or organ";

// Arguments are counted from 1, and the number points at the word at fault: in -n 0 after
// --input=sorted that is the value, argument 3, while the joined -n10001 is argument 2. When a
// value is absent, the option itself is named. Refusals about how options go together, such as -n
// without --input or 101 numbers for --svg, give no argument number.
INSTANTIATE_TEST_SUITE_P(
    InputRun, MisuseTest,
    testing::Values(
        Misuse{{"UnknownKind"},
               {{"--input=bogus"}},
               lead + "argument 1: --input takes " + kinds + ", not \"bogus\" (see --help)\n"},
        Misuse{{"KOnAKindWithout"},
               {{"--input=sorted=2"}},
               lead + "argument 1: --input takes " + kinds + ", not \"sorted=2\" (see --help)\n"},
        Misuse{{"NoKind"},
               {{"-q", "--input"}},
               lead + "argument 2: --input needs a KIND: " + kinds + " (see --help)\n"},
        Misuse{{"EmptyKind"},
               {{"--input="}},
               lead + "argument 1: --input takes " + kinds + ", not \"\" (see --help)\n"},
        Misuse{{"NearlyBadK"},
               {{"--input=nearly=x"}},
               lead +
                   "argument 1: --input=nearly takes K from 0 to 100000, not \"x\" (see --help)\n"},
        Misuse{{"NearlyKTooLarge"},
               {{"--input=nearly=100001"}},
               lead + "argument 1: --input=nearly takes K from 0 to 100000, not \"100001\" (see "
                      "--help)\n"},
        Misuse{{"FewZero"},
               {{"--input=few=0"}},
               lead + "argument 1: --input=few takes K from 1 to 100000, not \"0\" (see --help)\n"},
        Misuse{{"SecondInput"},
               {{"--input=sorted", "--input=random"}},
               lead +
                   "argument 2: a second --input \"random\": a run makes one list (see --help)\n"},
        Misuse{
            {"CountZero"},
            {{"--input=sorted", "-n", "0"}},
            lead +
                "argument 3: count \"0\" is not a decimal integer from 1 to 10000 (see --help)\n"},
        Misuse{{"CountPastTheLimit"},
               {{"--input=sorted", "-n10001"}},
               lead + "argument 2: count \"10001\" is not a decimal integer from 1 to 10000 (see "
                      "--help)\n"},
        Misuse{{"CountNotANumber"},
               {{"--input=sorted", "-n", "12x"}},
               lead + "argument 3: count \"12x\" is not a decimal integer from 1 to 10000 (see "
                      "--help)\n"},
        Misuse{
            {"CountNegative"},
            {{"--input=sorted", "-n", "-3"}},
            lead +
                "argument 3: count \"-3\" is not a decimal integer from 1 to 10000 (see --help)\n"},
        Misuse{{"CountMissing"},
               {{"--input=sorted", "-n"}},
               lead + "argument 2: -n needs a count N, from 1 to 10000 (see --help)\n"},
        Misuse{{"SecondCount"},
               {{"-n", "3", "-n", "4", "--input=sorted"}},
               lead + "argument 4: a second count \"4\": a run has one (see --help)\n"},
        Misuse{{"SeedNotANumber"},
               {{"--input=random", "--seed", "x"}},
               lead + "argument 3: seed \"x\" is not a decimal integer from 0 to 4294967295 (see "
                      "--help)\n"},
        Misuse{{"SeedPastTheLargest"},
               {{"--input=random", "--seed=4294967296"}},
               lead + "argument 2: seed \"4294967296\" is not a decimal integer from 0 to "
                      "4294967295 (see --help)\n"},
        Misuse{{"SeedMissing"},
               {{"--input=random", "--seed"}},
               lead + "argument 2: --seed needs a seed S, from 0 to 4294967295 (see --help)\n"},
        Misuse{{"SecondSeed"},
               {{"--input=random", "--seed=1", "--seed=2"}},
               lead + "argument 3: a second seed \"2\": a run has one (see --help)\n"},
        Misuse{{"CountWithoutInput"},
               {{"-n", "5", "3", "1"}},
               lead + "-n goes with --input=KIND, the list it makes (see --help)\n"},
        Misuse{{"SeedWithoutInput"},
               {{"--seed", "5"}, "3 1 2"},
               lead + "--seed goes with --input=KIND, the list it makes (see --help)\n"},
        Misuse{{"NumbersBesideInput"},
               {{"--input=sorted", "3", "1"}},
               lead + "--input makes the numbers, so a run with it takes none of yours (see "
                      "--help)\n"},
        Misuse{{"TooManyForAPicture"},
               {{"--input=sorted", "-n", "101", "--svg"}},
               lead + "101 numbers are too many for --svg: a picture holds at most 100 numbers; "
                      "the text table has no such limit\n"}),
    cases::ByName());

} // namespace
