// The pass table folded to the width of the screen it is shown on: run
// through a pseudo-terminal of each width, with COLUMNS, with --width and
// into a file, and read back line by line.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs.h"
#include "support/case_table.h"
#include "support/run_program.h"

namespace {

// Twenty-one numbers of two digits: a row of 24 columns of left part and
// 21 cells of 4, 108 columns in all.
const std::vector<std::string> numbers = {"5",  "12", "3",  "3",  "9",  "1",  "7",
                                          "10", "2",  "8",  "11", "6",  "20", "14",
                                          "17", "4",  "19", "13", "16", "18", "15"};
const std::size_t count = numbers.size();

// The table's lines, from its title (which a narrow width breaks between
// words) to its totals row, the line before the blank one that ends it.
std::vector<std::string> tableOf(const std::string& out)
{
    const std::vector<std::string> all = lines(out);
    const auto title = std::find_if(
        all.begin(), all.end(), [](const std::string& line) { return line.starts_with("Pass"); });
    const auto end = std::find(title, all.end(), std::string());
    EXPECT_NE(end, all.end()) << out;
    return {title, end};
}

// Text with the lines of each list joined again: every line break after a
// number's ", " but the list's last.
std::string listsJoined(const std::string& text)
{
    std::string joined;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool inList = text[k] == '\n' && k >= 2 && text.compare(k - 2, 2, ", ") == 0 &&
                            k + 1 < text.size() && text[k + 1] != '\n' && text[k + 1] != 'O';
        if (!inList) {
            joined += text[k];
        }
    }
    return joined;
}

struct WidthCase : cases::Named {
    Output output;
    int terminalColumns;                // what the terminal says it has
    std::optional<std::string> columns; // COLUMNS, when set
    std::vector<std::string> options;   // before the numbers
    int width;                          // what the rows must fit; 0: not folded
};

class WidthTest : public testing::TestWithParam<WidthCase> {};

// Every line no wider than the width (where one cell beside the left part
// fits at all), every row in as many lines, each further line starting
// with the left part's blanks and bar, and each row's lines joined giving
// back the row that a run with --width=0 writes, byte for byte.
TEST_P(WidthTest, FoldsEveryRowAlikeAndLosesNothing)
{
    const WidthCase& row = GetParam();
    std::vector<std::string> plainArgs = {"--width=0", "--color=never"};
    plainArgs.insert(plainArgs.end(), numbers.begin(), numbers.end());
    const Outcome plain = runProgram(traceBinary, Invocation(plainArgs));
    ASSERT_EQ(plain.exitStatus, 0);
    const std::vector<std::string> unfolded = tableOf(plain.out);
    ASSERT_EQ(unfolded.size(), count + 3);

    std::vector<std::string> args = row.options;
    args.insert(args.end(), numbers.begin(), numbers.end());
    Invocation call(args, {}, row.output);
    call.columns = row.terminalColumns;
    call.environment = std::vector<std::string>{"LC_ALL=C", "TERM=xterm-256color"};
    if (row.columns) {
        call.environment->push_back("COLUMNS=" + *row.columns);
    }
    const Outcome run = runProgram(traceBinary, call);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string shown = withoutEscapes(run.out);
    const std::vector<std::string> folded = tableOf(shown);
    if (row.width == 0) {
        EXPECT_EQ(shown, plain.out);
        return;
    }

    // The layout as the rows of --width=0 show it.
    const std::string& header = unfolded[1];
    const auto left = header.find('|') + 1;
    const auto cell = (header.size() - left + 1) / count;
    ASSERT_EQ(left, 24U);
    ASSERT_EQ(cell, 4U);
    const auto width = static_cast<std::size_t>(row.width);
    const std::size_t perLine =
        left + count * cell <= width
            ? count
            : std::max<std::size_t>(1, (width - std::min(width, left)) / cell);
    const std::size_t rowLines = (count + perLine - 1) / perLine;
    EXPECT_GT(rowLines, 1U) << "the case does not fold";

    // The title broken between words into lines of the width, then N + 1
    // rows of rowLines lines each, then the totals.
    std::size_t titleLines = 0;
    std::string title;
    while (titleLines < folded.size() && folded[titleLines].find('|') == std::string::npos) {
        const std::string& line = folded[titleLines];
        EXPECT_TRUE(line.size() <= width || line.find(' ') == std::string::npos) << line;
        title += (titleLines > 0 ? " " : "") + line;
        ++titleLines;
    }
    EXPECT_EQ(title, unfolded.front());
    ASSERT_EQ(folded.size(), titleLines + 1 + (count + 1) * rowLines) << shown;
    EXPECT_EQ(folded.back(), unfolded.back());
    const std::string continued = std::string(left - 1, ' ') + "|";
    for (std::size_t r = 0; r < count + 1; ++r) {
        std::string joined;
        for (std::size_t s = 0; s < rowLines; ++s) {
            const std::string& line = folded[titleLines + r * rowLines + s];
            if (left + cell <= width) {
                EXPECT_LE(line.size(), width) << "row " << r << " line " << s << ": " << line;
            }
            EXPECT_NE(line.back(), ' ') << "row " << r << " line " << s;
            std::string piece = line.substr(left);
            if (s == 0) {
                joined = line.substr(0, left);
            } else {
                EXPECT_EQ(line.substr(0, left), continued) << "row " << r << " line " << s;
            }
            if (s + 1 < rowLines) {
                EXPECT_LE(piece.size(), perLine * cell);
                piece.resize(perLine * cell, ' ');
            }
            joined += piece;
        }
        EXPECT_EQ(joined, unfolded[1 + r]) << "row " << r;
    }
    // Around the table, the transcript is as it was, but for the lists,
    // broken after a number's comma into lines of the width.
    const std::string before = shown.substr(0, shown.find("\n\nPass") + 2);
    for (const std::string& line : lines(before)) {
        if (line.ends_with(", ")) {
            EXPECT_TRUE(line.size() <= width || line.find(' ') == line.size() - 1) << line;
        }
    }
    EXPECT_EQ(listsJoined(before), plain.out.substr(0, plain.out.find("\n\nPass") + 2));
    EXPECT_EQ(listsJoined(shown.substr(shown.find(unfolded.back()))),
              plain.out.substr(plain.out.find(unfolded.back())));
}

const std::vector<std::string> plain = {"--color=never"};

std::vector<std::string> plainWith(const std::string& option)
{
    return {"--color=never", option};
}

INSTANTIATE_TEST_SUITE_P(
    Fold, WidthTest,
    testing::Values(
        // The terminal's own width, from narrower than one cell beside the
        // left part to wider than the row.
        WidthCase{{"OneColumn"}, Output::Terminal, 1, {}, plain, 1},
        WidthCase{{"NarrowerThanTheLeftPart"}, Output::Terminal, 20, {}, plain, 20},
        WidthCase{{"OneColumnShortOfACell"}, Output::Terminal, 27, {}, plain, 27},
        WidthCase{{"OneCellALine"}, Output::Terminal, 28, {}, plain, 28},
        WidthCase{{"OneCellAndABit"}, Output::Terminal, 31, {}, plain, 31},
        WidthCase{{"TwoCellsALine"}, Output::Terminal, 32, {}, plain, 32},
        WidthCase{{"Forty"}, Output::Terminal, 40, {}, plain, 40},
        WidthCase{{"Sixty"}, Output::Terminal, 60, {}, plain, 60},
        WidthCase{{"Eighty"}, Output::Terminal, 80, {}, plain, 80},
        WidthCase{{"OneColumnShortOfTheRow"}, Output::Terminal, 107, {}, plain, 107},
        WidthCase{{"AsWideAsTheRow"}, Output::Terminal, 108, {}, plain, 0},
        WidthCase{{"WiderThanTheRow"}, Output::Terminal, 200, {}, plain, 0},
        WidthCase{{"TerminalThatSaysZeroIsEighty"}, Output::Terminal, 0, {}, plain, 80},
        WidthCase{{"InColour"}, Output::Terminal, 40, {}, {"--color=always"}, 40},
        WidthCase{{"InColourAutomatically"}, Output::Terminal, 60, {}, {}, 60},
        // COLUMNS, when it holds a positive number, wins.
        WidthCase{{"ColumnsWins"}, Output::Terminal, 120, "50", plain, 50},
        WidthCase{{"ColumnsWiderThanTheTerminal"}, Output::Terminal, 40, "150", plain, 0},
        WidthCase{{"ColumnsOfZeroIsIgnored"}, Output::Terminal, 60, "0", plain, 60},
        WidthCase{{"ColumnsEmptyIsIgnored"}, Output::Terminal, 60, "", plain, 60},
        WidthCase{{"ColumnsNotANumberIsIgnored"}, Output::Terminal, 60, "wide", plain, 60},
        WidthCase{{"ColumnsNegativeIsIgnored"}, Output::Terminal, 60, "-40", plain, 60},
        // --width wins over both, and 0 never folds.
        WidthCase{
            {"WidthWinsOverColumns"}, Output::Terminal, 120, "100", plainWith("--width=40"), 40},
        WidthCase{{"WidthAsTheNextArgument"},
                  Output::Terminal,
                  120,
                  {},
                  {"--color=never", "--width", "45"},
                  45},
        WidthCase{{"WidthZeroNeverFolds"}, Output::Terminal, 40, "30", plainWith("--width=0"), 0},
        // Into a file, only --width folds.
        WidthCase{{"FileIsNotFolded"}, Output::File, 0, {}, plain, 0},
        WidthCase{{"FileIgnoresColumns"}, Output::File, 0, "40", plain, 0},
        WidthCase{{"FileWithWidth"}, Output::File, 0, {}, plainWith("--width=40"), 40},
        WidthCase{{"FileWithWidthOne"}, Output::File, 0, {}, plainWith("--width=1"), 1},
        WidthCase{
            {"FileInColourWithWidth"}, Output::File, 0, {}, {"--color=always", "--width=60"}, 60}),
    cases::ByName());

struct WidthRefusal : cases::Named {
    std::vector<std::string> args;
    std::string message;
};

class WidthRefusalTest : public testing::TestWithParam<WidthRefusal> {};

TEST_P(WidthRefusalTest, IsAUsageError)
{
    const Outcome run = runProgram(traceBinary, Invocation(GetParam().args));
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "insertion-sort-trace: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fold, WidthRefusalTest,
    testing::Values(
        WidthRefusal{
            {"NotANumber"},
            {"--width=wide", "3", "1"},
            "argument 1: width \"wide\" is not a decimal integer from 0 to 1000000 (see --help)"},
        WidthRefusal{
            {"Negative"},
            {"--width=-1", "3", "1"},
            "argument 1: width \"-1\" is not a decimal integer from 0 to 1000000 (see --help)"},
        WidthRefusal{
            {"PastTheWidest"},
            {"--width=1000001", "3", "1"},
            "argument 1: width \"1000001\" is not a decimal integer from 0 to 1000000 (see "
            "--help)"},
        WidthRefusal{{"Missing"},
                     {"3", "--width"},
                     "argument 2: --width needs a width N, from 0 to 1000000 (see --help)"},
        WidthRefusal{{"Twice"},
                     {"--width=40", "--width=50", "3"},
                     "argument 2: a second width \"50\": a run has one (see --help)"}),
    cases::ByName());

} // namespace
