// The keys of insertion-sort-trace's lessons at a terminal of their own:
// back, forth, jump, first, last and quit leave on the screen exactly the
// rows they should, and whatever the keys, End leaves the plain table.

#include <algorithm>
#include <csignal>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lesson/lesson_screen.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/terminal_session.h"

namespace {

const std::vector<std::string> fiveNumbers{"--color=never", "4", "1", "3", "2", "5"};

std::vector<std::string> with(const char* option, std::vector<std::string> args)
{
    args.insert(args.begin(), option);
    return args;
}

struct KeySequence : cases::Named {
    std::string keys;
    int nextPass; // the pass whose row is to come once the keys are taken
    Wiring wiring;
};

class StepKeysTest : public testing::TestWithParam<KeySequence> {};

TEST_P(StepKeysTest, LeaveTheRowsBeforeTheirPassAndEndLeavesThePlainTable)
{
    const KeySequence& sequence = GetParam();
    const Ending plain = plainRun(fiveNumbers, sequence.wiring);

    TerminalSession run(traceBinary, with("--step", fiveNumbers), sequence.wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type(sequence.keys);
    expectSettledBefore(run, sequence.nextPass, plain, sequence.wiring);
    run.type("\x1b[F"); // End
    const Ending stepped = run.finish();
    EXPECT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_EQ(screenOf(stepped.shown, sequence.wiring.width).text(),
              screenOf(plain.shown, sequence.wiring.width).text());
    EXPECT_TRUE(sameSettings(stepped.settings, run.settingsBefore()));
}

INSTANTIATE_TEST_SUITE_P(
    Step, StepKeysTest,
    testing::Values(KeySequence{{"EnterSpaceAndRight"}, "\r \x1b[C", 4, {}},
                    KeySequence{{"N"}, "n", 2, {}},
                    KeySequence{{"RightInApplicationMode"}, "\x1bOC", 2, {}},
                    KeySequence{{"BackWithB"}, "\r\r\rb", 3, {}},
                    KeySequence{{"BackWithPAndLeft"}, "\r\r\rp\x1b[D", 2, {}},
                    KeySequence{{"BackPastTheStart"}, "\rbbb", 1, {}},
                    KeySequence{{"BackAndForthAgain"}, "\r\r\rbb\r\rb\r", 4, {}},
                    KeySequence{{"HomeFromTheMiddle"}, "\r\r\r\x1b[H", 1, {}},
                    KeySequence{{"HomeAsRxvtSendsIt"}, "\r\r\x1b[7~", 1, {}},
                    KeySequence{{"FirstWithG"}, "\r\rg", 1, {}},
                    KeySequence{{"JumpForth"}, "3\r", 4, {}},
                    KeySequence{{"JumpBack"}, "3\r1\r", 2, {}},
                    KeySequence{{"JumpToTheStart"}, "\r\r0\r", 1, {}},
                    KeySequence{{"DigitTakenBack"}, "31\x7f\r", 4, {}},
                    KeySequence{{"KeysOfNoMeaning"}, "xz\x1b[5~\x1b", 1, {}},
                    KeySequence{{"KeysLineThenNext"}, "?\r", 2, {}},
                    // Rows wider than the terminal wrap; back takes every
                    // line of them off.
                    KeySequence{{"BackOverWrappedRows"}, "\r\r\rbb", 2, terminalWide(20)},
                    KeySequence{{"HomeOverWrappedRows"}, "\r\r\r\x1b[1~", 1, terminalWide(17)},
                    // Rows folded into three lines that fit, two cells
                    // each: back takes the three off.
                    KeySequence{{"BackOverFoldedRows"}, "\r\r\rbb", 2, terminalWide(30)},
                    KeySequence{{"JumpBackOverFoldedRows"}, "\r\r\r1\r", 2, terminalWide(30)},
                    KeySequence{{"HomeOverFoldedRows"}, "\r\r\r\x1b[H", 1, terminalWide(30)}),
    cases::ByName());

struct LastKey : cases::Named {
    std::string keys;
};

class StepLastTest : public testing::TestWithParam<LastKey> {};

TEST_P(StepLastTest, WritesTheRestAsThePlainRunDoes)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--step", fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type(GetParam().keys);
    const Ending stepped = run.finish();
    EXPECT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_EQ(screenOf(stepped.shown, wiring.width).text(),
              screenOf(plain.shown, wiring.width).text());
    EXPECT_TRUE(sameSettings(stepped.settings, run.settingsBefore()));
}

INSTANTIATE_TEST_SUITE_P(Step, StepLastTest,
                         testing::Values(LastKey{{"CapitalG"}, "\rG"},
                                         LastKey{{"EndInApplicationMode"}, "\r\rb\x1bOF"},
                                         LastKey{{"CtrlDAfterBack"}, "\r\r\rbb\x04"},
                                         LastKey{{"PassBeyondTheLast"}, "99\r"},
                                         LastKey{{"EnterThroughTheLast"}, "\r\r\r\r"}),
                         cases::ByName());

// Back and forth in the other order, with letters and with tags, and in
// each variant: the rows made again are those of that sort, and the tags
// go back with their keys.
struct Shown : cases::Named {
    std::vector<std::string> args;
    Wiring wiring;
};

class StepKeysShownTest : public testing::TestWithParam<Shown> {};

TEST_P(StepKeysShownTest, GoBackAndForthAsThePlainTableShowsThem)
{
    const std::vector<std::string>& args = GetParam().args;
    const Wiring& wiring = GetParam().wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, with("--step", args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r\r\rbb\r");
    expectSettledBefore(run, 3, plain, wiring);
    run.type("3\rg2\rG");
    const Ending stepped = run.finish();
    EXPECT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_EQ(screenOf(stepped.shown, wiring.width).text(),
              screenOf(plain.shown, wiring.width).text());
}

INSTANTIATE_TEST_SUITE_P(
    Step, StepKeysShownTest,
    testing::Values(
        Shown{{"Ascending"}, {"--ascending", "--color=never", "4", "1", "3", "2", "5"}, {}},
        Shown{{"Tags"}, {"--tags", "--color=never", "3", "1", "3", "9", "3", "1"}, {}},
        Shown{{"LettersWithTags"},
              {"--letters", "--tags", "--color=never", "b", "a", "b", "c", "a", "d"},
              {}},
        Shown{{"AscendingInColour"},
              {"--ascending", "--color=always", "2", "1", "3", "1", "5", "4"},
              {}},
        Shown{{"ShellSortWithTags"},
              {"--variant=shell", "--tags", "--color=never", "1", "1", "0", "0", "5", "0", "0"},
              {}},
        // Back over the sentinel pass's row, whose tags came by exchanges.
        Shown{{"SentinelWithTags"},
              {"--variant=sentinel", "--tags", "--color=always", "3", "1", "3", "9", "3", "1"},
              {}},
        // Rows folded into lines that fit, a gap's marks at their ends.
        Shown{{"ShellSortFolded"},
              {"--variant=shell", "--color=never", "1", "8", "0", "3", "5", "2", "9"},
              terminalWide(30)},
        // Folded to 24 columns on a screen of 27: the last line of pass 3's
        // row (gap 4, i = 6, j = 2) ends in cell 5, inside its span but off
        // its chain, so unmarked, and 27 columns wide: one screen line.
        Shown{{"ShellSortFoldedWiderThanTheScreen"},
              {"--variant=shell",
               "--color=never",
               "--width=24",
               "18",
               "17",
               "4",
               "11",
               "19",
               "15",
               "20",
               "18",
               "2",
               "19"},
              terminalWide(27)},
        Shown{{"BinaryFolded"},
              {"--variant=binary", "--color=always", "4", "1", "3", "2", "5", "0"},
              terminalWide(26)}),
    cases::ByName());

// q ends the lesson where it stands: the rows shown stay, the prompt goes,
// nothing more is written and the run is done.
TEST(StepQuit, LeavesTheRowsShownAndNothingMore)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--step", fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r\r\rbq");
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, 3, plain, wiring);
}

// ? puts one line of the keys in the prompt's place, until the next key.
TEST(StepKeysLine, StandsInThePromptsPlace)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--step", fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r?");
    expectWaitingBefore(
        run, 2, plain, wiring, "-- pass 2 of 4: Enter Space n Right: next; b p Left: back;");
    run.type("?");
    expectWaitingBefore(run, 2, plain, wiring);
    run.type("q");
    EXPECT_EQ(run.finish().status, 0);
}

// The prompt is laid out again at the width of the window when it
// changes, broken between words into lines that fit, and drawn again
// there; the rows stay as they were.
TEST(StepResize, DrawsThePromptAgainAtTheNewWidth)
{
    const Wiring wiring; // 120 columns
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--step", fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r");
    expectWaitingBefore(run, 2, plain, wiring);
    const std::size_t beforeResize = run.shown().size();

    constexpr int narrow = 20;
    run.resize(narrow);
    // Three lines of at most 19 columns, and the cursor back at the first.
    ASSERT_TRUE(
        awaitSettled(run, "-- pass 2 of 4:\r\nEnter next, b back,\r\nq quit, ? keys --\r\x1b[2A"))
        << run.shown();
    Screen now(wiring.width);
    now.apply(run.shown().substr(0, beforeResize));
    now.resize(narrow);
    now.apply(run.shown().substr(beforeResize));
    EXPECT_EQ(now.notUnderstood, "");
    Screen before(wiring.width);
    before.apply(sentBeforeRow(plain.shown, true, 2));
    ASSERT_EQ(now.rows().size(), before.rows().size() + 2) << now.text();
    const std::size_t promptRow = before.rows().size() - 1;
    for (std::size_t r = 0; r < promptRow; ++r) {
        EXPECT_EQ(now.rows()[r], before.rows()[r]) << "row " << r;
    }
    EXPECT_EQ(promptFrom(now, promptRow, narrow),
              "-- pass 2 of 4: Enter next, b back, q quit, ? keys --");

    run.type("q");
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}

// --play goes on by itself; how fast is not measured, only that it needs
// no key.
TEST(Play, WritesTheWholeTableWithoutAKey)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--play=0.05", fiveNumbers), wiring);
    const Ending played = run.finish();
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(screenOf(played.shown, wiring.width).text(),
              screenOf(plain.shown, wiring.width).text());
    EXPECT_NE(played.shown.find("-- pass 1 of 4: playing, a row every 0.05 s"), std::string::npos)
        << played.shown;
    EXPECT_TRUE(sameSettings(played.settings, run.settingsBefore()));
}

// Space pauses and plays on, + and - halve and double the wait, and the
// keys of --step work as they do there.
TEST(Play, SpacePausesAndTheKeysOfStepWork)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with("--play=60", fiveNumbers), wiring);
    expectWaitingBefore(
        run, 1, plain, wiring, "-- pass 1 of 4: playing, a row every 60 s; Space pauses");
    run.type("\r");
    expectWaitingBefore(run, 2, plain, wiring, "-- pass 2 of 4: playing");
    run.type(" ");
    expectWaitingBefore(run, 2, plain, wiring, "-- pass 2 of 4: paused, a row every 60 s; Space");
    run.type("+");
    expectWaitingBefore(run, 2, plain, wiring, "-- pass 2 of 4: paused, a row every 30 s");
    run.type("-");
    expectWaitingBefore(run, 2, plain, wiring, "-- pass 2 of 4: paused, a row every 60 s");
    run.type("b");
    expectWaitingBefore(run, 1, plain, wiring, "-- pass 1 of 4: paused");
    run.type("++++++++++++"); // halved twelve times, 60 s is less than the fastest
    expectWaitingBefore(run, 1, plain, wiring, "-- pass 1 of 4: paused, a row every 0.05 s");
    run.type(" ");
    const Ending played = run.finish();
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(screenOf(played.shown, wiring.width).text(),
              screenOf(plain.shown, wiring.width).text());
    EXPECT_TRUE(sameSettings(played.settings, run.settingsBefore()));
}

struct BadSeconds : cases::Named {
    std::string option;
    std::string quoted;
};

class PlaySecondsTest : public testing::TestWithParam<BadSeconds> {};

TEST_P(PlaySecondsTest, AreRefusedBeforeAnythingIsWritten)
{
    TerminalSession run(traceBinary, {GetParam().option, "3", "1", "2"}, Wiring{});
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 2)
        << "status " << ended.status;
    EXPECT_EQ(ended.shown, "");
    EXPECT_EQ(ended.err,
              "insertion-sort-trace: argument 1: --play takes a number of seconds from 0.05 to "
              "60, not " +
                  GetParam().quoted + "\n");
}

INSTANTIATE_TEST_SUITE_P(Play, PlaySecondsTest,
                         testing::Values(BadSeconds{{"TooFast"}, "--play=0.04", "\"0.04\""},
                                         BadSeconds{{"TooSlow"}, "--play=60.5", "\"60.5\""},
                                         BadSeconds{{"Zero"}, "--play=0", "\"0\""},
                                         BadSeconds{{"Negative"}, "--play=-1", "\"-1\""},
                                         BadSeconds{{"Empty"}, "--play=", "\"\""},
                                         BadSeconds{{"NotANumber"}, "--play=fast", "\"fast\""},
                                         BadSeconds{{"TrailingText"}, "--play=1s", "\"1s\""},
                                         BadSeconds{{"Infinite"}, "--play=inf", "\"inf\""},
                                         BadSeconds{{"Hexadecimal"}, "--play=0x1", "\"0x1\""}),
                         cases::ByName());

// The three lessons, each with the start of its first prompt.
struct Mode : cases::Named {
    const char* option;
    const char* prompt;
};

const Mode lessons[] = {{{"Step"}, "--step", "-- pass 1 of 4: Enter next"},
                        {{"Play"}, "--play=60", "-- pass 1 of 4: playing"},
                        {{"Quiz"}, "--quiz", "pass 1: the key is 1 (a[1])"}};

// A sequence left unfinished (Esc and a key typed, or a terminal's key cut
// short) is given up after a moment, and the key typed after it is taken:
// q ends the lesson.
struct Unfinished : cases::Named {
    std::string sequence;
};

const Unfinished unfinished[] = {{{"EscO"}, "\x1bO"},
                                 {{"EscBracket"}, "\x1b["},
                                 {{"EscBracketDigit"}, "\x1b[1"},
                                 {{"Esc"}, "\x1b"}};

class UnfinishedSequenceTest : public testing::TestWithParam<std::tuple<Mode, Unfinished>> {};

TEST_P(UnfinishedSequenceTest, IsGivenUpAndTheNextKeyTaken)
{
    const auto& [mode, sequence] = GetParam();
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with(mode.option, fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, mode.prompt)) << run.shown();
    run.type(sequence.sequence);
    // Each byte read draws the prompt again, and so does the give-up: q is
    // typed once the run has given the sequence up, however slow it is.
    for (std::size_t drawn = 0; drawn <= sequence.sequence.size(); ++drawn) {
        ASSERT_TRUE(run.readUntil(mode.prompt)) << run.shown();
    }
    EXPECT_TRUE(run.settled(200, 15000)) << run.shown();
    run.type("q");
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, 1, plain, wiring);
}

INSTANTIATE_TEST_SUITE_P(Lessons, UnfinishedSequenceTest,
                         testing::Combine(testing::ValuesIn(lessons),
                                          testing::ValuesIn(unfinished)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    std::get<1>(row.param).name;
                         });

class ContinuedTest : public testing::TestWithParam<Mode> {};

// Stopped by a signal no handler sees (kill -STOP), while the shell puts
// its own settings on the terminal, and continued (fg): the lesson takes
// its settings up again, so a key is read as it is pressed, without echo
// or Enter, and the prompt stands as it stood.
TEST_P(ContinuedTest, TakesItsSettingsUpAgain)
{
    const Mode& mode = GetParam();
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with(mode.option, fiveNumbers), wiring);
    ASSERT_TRUE(awaitSettled(run, mode.prompt)) << run.shown();
    run.signal(SIGSTOP);
    ASSERT_TRUE(run.awaitStop());
    run.setSettings(run.settingsBefore());
    run.signal(SIGCONT);
    // The prompt drawn again once the settings are taken up.
    ASSERT_TRUE(awaitSettled(run, mode.prompt)) << run.shown();
    const termios now = run.settingsNow();
    EXPECT_EQ(now.c_lflag & static_cast<tcflag_t>(ICANON | ECHO), 0U);
    expectScreenBefore(run, 1, plain, wiring, mode.prompt);
    run.type("q");
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, 1, plain, wiring);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ContinuedTest, testing::ValuesIn(lessons), cases::ByName());

// Every prompt of every lesson at a window of 24 to 200 columns: whole, in
// lines that each fit with a column to spare, broken only between words (a
// group of words kept together breaks at its own blanks where it is wider
// than a line), the pass on its first line; and the rows above it those of
// the plain run.
struct Prompt : cases::Named {
    const char* option;
    std::string typed;
    int pass; // the pass whose row is to come
    std::string whole;
};

const Prompt prompts[] = {
    {{"Step"}, "--step", "", 1, "-- pass 1 of 4: Enter next, b back, q quit, ? keys --"},
    {{"StepTyped"}, "--step", "3", 1, "-- pass 1 of 4: to pass 3, Enter goes there --"},
    {{"StepKeys"},
     "--step",
     "\r?",
     2,
     "-- pass 2 of 4: Enter Space n Right: next; b p Left: back; g Home: start; G End Ctrl-D: "
     "all; 7 Enter: pass 7; q: quit --"},
    {{"Play"},
     "--play=60",
     "",
     1,
     "-- pass 1 of 4: playing, a row every 60 s; Space pauses, + faster, - slower, q quit, ? keys "
     "--"},
    {{"PlayPaused"},
     "--play=60",
     " ++",
     1,
     "-- pass 1 of 4: paused, a row every 15 s; Space plays, + faster, - slower, q quit, ? keys "
     "--"},
    {{"PlayKeys"},
     "--play=60",
     "?",
     1,
     "-- pass 1 of 4: Enter Space n Right: next; b p Left: back; g Home: start; G End Ctrl-D: "
     "all; 7 Enter: pass 7; Space: pause or play; + -: faster, slower; q: quit --"},
    {{"Quiz"}, "--quiz", "", 1, "pass 1: the key is 1 (a[1]); where does it land? j = "},
    {{"QuizTyped"}, "--quiz", "12", 1, "pass 1: the key is 1 (a[1]); where does it land? j = 12"},
    {{"QuizRight"},
     "--quiz",
     "1\r",
     2,
     "right -- pass 2: the key is 3 (a[2]); where does it land? j = "},
    {{"QuizHint"},
     "--quiz",
     "1\r2\r",
     2,
     "pass 2: not 2: 3 is greater than a[1] = 1, so it moves on past it; j = "},
    {{"QuizKeys"},
     "--quiz",
     "?",
     1,
     "-- pass 1: the slot j where the key lands, then Enter; Backspace mends it; Ctrl-D: the "
     "rest; q: quit --"},
};

class PromptFitsTest : public testing::TestWithParam<std::tuple<Prompt, int>> {};

TEST_P(PromptFitsTest, IsWholeInLinesThatFit)
{
    const auto& [prompt, columns] = GetParam();
    const Wiring wiring = terminalWide(columns);
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, with(prompt.option, fiveNumbers), wiring);
    const bool quiz = std::string(prompt.option) == "--quiz";
    ASSERT_TRUE(awaitSettled(run, quiz ? "pass 1: the key" : promptFor(1))) << run.shown();
    run.type(prompt.typed);
    EXPECT_TRUE(run.settled(200, 15000)) << run.shown();
    expectScreenBefore(run, prompt.pass, plain, wiring, prompt.whole);
    const Screen now = screenOf(run.shown(), columns);
    const std::size_t promptRow =
        screenOf(sentBeforeRow(plain.shown, true, prompt.pass), columns).rows().size() - 1;
    EXPECT_EQ(promptFrom(now, promptRow, columns), prompt.whole);
    const std::string first = now.rows()[promptRow];
    EXPECT_NE(first.find("pass " + std::to_string(prompt.pass)), std::string::npos) << first;
    run.type("q");
    EXPECT_EQ(run.finish().status, 0);
}

INSTANTIATE_TEST_SUITE_P(Lessons, PromptFitsTest,
                         testing::Combine(testing::ValuesIn(prompts),
                                          testing::Values(24, 40, 60, 80, 200)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "At" +
                                    std::to_string(std::get<1>(row.param));
                         });

// The title and the lists at a window of 40 and 60 columns, with and
// without a lesson: broken between words and after a number's comma, never
// inside either, as the terminal would break them by itself.
struct Narrow : cases::Named {
    bool lesson;
    int columns;
};

class NarrowHeadTest : public testing::TestWithParam<Narrow> {};

// Twenty-one numbers: a list of 71 columns.
const std::vector<std::string> twentyOneNumbers{"--color=never",
                                                "5",
                                                "12",
                                                "3",
                                                "3",
                                                "9",
                                                "1",
                                                "7",
                                                "10",
                                                "2",
                                                "8",
                                                "11",
                                                "6",
                                                "14",
                                                "13",
                                                "4",
                                                "15",
                                                "20",
                                                "17",
                                                "16",
                                                "18",
                                                "19"};

// The screen rows from the one after `heading` up to the next empty row.
std::vector<std::string> rowsAfter(const Screen& screen, const std::string& heading)
{
    const std::vector<std::string>& rows = screen.rows();
    auto at = std::find(rows.begin(), rows.end(), heading);
    EXPECT_NE(at, rows.end()) << heading << " is not on:\n" << screen.text();
    if (at == rows.end()) {
        return {};
    }
    const auto end = std::find(at + 1, rows.end(), std::string());
    return {at + 1, end};
}

TEST_P(NarrowHeadTest, BreaksTheTitleAndTheListsBetweenWords)
{
    const Narrow& narrow = GetParam();
    const Wiring wiring = terminalWide(narrow.columns);
    TerminalSession run(
        traceBinary, narrow.lesson ? with("--step", twentyOneNumbers) : twentyOneNumbers, wiring);
    if (narrow.lesson) {
        ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
        run.type("G");
    }
    const Ending ended = run.finish();
    ASSERT_EQ(ended.status, 0) << ended.err;
    const Screen screen = screenOf(ended.shown, narrow.columns);
    const auto joined = [](const std::vector<std::string>& rows, const char* between) {
        std::string text;
        for (const std::string& row : rows) {
            text += (text.empty() ? "" : between) + row;
        }
        return text;
    };
    for (const auto& [heading, list] :
         {std::pair{"Our original list of numbers (unsorted):",
                    "5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6, 14, 13, 4, 15, 20, 17, 16, 18, 19, "},
          std::pair{
              "Our Insertion Sorted numbers:",
              "20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 3, 2, 1, "}}) {
        const std::vector<std::string> rows = rowsAfter(screen, heading);
        ASSERT_GT(rows.size(), 1U) << "the list does not break at " << narrow.columns;
        for (const std::string& row : rows) {
            EXPECT_TRUE(row.ends_with(", ")) << "a number broken at " << row;
        }
        EXPECT_EQ(joined(rows, ""), list);
    }
    // The title's rows, up to the header.
    std::vector<std::string> title;
    const std::vector<std::string>& rows = screen.rows();
    auto at = std::find_if(
        rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("Pass i"); });
    for (; at != rows.end() && at->find('|') == std::string::npos; ++at) {
        title.push_back(*at);
    }
    ASSERT_GT(title.size(), 1U);
    EXPECT_EQ(joined(title, " "),
              "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right");
}

INSTANTIATE_TEST_SUITE_P(Lessons, NarrowHeadTest,
                         testing::Values(Narrow{{"PlainAtForty"}, false, 40},
                                         Narrow{{"PlainAtSixty"}, false, 60},
                                         Narrow{{"StepAtForty"}, true, 40},
                                         Narrow{{"StepAtSixty"}, true, 60}),
                         cases::ByName());

// Narrowed while the lesson waits, the window gets the rows written next
// folded to its new width, as a run started at that width folds them; the
// rows already written stay as they were, and back takes the new rows off
// line by line.
TEST(StepResize, FoldsTheRowsWrittenNextToTheNewWidth)
{
    const std::vector<std::string> args{
        "--color=never", "5", "12", "3", "3", "9", "1", "7", "10", "2", "8", "11", "6"};
    const Wiring wide = terminalWide(120);
    const Wiring narrow = terminalWide(40);
    const Ending plainWide = plainRun(args, wide);
    const Ending plainNarrow = plainRun(args, narrow);
    TerminalSession run(traceBinary, with("--step", args), wide);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r");
    expectWaitingBefore(run, 2, plainWide, wide);
    const std::size_t beforeResize = run.shown().size();
    run.resize(40);
    ASSERT_TRUE(awaitSettled(run, "? keys --\r\x1b[1A")) << run.shown();
    run.type("\r\r");
    ASSERT_TRUE(awaitSettled(run, promptFor(4))) << run.shown();

    Screen now(120);
    now.apply(run.shown().substr(0, beforeResize));
    now.resize(40);
    now.apply(run.shown().substr(beforeResize));
    EXPECT_EQ(now.notUnderstood, "");
    // The rows of passes 2 and 3 as the run at 40 columns writes them.
    const std::string narrowBefore2 = sentBeforeRow(plainNarrow.shown, true, 2);
    const std::string narrowBefore4 = sentBeforeRow(plainNarrow.shown, true, 4);
    const std::vector<std::string> folded = linesOf(narrowBefore4.substr(narrowBefore2.size()));
    const std::size_t perRow = folded.size() / 2;
    ASSERT_EQ(perRow, 3U) << "three lines a row at 40 columns";
    const std::size_t first =
        screenOf(sentBeforeRow(plainWide.shown, true, 2), 120).rows().size() - 1;
    ASSERT_GE(now.rows().size(), first + 2 * perRow + 1) << now.text();
    for (std::size_t k = 0; k < 2 * perRow; ++k) {
        EXPECT_EQ(now.rows()[first + k], folded[k]) << "line " << k;
    }
    EXPECT_TRUE(now.rows()[first + 2 * perRow].starts_with(promptFor(4))) << now.text();
    // Rows written before the resize stay as they were.
    const Screen wideBefore = screenOf(sentBeforeRow(plainWide.shown, true, 2), 120);
    for (std::size_t r = 0; r < first; ++r) {
        EXPECT_EQ(now.rows()[r], wideBefore.rows()[r]) << "row " << r;
    }

    run.type("b");
    ASSERT_TRUE(awaitSettled(run, promptFor(3))) << run.shown();
    Screen back(120);
    back.apply(run.shown().substr(0, beforeResize));
    back.resize(40);
    back.apply(run.shown().substr(beforeResize));
    ASSERT_GE(back.rows().size(), first + perRow + 1) << back.text();
    for (std::size_t k = 0; k < perRow; ++k) {
        EXPECT_EQ(back.rows()[first + k], folded[k]) << "line " << k;
    }
    EXPECT_TRUE(back.rows()[first + perRow].starts_with(promptFor(3))) << back.text();
    run.type("q");
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}

} // namespace
