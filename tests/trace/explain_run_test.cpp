/*
 * Runs the built trace program and checks what --explain adds to its transcript. The main test
 * runs each drawn list twice, plain and explained, and sorts the explained lines by shape alone:
 * isSentence picks out the added sentences, comparesOf finds the pass rows and says how many
 * sentences must follow. What remains after dropping the sentences has to equal the plain output.
 * Fixed cases then pin the quiet wording, the folding width and the refusal of options that clash
 * with --explain.
 */
#include "programs.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/run_program.h"

#include <cstdio>
#include <random>
#include <sstream>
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
    // Exactly two leading blanks mark a sentence. The table's start and totals rows, and the
    // folded rest of a long sentence, have a blank in third place too and so do not count.
    return line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ';
}

// The compares column of a pass row (Shell sort's h, i, j, compares, swaps
// and the bar; the sentinel pass's "s" for its i), or -1 for any other line.
int comparesOf(const std::string& row)
{
    // Only the part left of the bar is split into words, so list values never reach the checks
    // below.
    const std::size_t bar = row.find(" |");
    if (bar == std::string::npos) {
        return -1;
    }
    std::istringstream left(row.substr(0, bar));
    std::vector<std::string> words;
    for (std::string word; left >> word;) {
        words.push_back(word);
    }
    const auto number = [](const std::string& word) {
        return word.find_first_not_of("0123456789") == std::string::npos;
    };
    // Compares is counted from the right, because Shell sort puts an extra h in front. "2 1 2 2"
    // gives 2; the header fails on its words, the start row has none and the totals row has only
    // two, so all three give -1.
    if (words.size() < 4 || !number(words[words.size() - 2]) || !number(words.back()) ||
        (!number(words.front()) && words.front() != "s")) {
        return -1;
    }
    return std::stoi(words[words.size() - 2]);
}

// --explain adds lines and changes none: without its sentences the
// transcript is the plain one, byte for byte, and every pass row is
// followed by exactly its compares and one landing line.
TEST(ExplainRun, FollowsEachRowWithItsComparesAndALandingLine)
{
    std::mt19937 random(11);
    const std::vector<std::string> variants{"shift", "exchange", "binary", "sentinel", "shell"};
    for (int run = 0; run < 100; ++run) {
        const int N = 1 + run % 16;
        const std::vector<int> list = drawnList(random, N, run);
        // The remainders by 5, 2 and 3 share no factor, so each variant meets both orders, with
        // and without tags, within 30 runs.
        std::vector<std::string> options{"--variant=" +
                                         variants[static_cast<std::size_t>(run) % 5]};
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
            // Table rows, headings and folded continuations alike are kept, so the final
            // comparison also catches a changed line that is no pass row.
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
            // A row with 2 compares needs three sentences: after is then k + 4, and k + 4 - k - 1
            // = 3.
            EXPECT_EQ(static_cast<int>(after - k - 1), compares + 1) << shown[k];
            // Stops one short of the last sentence, which is the landing line checked below.
            for (std::size_t s = k + 1; s + 1 < after; ++s) {
                EXPECT_EQ(shown[s].rfind("  compare ", 0), 0U) << shown[s];
            }
            if (after > k + 1) {
                const std::string& landing = shown[after - 1];
                EXPECT_TRUE(landing.find(" drops into a[") != std::string::npos ||
                            landing.find(" stays in a[") != std::string::npos ||
                            landing.find(" ends in a[") != std::string::npos ||
                            landing.find(" stands in a[0]") != std::string::npos)
                    << landing;
            }
        }
        // A bound from below, since a variant may print more rows than N - 1. It also fails if
        // comparesOf recognises no row, when the checks above would not run at all.
        EXPECT_GE(rows, N - 1) << told.out;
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
        // Four blanks begin the folded rest of a sentence, which isSentence turns down. Table
        // lines led by blanks fall under the same limit.
        if (isSentence(line) || line.rfind("    ", 0) == 0) {
            EXPECT_LE(line.size(), 36U) << line;
        }
    }
}

// The message leaves out the program's name and the final newline; the test adds both.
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

// The quiz row gives --quiz first, yet its message names --explain first: the wording does not
// follow the order typed.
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
