// The pieces a lesson is made of, on their own: rows of the pass table
// written in any order are the rows of the plain table, the record of the
// passes moves a list back and forth between them, and the terminal's bytes
// make the keys they should.

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/pass_replay.h"
#include "lesson/lesson_keys.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/recorded_table.h"
#include "support/run_program.h"
#include "support/stdout_capture.h"
#include "table/pass_table.h"

namespace {

// The lines of the plain table of input, as writePassTable writes them.
std::vector<std::string> plainTable(std::vector<int> input, const TableCase& style)
{
    return lines(tableText(std::move(input), style));
}

// The columns a row fills: its bytes less the colours' escapes.
int columnsOf(const std::string& row)
{
    int columns = 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (row[k] == '\x1b') {
            k = row.find('m', k);
        } else {
            ++columns;
        }
    }
    return columns;
}

// The lines a row takes on a screen that wide, the screen wrapping each
// line wider than it.
int screenLinesOf(const std::string& row, int screen)
{
    int taken = 0;
    for (const std::string& line : lines(row)) {
        const int columns = columnsOf(line);
        taken += columns <= screen ? 1 : (columns + screen - 1) / screen;
    }
    return taken;
}

// Runs every pass of the sort of input, recording it; then, from the
// sorted list, walks back and forth over the passes at random, writing the
// row of each pass reached from the list the record brings it to, and
// checks each row against the plain table's row of that pass, folded to
// width (0: not at all), and the lines it takes on screens of several
// widths.
void expectRowsInAnyOrder(const std::vector<int>& input, bool colour, std::mt19937& random,
                          int width = 0)
{
    const int N = static_cast<int>(input.size());
    TableCase style;
    style.colour = colour;
    style.width = width;
    const std::vector<std::string> plain = plainTable(input, style);
    const RecordedSort sort(input, style);
    PassTable table(sort.record(), style.style());
    // After the empty line and the title, broken into lines that fit, the
    // header and the start row, which take as many lines as a pass row.
    const std::vector<std::string> head = lines(flushedBy([&] { table.writeHead(); }));
    std::size_t titleLines = 0;
    while (1 + titleLines < head.size() && head[1 + titleLines].find('|') == std::string::npos) {
        ++titleLines;
    }
    const std::size_t perRow = (head.size() - 1 - titleLines) / 2;

    RowReplay replay(sort.record());
    while (replay.pass() < N - 1) {
        replay.forward();
    }
    for (int step = 0; step < 3 * N; ++step) {
        const int at = replay.pass(); // the list is as pass `at` left it
        const int to = 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, N - 1)));
        const bool inTurn = step % 2 == 0 && at + 1 < N;
        const int target = inTurn ? at + 1 : to;
        while (replay.pass() > target) {
            replay.back();
        }
        while (replay.pass() < target) {
            replay.forward();
        }
        const Pass& p = replay.shownPass();
        const std::string row = flushedBy([&] { table.writeRow(replay); });
        // The empty line, the title, the header, the start row, then a row
        // a pass.
        std::string want;
        for (std::size_t line = 0; line < perRow; ++line) {
            want += plain[1 + titleLines + (1 + static_cast<std::size_t>(target)) * perRow + line] +
                    "\n";
        }
        ASSERT_EQ(row, want) << "pass " << target << " at step " << step;
        const int widest = columnsOf(lines(row).front());
        for (const int screen : {1000000, widest, widest - 1, widest / 2, 7, 1}) {
            EXPECT_EQ(table.screenLines(p, width, screen), screenLinesOf(row, screen))
                << "pass " << target << " on a screen " << screen << " wide";
        }
    }
    while (replay.pass() > 0) {
        replay.back();
    }
    EXPECT_EQ(std::vector<int>(replay.row(), replay.row() + N), input);
}

TEST(LessonRows, AreThePlainRowsInAnyOrder)
{
    std::mt19937 random(20261221); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same walks every run
    for (int run = 0; run < 120; ++run) {
        const int N = 2 + static_cast<int>(random() % 30);
        const std::vector<int> input = drawnList(random, N, run);
        SCOPED_TRACE(testing::Message() << "run " << run);
        // Every third table folded to a screen of 30 to 60 columns.
        const int width = run % 3 == 2 ? 30 + static_cast<int>(random() % 31) : 0;
        expectRowsInAnyOrder(input, run % 2 == 0, random, width);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(LessonRows, AreThePlainRowsOnTheExtremes)
{
    std::mt19937 random(7); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same walks every run
    std::vector<int> ascending;
    std::vector<int> descending;
    for (int k = 0; k < 60; ++k) {
        ascending.push_back(k);
        descending.push_back(-k);
    }
    for (const bool colour : {false, true}) {
        expectRowsInAnyOrder(ascending, colour, random);
        expectRowsInAnyOrder(descending, colour, random);
        expectRowsInAnyOrder({2, 1}, colour, random);
        expectRowsInAnyOrder({1, 2}, colour, random);
        expectRowsInAnyOrder(ascending, colour, random, 40);
    }
}

struct Typed : cases::Named {
    std::string bytes;
    std::vector<Key> keys;  // the keys made, Key::none left out
    std::string characters; // the bytes of the Key::character among them
};

class KeyDecoderTest : public testing::TestWithParam<Typed> {};

TEST_P(KeyDecoderTest, MakesTheKeysTyped)
{
    KeyDecoder decoder('\x04');
    std::vector<Key> keys;
    std::string characters;
    for (const char byte : GetParam().bytes) {
        const Key key = decoder.feed(byte);
        if (key == Key::character) {
            characters += decoder.character();
        }
        if (key != Key::none) {
            keys.push_back(key);
        }
    }
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(characters, GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTest,
    testing::Values(
        Typed{{"EnterAsCrOrLf"}, "\r\n", {Key::enter, Key::enter}, ""},
        Typed{{"Arrows"}, "\x1b[C\x1b[D\x1b[B", {Key::right, Key::left, Key::down}, ""},
        Typed{{"ArrowsInApplicationMode"},
              "\x1bOC\x1bOD\x1bOB",
              {Key::right, Key::left, Key::down},
              ""},
        Typed{{"HomeAndEnd"},
              "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
              {Key::home, Key::end, Key::home, Key::end, Key::home, Key::end, Key::home, Key::end},
              ""},
        Typed{{"ArrowWithAModifierIsStillAnArrow"}, "\x1b[1;5C", {Key::right}, ""},
        Typed{
            {"UnknownSequencesAreSwallowedWhole"}, "\x1b[5~\x1b[15~\x1b[Zq", {Key::character}, "q"},
        Typed{{"LoneEscapeIsForgotten"},
              "\x1b"
              "b",
              {Key::character},
              "b"},
        Typed{{"SpaceBackspaceAndEndOfFile"},
              " \x7f\x08\x04",
              {Key::space, Key::backspace, Key::backspace, Key::endOfFile},
              ""},
        Typed{{"PrintableCharacters"},
              "nbpgGq?+-07",
              std::vector<Key>(11, Key::character),
              "nbpgGq?+-07"},
        Typed{{"OtherControlBytesMeanNothing"}, "\x01\x07\x1f", {}, ""},
        Typed{{"BytesAboveAsciiMeanNothing"}, "\xc3\xa9", {}, ""}),
    cases::ByName());

TEST(KeyDecoder, TakesTheTerminalsOwnEndOfFileKey)
{
    KeyDecoder decoder('\x1a');
    EXPECT_EQ(decoder.feed('\x1a'), Key::endOfFile);
    EXPECT_EQ(decoder.feed('\x04'), Key::endOfFile); // Ctrl-D stays the key the prompt names
}

} // namespace
