// The reading of --letters: what it takes, where it says a fault stands, and
// its limit, on both routes.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include "input/letter_reader.h"
#include "support/case_table.h"
#include "support/scoped_locale.h"

namespace {

struct Read {
    bool accepted;
    std::vector<int> keys;
    std::string refusal;
};

Read fromArgument(const std::string& text)
{
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    const bool accepted = readLetterArgument(text.c_str(), 2, list, refusal);
    return {accepted, {list.values, list.values + list.count}, refusal.text};
}

Read fromStream(const std::string& text)
{
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    std::FILE* in = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), in);
    std::rewind(in);
    const bool accepted = readLetterStream(fileno(in), list, refusal);
    std::fclose(in);
    return {accepted, {list.values, list.values + list.count}, refusal.text};
}

// The pieces as a stream whose every read(2) returns one of them, in
// order: each one packet of a sequenced-packet socket, which a read takes
// whole.
Read fromPieces(const std::vector<std::string>& pieces)
{
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) {
        ADD_FAILURE() << "cannot make a socket pair";
        return {false, {}, ""};
    }
    for (const std::string& piece : pieces) {
        EXPECT_EQ(write(ends[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    }
    shutdown(ends[1], SHUT_WR);
    const bool accepted = readLetterStream(ends[0], list, refusal);
    close(ends[0]);
    close(ends[1]);
    return {accepted, {list.values, list.values + list.count}, refusal.text};
}

std::vector<int> codes(const std::string& letters)
{
    return {letters.begin(), letters.end()};
}

struct GoodCase : cases::Named {
    std::string text;
    std::string keys;
};

class GoodLettersTest : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodLettersTest, TakesEveryLetterOnBothRoutes)
{
    for (const Read& got : {fromArgument(GetParam().text), fromStream(GetParam().text)}) {
        EXPECT_TRUE(got.accepted) << got.refusal;
        EXPECT_EQ(got.keys, codes(GetParam().keys));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodLettersTest,
                         testing::Values(GoodCase{{"Joined"}, "SORTEXAMPLE", "SORTEXAMPLE"},
                                         GoodCase{{"Spaced"}, "S O R T", "SORT"},
                                         GoodCase{{"Commas"}, "S, O, R, T, ", "SORT"},
                                         GoodCase{{"EverySeparator"}, " \tS,,O\r\nR\vT\f", "SORT"},
                                         GoodCase{{"BothCases"}, "AzZa", "AzZa"},
                                         GoodCase{{"Empty"}, "", ""}),
                         cases::ByName());

struct BadCase : cases::Named {
    std::string text;
    std::string argument; // the refusal on the argument route (argument 2)
    std::string stream;   // and on standard input
};

class BadLettersTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadLettersTest, NamesThePlaceTheColumnAndTheCharacter)
{
    // A whole UTF-8 character is quoted as it is only where the locale reads
    // UTF-8; the machine's own locale must not decide it.
    const ScopedLocale utf8("C.UTF-8");
    const Read argument = fromArgument(GetParam().text);
    EXPECT_FALSE(argument.accepted);
    EXPECT_EQ(argument.refusal, GetParam().argument);
    const Read stream = fromStream(GetParam().text);
    EXPECT_FALSE(stream.accepted);
    EXPECT_EQ(stream.refusal, GetParam().stream);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLettersTest,
    testing::Values(BadCase{{"Digit"},
                            "AB1",
                            "argument 2, column 3: \"1\" is not a letter",
                            "line 1 of standard input, column 3: \"1\" is not a letter"},
                    BadCase{{"ControlCharacterQuoted"},
                            "A\x1b[2J",
                            "argument 2, column 2: \"\\x1b\" is not a letter",
                            "line 1 of standard input, column 2: \"\\x1b\" is not a letter"},
                    BadCase{{"QuoteEscaped"},
                            "\"",
                            "argument 2, column 1: \"\\\"\" is not a letter",
                            "line 1 of standard input, column 1: \"\\\"\" is not a letter"},
                    BadCase{{"WholeUtf8Character"},
                            "Ab\xc3\xa9z",
                            "argument 2, column 3: \"\xc3\xa9\" is not a letter",
                            "line 1 of standard input, column 3: \"\xc3\xa9\" is not a letter"},
                    BadCase{{"Utf8CutShortAtTheEnd"},
                            "A\xe2\x82",
                            "argument 2, column 2: \"\\xe2\\x82\" is not a letter",
                            "line 1 of standard input, column 2: \"\\xe2\\x82\" is not a letter"},
                    BadCase{{"LoneContinuationByte"},
                            "\x80"
                            "A",
                            "argument 2, column 1: \"\\x80\" is not a letter",
                            "line 1 of standard input, column 1: \"\\x80\" is not a letter"},
                    // Only standard input can be a file saved as UTF-16.
                    BadCase{{"Utf16LittleEndian"},
                            std::string("\xff\xfeS\0O\0", 6),
                            "argument 2, column 1: \"\\xff\" is not a letter",
                            "standard input is UTF-16 (it begins with the bytes FF FE): save the "
                            "file as UTF-8"},
                    BadCase{{"Utf16BigEndian"},
                            std::string("\xfe\xff\0S", 4),
                            "argument 2, column 1: \"\\xfe\" is not a letter",
                            "standard input is UTF-16 (it begins with the bytes FE FF): save the "
                            "file as UTF-8"},
                    BadCase{{"HalfAMark"},
                            "\xff"
                            "A",
                            "argument 2, column 1: \"\\xff\" is not a letter",
                            "line 1 of standard input, column 1: \"\\xff\" is not a letter"},
                    BadCase{{"MarkTwice"},
                            "\xff\xff",
                            "argument 2, column 1: \"\\xff\" is not a letter",
                            "line 1 of standard input, column 1: \"\\xff\" is not a letter"},
                    BadCase{{"MarkAfterALetter"},
                            "A\xff\xfe",
                            "argument 2, column 2: \"\\xff\" is not a letter",
                            "line 1 of standard input, column 2: \"\\xff\" is not a letter"},
                    BadCase{{"LinesAndColumnsOnStandardInput"},
                            "AB\nC\r\nDE\rF?",
                            "argument 2, column 11: \"?\" is not a letter",
                            "line 4 of standard input, column 2: \"?\" is not a letter"},
                    // A CR and a LF with a letter between them end two lines.
                    BadCase{{"LetterBetweenCarriageReturnAndLineFeed"},
                            "A\rB\nC?",
                            "argument 2, column 6: \"?\" is not a letter",
                            "line 3 of standard input, column 2: \"?\" is not a letter"},
                    BadCase{{"BlankLinesOfEveryEnd"},
                            "A\r\n\r\n\n\rB!",
                            "argument 2, column 9: \"!\" is not a letter",
                            "line 5 of standard input, column 2: \"!\" is not a letter"}),
    cases::ByName());

// Standard input is read in blocks of 64 KiB: a CR LF that a block's end
// cuts still ends one line, and a CR that ends a block ends one of its own.
TEST(LetterBlocks, ALineEndCutByTheBlockCountsOnce)
{
    constexpr std::size_t block = std::size_t{1} << 16;
    struct Cut {
        std::string around;
        std::string refusal;
    };
    const Cut cuts[] = {
        {"\r\nA?", "line 2 of standard input, column 2: \"?\" is not a letter"},
        {"\rA\n?", "line 3 of standard input, column 1: \"?\" is not a letter"},
        {"\r\r?", "line 3 of standard input, column 1: \"?\" is not a letter"},
    };
    for (const Cut& cut : cuts) {
        // The block ends after the first byte of around.
        const Read got = fromStream(std::string(block - 1, ' ') + cut.around);
        EXPECT_FALSE(got.accepted);
        EXPECT_EQ(got.refusal, cut.refusal);
    }
}

// UTF-8's byte-order mark, with which spreadsheets begin the files they
// save, is skipped where it opens standard input, as the number reader
// skips it; its bytes are out of place anywhere else, and on an argument.
struct MarkCase : cases::Named {
    std::string text;
    std::string keys;    // read from standard input
    std::string refusal; // or why not
};

class LetterMarkTest : public testing::TestWithParam<MarkCase> {};

const std::string mark = "\xef\xbb\xbf";

TEST_P(LetterMarkTest, IsSkippedOnlyWhereItOpensStandardInput)
{
    const Read got = fromStream(GetParam().text);
    EXPECT_EQ(got.accepted, GetParam().refusal.empty());
    EXPECT_EQ(got.keys, codes(GetParam().keys));
    EXPECT_EQ(got.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterMarkTest,
    testing::Values(
        MarkCase{{"BeforeTheLetters"}, mark + "ABC", "ABC", ""},
        MarkCase{{"AloneIsNoLetters"}, mark, "", ""},
        MarkCase{{"BeforeALineEnd"}, mark + "\r\nS O", "SO", ""},
        // Columns count from the byte after it.
        MarkCase{{"ThenABadByte"},
                 mark + "A1",
                 "A",
                 "line 1 of standard input, column 2: \"1\" is not a letter"},
        // What follows it is no mark of UTF-16's, though it stands first.
        MarkCase{{"ThenUtf16sMark"},
                 mark + "\xff\xfe",
                 "",
                 "line 1 of standard input, column 1: \"\\xff\" is not a letter"},
        MarkCase{{"Twice"},
                 mark + mark + "A",
                 "",
                 "line 1 of standard input, column 1: \"\\xef\\xbb\\xbf\" is not a letter"},
        MarkCase{{"AfterALetter"},
                 "A" + mark,
                 "A",
                 "line 1 of standard input, column 2: \"\\xef\\xbb\\xbf\" is not a letter"},
        MarkCase{{"CutShort"},
                 "\xef\xbb"
                 "A",
                 "",
                 "line 1 of standard input, column 1: \"\\xef\\xbb\" is not a letter"}),
    cases::ByName());

TEST(LetterMark, InAnArgumentIsOutOfPlace)
{
    const Read got = fromArgument(mark + "A");
    EXPECT_FALSE(got.accepted);
    EXPECT_EQ(got.refusal, "argument 2, column 1: \"\\xef\\xbb\\xbf\" is not a letter");
}

// A pipe may hand the mark over in pieces: each piece here is one read.
TEST(LetterMark, CutBetweenReadsIsSkippedAllTheSame)
{
    const std::vector<std::vector<std::string>> cuts = {{"\xef",
                                                         "\xbb\xbf"
                                                         "AB"},
                                                        {"\xef\xbb", "\xbf", "A", "B"},
                                                        {"\xef", "\xbb", "\xbf", "AB"}};
    for (const std::vector<std::string>& pieces : cuts) {
        const Read got = fromPieces(pieces);
        EXPECT_TRUE(got.accepted) << got.refusal;
        EXPECT_EQ(got.keys, codes("AB"));
    }
    // The first bytes of a mark and then none: those bytes are refused.
    const Read cut = fromPieces({"\xef\xbb", "A"});
    EXPECT_FALSE(cut.accepted);
    EXPECT_EQ(cut.refusal, "line 1 of standard input, column 1: \"\\xef\\xbb\" is not a letter");
}

TEST(LetterLimit, TheKeyPastTheLimitIsRefused)
{
    const std::string most(10000, 'A');
    EXPECT_TRUE(fromArgument(most).accepted);
    const Read over = fromStream(most + "\nB");
    EXPECT_FALSE(over.accepted);
    EXPECT_EQ(over.refusal,
              "line 2 of standard input, column 1: \"B\" is one letter too many: a run sorts at "
              "most 10000");
    EXPECT_EQ(over.keys.size(), 10000U);
}

} // namespace
