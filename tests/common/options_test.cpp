// The option-table module on a table of its own: the GNU conventions both
// programs rely on, the refusals it words itself, and the help it lays out.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/options.h"
#include "support/case_table.h"
#include "support/stdout_capture.h"

namespace {

// What the test table's options saw, in the order they came.
struct Seen {
    // Whole lists are compared against this, so both the order and the number of entries matter.
    // The `--once` row also reads the last entry to notice a repeat.
    std::vector<std::string> taken;
};

// Returns true whatever it is given, so a row or operand function can end with it and report its
// argument as accepted.
bool record(Seen& seen, const std::string& what)
{
    seen.taken.push_back(what);
    return true;
}

// The help lists the rows in this order. A '\0' stands for no short name and a nullptr for no long
// one. A row without a Takes, as quiet, is a flag, so `--quiet=yes` is refused.
constexpr OptionRow<Seen> rows[] = {
    {{'q', "quiet"},
     "say less",
     [](Seen& s, const char*, int, Complaint&) { return record(s, "quiet"); }},
    {{'\0', "seed", Takes::value, "S"},
     "a value that must be there",
     [](Seen& s, const char* value, int position, Complaint& complaint) {
         // A null value means the command line ended before the value came. The row words that
         // refusal itself, and the middle piece is the one put in quotes: `--seed needs "S"`.
         if (value == nullptr) {
             return complain(complaint, position, "--seed needs ", "S", "");
         }
         // The position is that of the value, not of the option: `--seed=7` first gives seed=7@1,
         // while `-q --seed 7` gives seed=7@3.
         return record(s, "seed=" + std::string(value) + "@" + std::to_string(position));
     }},
    {{'\0', "color", Takes::optionalValue, "WHEN"},
     "a value that may be there,\nover two lines",
     [](Seen& s, const char* value, int position, Complaint& complaint) {
         // The null test must come first, since a std::string cannot be made from a null pointer.
         // Refusing this one word lets a case show that no `--color=...` is suggested when the
         // option itself would not take it.
         if (value != nullptr && std::string(value) == "badcolour") {
             return complain(complaint, position, "no colour ", value, "");
         }
         // A value not given is written as "(none)", which keeps it apart from one given but
         // empty.
         return record(s, "color=" + std::string(value == nullptr ? "(none)" : value));
     }},
    {{'n', nullptr, Takes::value, "N"},
     "a short option's value",
     [](Seen& s, const char* value, int position, Complaint& complaint) {
         if (value == nullptr) {
             return complain(complaint, position, "-n needs ", "N", "");
         }
         // No position is kept here, so `-n 5` and `-n5` both read as n=5.
         return record(s, "n=" + std::string(value));
     }},
    {{'\0', "once", Takes::optionalValue, "N"},
     "an option a run gives once",
     [](Seen& s, const char* value, int position, Complaint& complaint) {
         // Looks only at the last entry, and back() needs the list not to be empty. For `--once
         // bad` the list already ends in once=(none), so trying bad as the value against that same
         // list would be refused here and the suggestion `--once=bad` would be lost.
         if (!s.taken.empty() && s.taken.back().starts_with("once")) {
             return complain(complaint, position, "a second --once ", "", "");
         }
         return record(s, "once=" + std::string(value == nullptr ? "(none)" : value));
     }},
};

// "bad..." is refused; "badly..." with a hint of what was meant.
bool takeOperand(Seen& s, const char* arg, int position, Complaint& complaint)
{
    // Must be tested before plain "bad", which every word beginning with "badly" also begins with.
    if (std::string(arg).starts_with("badly")) {
        // Written once without the hint only to measure it: the length of this text is where the
        // hint will start. The full text written next begins with the same characters, so hintAt
        // lands on ": type it well", the part a better guess may replace.
        complain(complaint, position, "", arg, " is bad");
        complaint.hintAt = static_cast<int>(std::string(complaint.text).size());
        return complain(complaint, position, "", arg, " is bad: type it well");
    }
    // Also catches "badcolour" and "bad word", so both are refused as operands whatever `--color`
    // thinks of them.
    if (std::string(arg).starts_with("bad")) {
        return complain(complaint, position, "", arg, " is bad");
    }
    return record(s, "operand " + std::string(arg));
}

// The help texts start at column 22: "  --seed S, --seed=S" is 20 characters wide and two spaces
// follow. The fourth member is the help for `--`.
constexpr OptionTable<Seen> table{"prog", rows, 22, "end the options", takeOperand};

// After a refusal or a help, taken still holds what was accepted before the reading stopped.
struct Reading {
    Parsed parsed;
    std::vector<std::string> taken;
};

// Same rows and operands as the table above, so a difference in the results comes from the last
// member, which has the options taken before the operands. The null leaves `--` out of the help.
constexpr OptionTable<Seen> permuting{"prog", rows, 22, nullptr, takeOperand, true};

// The words come by value because argv needs writable char pointers into them, and they must stay
// alive and unmoved until the command line has been read. The program's name fills argv[0], so the
// first word is argument 1.
Reading read(std::vector<std::string> words, const OptionTable<Seen>& with = table)
{
    std::vector<char*> argv{const_cast<char*>("prog")};
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    Seen seen;
    const Parsed parsed = readCommandLine(static_cast<int>(argv.size()), argv.data(), with, seen);
    return {parsed, seen.taken};
}

// The name sits in the base, so each case opens with its own braces around it.
struct ReadCase : cases::Named {
    std::vector<std::string> args;
    Parsed parsed;
    std::vector<std::string> taken;
};

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, TakesWhatTheArgumentsSay)
{
    // The refusals would otherwise clutter the test's output. Their text is dropped here, as
    // RefusalTest checks it, but the capture must still be ended before another can begin.
    testing::internal::CaptureStderr();
    const Reading got = read(GetParam().args);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.parsed, GetParam().parsed);
    EXPECT_EQ(got.taken, GetParam().taken);
}

// Reading goes from left to right and the first thing that decides ends it: in `-q -h bad` the bad
// operand is never reached, while in `bad --help` it is refused before the help. Long names must
// match whole, so `--qui` and `--quieter` both fail.
INSTANTIATE_TEST_SUITE_P(
    Conventions, ReadTest,
    testing::Values(
        ReadCase{{"ShortAndLongNames"}, {"-q", "--quiet"}, Parsed::run, {"quiet", "quiet"}},
        ReadCase{{"ValueJoined"}, {"--seed=7"}, Parsed::run, {"seed=7@1"}},
        ReadCase{{"ValueNextIsAtItsOwnPosition"},
                 {"-q", "--seed", "7"},
                 Parsed::run,
                 {"quiet", "seed=7@3"}},
        ReadCase{{"ValueNextIsTakenWhateverItHolds"},
                 {"--seed", "--help"},
                 Parsed::run,
                 {"seed=--help@2"}},
        ReadCase{{"EmptyJoinedValue"}, {"--seed="}, Parsed::run, {"seed=@1"}},
        ReadCase{
            {"OptionalValueAlone"}, {"--color", "x"}, Parsed::run, {"color=(none)", "operand x"}},
        ReadCase{{"OptionalValueJoined"}, {"--color=never"}, Parsed::run, {"color=never"}},
        ReadCase{{"ShortValueNext"}, {"-n", "5"}, Parsed::run, {"n=5"}},
        ReadCase{{"ShortValueJoined"}, {"-n5"}, Parsed::run, {"n=5"}},
        ReadCase{
            {"NegativeNumberIsAnOperand"}, {"-5", "-"}, Parsed::run, {"operand -5", "operand -"}},
        ReadCase{{"DoubleDashEndsTheOptions"},
                 {"--", "-q", "--"},
                 Parsed::run,
                 {"operand -q", "operand --"}},
        ReadCase{{"HelpDecidesWhereItStands"}, {"-q", "-h", "bad"}, Parsed::help, {"quiet"}},
        ReadCase{{"VersionDecidesWhereItStands"}, {"--version", "--help"}, Parsed::version, {}},
        ReadCase{{"FaultBeforeHelpDecides"}, {"bad", "--help"}, Parsed::refused, {}},
        ReadCase{{"ValueGivenToAFlag"}, {"--quiet=yes"}, Parsed::refused, {}},
        ReadCase{{"PrefixOfALongName"}, {"--qui"}, Parsed::refused, {}},
        ReadCase{{"LongNameWithMore"}, {"--quieter"}, Parsed::refused, {}},
        ReadCase{{"ShortNameWithMore"}, {"-qq"}, Parsed::refused, {}},
        ReadCase{{"HelpWithAValue"}, {"--help=all"}, Parsed::refused, {}},
        ReadCase{{"ValueMissingAtTheEnd"}, {"--seed"}, Parsed::refused, {}}),
    cases::ByName());

// Operands after the options, as GNU getopt permutes them: every option is
// taken first, wherever it stands, and a fault of an option comes before any
// of an operand.
class PermutingTest : public testing::TestWithParam<ReadCase> {};

// The same steps as for ReadTest but with the permuting table. It needs a fixture of its own so
// that its cases run with this body alone.
TEST_P(PermutingTest, TakesTheOptionsFirst)
{
    testing::internal::CaptureStderr();
    const Reading got = read(GetParam().args, permuting);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.parsed, GetParam().parsed);
    EXPECT_EQ(got.taken, GetParam().taken);
}

// In the first case quiet and seed come first, though "a" stands before them; the 5 keeps its
// place as argument 4, and the `-q` after `--` is an operand. `bad --help` is help here, where the
// other table refuses it. In the last case "bad" stops the reading, so x is not taken.
INSTANTIATE_TEST_SUITE_P(
    Conventions, PermutingTest,
    testing::Values(
        ReadCase{{"OptionsThenOperandsInTheirOrder"},
                 {"a", "-q", "--seed", "5", "b", "--", "-q"},
                 Parsed::run,
                 {"quiet", "seed=5@4", "operand a", "operand b", "operand -q"}},
        ReadCase{{"BadOperandBeforeHelp"}, {"bad", "--help"}, Parsed::help, {}},
        ReadCase{{"BadOperandBeforeABadOption"}, {"bad", "--nope"}, Parsed::refused, {}},
        ReadCase{{"BadOperandAfterTheOptions"}, {"-q", "bad", "x"}, Parsed::refused, {"quiet"}}),
    cases::ByName());

// The message is all that stderr must hold, its newline included, so a second line would fail the
// case.
struct RefusalCase : cases::Named {
    std::vector<std::string> args;
    std::string message;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, IsOneLineNamingTheProgramAndTheArgument)
{
    testing::internal::CaptureStderr();
    const Reading got = read(GetParam().args);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().message);
    EXPECT_EQ(got.parsed, Parsed::refused);
}

// A suggestion needs an optional value left out just before the operand, and an option that
// accepts the word. `--color bad` has both. In `--color 1 bad` the 1 stands between, and
// `--color=x` already has its value. The escape byte in the first case must come out as \x1b, not
// raw.
INSTANTIATE_TEST_SUITE_P(
    Messages, RefusalTest,
    testing::Values(
        RefusalCase{{"UnknownOption"},
                    {"-q", "--x\x1b"},
                    "prog: argument 2: unknown option \"--x\\x1b\" (see --help)\n"},
        RefusalCase{{"MissingValue"}, {"--seed"}, "prog: argument 1: --seed needs \"S\"\n"},
        RefusalCase{{"MissingShortValue"}, {"-n"}, "prog: argument 1: -n needs \"N\"\n"},
        RefusalCase{{"OperandRefused"}, {"1", "bad"}, "prog: argument 2: \"bad\" is bad\n"},
        // An operand refused just after an optional value not given: the
        // value, most likely, when the option takes it.
        RefusalCase{{"ValueSetApart"},
                    {"--color", "bad"},
                    "prog: argument 2: \"bad\" is bad; did you mean --color=bad?\n"},
        RefusalCase{{"ValueSetApartThatTheOptionRefuses"},
                    {"--color", "badcolour"},
                    "prog: argument 2: \"badcolour\" is bad\n"},
        RefusalCase{{"ValueSetApartThatAShellWouldSplit"},
                    {"--color", "bad word"},
                    "prog: argument 2: \"bad word\" is bad\n"},
        RefusalCase{{"OperandAfterAValueGiven"},
                    {"--color=x", "bad"},
                    "prog: argument 2: \"bad\" is bad\n"},
        RefusalCase{{"OperandAfterARequiredValue"},
                    {"--seed", "7", "bad"},
                    "prog: argument 3: \"bad\" is bad\n"},
        RefusalCase{{"OperandAfterTheEndOfOptions"},
                    {"--color", "--", "bad"},
                    "prog: argument 3: \"bad\" is bad\n"},
        // The guess takes the place of the operand's own hint, which it
        // keeps when there is none.
        RefusalCase{{"ValueSetApartHintReplaced"},
                    {"--color", "badly"},
                    "prog: argument 2: \"badly\" is bad; did you mean --color=badly?\n"},
        RefusalCase{{"HintKeptWithoutAGuess"},
                    {"1", "badly"},
                    "prog: argument 2: \"badly\" is bad: type it well\n"},
        // The option is asked as if it came alone, not a second time.
        RefusalCase{{"ValueSetApartOfAnOptionGivenOnce"},
                    {"--once", "bad"},
                    "prog: argument 2: \"bad\" is bad; did you mean --once=bad?\n"},
        RefusalCase{{"OperandNotJustAfter"},
                    {"--color", "1", "bad"},
                    "prog: argument 3: \"bad\" is bad\n"}),
    cases::ByName());

// An optional value is shown only joined, as `--color[=WHEN]`, because a word set apart is read as
// an operand. The lines for `--help` and `--version` have no row in the table.
TEST(OptionsHelp, NamesAlignedAtTheColumnAndContinuationLinesUnderIt)
{
    const std::string help = flushedBy([] { writeOptionsHelp(table); });
    EXPECT_EQ(help,
              "  -q, --quiet         say less\n"
              "  --seed S, --seed=S  a value that must be there\n"
              "  --color[=WHEN]      a value that may be there,\n"
              "                      over two lines\n"
              "  -n N                a short option's value\n"
              "  --once[=N]          an option a run gives once\n"
              "  -h, --help          show this help and exit\n"
              "  --version           show the version and exit\n"
              "  --                  end the options\n");
}

// A second name for an option: read as the first, and listed under it.
constexpr OptionRow<Seen> aliased[] = {
    {{'\0', "color", Takes::optionalValue, "WHEN", "colour"},
     "colour it",
     [](Seen& s, const char* value, int, Complaint&) {
         // Both names end up here and record the same text, so the list shows that `--colour` is
         // read as `--color`.
         return record(s, "color=" + std::string(value == nullptr ? "(none)" : value));
     }},
};

// The words of the alias test are all options, so its expected message would change if one of them
// were taken for an operand.
bool refuseAll(Seen& /*seen*/, const char* arg, int position, Complaint& complaint)
{
    return complain(complaint, position, "", arg, " is no number");
}

constexpr OptionTable<Seen> aliasTable{"prog", aliased, 20, nullptr, refuseAll};

TEST(OptionsAlias, IsReadAsTheOptionAndListedUnderIt)
{
    // The program's name is the first word here, which makes `--colourful` argument 4. It begins
    // with the alias but is not the whole of it, so it is unknown, and the three options before it
    // stay taken.
    std::vector<std::string> words{"prog", "--colour=never", "--colour", "--color", "--colourful"};
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    Seen seen;
    testing::internal::CaptureStderr();
    const Parsed parsed =
        readCommandLine(static_cast<int>(argv.size()), argv.data(), aliasTable, seen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prog: argument 4: unknown option \"--colourful\" (see --help)\n");
    EXPECT_EQ(parsed, Parsed::refused);
    EXPECT_EQ(seen.taken,
              (std::vector<std::string>{"color=never", "color=(none)", "color=(none)"}));

    const std::string help = flushedBy([] { writeOptionsHelp(aliasTable); });
    EXPECT_EQ(help,
              "  --color[=WHEN]    colour it\n"
              "  --colour[=WHEN]   the same as --color\n"
              "  -h, --help        show this help and exit\n"
              "  --version         show the version and exit\n");
}

TEST(OptionsHelp, NamesWiderThanTheColumnKeepTwoSpaces)
{
    // Static because the constexpr table below refers to these rows, and a constant expression may
    // only hold the address of something with static storage.
    static constexpr OptionRow<Seen> wide[] = {
        {{'\0', "a-very-long-option-name", Takes::value, "VALUE"},
         "too wide",
         [](Seen&, const char*, int, Complaint&) { return true; }},
    };
    // At column 10 even "  --version", 11 characters wide, is too long, so every line falls back
    // to two spaces.
    constexpr OptionTable<Seen> narrow{"prog", wide, 10, nullptr, takeOperand};
    const std::string help = flushedBy([&] { writeOptionsHelp(narrow); });
    EXPECT_EQ(help,
              "  --a-very-long-option-name VALUE, --a-very-long-option-name=VALUE  too wide\n"
              "  -h, --help  show this help and exit\n"
              "  --version  show the version and exit\n");
}

// A help that would pass 80 columns after wide names begins on a line of
// its own, at the column; one that fits at 80 exactly stays beside them.
TEST(OptionsHelp, HelpThatWouldPassEightyColumnsGoesUnderWideNames)
{
    // The names of variant take 32 characters; two spaces and 57 of help would reach 91, so the
    // help moves down, where 20 + 57 is 77. Those of input take 28, and 28 + 2 + 50 is exactly 80,
    // so its help stays.
    static constexpr OptionRow<Seen> wide[] = {
        {{'\0', "variant", Takes::value, "NAME"},
         "sort with the variant NAME: shift (the default), exchange\nor binary",
         [](Seen&, const char*, int, Complaint&) { return true; }},
        {{'\0', "input", Takes::value, "KIND"},
         "make the numbers instead of reading them: randomly",
         [](Seen&, const char*, int, Complaint&) { return true; }},
    };
    constexpr OptionTable<Seen> narrow{"prog", wide, 20, nullptr, takeOperand};
    const std::string help = flushedBy([&] { writeOptionsHelp(narrow); });
    EXPECT_EQ(help,
              "  --variant NAME, --variant=NAME\n"
              "                    sort with the variant NAME: shift (the default), exchange\n"
              "                    or binary\n"
              "  --input KIND, --input=KIND  make the numbers instead of reading them: randomly\n"
              "  -h, --help        show this help and exit\n"
              "  --version         show the version and exit\n");
}

} // namespace
