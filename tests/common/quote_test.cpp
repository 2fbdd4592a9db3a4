// quote() in a UTF-8 locale: a character that draws nothing is written out
// byte by byte, so a refusal never shows an argument that looks like
// another; its visible neighbours in the same blocks read as typed.

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/quote.h"
#include "support/case_table.h"

namespace {

// The UTF-8 of one code point.
std::string utf8(long point)
{
    std::string bytes;
    const auto byte = [](long bits) { return static_cast<char>(bits); };
    if (point < 0x80) {
        bytes += byte(point);
    } else if (point < 0x800) {
        bytes += byte(0xc0 | (point >> 6));
        bytes += byte(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        bytes += byte(0xe0 | (point >> 12));
        bytes += byte(0x80 | ((point >> 6) & 0x3f));
        bytes += byte(0x80 | (point & 0x3f));
    } else {
        bytes += byte(0xf0 | (point >> 18));
        bytes += byte(0x80 | ((point >> 12) & 0x3f));
        bytes += byte(0x80 | ((point >> 6) & 0x3f));
        bytes += byte(0x80 | (point & 0x3f));
    }
    return bytes;
}

// Each byte as \xHH.
std::string escaped(const std::string& bytes)
{
    std::string text;
    const char* const hex = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += "\\x";
        text += hex[b / 16];
        text += hex[b % 16];
    }
    return text;
}

// The character between a digit and a letter: "7", it, "x".
std::string between(const std::string& character)
{
    std::string text = "7";
    text += character;
    text += 'x';
    return text;
}

// The locale is the environment's: LC_ALL set for the test, and put back.
class Utf8Locale : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* const was = std::getenv("LC_ALL"); was != nullptr) {
            saved_ = was;
        }
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    void TearDown() override
    {
        if (saved_) {
            setenv("LC_ALL", saved_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

private:
    std::optional<std::string> saved_;
};

struct Point : cases::Named {
    long point;
};

class QuoteInvisibleTest : public Utf8Locale, public testing::WithParamInterface<Point> {};

// Between a digit and a letter, as in `insertion-sort-trace "$(printf
// '7\xef\xb8\x8fx')"`: the argument must not read as "7x".
TEST_P(QuoteInvisibleTest, IsWrittenOutByteByByte)
{
    const std::string point = utf8(GetParam().point);
    const std::string text = between(point);
    std::string written = "\"7";
    written += escaped(point);
    written += "x\"";
    EXPECT_EQ(quote(text.data(), static_cast<long long>(text.size())).text, written);
    EXPECT_FALSE(showsAsItIs(text.data(), static_cast<long long>(text.size())));
}

// The default-ignorable code points and format characters, each range at
// both ends, those that were once shown raw among them.
INSTANTIATE_TEST_SUITE_P(
    Quote, QuoteInvisibleTest,
    testing::Values(
        Point{{"SoftHyphen"}, 0xad}, Point{{"CombiningGraphemeJoiner"}, 0x34f},
        Point{{"ArabicNumberSign"}, 0x600}, Point{{"ArabicLetterMark"}, 0x61c},
        Point{{"SyriacAbbreviationMark"}, 0x70f}, Point{{"HangulChoseongFiller"}, 0x115f},
        Point{{"HangulJungseongFiller"}, 0x1160}, Point{{"KhmerVowelInherentAq"}, 0x17b4},
        Point{{"KhmerVowelInherentAa"}, 0x17b5}, Point{{"MongolianFreeVariationSelector"}, 0x180b},
        Point{{"MongolianVowelSeparator"}, 0x180e}, Point{{"ZeroWidthSpace"}, 0x200b},
        Point{{"RightToLeftOverride"}, 0x202e}, Point{{"WordJoiner"}, 0x2060},
        Point{{"NominalDigitShapes"}, 0x206f}, Point{{"HangulFiller"}, 0x3164},
        Point{{"VariationSelector1"}, 0xfe00}, Point{{"VariationSelector16"}, 0xfe0f},
        Point{{"ByteOrderMark"}, 0xfeff}, Point{{"HalfwidthHangulFiller"}, 0xffa0},
        Point{{"ReservedBeforeTheAnnotations"}, 0xfff0},
        Point{{"InterlinearAnnotationTerminator"}, 0xfffb}, Point{{"KaithiNumberSign"}, 0x110bd},
        Point{{"EgyptianHieroglyphVerticalJoiner"}, 0x13430},
        Point{{"ShorthandFormatLetterOverlap"}, 0x1bca0}, Point{{"ShorthandFormatUpStep"}, 0x1bca3},
        Point{{"MusicalSymbolBeginBeam"}, 0x1d173}, Point{{"MusicalSymbolEndPhrase"}, 0x1d17a},
        Point{{"LanguageTag"}, 0xe0001}, Point{{"CancelTag"}, 0xe007f},
        Point{{"VariationSelector17"}, 0xe0100}, Point{{"VariationSelector256"}, 0xe01ef},
        Point{{"LastReservedIgnorable"}, 0xe0fff}),
    cases::ByName());

class QuoteVisibleTest : public Utf8Locale, public testing::WithParamInterface<Point> {};

TEST_P(QuoteVisibleTest, ReadsAsTyped)
{
    const std::string text = between(utf8(GetParam().point));
    std::string written = "\"";
    written += text;
    written += '"';
    EXPECT_EQ(quote(text.data(), static_cast<long long>(text.size())).text, written);
    EXPECT_TRUE(showsAsItIs(text.data(), static_cast<long long>(text.size())));
}

// The visible characters just outside those ranges.
INSTANTIATE_TEST_SUITE_P(
    Quote, QuoteVisibleTest,
    testing::Values(Point{{"CombiningUpwardsArrowBelow"}, 0x34e},
                    Point{{"CombiningRightArrowheadAbove"}, 0x350},
                    Point{{"HangulJungseongA"}, 0x1161}, Point{{"KhmerSignAa"}, 0x17b6},
                    Point{{"HangulLetterSsangnieun"}, 0x3165}, Point{{"VerticalComma"}, 0xfe10},
                    Point{{"HalfwidthHangulKiyeok"}, 0xffa1}, Point{{"ObjectReplacement"}, 0xfffc},
                    Point{{"DuployanChinookFullStop"}, 0x1bc9f},
                    Point{{"MusicalSymbolCombiningAccent"}, 0x1d17b}, Point{{"EAcute"}, 0xe9}),
    cases::ByName());

} // namespace
