// The number reader, called as the program calls it: the committed fuzz
// corpus replayed through the model on both routes, and the inputs too long
// for the fuzzer to reach.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_table.h"
#include "corpus.h"
#include "number_reader.h"
#include "number_reader_model.h"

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
        EXPECT_EQ(model::streamDivergence(data, input.size()), "") << entry.path();
        EXPECT_EQ(model::argumentsDivergence(data, input.size()), "") << entry.path();
        ++inputs;
    }
    // A corpus that went missing must not pass as one that holds no fault.
    EXPECT_GE(inputs, 100) << numberReaderCorpus;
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
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(model::streamDivergence(data, text.size()), "");
    EXPECT_EQ(model::argumentsDivergence(data, text.size()), "");

    static NumberList list;
    list.count = 0;
    Refusal refusal;
    EXPECT_FALSE(readArgument(text.c_str(), 3, list, refusal));
    EXPECT_EQ(std::string(refusal.text), "argument 3: " + quoted + " " + GetParam().reason);
    EXPECT_EQ(list.count, 0);
}

const std::string digits(65536, '1');
const char* const notDecimal = "is not a decimal integer";
const char* const outOfRange = "is outside the int range, -2147483648 to 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Reader, LongTokenTest,
    testing::Values(
        LongToken{{"LetterAfterTheLongestRunJudged"}, digits + "x", notDecimal},
        LongToken{{"NegativeLetterAfterTheLongestRun"}, "-" + digits + "x", outOfRange},
        LongToken{{"LetterAfterARunTooLong"}, digits + "1x", outOfRange},
        LongToken{{"LetterEarlyInALongToken"}, "1x" + digits, notDecimal},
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

// The cap counts the numbers of every call into one list.
TEST(NumberReaderCap, CountsAcrossArguments)
{
    static NumberList list;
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
    EXPECT_FALSE(readArgument("x", 3, list, refusal));
    EXPECT_EQ(std::string(refusal.text), "argument 3: \"x\" is not a decimal integer");
    EXPECT_FALSE(readArgument("8", 4, list, refusal));
    EXPECT_EQ(std::string(refusal.text),
              "argument 4: \"8\" is one number too many: a run sorts at most 10000");
    EXPECT_EQ(list.count, 10000);
}

} // namespace
