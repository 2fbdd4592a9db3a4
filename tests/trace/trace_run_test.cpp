// Runs insertion-sort-trace as a user would and reads what it wrote.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/run_program.h"

namespace {

// The first listing of a transcript: the numbers as the program read them.
std::vector<int> numbersRead(const Outcome& run)
{
    const std::vector<std::string> got = lines(run.out);
    // A transcript opens with an empty line, so the heading is got[1] and the numbers are got[2].
    // The size is tested first, because the indexing is valid only with three lines or more.
    if (got.size() < 3 || got[1] != "Our original list of numbers (unsorted):") {
        // ADD_FAILURE does not stop the test; the caller goes on with an empty list, and the full
        // output is already in the log to show what came instead.
        ADD_FAILURE() << "no first listing in:\n" << run.out;
        return {};
    }
    return listing(got[2]);
}

// The first inner braces of a row name the case. Those after them fill the Invocation, arguments
// first and then the text for standard input, so {{}, "4\n5"} is a run with no arguments that
// reads two lines.
struct GoodInput : cases::Named {
    Invocation call;
    std::vector<int> numbers;
};

// The fixture holds nothing of its own; TEST_P needs a class derived from TestWithParam to hand it
// each row.
class GoodInputTest : public testing::TestWithParam<GoodInput> {};

// The numbers are taken back out of the transcript's first listing, so a row passes only if the
// program both accepted the input and echoed it in the order given.
TEST_P(GoodInputTest, ReadsTheNumbers)
{
    const Outcome run = runProgram(traceBinary, GetParam().call);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(numbersRead(run), GetParam().numbers);
}

// A run of separators counts as one, so "3,,1" holds two numbers and no empty one. Range goes by
// value and not by length: the long argument of zeros is simply 42. A minus before a digit makes a
// number where "-q" is an option, and after "--" nothing is an option. The row with "abc" on
// standard input would be refused if that text were read once an argument has given a number.
INSTANTIATE_TEST_SUITE_P(
    Parser, GoodInputTest,
    testing::Values(
        GoodInput{{"OneArgumentEach"}, {{"3", "1", "2"}}, {3, 1, 2}},
        GoodInput{{"CommasInOneArgument"}, {{"3,1,2"}}, {3, 1, 2}},
        GoodInput{{"PastedListingAsArgument"}, {{"3, 1, 2, "}}, {3, 1, 2}},
        GoodInput{{"PastedListingOnStandardInput"}, {{}, "3, 1, 2, \n"}, {3, 1, 2}},
        GoodInput{{"EverySeparatorMixed"}, {{}, " \t3,,1\r\n\v2\f, "}, {3, 1, 2}},
        GoodInput{{"NoFinalNewline"}, {{}, "4\n5"}, {4, 5}},
        GoodInput{{"NegativeArgumentIsANumber"}, {{"-5"}}, {-5}},
        GoodInput{{"PastedNegativeListing"}, {{"-5, 3, "}}, {-5, 3}},
        GoodInput{{"IntExtremes"}, {{"-2147483648", "2147483647"}}, {-2147483648, 2147483647}},
        GoodInput{{"LeadingZerosAndMinusZero"},
                  {{"007", "-0", "0000000000000000000000000000000000000000000042"}},
                  {7, 0, 42}},
        GoodInput{{"OptionsBetweenNumbers"}, {{"3", "-q", "1", "--quiet"}}, {3, 1}},
        GoodInput{{"DoubleDashEndsOptions"}, {{"-q", "--", "4", "-1"}}, {4, -1}},
        GoodInput{{"QuietReadsStandardInput"}, {{"-q"}, "2 1"}, {2, 1}},
        GoodInput{{"ArgumentsLeaveStandardInputUnread"}, {{"1"}, "abc"}, {1}},
        // A spreadsheet's CSV file begins with a byte-order mark.
        GoodInput{{"ByteOrderMarkBeginningStandardInput"},
                  {{},
                   "\xef\xbb\xbf"
                   "5,3\r\n"},
                  {5, 3}},
        GoodInput{{"ColourSpelledWithAU"}, {{"--colour=never", "3", "1"}}, {3, 1}},
        GoodInput{{"ColourWithAUAlone"}, {{"--colour", "3", "1"}}, {3, 1}}),
    cases::ByName());

// Message is compared with standard error as a whole, so it includes the program's name, the place
// of the fault and the final newline. A change of wording in the program shows up here.
struct BadInput : cases::Named {
    Invocation call;
    std::string message; // all of standard error
};

// Four suites in this document feed this one fixture: Formats, Parser, NextStep and Letters. The
// prefix must differ between instantiations of the same fixture, or their test names would clash.
class BadInputTest : public testing::TestWithParam<BadInput> {};

// An empty standard output shows that the whole input is judged before the transcript begins: even
// when the fault is in the second number, no listing of the first has been written.
TEST_P(BadInputTest, IsRefusedWithOneLineAndNothingWritten)
{
    const Outcome run = runProgram(traceBinary, GetParam().call);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
}

// Ten letters more than a message quotes, so the expected text has forty of them followed by dots
// outside the quotation marks.
const std::string fiftyLetters(50, 'a');
// Fills the quoted part of a message exactly. A character appended to it lies past the cut and is
// not shown, yet it still decides the reason given: "x" makes the token no integer, "1" leaves it
// out of range.
const std::string fortyOnes(40, '1');
const std::string faultOnLine3 =
    "insertion-sort-trace: line 3 of standard input: \"!\" is not a decimal integer\n";

std::string longOnesNotDecimal(const std::string& place)
{
    return "insertion-sort-trace: " + place + ": \"" + fortyOnes +
           "\"... is not a decimal integer\n";
}

// The call in exactly the locale's environment.
Invocation inLocale(Invocation call, const std::vector<std::string>& locale)
{
    // The list replaces the call's environment rather than adding to it, so an empty list stands
    // for a run with no locale variable set at all. The call is a copy, which leaves the caller's
    // own unchanged.
    call.environment = locale;
    return call;
}

// One variable is enough, since LC_ALL is asked before LC_CTYPE and LANG. With it a message shows
// characters such as é as they are; in the C locale it writes out their bytes as \xc3\xa9.
const std::vector<std::string> utf8 = {"LC_ALL=C.UTF-8"};

// --svg and the numbers 1 to count.
std::vector<std::string> svgOf(int count)
{
    // The option always stands first, at index 0. Rows that want the same numbers under another
    // format rely on that and overwrite args[0]. A count of 101 thus yields 102 arguments.
    std::vector<std::string> args{"--svg"};
    for (int value = 1; value <= count; ++value) {
        args.push_back(std::to_string(value));
    }
    return args;
}

// A run writes one format: a second one that differs is refused rather than
// left to win over the first; the same one twice is only said twice.
INSTANTIATE_TEST_SUITE_P(
    Formats, BadInputTest,
    testing::Values(
        BadInput{{"PictureThenJson"},
                 {{"--svg", "--format=json", "3", "1"}},
                 "insertion-sort-trace: argument 2: a second format, --format=json: a run writes "
                 "one (see --help)\n"},
        BadInput{{"MarkdownThenLatex"},
                 {{"--format=markdown", "3", "--format=latex", "1"}},
                 "insertion-sort-trace: argument 3: a second format, --format=latex: a run writes "
                 "one (see --help)\n"},
        BadInput{{"TextThenPicture"},
                 {{"--format=text", "--svg", "3"}},
                 "insertion-sort-trace: argument 2: a second format, --svg: a run writes one "
                 "(see --help)\n"}),
    cases::ByName());

// The doubled call is compared with a single one, not with a stored picture, so the test holds
// whatever the drawing looks like. Using both spellings also shows that --format=svg and --svg
// mean one format.
TEST(Formats, TheSameFormatTwiceIsOneFormat)
{
    const Outcome twice = runProgram(traceBinary, Invocation({"--format=svg", "--svg", "3", "1"}));
    const Outcome once = runProgram(traceBinary, Invocation({"--svg", "3", "1"}));
    EXPECT_EQ(twice.exitStatus, 0) << twice.err;
    EXPECT_EQ(twice.out, once.out);
}

// Arguments are counted with the options among them: in "3 -x" the option is argument 2. Several
// rows hold two faults to pin which is told first: "3 1 x" with --svg and -q is refused for the
// pair of options, so that check comes before standard input is read. The row with a NUL byte
// gives the length 8, since a string built from the bare literal would end at the NUL. The limits
// are tested at the first value past them, 2147483648 and -2147483649.
INSTANTIATE_TEST_SUITE_P(
    Parser, BadInputTest,
    testing::Values(
        BadInput{{"Word"},
                 {{"abc"}},
                 "insertion-sort-trace: argument 1: \"abc\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"Fraction"},
                 {{"3", "1.5"}},
                 "insertion-sort-trace: argument 2: \"1.5\" is not a decimal integer\n"},
        BadInput{{"TrailingLetters"},
                 {{"3,12abc"}},
                 "insertion-sort-trace: argument 1: \"12abc\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"LonePlus"},
                 {{"+"}},
                 "insertion-sort-trace: argument 1: \"+\" is not a decimal integer\n"},
        BadInput{{"PlusSign"},
                 {{}, "+5"},
                 "insertion-sort-trace: line 1 of standard input: \"+5\" is not a decimal "
                 "integer\n"},
        BadInput{{"StrayMinusArgument"},
                 {{"-"}},
                 "insertion-sort-trace: argument 1: \"-\" is not a decimal integer\n"},
        BadInput{{"StrayMinusOnStandardInput"},
                 {{}, "3 - 2"},
                 "insertion-sort-trace: line 1 of standard input: \"-\" is not a decimal "
                 "integer\n"},
        BadInput{{"MinusAfterDigits"},
                 {{"5-"}},
                 "insertion-sort-trace: argument 1: \"5-\" is not a decimal integer\n"},
        BadInput{{"PastTheTopOfInt"},
                 {{"2147483648"}},
                 "insertion-sort-trace: argument 1: \"2147483648\" is outside the int range, "
                 "-2147483648 to 2147483647\n"},
        BadInput{{"PastTheBottomOfInt"},
                 {{}, "1\n-2147483649"},
                 "insertion-sort-trace: line 2 of standard input: \"-2147483649\" is outside the "
                 "int range, -2147483648 to 2147483647\n"},
        BadInput{{"UnknownShortOption"},
                 {{"3", "-x"}},
                 "insertion-sort-trace: argument 2: unknown option \"-x\" (see --help)\n"},
        BadInput{{"UnknownLongOption"},
                 {{"--quiet=yes"}},
                 "insertion-sort-trace: argument 1: unknown option \"--quiet=yes\" (see --help)\n"},
        BadInput{{"OptionAfterDoubleDashIsANumber"},
                 {{"--", "-q"}},
                 "insertion-sort-trace: argument 2: \"-q\" is not a decimal integer\n"},
        BadInput{
            {"EmptyInput"}, {{}, ""}, "insertion-sort-trace: standard input holds no numbers\n"},
        BadInput{{"OnlySeparators"},
                 {{}, " ,\n, \t\n"},
                 "insertion-sort-trace: standard input holds no numbers\n"},
        BadInput{{"EmptyArgument"},
                 {{"", ", "}},
                 "insertion-sort-trace: the command line holds no numbers\n"},
        BadInput{{"NulByte"},
                 {{}, std::string("1 2\n3\0 4", 8)},
                 "insertion-sort-trace: line 2 of standard input: \"3\\x00\" is not a decimal "
                 "integer\n"},
        BadInput{{"ControlCharactersAreShownEscaped"},
                 {{"\x1b[2J\"\\"}},
                 "insertion-sort-trace: argument 1: \"\\x1b[2J\\\"\\\\\" is not a decimal "
                 "integer\n"},
        BadInput{
            {"LongTokenIsCutShort"},
            {{"1", fiftyLetters}},
            "insertion-sort-trace: argument 2: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"... "
            "is not a decimal integer: to sort letters, use --letters\n"},
        // A picture is the pass table, and only as wide as can be read.
        BadInput{{"SvgWithQuiet"},
                 {{"--svg", "-q", "3", "1"}},
                 "insertion-sort-trace: --svg and -q do not go together: the picture is the "
                 "pass table, which -q leaves out\n"},
        BadInput{{"QuietWithSvgBeforeStandardInputIsRead"},
                 {{"--quiet", "--svg"}, "3 1 x"},
                 "insertion-sort-trace: --svg and -q do not go together: the picture is the "
                 "pass table, which -q leaves out\n"},
        BadInput{{"SvgOfMoreThanAHundredNumbers"},
                 {svgOf(101)},
                 "insertion-sort-trace: 101 numbers are too many for --svg: a picture holds at "
                 "most 100 numbers; the text table has no such limit\n"},
        BadInput{{"SvgOfABadNumber"},
                 {{"--svg", "3", "1e3"}},
                 "insertion-sort-trace: argument 3: \"1e3\" is not a decimal integer\n"},
        BadInput{{"SvgOfNoNumbers"},
                 {{"--svg"}, " \n"},
                 "insertion-sort-trace: standard input holds no numbers\n"},
        // A handout is the pass table as one document, in a format of the list.
        BadInput{{"FormatWithQuiet"},
                 {{"--format=json", "-q", "3", "1"}},
                 "insertion-sort-trace: --format=json and -q do not go together: the document "
                 "is the pass table, which -q leaves out\n"},
        BadInput{{"SvgFormatWithQuiet"},
                 {{"-q", "--format", "svg", "3"}},
                 "insertion-sort-trace: --svg and -q do not go together: the picture is the "
                 "pass table, which -q leaves out\n"},
        BadInput{{"StepWithFormat"},
                 {{"--step", "--format=markdown", "3"}},
                 "insertion-sort-trace: --step and --format=markdown do not go together: --step "
                 "waits before each row of the text table, which --format=markdown leaves out\n"},
        BadInput{{"UnknownFormat"},
                 {{"3", "--format=pdf"}},
                 "insertion-sort-trace: argument 2: --format takes text, svg, markdown, latex, "
                 "json, html or csv, not \"pdf\"\n"},
        BadInput{{"FormatWithoutItsName"},
                 {{"3", "--format"}},
                 "insertion-sort-trace: argument 2: --format needs a FORMAT: text, svg, "
                 "markdown, latex, json, html or csv (see --help)\n"},
        BadInput{{"StandaloneWithoutLatex"},
                 {{"--format=markdown", "--standalone", "3"}},
                 "insertion-sort-trace: --standalone goes with --format=latex, whose fragment it "
                 "makes a whole document\n"},
        // A sheet is for a printer: text, Markdown or LaTeX, whole, one a run.
        BadInput{{"WorksheetAsJson"},
                 {{"--worksheet", "--format=json", "3", "1"}},
                 "insertion-sort-trace: --worksheet is written as text, markdown or latex, not "
                 "as --format=json\n"},
        BadInput{{"AnswersAsAPicture"},
                 {{"--svg", "--answers", "3", "1"}},
                 "insertion-sort-trace: --answers is written as text, markdown or latex, not as "
                 "--svg\n"},
        BadInput{{"WorksheetWithQuiet"},
                 {{"-q", "--worksheet"}, "3 1 x"},
                 "insertion-sort-trace: --worksheet and -q do not go together: the sheet is the "
                 "pass table, written whole\n"},
        BadInput{{"AnswersWithStep"},
                 {{"--answers", "--step", "3"}},
                 "insertion-sort-trace: --answers and --step do not go together: the sheet is the "
                 "pass table, written whole\n"},
        BadInput{{"WorksheetOfADoubling"},
                 {{"--doubling", "--input=random", "--worksheet"}},
                 "insertion-sort-trace: --doubling and --worksheet do not go together: "
                 "--doubling writes no pass table (see --help)\n"},
        BadInput{{"WorksheetAndAnswers"},
                 {{"3", "--worksheet", "--answers"}},
                 "insertion-sort-trace: argument 3: --worksheet and --answers do not go together: "
                 "a run writes one sheet (see --help)\n"},
        BadInput{{"StandaloneAlone"},
                 {{"--standalone"}, "3 1 x"},
                 "insertion-sort-trace: --standalone goes with --format=latex, whose fragment it "
                 "makes a whole document\n"},
        BadInput{{"SvgFormatOfMoreThanAHundredNumbers"},
                 {[] {
                     // 101 is the smallest count past the picture's limit of 100.
                     std::vector<std::string> args = svgOf(101);
                     // The expected message still says --svg, the one name by which the program
                     // reports this format however it was asked for.
                     args[0] = "--format=svg";
                     return args;
                 }()},
                 "insertion-sort-trace: 101 numbers are too many for --svg: a picture holds at "
                 "most 100 numbers; the text table has no such limit\n"},
        // The lesson page is the pass table too, and holds up to a thousand.
        BadInput{{"PageWithQuiet"},
                 {{"-q", "--format=html", "3", "1"}},
                 "insertion-sort-trace: --format=html and -q do not go together: the page is "
                 "the pass table, which -q leaves out\n"},
        BadInput{{"PageWithStep"},
                 {{"--format", "html", "--step", "3"}},
                 "insertion-sort-trace: --step and --format=html do not go together: --step "
                 "waits before each row of the text table, which --format=html leaves out\n"},
        BadInput{{"PageOfMoreThanAThousandNumbers"},
                 {[] {
                     // One number past the page's limit of 1000.
                     std::vector<std::string> args = svgOf(1001);
                     // The --svg that svgOf puts first has to go. Left in place, the run would ask
                     // for a picture, and the limit of 100 would answer before the page's.
                     args[0] = "--format=html";
                     return args;
                 }()},
                 "insertion-sort-trace: 1001 numbers are too many for --format=html: a page "
                 "holds at most 1000 numbers; the text table has no such limit\n"},
        BadInput{{"PageOfNoNumbers"},
                 {{"--format=html"}, ", \n"},
                 "insertion-sort-trace: standard input holds no numbers\n"},
        BadInput{{"PageNamedInCapitals"},
                 {{"--format=HTML", "3"}},
                 "insertion-sort-trace: argument 1: --format takes text, svg, markdown, latex, "
                 "json, html or csv, not \"HTML\"\n"},
        // Past the int range within the quoted forty bytes, and then a
        // letter: the reason is the letter's, at 41 bytes as at 42.
        BadInput{{"LetterAfterFortyOnes"}, {{fortyOnes + "x"}}, longOnesNotDecimal("argument 1")},
        BadInput{
            {"LetterAfterFortyOneOnes"}, {{fortyOnes + "1x"}}, longOnesNotDecimal("argument 1")},
        BadInput{{"LetterAfterFortyOnesOnStandardInput"},
                 {{}, fortyOnes + "x\n"},
                 longOnesNotDecimal("line 1 of standard input")},
        BadInput{{"LetterAfterFortyOneOnesOnStandardInput"},
                 {{}, fortyOnes + "1x\n"},
                 longOnesNotDecimal("line 1 of standard input")},
        BadInput{{"FortyOneOnes"},
                 {{fortyOnes + "1"}},
                 "insertion-sort-trace: argument 1: \"" + fortyOnes +
                     "\"... is outside the int range, -2147483648 to 2147483647\n"},
        // A CR, a LF and a CR LF each end one line.
        BadInput{{"LinesEndAtCarriageReturns"}, {{}, "3\r1\r!\r"}, faultOnLine3},
        BadInput{{"LinesEndAtLineFeeds"}, {{}, "3\n1\n!\n"}, faultOnLine3},
        BadInput{{"LinesEndAtCarriageReturnLineFeeds"}, {{}, "3\r\n1\r\n!\r\n"}, faultOnLine3},
        BadInput{{"LineEndsMixed"}, {{}, "3\r\r\n!\r\n"}, faultOnLine3},
        BadInput{{"LineFeedThenCarriageReturnAreTwo"}, {{}, "3\n\r!"}, faultOnLine3},
        // What a learner most likely meant, after what was wrong.
        BadInput{{"ColourChoiceSetApart"},
                 {{"--color", "always", "3", "1"}},
                 "insertion-sort-trace: argument 2: \"always\" is not a decimal integer; did you "
                 "mean --color=always?\n"},
        BadInput{{"ColourChoiceSetApartAfterAU"},
                 {{"3", "--colour", "never"}},
                 "insertion-sort-trace: argument 3: \"never\" is not a decimal integer; did you "
                 "mean --colour=never?\n"},
        BadInput{{"UnknownColourSetApartGetsNoGuess"},
                 {{"--color", "blue"}},
                 "insertion-sort-trace: argument 2: \"blue\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"ColourChoiceAfterAValueGetsNoGuess"},
                 {{"--color=never", "auto"}},
                 "insertion-sort-trace: argument 2: \"auto\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"UnknownColourSpelledWithAU"},
                 {{"--colour=red"}},
                 "insertion-sort-trace: argument 1: --color takes always, never or auto, not "
                 "\"red\"\n"},
        BadInput{{"UnicodeMinus"},
                 inLocale({{"3", "\u22125"}}, utf8),
                 "insertion-sort-trace: argument 2: \"\u22125\" is not a decimal integer: only "
                 "the ASCII digits 0-9 and the ASCII minus - are read\n"},
        BadInput{{"FullWidthDigitsOnStandardInput"},
                 inLocale({{}, "1\n\uff11\uff12\n"}, utf8),
                 "insertion-sort-trace: line 2 of standard input: \"\uff11\uff12\" is not a "
                 "decimal integer: only the ASCII digits 0-9 and the ASCII minus - are read\n"},
        BadInput{{"LetterOfUtf8IsShownAsItIs"},
                 inLocale({{"d\u00e9j\u00e0"}}, utf8),
                 "insertion-sort-trace: argument 1: \"d\u00e9j\u00e0\" is not a decimal "
                 "integer\n"},
        // The first of LC_ALL, LC_CTYPE and LANG that is set and not empty
        // says whether characters past ASCII may reach the terminal.
        BadInput{{"LetterOfUtf8WrittenOutInTheCLocale"},
                 inLocale({{"d\u00e9j\u00e0"}}, {"LANG=C.UTF-8", "LC_CTYPE=C"}),
                 "insertion-sort-trace: argument 1: \"d\\xc3\\xa9j\\xc3\\xa0\" is not a "
                 "decimal integer\n"},
        BadInput{{"LetterOfUtf8WrittenOutWithNoLocale"},
                 inLocale({{"d\u00e9j\u00e0"}}, {}),
                 "insertion-sort-trace: argument 1: \"d\\xc3\\xa9j\\xc3\\xa0\" is not a "
                 "decimal integer\n"},
        BadInput{{"EmptyLcAllLeavesItToLang"},
                 inLocale({{"d\u00e9j\u00e0"}}, {"LC_ALL=", "LANG=en_GB.utf8"}),
                 "insertion-sort-trace: argument 1: \"d\u00e9j\u00e0\" is not a decimal "
                 "integer\n"},
        BadInput{{"LcAllWinsOverLcCtype"},
                 inLocale({{"d\u00e9j\u00e0"}}, {"LC_ALL=POSIX", "LC_CTYPE=C.UTF-8"}),
                 "insertion-sort-trace: argument 1: \"d\\xc3\\xa9j\\xc3\\xa0\" is not a "
                 "decimal integer\n"},
        BadInput{{"ByteOrderMarkAfterTheStart"},
                 {{},
                  "5 \xef\xbb\xbf"
                  "3"},
                 "insertion-sort-trace: line 1 of standard input: \"\\xef\\xbb\\xbf3\" is not a "
                 "decimal integer\n"}),
    cases::ByName());

// A refusal names what to type instead, where what was given shows it.
INSTANTIATE_TEST_SUITE_P(
    NextStep, BadInputTest,
    testing::Values(
        BadInput{{"LettersAmongNumbers"},
                 {{"a", "b", "c"}},
                 "insertion-sort-trace: argument 1: \"a\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"DigitThenLetter"},
                 {{"3a"}},
                 "insertion-sort-trace: argument 1: \"3a\" is not a decimal integer: to sort "
                 "letters, use --letters\n"},
        BadInput{{"SemicolonsBetweenNumbers"},
                 {{"5;3;9"}},
                 "insertion-sort-trace: argument 1: \"5;3;9\" is not a decimal integer: numbers "
                 "are separated by white space or commas, not \";\"\n"},
        BadInput{{"HeadingLine"},
                 {{}, "score\n5\n3\n"},
                 "insertion-sort-trace: line 1 of standard input: \"score\" is not a decimal "
                 "integer: leave out the heading line, or to sort letters, use --letters\n"},
        BadInput{{"Utf16File"},
                 {{},
                  std::string("\xff\xfe"
                              "5\0\n\0"
                              "3\0\n\0",
                              10)},
                 "insertion-sort-trace: standard input is UTF-16 (it begins with the bytes FF "
                 "FE): save the file as UTF-8\n"},
        BadInput{{"Utf16FileOfLetters"},
                 {{"--letters"}, std::string("\xfe\xff\0S\0O", 6)},
                 "insertion-sort-trace: standard input is UTF-16 (it begins with the bytes FE "
                 "FF): save the file as UTF-8\n"},
        BadInput{{"MissingFile"},
                 {{"nosuch.csv"}},
                 "insertion-sort-trace: argument 1: \"nosuch.csv\" is not a decimal integer; "
                 "nosuch.csv: no such file (to read numbers from a file, use insertion-sort-trace "
                 "< FILE)\n"},
        BadInput{{"MissingFileOfLetters"},
                 {{"--letters", "no/such"}},
                 "insertion-sort-trace: argument 2, column 3: \"/\" is not a letter; no/such: no "
                 "such file (to read letters from a file, use insertion-sort-trace --letters < "
                 "FILE)\n"},
        // The file's hint takes the place of the reader's.
        BadInput{{"MissingFileWhoseNameBeginsWithAWord"},
                 {{"my list.csv"}},
                 "insertion-sort-trace: argument 1: \"my\" is not a decimal integer; 'my "
                 "list.csv': no such file (to read numbers from a file, use insertion-sort-trace "
                 "< FILE)\n"},
        BadInput{{"FractionIsNoFileName"},
                 {{"3/4"}},
                 "insertion-sort-trace: argument 1: \"3/4\" is not a decimal integer\n"},
        BadInput{{"DoublingMaxSetApart"},
                 {{"--doubling", "200", "--input=random"}},
                 "insertion-sort-trace: --input makes the numbers, so a run with it takes none of "
                 "yours (see --help); did you mean --doubling=200?\n"},
        BadInput{{"PlayWaitSetApartWithInput"},
                 {{"--input=sorted", "--play", "2"}},
                 "insertion-sort-trace: --input makes the numbers, so a run with it takes none of "
                 "yours (see --help); did you mean --play=2?\n"},
        BadInput{{"NumbersWithInputAfterNoOption"},
                 {{"5", "--input=sorted"}},
                 "insertion-sort-trace: --input makes the numbers, so a run with it takes none of "
                 "yours (see --help)\n"},
        // Without --input the 2 is a number to sort: refused here only for
        // want of a terminal, with no guess.
        BadInput{{"PlayThenANumberIsAList"},
                 {{"--play", "2", "1"}},
                 "insertion-sort-trace: --play reads its keys from the terminal, and this run has "
                 "none\n"}),
    cases::ByName());

// Standard input that cannot be read is refused as bad input is.
TEST(TraceStandardInput, UnreadableIsRefused)
{
    // Both ways of failing reach the same refusal, and each message ends in the system's own words
    // for the error, which tell the two apart.
    const std::pair<Input, const char*> inputs[] = {
        {Input::Directory, "insertion-sort-trace: cannot read standard input: Is a directory\n"},
        {Input::Closed, "insertion-sort-trace: cannot read standard input: Bad file descriptor\n"},
    };
    for (const auto& [from, message] : inputs) {
        // There are no numbers among the arguments, so the program has to turn to standard input,
        // which is where the fault lies.
        Invocation call({"-q"});
        call.from = from;
        const Outcome run = runProgram(traceBinary, call);
        EXPECT_EQ(run.exitStatus, 2) << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_EQ(run.err, message);
    }
}

// An argument that names a file is most likely meant as the numbers' file:
// the refusal says how to give it, when the name can be shown to be typed.
// A short printable name as a message quotes it.
std::string quoteOf(const std::string& name)
{
    // Only the escape character is rewritten, because it is the only one in the names used here
    // that a message would not show as it is. A name with a quotation mark or a backslash would
    // need more: the trace escapes those as well.
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c == '\x1b' ? std::string("\\x1b") : std::string(1, c);
    }
    return quoted + "\"";
}

// The files are real, made in a fresh folder, because the hint depends on what the argument names
// on disk. Each argument then goes to both programs: the trace refuses it as a number and the
// demonstration as an option, and both must end in the same hint.
TEST(TraceHints, AFileNameArgumentIsShownHowToReadIt)
{
    // Short enough for the whole name to be quoted.
    char folder[] = "/tmp/hint-XXXXXX";
    // mkdtemp writes the name it chose over the six X's, which is why folder is a writable array.
    // A failed ASSERT_NE leaves the test at once, before a file is created under a folder that
    // does not exist.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string at = folder;
    // Starts with the semicolon that joins it to the refusal, so a row without a hint can leave
    // the whole piece empty and the sentence still ends correctly.
    const std::string hint = "; to read numbers from a file, use insertion-sort-trace < ";
    const std::string notDecimal = " is not a decimal integer";
    // The three names stand for the three treatments: typed as it is, typed within quotation marks
    // because of the blank, and not shown as a command at all because of the escape character.
    for (const char* name : {"scores.csv", "my scores.csv", "bad\x1b[2Jname"}) {
        std::FILE* file = std::fopen((at + "/" + name).c_str(), "w");
        ASSERT_NE(file, nullptr) << name;
        std::fputs("3 1 2\n", file);
        // Closing writes out the buffered text, so the file is complete on disk before a program
        // is started.
        std::fclose(file);
    }
    // The argument, what the trace says of it and its hint, if any.
    struct Case {
        std::string argument;
        // The token as quoted, with its quotation marks. It can be shorter than the argument: the
        // trace splits at white space, so "my scores.csv" is refused for the part up to "my",
        // while the hint names the whole file.
        std::string trace;
        // From the semicolon on, or empty when no hint is expected. Both programs' messages end
        // with it.
        std::string hint;
    };
    // The folder's name has 16 characters and "/scores.csv" adds 11, which makes 27, well under
    // the forty that a message quotes before cutting. The folder itself is also a row: it exists,
    // so it is not reported as missing, but numbers cannot be read from it with "<", so it gets no
    // hint.
    const Case cases[] = {
        {at + "/scores.csv", "\"" + at + "/scores.csv\"", hint + at + "/scores.csv"},
        {at + "/my scores.csv", "\"" + at + "/my\"", hint + "'" + at + "/my scores.csv'"},
        // A name that cannot be shown as it is gets no hint to type it.
        {at + "/bad\x1b[2Jname", "\"" + at + "/bad\\x1b[2Jname\"", ""},
        {at, "\"" + at + "\"", ""},
        // A name that reads as a file's but names none is told so.
        {at + "/missing.csv",
         "\"" + at + "/missing.csv\"",
         "; " + at +
             "/missing.csv: no such file (to read numbers from a file, use insertion-sort-trace "
             "< FILE)"},
        {at + "/missing",
         "\"" + at + "/missing\"",
         "; " + at +
             "/missing: no such file (to read "
             "numbers from a file, use insertion-sort-trace < FILE)"},
    };
    for (const Case& row : cases) {
        // The good number in front moves the fault to argument 2, so the message must count
        // positions and cannot simply say 1.
        const Outcome run = runProgram(traceBinary, Invocation({"1", row.argument}));
        EXPECT_EQ(run.exitStatus, 2) << row.argument;
        EXPECT_EQ(run.out, "") << row.argument;
        EXPECT_EQ(run.err,
                  "insertion-sort-trace: argument 2: " + row.trace + notDecimal + row.hint + "\n");
        // The demonstration, which reads no numbers, points to the trace too.
        const Outcome demonstration = runProgram(insertionSortBinary, Invocation({row.argument}));
        EXPECT_EQ(demonstration.exitStatus, 2) << row.argument;
        EXPECT_EQ(demonstration.out, "") << row.argument;
        // The demonstration does not split its arguments, so quoteOf takes the whole of
        // row.argument here, where the trace quoted row.trace.
        EXPECT_EQ(demonstration.err,
                  "insertion-sort: argument 1: " + quoteOf(row.argument) +
                      " is not an option; insertion-sort draws its own numbers, "
                      "insertion-sort-trace sorts yours (see --help)" +
                      row.hint + "\n");
    }
    // With --letters the hint keeps the option the file needs.
    const Outcome letters = runProgram(traceBinary, Invocation({"--letters", at + "/scores.csv"}));
    EXPECT_EQ(letters.exitStatus, 2);
    // Letters are read character by character, so the fault has a column. The path is absolute,
    // hence the "/" in column 1 is the first thing refused.
    EXPECT_EQ(letters.err,
              "insertion-sort-trace: argument 2, column 1: \"/\" is not a letter; to read letters "
              "from a file, use insertion-sort-trace --letters < " +
                  at + "/scores.csv\n");
    // Comes after the run with --letters, which still needs scores.csv: without the file, that
    // message would say "no such file" instead of showing how to read it.
    std::filesystem::remove_all(at);
}

// Transcript is the whole of standard output, put together from the named parts below so that a
// quiet run and a traced run share the text they have in common.
struct TranscriptCase : cases::Named {
    Invocation call;
    std::string transcript;
};

class TranscriptTest : public testing::TestWithParam<TranscriptCase> {};

// The comparison is exact, so the blank after the last comma of a listing and the empty lines
// between the parts count as well.
TEST_P(TranscriptTest, IsWrittenByteForByte)
{
    const Outcome run = runProgram(traceBinary, GetParam().call);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, GetParam().transcript);
}

// 3, 1, 2, quiet and traced: the two transcripts differ by the passes alone.
const std::string threeOneTwoListed = "\n"
                                      "Our original list of numbers (unsorted):\n"
                                      "3, 1, 2, \n";
// Pass 2 takes the 2 past the 1, then stops at the 3: two compares. The swaps column counts the
// key moved right and the placing of the inserted key, so one shift costs 2. Pass 1 stops at once,
// with one compare and no swap. The last row adds them up: 1 + 2 = 3 compares and 0 + 2 = 2 swaps.
const std::string threeOneTwoPasses =
    "\n"
    "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right\n"
    "i j  compares  swaps | 0  1  2\n"
    "                     | 3  1  2\n"
    "1 1         1      0 | 3 [1] 2\n"
    "2 1         2      2 | 3 [2] 1>\n"
    "            3      2 |\n";
// The logarithm is to base 2, and NLog(N) is worked out before rounding: three times the printed
// 1.58496 would end in 8 instead of 9. For this descending order a pair is out of order when the
// smaller number stands first, which only 1 and 2 do, hence one inversion.
const std::string threeOneTwoSorted = "\n"
                                      "Our Insertion Sorted numbers:\n"
                                      "3, 2, 1, \n"
                                      "\n"
                                      "Results:\n"
                                      "Number of elements (N) = 3\n"
                                      "Log(N) = 1.58496\n"
                                      "NLog(N) = 4.75489\n"
                                      "N^2 = 9\n"
                                      "(N-1)^2 = 4\n"
                                      "N(N-1)/2 = 3\n"
                                      "Number of compares = 3\n"
                                      "Number of swaps = 2\n"
                                      "Inversions (pairs out of order) = 1\n";

// The textbook's six numbers sorted upwards: the same rules of cost, the
// order turned round.
const std::string textbookListed = "\n"
                                   "Our original list of numbers (unsorted):\n"
                                   "5, 2, 4, 6, 1, 3, \n";
// A key that reaches a[0] has no last compare to stop it. In pass 4 the 1 passes four keys, which
// makes 4 compares and 4 + 1 = 5 swaps. In pass 5 the 3 passes three keys and is stopped by the 2,
// which makes 3 + 1 = 4 compares and also 3 + 1 = 4 swaps.
const std::string textbookPasses =
    "\n"
    "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right\n"
    "i j  compares  swaps | 0  1  2  3  4  5\n"
    "                     | 5  2  4  6  1  3\n"
    "1 0         1      2 |[2] 5> 4  6  1  3\n"
    "2 1         2      2 | 2 [4] 5> 6  1  3\n"
    "3 3         1      0 | 2  4  5 [6] 1  3\n"
    "4 0         4      5 |[1] 2> 4> 5> 6> 3\n"
    "5 2         4      4 | 1  2 [3] 4> 5> 6>\n"
    "           12     13 |\n";
// The counts can be checked by hand. Each of the 9 inversions is one shift. Four passes move their
// key, and 9 + 4 = 13 swaps. Passes 2, 3 and 5 end with a compare that stops the key, and 9 + 3 =
// 12 compares.
const std::string textbookSorted = "\n"
                                   "Our Insertion Sorted numbers:\n"
                                   "1, 2, 3, 4, 5, 6, \n"
                                   "\n"
                                   "Results:\n"
                                   "Number of elements (N) = 6\n"
                                   "Log(N) = 2.58496\n"
                                   "NLog(N) = 15.5098\n"
                                   "N^2 = 36\n"
                                   "(N-1)^2 = 25\n"
                                   "N(N-1)/2 = 15\n"
                                   "Number of compares = 12\n"
                                   "Number of swaps = 13\n"
                                   "Inversions (pairs out of order) = 9\n";

// With both order options given, the later one decides. The last row depends on it too: it cancels
// --ascending and must give the very transcript that the plain "3 1 2" gives in the suite below.
INSTANTIATE_TEST_SUITE_P(
    Ascending, TranscriptTest,
    testing::Values(TranscriptCase{{"TextbookFigure"},
                                   {{"--ascending", "5", "2", "4", "6", "1", "3"}},
                                   textbookListed + textbookPasses + textbookSorted},
                    TranscriptCase{{"QuietFromStandardInput"},
                                   {{"-q", "--ascending"}, "5 2 4 6 1 3"},
                                   textbookListed + textbookSorted},
                    TranscriptCase{
                        {"LastOrderWins"},
                        {{"--descending", "--ascending", "-q", "5", "2", "4", "6", "1", "3"}},
                        textbookListed + textbookSorted},
                    TranscriptCase{{"DescendingIsTheDefault"},
                                   {{"--ascending", "--descending", "3", "1", "2"}},
                                   threeOneTwoListed + threeOneTwoPasses + threeOneTwoSorted}),
    cases::ByName());

// Dropping the middle part is all that -q does to the text, and the parts still join because each
// begins with its own empty line. The single number shows the edge: no pass row, totals of 0,
// Log(1) = 0, and a column two wide because -7 is, which moves the heading 0 right by one.
INSTANTIATE_TEST_SUITE_P(Whole, TranscriptTest,
                         testing::Values(TranscriptCase{{"ThreeOneTwoTabled"},
                                                        {{"3", "1", "2"}},
                                                        threeOneTwoListed + threeOneTwoPasses +
                                                            threeOneTwoSorted},
                                         TranscriptCase{{"ThreeOneTwoQuiet"},
                                                        {{"-q"}, "3 1 2\n"},
                                                        threeOneTwoListed + threeOneTwoSorted},
                                         // The text format is the transcript, -q and all.
                                         TranscriptCase{{"ThreeOneTwoQuietAsText"},
                                                        {{"--format=text", "-q"}, "3 1 2\n"},
                                                        threeOneTwoListed + threeOneTwoSorted},
                                         // One number: a table with no pass row.
                                         TranscriptCase{{"OneNumber"},
                                                        {{"-7"}},
                                                        "\n"
                                                        "Our original list of numbers (unsorted):\n"
                                                        "-7, \n"
                                                        "\n"
                                                        "Pass i inserts a[i] at a[j]: [k] is "
                                                        "that key, k> moved one place right\n"
                                                        "i j  compares  swaps |  0\n"
                                                        "                     | -7\n"
                                                        "            0      0 |\n"
                                                        "\n"
                                                        "Our Insertion Sorted numbers:\n"
                                                        "-7, \n"
                                                        "\n"
                                                        "Results:\n"
                                                        "Number of elements (N) = 1\n"
                                                        "Log(N) = 0\n"
                                                        "NLog(N) = 0\n"
                                                        "N^2 = 1\n"
                                                        "(N-1)^2 = 0\n"
                                                        "N(N-1)/2 = 0\n"
                                                        "Number of compares = 0\n"
                                                        "Number of swaps = 0\n"
                                                        "Inversions (pairs out of order) = 0\n"}),
                         cases::ByName());

// The last three lines of a quiet run: the two counts and the inversions.
std::vector<std::string> countLines(const Outcome& run)
{
    // Fits runs without --tags. With that option a line about equal keys ends the transcript, and
    // the last three lines would no longer be the two counts and the inversions.
    const std::vector<std::string> got = lines(run.out);
    // Stepping three back from the end is valid only when there are three lines. An empty result
    // fails the caller's comparison, so the fault is not lost.
    if (got.size() < 3) {
        ADD_FAILURE() << "too short a transcript:\n" << run.out;
        return {};
    }
    return {got.end() - 3, got.end()};
}

// Takes the counts from the input list alone, without running the program, and words them as the
// transcript does. The two sides of a comparison therefore come from separate computations, and a
// miscount in the program cannot hide in both.
std::vector<std::string> expectedCountLines(const std::vector<int>& input)
{
    const SortCost cost = closedFormCost(input);
    return {"Number of compares = " + std::to_string(cost.compares),
            "Number of swaps = " + std::to_string(cost.swaps),
            "Inversions (pairs out of order) = " + std::to_string(cost.inversions)};
}

// One number to a line, each with its newline: {4, 1} becomes "4\n1\n". Used for standard input
// and also as the label of a failed comparison.
std::string asLines(const std::vector<int>& numbers)
{
    std::string text;
    for (const int value : numbers) {
        text += std::to_string(value) + "\n";
    }
    return text;
}

// The recipes of the README: the worst case, the best case, and ties.
TEST(TraceCounts, FollowFromTheInput)
{
    // The default order is descending, so the rising list is the worst case and the falling one
    // the best. In the first, each of the 12 * 11 / 2 = 66 pairs is out of order, and each of the
    // 11 passes moves its key, which gives 66 + 11 = 77 swaps. In the last, equal keys do not pass
    // each other: each 9 passes the four smaller numbers, which makes 8 inversions.
    const std::vector<std::vector<int>> inputs = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        {5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6},
        {4, 4, 4, 1, 9, 9},
    };
    for (const std::vector<int>& input : inputs) {
        // The list goes in through standard input; -q keeps the pass table out, and the counts at
        // the end are the same either way.
        const Outcome run = runProgram(traceBinary, {{"-q"}, asLines(input)});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(countLines(run), expectedCountLines(input)) << asLines(input);
    }
    // The worst case, in the numbers the README promises: every pair out of
    // order.
    EXPECT_EQ(expectedCountLines(inputs[0]),
              (std::vector<std::string>{"Number of compares = 66",
                                        "Number of swaps = 77",
                                        "Inversions (pairs out of order) = 66"}));
}

// The first listing of a demonstration run, piped in, is sorted again with
// the very same counts.
TEST(TraceReplay, RepeatsTheDemonstrationsCounts)
{
    const Outcome demo = runProgram(insertionSortBinary);
    const std::vector<std::string> demoLines = lines(demo.out);
    // An ASSERT, since the lines at 3, 15 and 16 are read below and must exist.
    ASSERT_EQ(demoLines.size(), 17U) << demo.out;

    // The listing is piped just as printed, with its commas and the trailing one, which the reader
    // takes as separators. The newline is put back because the split into lines took it off.
    const Outcome replay = runProgram(traceBinary, {{}, demoLines[3] + "\n"});
    EXPECT_EQ(replay.exitStatus, 0);
    // The length expected at the end is 33. The demonstration has one line more before its
    // listing, so its 17 lines count as 16. The table adds 4 + 11 + 1 lines, eleven passes for
    // twelve numbers, and the inversions add the last one.
    const std::vector<std::string> replayLines = lines(replay.out);
    ASSERT_GT(replayLines.size(), 3U);
    // The index differs by one for the same listing: it is the fourth line of the demonstration
    // and the third of the trace.
    EXPECT_EQ(replayLines[2], demoLines[3]);
    const std::vector<std::string> counts = countLines(replay);
    ASSERT_EQ(counts.size(), 3U);
    // The demonstration ends with its two counts, at 15 and 16, while the trace has the inversions
    // after them. The two lines are therefore compared one by one and not as a block.
    EXPECT_EQ(counts[0], demoLines[15]);
    EXPECT_EQ(counts[1], demoLines[16]);
    // Covers the inversions too, for which the demonstration has no line to compare with.
    EXPECT_EQ(counts, expectedCountLines(listing(demoLines[3])));
    // The table: an empty line, the title, the header and start rows,
    // eleven pass rows and the totals.
    EXPECT_EQ(replayLines.size(), 17U - 1U + 4U + 11U + 1U + 1U);
}

TEST(TraceLimits, TenThousandNumbersAreSorted)
{
    std::vector<int> input;
    for (int value = 1; value <= 10000; ++value) {
        // The remainder keeps the values from 0 to 96, so each comes up about 103 times and the
        // largest permitted list is also full of ties.
        input.push_back(value % 97);
    }
    // Without --quiet the table would have 9999 pass rows of ten thousand columns each.
    const Outcome run = runProgram(traceBinary, {{"--quiet"}, asLines(input)});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> got = lines(run.out);
    ASSERT_GT(got.size(), 8U);
    EXPECT_EQ(got[8], "Number of elements (N) = 10000");
    EXPECT_EQ(countLines(run), expectedCountLines(input));
}

// Reading stops at the first number too many, whatever follows it.
TEST(TraceLimits, TheNumberPastTenThousandIsRefused)
{
    std::string input;
    for (int k = 1; k <= 10001; ++k) {
        input += "7,";
    }
    // Taken before the padding is added: 10001 times two bytes, 20002 in all, is as far as the
    // program has to read to find the number too many.
    const std::size_t limit = input.size();
    // Four mebibytes of blanks and one more number. A program that read to the end before counting
    // would take in all of it.
    input += std::string(4 << 20, ' ') + "1";
    const Outcome run = runProgram(traceBinary, {{"-q"}, input});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "insertion-sort-trace: line 1 of standard input: \"7\" is one number too many: a run "
              "sorts at most 10000\n");
    // Allows a mebibyte beyond the needed bytes, for input that is fetched ahead in blocks, and
    // still stays well below the four that follow.
    EXPECT_LT(run.inputRead, static_cast<long long>(limit) + (1 << 20));
}

// A run of digits with no end is refused after a few bytes, in no more
// memory than a run of one number takes.
TEST(TraceLimits, EndlessDigitsAreRefusedCheaply)
{
    // The yardstick for memory. Measuring a run of one number on the same machine avoids a fixed
    // figure that would depend on the system and its libraries.
    const Outcome small = runProgram(traceBinary, {{"-q"}, "1"});
    // 65536 nines and no separator. Sent 256 times over they come to 16 MiB, all of it one token,
    // so neither a separator nor the end of input comes early to cut the reading short.
    Invocation digits({}, std::string(1 << 16, '9'));
    digits.repeat = 256;
    const Outcome run = runProgram(traceBinary, digits);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "insertion-sort-trace: line 1 of standard input: \"" + std::string(40, '9') +
                  "\"... is outside the int range, -2147483648 to 2147483647\n");
    // At most a sixteenth of the digits may be taken in. The value leaves the int range at the
    // tenth digit, and the message needs only forty of them plus the knowledge that more follow.
    EXPECT_LT(run.inputRead, 1 << 20);
    // Four mebibytes over the small run, a quarter of what storing the whole token would take.
    EXPECT_LT(run.maxRssKiB, small.maxRssKiB + 4096);
}

TEST(TraceTerminal, SaysWhatItWaitsFor)
{
    // The notice goes to standard error, so the transcript on standard output stays the same as
    // for piped input and numbersRead can still take it apart.
    const Outcome run = runProgram(traceBinary, {{"-q"}, "3 1 2\n", Output::File, true});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "insertion-sort-trace: reading numbers from the terminal; end them with Ctrl-D\n");
    EXPECT_EQ(numbersRead(run), (std::vector<int>{3, 1, 2}));
}

TEST(TraceOptions, HelpAndVersionGoToStandardOutput)
{
    // The "abc" would be refused as a number. A good exit and an empty standard error show that
    // --help is answered before the other arguments are read as numbers.
    const Outcome help = runProgram(traceBinary, {{"3", "--help", "abc"}});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(
        help.out.rfind(
            "usage: insertion-sort-trace [-q|--quiet] [--color[=WHEN]] [--step] [NUMBER...]\n", 0),
        0U)
        << help.out;
    // Every line fits a terminal of 80 columns, as a help text is read.
    for (const std::string& line : lines(help.out)) {
        EXPECT_LE(line.size(), 80U) << line;
    }
    // Both spellings must give the same text, so the checks on the long form hold for the short
    // one as well.
    const Outcome shortHelp = runProgram(traceBinary, {{"-h"}});
    EXPECT_EQ(shortHelp.exitStatus, 0);
    EXPECT_EQ(shortHelp.out, help.out);

    const Outcome version = runProgram(traceBinary, {{"--version"}});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.err, "");
    // The number comes from the project's own constant, so a new version needs no change here.
    EXPECT_EQ(version.out, "insertion-sort-trace " + std::string(projectVersion) + "\n");
}

} // namespace

namespace {

// The lines of a run's two listings: the keys as read and as sorted.
// The headings name the keys: numbers as the demonstration's do, byte for
// byte, or letters.
std::pair<std::string, std::string> listings(const Outcome& run, const std::string& keys)
{
    const std::vector<std::string> got = lines(run.out);
    // The second heading is searched for, not indexed, because its place depends on the run: a
    // pass table of varying length may stand between the two listings.
    const auto at = std::find(got.begin(), got.end(), "Our Insertion Sorted " + keys + ":");
    // The tests run from left to right and each protects the next: the size before got[1], and a
    // found heading before the step to the line after it. That line must exist too, since it is
    // dereferenced in the result.
    if (got.size() < 3 || got[1] != "Our original list of " + keys + " (unsorted):" ||
        at == got.end() || at + 1 == got.end()) {
        ADD_FAILURE() << "no listings in:\n" << run.out;
        return {};
    }
    // First the keys as read, then as sorted, each still with its tags and its trailing comma and
    // blank.
    return {got[2], *(at + 1)};
}

struct KeysCase : cases::Named {
    Invocation call;
    std::string read;
    std::string sorted;
    // Shows what else the options changed: the inversions normally come last, but --tags ends the
    // transcript with whether equal keys kept their input order.
    std::string last; // the transcript's last line
};

class KeysTest : public testing::TestWithParam<KeysCase> {};

// One body serves letters and numbers. A row lists the two lines it expects, and the headings
// around them are checked on the way by listings.
TEST_P(KeysTest, AreListedAsTheyAre)
{
    const Outcome run = runProgram(traceBinary, GetParam().call);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string>& args = GetParam().call.args;
    // The kind of key is read from the row's own arguments, so the heading expected cannot
    // disagree with the option given.
    const bool letters = std::find(args.begin(), args.end(), "--letters") != args.end();
    EXPECT_EQ(listings(run, letters ? "letters" : "numbers"),
              std::make_pair(GetParam().read, GetParam().sorted));
    EXPECT_EQ(lines(run.out).back(), GetParam().last);
}

// Inversions depend on the order asked for. S, O, R, T has four pairs with the smaller letter
// first, which is what descending counts, and two with the larger first, S before O and S before
// R, which is what --ascending counts. Letters compare by their character codes, so Z sorts before
// a. Only repeated keys get a tag: 3, 1, 3, 2, 1 becomes 3a, 1a, 3b, 2, 1b, and letters take
// digits instead, so that a tag is not read as another key.
INSTANTIATE_TEST_SUITE_P(
    LettersAndTags, KeysTest,
    testing::Values(KeysCase{{"LettersSpaced"},
                             {{"--letters", "S", "O", "R", "T"}},
                             "S, O, R, T, ",
                             "T, S, R, O, ",
                             "Inversions (pairs out of order) = 4"},
                    KeysCase{{"LettersAfterTheirOption"},
                             {{"-q", "SORT", "--letters", "--ascending"}},
                             "S, O, R, T, ",
                             "O, R, S, T, ",
                             "Inversions (pairs out of order) = 2"},
                    KeysCase{{"CapitalsBeforeSmallLetters"},
                             {{"--letters", "--ascending", "-q", "aZbA"}},
                             "a, Z, b, A, ",
                             "A, Z, a, b, ",
                             "Inversions (pairs out of order) = 4"},
                    KeysCase{{"LettersFromStandardInput"},
                             {{"--letters", "-q"}, "EASY\r\nQUESTION\n"},
                             "E, A, S, Y, Q, U, E, S, T, I, O, N, ",
                             "Y, U, T, S, S, Q, O, N, I, E, E, A, ",
                             "Inversions (pairs out of order) = 33"},
                    // As a spreadsheet saves a file: UTF-8's mark first.
                    KeysCase{{"LettersAfterAByteOrderMark"},
                             {{"--letters"},
                              "\xef\xbb\xbf"
                              "ABC"},
                             "A, B, C, ",
                             "C, B, A, ",
                             "Inversions (pairs out of order) = 3"},
                    KeysCase{{"TagsQuiet"},
                             {{"--tags", "-q", "3", "1", "3", "2", "1"}},
                             "3a, 1a, 3b, 2, 1b, ",
                             "3a, 3b, 2, 1a, 1b, ",
                             "Equal keys in input order: yes"},
                    KeysCase{{"TagsWithoutRepeats"},
                             {{"--tags", "3", "1", "2"}},
                             "3, 1, 2, ",
                             "3, 2, 1, ",
                             "Equal keys in input order: yes"},
                    KeysCase{{"TaggedLettersAscending"},
                             {{"--tags", "--letters", "--ascending", "EASYQUESTION"}},
                             "E1, A, S1, Y, Q, U, E2, S2, T, I, O, N, ",
                             "A, E1, E2, I, N, O, Q, S1, S2, T, U, Y, ",
                             "Equal keys in input order: yes"}),
    cases::ByName());

// Columns count from 1 within the argument or line, separators included: in "S, O, 1" the 1 stands
// in column 7. The accented row quotes both bytes of its character together, since half of one
// could not be shown. The argument that is only separators gets the letters' own wording for an
// empty list. In the last row the later argument is reported, because the options are checked
// first.
INSTANTIATE_TEST_SUITE_P(
    Letters, BadInputTest,
    testing::Values(
        BadInput{{"Digit"},
                 {{"--letters", "SORT", "S, O, 1"}},
                 "insertion-sort-trace: argument 3, column 7: \"1\" is not a letter\n"},
        BadInput{{"OnStandardInput"},
                 {{"--letters"}, "AB\nC-D"},
                 "insertion-sort-trace: line 2 of standard input, column 2: \"-\" is not a "
                 "letter\n"},
        BadInput{{"Accented"},
                 inLocale({{"--letters", "caf\xc3\xa9"}}, utf8),
                 "insertion-sort-trace: argument 2, column 4: \"\xc3\xa9\" is not a letter\n"},
        BadInput{{"None"},
                 {{"--letters", " , "}},
                 "insertion-sort-trace: the command line holds no letters\n"},
        BadInput{{"MadeByInput"},
                 {{"--input=random", "--letters"}},
                 "insertion-sort-trace: --input makes numbers, not letters: --letters sorts "
                 "letters you give (see --help)\n"},
        // The numbers are read once every option is known, so a fault of an
        // option comes first.
        BadInput{{"OptionFaultBeforeANumberFault"},
                 {{"abc", "--nope"}},
                 "insertion-sort-trace: argument 2: unknown option \"--nope\" (see --help)\n"}),
    cases::ByName());

} // namespace
