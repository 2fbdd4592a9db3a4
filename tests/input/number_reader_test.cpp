// The number reader, called as the program calls it: the committed fuzz
// corpus replayed through the model on both routes, and the inputs too long
// for the fuzzer to reach.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corpus.h"
#include "input/number_reader.h"
#include "input/number_reader_model.h"
#include "support/case_table.h"
#include "support/scoped_locale.h"

namespace {

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NumberReaderCorpus, EveryInputReadsAsTheModelSays)
{
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(numberReaderCorpus)) {
        const std::string input = contents(entry.path());
        const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
        for (const char* locale : {"C.UTF-8", "C"}) {
            const ScopedLocale quotedFor(locale);
            EXPECT_EQ(model::streamDivergence(data, input.size()), "")
                << entry.path() << " in " << locale;
            EXPECT_EQ(model::argumentsDivergence(data, input.size()), "")
                << entry.path() << " in " << locale;
        }
        ++inputs;
    }
    // A corpus that went missing must not pass as one that holds no fault.
    EXPECT_GE(inputs, 100) << numberReaderCorpus;
}

// What the reader says of text as argument `position`, once both routes
// are found to read it as the model does; the list must stay empty.
std::string refusalOfArgument(const std::string& text, int position)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(model::streamDivergence(data, text.size()), "");
    EXPECT_EQ(model::argumentsDivergence(data, text.size()), "");

    static KeyList list;
    list.count = 0;
    Refusal refusal;
    EXPECT_FALSE(readArgument(text.c_str(), position, list, refusal));
    EXPECT_EQ(list.count, 0);
    return refusal.text;
}

struct LongToken : cases::Named {
    std::string text;
    const char* reason;
};

// A run of digits past the int range is read up to 65,536 bytes; what comes
// after that changes nothing.
class LongTokenTest : public testing::TestWithParam<LongToken> {};

TEST_P(LongTokenTest, IsRefusedForTheSameReasonOnBothRoutes)
{
    const std::string& text = GetParam().text;
    const std::string quoted = "\"" + text.substr(0, 40) + "\"...";
    EXPECT_EQ(refusalOfArgument(text, 3), "argument 3: " + quoted + " " + GetParam().reason);
}

const std::string digits(65536, '1');
const char* const notDecimal = "is not a decimal integer";
const char* const lettersHint = "is not a decimal integer: to sort letters, use --letters";
const char* const outOfRange = "is outside the int range, -2147483648 to 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Reader, LongTokenTest,
    testing::Values(
        LongToken{{"LetterAfterTheLongestRunJudged"}, digits + "x", notDecimal},
        LongToken{{"NegativeLetterAfterTheLongestRun"}, "-" + digits + "x", outOfRange},
        LongToken{{"LetterAfterARunTooLong"}, digits + "1x", outOfRange},
        LongToken{{"LetterEarlyInALongToken"}, "1x" + digits, lettersHint},
        LongToken{{"LongRunOfZerosIsJudgedWhole"}, std::string(100000, '0') + "x", notDecimal},
        // Leading zeros take nothing from the room a value has to be judged in.
        LongToken{{"LeadingZerosDoNotCountTowardsTheCutOff"},
                  std::string(65528, '0') + "2147483648x",
                  notDecimal},
        LongToken{{"NegativeLeadingZerosDoNotCount"},
                  "-" + std::string(70000, '0') + "2147483649x",
                  notDecimal},
        LongToken{
            {"LeadingZerosThenARunTooLong"}, std::string(70000, '0') + digits + "1x", outOfRange}),
    cases::ByName());

struct QuotedToken : cases::Named {
    std::string argument;
    std::string message; // after "argument 1: "
};

// How a refused token is shown: the characters of valid UTF-8 as they are,
// every control character and every byte of anything else as \xHH, so that
// nothing in a message can work on the terminal; and a hint for the
// lookalikes of a minus and of the digits.
class QuotedTokenTest : public testing::TestWithParam<QuotedToken> {};

TEST_P(QuotedTokenTest, ShowsTheCharactersAndHidesTheRest)
{
    const ScopedLocale quotedFor("en_GB.UTF-8");
    EXPECT_EQ(refusalOfArgument(GetParam().argument, 1), "argument 1: " + GetParam().message);
}

const std::string notDecimalHint =
    "is not a decimal integer: only the ASCII digits 0-9 and the ASCII minus - are read";
const std::string forty(40, 'x');
const std::string thirtyNine(39, 'x');

INSTANTIATE_TEST_SUITE_P(
    Reader, QuotedTokenTest,
    testing::Values(
        QuotedToken{{"UnicodeMinus"}, "\u22125", "\"\u22125\" " + notDecimalHint},
        QuotedToken{{"EnDash"}, "\u20135", "\"\u20135\" " + notDecimalHint},
        QuotedToken{{"FullWidthMinus"}, "\uff0d5", "\"\uff0d5\" " + notDecimalHint},
        QuotedToken{{"FullWidthDigits"}, "\uff11\uff12", "\"\uff11\uff12\" " + notDecimalHint},
        QuotedToken{{"FullWidthDigitAmongAscii"}, "1\uff192", "\"1\uff192\" " + notDecimalHint},
        QuotedToken{
            {"AccentedLetterHasNoHint"}, "caf\u00e9", "\"caf\u00e9\" is not a decimal integer"},
        QuotedToken{{"FourByteCharacter"}, "\U0001f600", "\"\U0001f600\" is not a decimal integer"},
        QuotedToken{{"EscapeSequence"}, "\x1b[31m5", "\"\\x1b[31m5\" is not a decimal integer"},
        QuotedToken{{"DeleteByte"}, "5\x7f", "\"5\\x7f\" is not a decimal integer"},
        QuotedToken{
            {"EightBitCsiInUtf8"}, "\u009b31m", "\"\\xc2\\x9b31m\" is not a decimal integer"},
        QuotedToken{
            {"RightToLeftOverride"}, "5\u202e", "\"5\\xe2\\x80\\xae\" is not a decimal integer"},
        QuotedToken{{"ZeroWidthSpace"}, "5\u200b", "\"5\\xe2\\x80\\x8b\" is not a decimal integer"},
        QuotedToken{{"ByteOrderMarkInAnArgument"},
                    "\xef\xbb\xbf"
                    "5",
                    "\"\\xef\\xbb\\xbf5\" is not a decimal integer"},
        QuotedToken{{"InvalidByte"},
                    "\xff"
                    "1",
                    "\"\\xff1\" is not a decimal integer"},
        QuotedToken{{"StrayContinuation"},
                    "\x80"
                    "1",
                    "\"\\x801\" is not a decimal integer"},
        QuotedToken{{"OverlongSlash"}, "\xc0\xaf", "\"\\xc0\\xaf\" is not a decimal integer"},
        QuotedToken{
            {"OverlongThreeBytes"}, "\xe0\x80\xaf", "\"\\xe0\\x80\\xaf\" is not a decimal integer"},
        QuotedToken{{"Surrogate"}, "\xed\xa0\x80", "\"\\xed\\xa0\\x80\" is not a decimal integer"},
        QuotedToken{{"PastTheLastCodePoint"},
                    "\xf4\x90\x80\x80",
                    "\"\\xf4\\x90\\x80\\x80\" is not a decimal integer"},
        QuotedToken{
            {"CharacterCutShortAtTheEnd"}, "5\xe2\x88", "\"5\\xe2\\x88\" is not a decimal integer"},
        QuotedToken{{"LeadThenAscii"},
                    "\xe2"
                    "5",
                    "\"\\xe25\" is not a decimal integer"},
        // A character that begins in the first forty bytes is quoted whole.
        QuotedToken{{"CharacterAcrossTheCutIsWhole"},
                    thirtyNine + "\u2212",
                    "\"" + thirtyNine + "\u2212\" " + notDecimalHint},
        QuotedToken{{"CharacterAcrossTheCutThenMore"},
                    thirtyNine + "\u00e9yyy",
                    "\"" + thirtyNine + "\u00e9\"... is not a decimal integer"},
        // The hints, too, are judged by what is quoted.
        QuotedToken{{"CharacterPastTheCut"},
                    forty + "\u2212",
                    "\"" + forty +
                        "\"... is not a decimal integer: to sort letters, use --letters"},
        QuotedToken{{"BrokenCharacterAcrossTheCut"},
                    thirtyNine + "\xe2\x88"
                                 "5",
                    "\"" + thirtyNine + "\\xe2\"... is not a decimal integer"}),
    cases::ByName());

struct HintCase : cases::Named {
    std::string text;
    bool standardInput; // else argument 1
    std::string message;
};

// A refusal says what was most likely meant, when the token shows it:
// letters, a heading line, a separator of another list, a file of UTF-16.
// Both routes are set beside the model first; the hint of standard input's
// first token is its alone.
class HintTest : public testing::TestWithParam<HintCase> {};

TEST_P(HintTest, SaysWhatToTypeInstead)
{
    const HintCase& row = GetParam();
    const auto* data = reinterpret_cast<const std::uint8_t*>(row.text.data());
    EXPECT_EQ(model::streamDivergence(data, row.text.size()), "");
    EXPECT_EQ(model::argumentsDivergence(data, row.text.size()), "");
    const model::Reading read =
        row.standardInput ? model::ofStream(row.text) : model::ofArguments({row.text});
    EXPECT_FALSE(read.accepted);
    EXPECT_EQ(read.message, row.message);
}

const std::string heading = "leave out the heading line";

INSTANTIATE_TEST_SUITE_P(
    Reader, HintTest,
    testing::Values(
        HintCase{{"Letters"}, "a b c", false, "argument 1: \"a\" " + std::string(lettersHint)},
        HintCase{
            {"DigitThenLetter"}, "3a", false, "argument 1: \"3a\" " + std::string(lettersHint)},
        HintCase{{"WordOnALaterLine"},
                 "5\nscore\n",
                 true,
                 "line 2 of standard input: \"score\" " + std::string(lettersHint)},
        HintCase{
            {"ExponentIsNoWord"}, "1e3", false, "argument 1: \"1e3\" is not a decimal integer"},
        HintCase{{"Semicolons"},
                 "5;3;9",
                 false,
                 "argument 1: \"5;3;9\" is not a decimal integer: numbers are separated by white "
                 "space or commas, not \";\""},
        HintCase{{"ColonAfterANegative"},
                 "-5:3",
                 false,
                 "argument 1: \"-5:3\" is not a decimal integer: numbers are separated by white "
                 "space or commas, not \":\""},
        HintCase{{"BarOfAPastedTable"},
                 "| 5 | 3 |",
                 true,
                 "line 1 of standard input: \"|\" is not a decimal integer: numbers are "
                 "separated by white space or commas, not \"|\""},
        HintCase{{"SeparatorAmongLetters"},
                 "5;x",
                 false,
                 "argument 1: \"5;x\" is not a decimal integer"},
        HintCase{{"HeadingWord"},
                 "score\n5\n3\n",
                 true,
                 "line 1 of standard input: \"score\" is not a decimal integer: " + heading +
                     ", or to sort letters, use --letters"},
        HintCase{{"HeadingOfTwoColumns"},
                 "\r\n\nName;Score\n5;3\n",
                 true,
                 "line 3 of standard input: \"Name;Score\" is not a decimal integer: " + heading},
        HintCase{{"HeadingAfterAByteOrderMark"},
                 "\xef\xbb\xbfitem1,item2\n5,3\n",
                 true,
                 "line 1 of standard input: \"item1\" is not a decimal integer: " + heading},
        HintCase{{"AWordArgumentIsNoHeading"},
                 "score",
                 false,
                 "argument 1: \"score\" " + std::string(lettersHint)},
        HintCase{{"Utf16LittleEndian"},
                 std::string("\xff\xfe"
                             "5\0\n\0"
                             "3\0\n\0",
                             10),
                 true,
                 "standard input is UTF-16 (it begins with the bytes FF FE): save the file as "
                 "UTF-8"},
        HintCase{{"Utf16BigEndian"},
                 std::string("\xfe\xff\0"
                             "5\0\n",
                             6),
                 true,
                 "standard input is UTF-16 (it begins with the bytes FE FF): save the file as "
                 "UTF-8"},
        HintCase{{"Utf16MarkAfterASpace"},
                 " \xff\xfe"
                 "5",
                 true,
                 "line 1 of standard input: \"\\xff\\xfe5\" is not a decimal integer"},
        HintCase{{"Utf16MarkInAnArgument"},
                 "\xff\xfe"
                 "5",
                 false,
                 "argument 1: \"\\xff\\xfe5\" is not a decimal integer"}),
    cases::ByName());

// Where the locale is not UTF-8 a terminal may read the bytes of a
// character past ASCII as controls: every one of them is written out.
TEST(NumberReaderQuoting, OnlyAsciiOutsideAUtf8Locale)
{
    for (const char* locale : {"C", "POSIX", "en_GB.ISO-8859-1", "fr_FR@euro"}) {
        SCOPED_TRACE(locale);
        const ScopedLocale quotedFor(locale);
        EXPECT_EQ(refusalOfArgument("d\u00e9j\u00e0", 1),
                  "argument 1: \"d\\xc3\\xa9j\\xc3\\xa0\" is not a decimal integer");
        EXPECT_EQ(refusalOfArgument("\u22125", 2),
                  "argument 2: \"\\xe2\\x88\\x925\" " + notDecimalHint);
    }
    for (const char* locale : {"C.UTF-8", "en_US.utf8", "de_DE.Utf-8@euro"}) {
        SCOPED_TRACE(locale);
        const ScopedLocale quotedFor(locale);
        EXPECT_EQ(refusalOfArgument("d\u00e9j\u00e0", 1),
                  "argument 1: \"d\u00e9j\u00e0\" is not a decimal integer");
    }
}

struct MarkedStream : cases::Named {
    std::string input;
    bool accepted;
    std::vector<int> numbers;
    std::string message;
};

// A byte-order mark is skipped only as the very first bytes of standard
// input, as a spreadsheet's CSV file begins; anywhere else it is refused.
class ByteOrderMarkTest : public testing::TestWithParam<MarkedStream> {};

TEST_P(ByteOrderMarkTest, IsSkippedOnlyAtTheStart)
{
    const MarkedStream& row = GetParam();
    const auto* data = reinterpret_cast<const std::uint8_t*>(row.input.data());
    EXPECT_EQ(model::streamDivergence(data, row.input.size()), "");
    const model::Reading expected{row.accepted, row.numbers, row.message};
    EXPECT_EQ(model::describe(model::ofStream(row.input)), model::describe(expected));
}

const std::string mark = "\xef\xbb\xbf";

INSTANTIATE_TEST_SUITE_P(
    Reader, ByteOrderMarkTest,
    testing::Values(
        MarkedStream{{"BeforeTheFirstNumber"}, mark + "5,3\r\n", true, {5, 3}, ""},
        MarkedStream{{"BeforeANegativeNumber"}, mark + "-5", true, {-5}, ""},
        MarkedStream{{"AloneIsNoNumbers"}, mark, true, {}, ""},
        MarkedStream{{"BeforeALineEnd"}, mark + "\n7", true, {7}, ""},
        MarkedStream{{"AfterASpace"},
                     " " + mark + "5",
                     false,
                     {},
                     "line 1 of standard input: \"\\xef\\xbb\\xbf5\" is not a decimal integer"},
        MarkedStream{{"Twice"},
                     mark + mark + "5",
                     false,
                     {},
                     "line 1 of standard input: \"\\xef\\xbb\\xbf5\" is not a decimal integer"},
        MarkedStream{{"OnTheSecondLine"},
                     mark + "1\n" + mark + "2",
                     false,
                     {1},
                     "line 2 of standard input: \"\\xef\\xbb\\xbf2\" is not a decimal integer"},
        MarkedStream{{"CutShort"},
                     "\xef\xbb"
                     "5",
                     false,
                     {},
                     "line 1 of standard input: \"\\xef\\xbb5\" is not a decimal integer"}),
    cases::ByName());

// Standard input that arrives in pieces, as from a pipe or a terminal: a
// byte-order mark, a CR LF or a number cut between two reads, or handed
// over a byte a read, reads as the same bytes in one read do.
TEST(NumberReaderPieces, ReadsAsOneWhereverTheReadsEnd)
{
    const std::string cutMark = "\xef\xbb";
    const std::vector<std::string> inputs = {mark + "5,3\r\n4",
                                             mark,
                                             cutMark + "5",
                                             mark + mark + "5",
                                             "12\r\n\r\n-34 x",
                                             "7\r\r\n\n8,2147483648"};
    for (const std::string& input : inputs) {
        std::vector<std::string> bytes;
        for (const char c : input) {
            bytes.emplace_back(1, c);
        }
        EXPECT_EQ(model::piecewiseDivergence(bytes), "") << "a byte a read: " << input;
        for (std::size_t cut = 1; cut < input.size(); ++cut) {
            EXPECT_EQ(model::piecewiseDivergence({input.substr(0, cut), input.substr(cut)}), "")
                << "cut after " << cut << ": " << input;
        }
    }
}

// The cap counts the numbers of every call into one list.
TEST(NumberReaderCap, CountsAcrossArguments)
{
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    const std::string fiveThousand = [] {
        std::string text;
        for (int k = 0; k < 5000; ++k) {
            text += "7 ";
        }
        return text;
    }();
    EXPECT_TRUE(readArgument(fiveThousand.c_str(), 1, list, refusal));
    EXPECT_TRUE(readArgument(fiveThousand.c_str(), 2, list, refusal));
    EXPECT_EQ(list.count, 10000);
    EXPECT_FALSE(readArgument("!", 3, list, refusal));
    EXPECT_EQ(std::string(refusal.text), "argument 3: \"!\" is not a decimal integer");
    EXPECT_FALSE(readArgument("8", 4, list, refusal));
    EXPECT_EQ(std::string(refusal.text),
              "argument 4: \"8\" is one number too many: a run sorts at most 10000");
    EXPECT_EQ(list.count, 10000);
}

// Standard input is read in blocks of 64 KiB, and a long argument in pieces
// of that size: whatever a block boundary cuts (a number, a bad token, a
// long run, a CR LF, a minus) reads as if nothing cut it. Each case is
// placed so that the boundary falls at every offset within it.
struct AcrossABlock : cases::Named {
    std::string text;
};

class BlockBoundaryTest : public testing::TestWithParam<AcrossABlock> {};

TEST_P(BlockBoundaryTest, ReadsAsTheModelSaysWhereverTheBlockEnds)
{
    constexpr std::size_t block = std::size_t{1} << 16;
    const std::string& text = GetParam().text;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // Numbers before the boundary, so that the list is not empty and the
        // line count has lines to count.
        std::string input = "1\r\n2\n";
        input += std::string(block - cut - input.size(), ' ') + text + "\n7 8\n";
        const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
        EXPECT_EQ(model::streamDivergence(data, input.size()), "") << "cut after " << cut;
        EXPECT_EQ(model::argumentsDivergence(data, input.size()), "") << "cut after " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, BlockBoundaryTest,
                         testing::Values(AcrossABlock{{"Number"}, "-2147483648 2147483647,"},
                                         AcrossABlock{{"NumberPastTheRange"}, "2147483648"},
                                         AcrossABlock{{"NegativePastTheRange"}, "-2147483649"},
                                         AcrossABlock{{"LongerThanAPlainNumber"},
                                                      "0000000000000000000000042"},
                                         AcrossABlock{{"LetterAfterDigits"}, "12345x"},
                                         AcrossABlock{{"LoneMinus"}, "3 - 4"},
                                         AcrossABlock{{"CarriageReturnLineFeed"}, "5\r\n\r\n6\rx"},
                                         AcrossABlock{{"LineFeedsOnly"}, "\n\n\n9x"},
                                         AcrossABlock{{"NulByte"}, std::string("4 5\0", 4) + "6"}),
                         cases::ByName());

} // namespace
