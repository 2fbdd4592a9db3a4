// When insertion-sort-trace colours its pass rows, and what the colour is.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs.h"
#include "support/run_program.h"

namespace {

// A run with standard output on a terminal or a file, in exactly the given
// environment.
Outcome runWithOutputOn(bool terminal, std::vector<std::string> args,
                        std::vector<std::string> environment)
{
    Invocation call(std::move(args), {}, terminal ? Output::Terminal : Output::File);
    call.environment = std::move(environment);
    return runProgram(traceBinary, call);
}

const std::string grey = "\x1b[90m";
const std::string red = "\x1b[1;31m";
const std::string reset = "\x1b[0m";

// The two pass rows of 3 1 2 in colour: the still cells grey, the key bold
// red, the moved cell as it is, and the trailing blank of the row left out.
TEST(Colour, MarksTheKeyAndTheStillCells)
{
    const Outcome run = runWithOutputOn(false, {"--color", "3", "1", "2"}, {});
    EXPECT_EQ(run.exitStatus, 0);
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_GT(rows.size(), 10U) << run.out;
    EXPECT_EQ(rows[5], "i j  compares  swaps | 0  1  2");
    EXPECT_EQ(rows[6], "                     | 3  1  2");
    EXPECT_EQ(rows[7],
              "1 1         1      0 |" + grey + " 3 " + reset + red + "[1]" + reset + grey + " 2" +
                  reset);
    EXPECT_EQ(rows[8],
              "2 1         2      2 |" + grey + " 3 " + reset + red + "[2]" + reset + " 1>");
    EXPECT_EQ(rows[9], "            3      2 |");
    const Outcome plain = runWithOutputOn(false, {"3", "1", "2"}, {});
    EXPECT_EQ(withoutEscapes(run.out), plain.out);
    // Only the pass rows carry colour.
    std::string outsideRows = run.out;
    for (const int row : {7, 8}) {
        outsideRows.replace(outsideRows.find(rows[static_cast<std::size_t>(row)]),
                            rows[static_cast<std::size_t>(row)].size(),
                            "");
    }
    EXPECT_EQ(outsideRows.find('\x1b'), std::string::npos) << outsideRows;
}

struct Setting {
    const char* flag; // nullptr: none given
    std::optional<std::string> noColour;
    std::optional<std::string> term;
    bool terminal;
};

// The rules of ls, grep and git, with no-color.org's NO_COLOR: always and
// never are the user's word; auto (and no flag) colours only a terminal that
// is not dumb, and only while NO_COLOR is unset or empty.
bool colourExpected(const Setting& s)
{
    const std::string flag = s.flag == nullptr ? "--color=auto" : s.flag;
    if (flag == "--color" || flag == "--color=always") {
        return true;
    }
    if (flag == "--color=never") {
        return false;
    }
    return s.terminal && s.term.has_value() && *s.term != "dumb" &&
           (!s.noColour.has_value() || s.noColour->empty());
}

std::string describe(const Setting& s)
{
    return std::string(s.flag == nullptr ? "(no flag)" : s.flag) +
           " NO_COLOR=" + (s.noColour ? "\"" + *s.noColour + "\"" : "unset") +
           " TERM=" + (s.term ? *s.term : "unset") + (s.terminal ? " on a terminal" : " to a file");
}

TEST(Colour, FollowsTheFlagNoColorTermAndTheTerminal)
{
    const std::vector<std::string> numbers = {"5", "12", "3", "3", "9", "1", "7"};
    std::vector<std::string> plainArgs = {"--color=never"};
    plainArgs.insert(plainArgs.end(), numbers.begin(), numbers.end());
    const Outcome plain = runWithOutputOn(false, plainArgs, {});
    ASSERT_EQ(plain.exitStatus, 0);
    ASSERT_EQ(plain.out.find('\x1b'), std::string::npos);

    const char* const flags[] = {
        nullptr, "--color", "--color=always", "--color=never", "--color=auto"};
    const std::optional<std::string> noColours[] = {std::nullopt, "", "1"};
    const std::optional<std::string> terms[] = {std::nullopt, "dumb", "xterm-256color"};
    for (const char* flag : flags) {
        for (const auto& noColour : noColours) {
            for (const auto& term : terms) {
                for (const bool terminal : {false, true}) {
                    const Setting s{flag, noColour, term, terminal};
                    SCOPED_TRACE(describe(s));
                    std::vector<std::string> args;
                    if (flag != nullptr) {
                        args.emplace_back(flag);
                    }
                    args.insert(args.end(), numbers.begin(), numbers.end());
                    std::vector<std::string> environment = {"LC_ALL=C"};
                    if (noColour) {
                        environment.push_back("NO_COLOR=" + *noColour);
                    }
                    if (term) {
                        environment.push_back("TERM=" + *term);
                    }
                    const Outcome run = runWithOutputOn(terminal, args, environment);
                    EXPECT_EQ(run.exitStatus, 0);
                    EXPECT_EQ(run.out.find(red) != std::string::npos, colourExpected(s));
                    EXPECT_EQ(withoutEscapes(run.out), plain.out);
                }
            }
        }
    }
}

TEST(Colour, AnUnknownChoiceIsAUsageError)
{
    for (const char* when : {"--color=", "--color=yes", "--color=Always", "--color=auto,never"}) {
        SCOPED_TRACE(when);
        const Outcome run = runProgram(traceBinary, {{when, "3", "1", "2"}});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "insertion-sort-trace: argument 1: --color takes always, never or auto, not \"" +
                      std::string(when + 8) + "\"\n");
    }
}

// A quiet run has no table to colour.
TEST(Colour, QuietRunHasNone)
{
    const Outcome run = runWithOutputOn(false, {"--color", "-q", "3", "1", "2"}, {});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_NE(run.out.find("Number of swaps = 2\n"), std::string::npos);
}

} // namespace
