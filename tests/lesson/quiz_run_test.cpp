// insertion-sort-trace --quiz at a terminal of its own: answers right, wrong
// once, wrong twice, q and Ctrl-D, the hints in the words of the order, and
// the score line after the table.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lesson/lesson_screen.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/terminal_session.h"

namespace {

// 4 1 3 2 5 into descending order: the keys land at 1, 1, 2 and 0.
const std::vector<std::string> fiveNumbers{"--color=never", "4", "1", "3", "2", "5"};

// Takes the list by value, so the caller's list stays as it was: each test hands the same
// arguments to plainRun and to the quiz, and the two runs differ in --quiz alone.
std::vector<std::string> withQuiz(std::vector<std::string> args)
{
    args.insert(args.begin(), "--quiz");
    return args;
}

// The plain run's screen with the score line after the totals row.
std::string withScore(const std::string& plainShown, const std::string& score)
{
    // Works on a copy, so the plain run's text can still be used by the caller after the score is
    // put in.
    std::string shown = plainShown;
    // The blank line before the closing text marks the end of the table. The line ends are \r\n
    // because this text was captured at a terminal, not from a file.
    const std::string after = "\r\n\r\nOur Insertion Sorted";
    const std::size_t at = shown.find(after);
    // EXPECT and not ASSERT, since ASSERT returns without a value and so does not compile in a
    // function that returns a string. The test is marked failed and goes on, which is why the
    // insertion below has its own guard.
    EXPECT_NE(at, std::string::npos) << shown;
    if (at != std::string::npos) {
        // at + 2 steps over the first \r\n, the end of the totals row. The score then starts a
        // line of its own, and the second \r\n still makes the blank line between it and the
        // closing text.
        shown.insert(at + 2, score + "\r\n");
    }
    return shown;
}

struct Answers : cases::Named {
    std::vector<std::string> args;
    // Sent in one go after the first question, so it must hold enough answers for the whole table,
    // or a Ctrl-D that stops the asking; otherwise the quiz would still be waiting for a key.
    std::string typed;  // the answers, each with its Enter, and other keys
    // Looked for with a carriage return straight after it, so its end must be exact: one that ends
    // in "j = " does not match where a typed digit follows. Its start is free and may leave out
    // what comes before it.
    std::string prompt; // a prompt the answers bring, whole
    std::string score;  // the score line, or "" for none
};

class QuizTest : public testing::TestWithParam<Answers> {};

TEST_P(QuizTest, ShowsEveryRowAndTheScore)
{
    const Answers& answers = GetParam();
    const Wiring wiring;
    // The expected screen comes from a run without --quiz on the same wiring, so the table is not
    // spelled out here and a change in its layout leaves these rows valid.
    const Ending plain = plainRun(answers.args, wiring);
    TerminalSession run(traceBinary, withQuiz(answers.args), wiring);
    // The answers go in only once the first question stands at the terminal. The text stops before
    // the key because the key differs between rows, while every row here begins at pass 1.
    ASSERT_TRUE(awaitSettled(run, "pass 1: the key is ")) << run.shown();
    run.type(answers.typed);
    const Ending quizzed = run.finish();
    // The status is a raw wait status; 0 means a normal exit with code 0, neither a signal nor an
    // error code.
    EXPECT_EQ(quizzed.status, 0) << quizzed.err;
    // Searches all that was sent to the terminal, not the final screen: the questions are taken
    // off again, as the comparison with the plain screen below shows.
    EXPECT_NE(quizzed.shown.find(answers.prompt + "\r"), std::string::npos)
        << "no prompt " << answers.prompt << " in:\n"
        << quizzed.shown;
    const std::string want =
        answers.score.empty() ? plain.shown : withScore(plain.shown, answers.score);
    // Both texts are drawn on a model screen of the same width before they are compared, since the
    // quiz sends prompts and redraws that the plain run does not, and only what is left standing
    // has to agree.
    EXPECT_EQ(screenOf(quizzed.shown, wiring.width).text(), screenOf(want, wiring.width).text());
    // The quiz must leave the terminal's settings as they were before it, or the user's shell
    // would inherit the changed ones.
    EXPECT_TRUE(sameSettings(quizzed.settings, run.settingsBefore()));
}

// A key counts at the first or the second try; one missed twice counts in neither, so WrongTwice
// scores 3 and 0 of 4. A slot out of reach uses up a try, but ? and Backspace do not. Hints name
// a[j] when the answer j is too far left and a[j - 1] when it is too far right: for key 3 in 4 1,
// answer 0 names a[0] = 4 and answer 2 names a[1] = 1. "3\x7f" is a literal of its own because a
// hex escape would swallow the 1 after it.
INSTANTIATE_TEST_SUITE_P(
    Quiz, QuizTest,
    testing::Values(
        Answers{{"AllRight"},
                fiveNumbers,
                "1\r1\r2\r0\r",
                "right -- pass 4: the key is 5 (a[4]); where does it land? j = ",
                "You placed 4 of 4 keys at the first try and 0 at the second."},
        Answers{{"WrongOnceThenRight"},
                fiveNumbers,
                "1\r2\r1\r2\r0\r",
                "not 2: 3 is greater than a[1] = 1, so it moves on past it; j = ",
                "You placed 3 of 4 keys at the first try and 1 at the second."},
        Answers{{"WrongOnceToTheLeft"},
                fiveNumbers,
                "1\r0\r1\r2\r0\r",
                "not 0: 3 is not greater than a[0] = 4, so it stops to its right; j = ",
                "You placed 3 of 4 keys at the first try and 1 at the second."},
        Answers{{"WrongTwice"},
                fiveNumbers,
                "0\r0\r1\r2\r0\r",
                "no: it lands at j = 1 -- pass 2: the key is 3 (a[2]); where does it land? j = ",
                "You placed 3 of 4 keys at the first try and 0 at the second."},
        Answers{{"OutOfReach"},
                fiveNumbers,
                "1\r9\r1\r2\r0\r",
                "not 9: the key of pass 2 lands in a[0] to a[2]; j = ",
                "You placed 3 of 4 keys at the first try and 1 at the second."},
        Answers{{"DigitMendedWithBackspace"},
                fiveNumbers,
                "3\x7f"
                "1\r1\r2\r0\r",
                "pass 1: the key is 1 (a[1]); where does it land? j = 3",
                "You placed 4 of 4 keys at the first try and 0 at the second."},
        Answers{{"CtrlDAfterOneAnswer"},
                fiveNumbers,
                "1\r\x04",
                "right -- pass 2: the key is 3 (a[2]); where does it land? j = ",
                "You placed 1 of 1 key at the first try and 0 at the second."},
        Answers{{"CtrlDAtTheFirstQuestion"},
                fiveNumbers,
                "\x04",
                "pass 1: the key is 1 (a[1]); where does it land? j = ",
                ""},
        Answers{{"KeysLine"},
                fiveNumbers,
                "?1\r1\r2\r0\r",
                "-- pass 1: the slot j where the key lands, then Enter; Backspace mends it; "
                "Ctrl-D: the rest; q: quit --",
                "You placed 4 of 4 keys at the first try and 0 at the second."},
        // 4 1 3 2 5 into ascending order: the keys land at 0, 1, 1 and 4.
        Answers{{"AscendingWords"},
                {"--ascending", "--color=never", "4", "1", "3", "2", "5"},
                "1\r0\r1\r1\r4\r",
                "not 1: 1 is smaller than a[0] = 4, so it moves on past it; j = ",
                "You placed 3 of 4 keys at the first try and 1 at the second."},
        Answers{{"AscendingStops"},
                {"--ascending", "--color=never", "4", "1", "3", "2", "5"},
                "0\r0\r1\r1\r4\r",
                "not 0: 3 is not smaller than a[0] = 1, so it stops to its right; j = ",
                "You placed 3 of 4 keys at the first try and 1 at the second."},
        // b a c into descending order: a stays at 1, c goes to 0.
        Answers{{"LettersWords"},
                {"--letters", "--color=never", "b", "a", "c"},
                "0\r1\r0\r",
                "not 0: a does not come after a[0] = b, so it stops to its right; j = ",
                "You placed 1 of 2 keys at the first try and 1 at the second."},
        Answers{{"LettersMovingOn"},
                {"--letters", "--ascending", "--color=never", "b", "a", "c"},
                "1\r0\r2\r",
                "not 1: a comes before a[0] = b, so it moves on past it; j = ",
                "You placed 1 of 2 keys at the first try and 1 at the second."},
        // 3 1 3 tagged: the second 3 stops beside the first.
        Answers{{"TaggedEquals"},
                {"--tags", "--color=never", "3", "1", "3"},
                "1\r0\r1\r",
                "not 0: 3b is not greater than a[0] = 3a, so it stops to its right; j = ",
                "You placed 1 of 2 keys at the first try and 1 at the second."},
        Answers{{"InColour"},
                {"--color=always", "4", "1", "3", "2", "5"},
                "1\r1\r2\r0\r",
                "right -- pass 3: the key is 2 (a[3]); where does it land? j = ",
                "You placed 4 of 4 keys at the first try and 0 at the second."}),
    cases::ByName());

// The quiz of a variant asks where each of its keys lands, pass by pass as
// the variant makes them, and ends on the plain run's screen with the score.
struct VariantAnswers : cases::Named {
    std::vector<std::string> args;
    // Given by each row because the variants do not all start asking at pass 1: Shell sort begins
    // at pass 4 with gap 4, the sentinel variant at pass 2.
    std::string first;  // the first question
    std::string typed;  // the answers, each with its Enter
    std::string prompt; // a prompt the answers bring, whole
    // Must not be empty here: the test passes it to withScore in every case, and "" would put an
    // extra blank line into the expected screen.
    std::string score;
};

class VariantQuizTest : public testing::TestWithParam<VariantAnswers> {};

TEST_P(VariantQuizTest, AsksTheVariantsPassesAndEndsOnThePlainScreen)
{
    const VariantAnswers& answers = GetParam();
    const Wiring wiring;
    const Ending plain = plainRun(answers.args, wiring);
    TerminalSession run(traceBinary, withQuiz(answers.args), wiring);
    // Waiting for the whole first question also checks which pass, gap and key the variant begins
    // with, before any answer can change the screen.
    ASSERT_TRUE(awaitSettled(run, answers.first)) << run.shown();
    run.type(answers.typed);
    const Ending quizzed = run.finish();
    EXPECT_EQ(quizzed.status, 0) << quizzed.err;
    EXPECT_NE(quizzed.shown.find(answers.prompt + "\r"), std::string::npos)
        << "no prompt " << answers.prompt << " in:\n"
        << quizzed.shown;
    // Here the score is always expected, so each row has to answer at least one question.
    EXPECT_EQ(screenOf(quizzed.shown, wiring.width).text(),
              screenOf(withScore(plain.shown, answers.score), wiring.width).text());
}

// 1 1 0 0 5 0 0 by Shell sort: at gap 4 the keys of passes 4, 5 and 6
// land at 0, 5 and 6; at gap 1 those of passes 1 to 6 at 1, 2, 3, 2, 5, 6.
const std::vector<std::string> shellSeven{
    "--color=never", "--variant=shell", "1", "1", "0", "0", "5", "0", "0"};

// The hints compare along the gap: for key 5 in a[4] at gap 4, answer 4 names a[0], one gap to the
// left, and answer 2 is refused as off the chain of slots 4 and 0. Two gap 4 mistakes are not
// needed for a second miss: ShellStopsOneGapRight errs at pass 5 of gap 4 and again at pass 4 of
// gap 1 (3, then 2), giving 7 and 2 of 9. The sentinel row scores out of 3, as only passes 2 to 4
// ask.
INSTANTIATE_TEST_SUITE_P(
    Quiz, VariantQuizTest,
    testing::Values(
        VariantAnswers{{"ShellOffTheChain"},
                       shellSeven,
                       "pass 4 at gap 4: the key is 5 (a[4]); where does it land? j = ",
                       "2\r0\r5\r6\r1\r2\r3\r2\r5\r6\r",
                       "not 2: at gap 4 the key of pass 4 lands a multiple of 4 slots left of "
                       "a[4]; j = ",
                       "You placed 8 of 9 keys at the first try and 1 at the second."},
        VariantAnswers{{"ShellMovesOnPastAGapsNeighbour"},
                       shellSeven,
                       "pass 4 at gap 4: the key is 5 (a[4]); where does it land? j = ",
                       "4\r0\r5\r6\r1\r2\r3\r2\r5\r6\r",
                       "not 4: 5 is greater than a[0] = 1, so it moves on past it; j = ",
                       "You placed 8 of 9 keys at the first try and 1 at the second."},
        VariantAnswers{{"ShellStopsOneGapRight"},
                       shellSeven,
                       "pass 4 at gap 4: the key is 5 (a[4]); where does it land? j = ",
                       "0\r1\r5\r6\r1\r2\r3\r3\r2\r5\r6\r",
                       "not 1: 0 is not greater than a[1] = 1, so it stops one gap to its right; "
                       "j = ",
                       "You placed 7 of 9 keys at the first try and 2 at the second."},
        // The sentinel pass's row comes without a question.
        VariantAnswers{{"SentinelAsksFromPassTwo"},
                       {"--color=never", "--variant=sentinel", "4", "1", "3", "2", "5"},
                       "pass 2: the key is 1 (a[2]); where does it land? j = ",
                       "2\r2\r3\r",
                       "right -- pass 4: the key is 2 (a[4]); where does it land? j = ",
                       "You placed 3 of 3 keys at the first try and 0 at the second."},
        VariantAnswers{{"Binary"},
                       {"--color=never", "--variant=binary", "4", "1", "3", "2", "5"},
                       "pass 1: the key is 1 (a[1]); where does it land? j = ",
                       "1\r1\r2\r1\r0\r",
                       "not 1: 5 is greater than a[0] = 4, so it moves on past it; j = ",
                       "You placed 3 of 4 keys at the first try and 1 at the second."}),
    cases::ByName());

// Each answer shows its row, and the next question stands in the place of
// the row to come.
TEST(Quiz, AsksBeforeEachRow)
{
    const Wiring wiring;
    const Ending plain = plainRun(fiveNumbers, wiring);
    TerminalSession run(traceBinary, withQuiz(fiveNumbers), wiring);
    // The number is the pass whose row is still to come, so the screen must hold the plain run's
    // text up to that row and then this question.
    expectWaitingBefore(run, 1, plain, wiring, "pass 1: the key is 1 (a[1]); where does it land?");
    run.type("1\r");
    expectWaitingBefore(run, 2, plain, wiring, "right -- pass 2: the key is 3 (a[2])");
    run.type("2\r");
    // Still 2 after a first wrong answer: the hint replaces the question, and the row is held back
    // until the key is settled.
    expectWaitingBefore(run, 2, plain, wiring, "pass 2: not 2: 3 is greater than a[1] = 1");
    run.type("2\r");
    // The second wrong answer settles the key, so row 2 appears and the quiz goes on to pass 3,
    // telling the slot in front of the new question.
    expectWaitingBefore(run, 3, plain, wiring, "no: it lands at j = 1 -- pass 3");
    // Needs no Enter. Unlike Ctrl-D, which writes the rest of the table and scores the keys
    // answered so far, q stops before row 3.
    run.type("q");
    const Ending ended = run.finish();
    // q ends it there: the rows answered stay, and nothing more is written.
    expectEndedBefore(run, ended, 3, plain, wiring);
}

struct Refused : cases::Named {
    std::vector<std::string> args;
    // Left as {} where the options alone cause the refusal; those rows run on the same default
    // wiring as the quizzes above.
    Wiring wiring;
    // Without the program's name and the line end, which the test adds.
    std::string message;
};

class QuizUsageTest : public testing::TestWithParam<Refused> {};

TEST_P(QuizUsageTest, IsRefusedWithOneLineAndNothingWritten)
{
    TerminalSession run(traceBinary, GetParam().args, GetParam().wiring);
    // Nothing is typed first: the refusal has to come before the program waits for any key.
    const Ending ended = run.finish();
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first; death by a
    // signal must not pass for code 2.
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 2)
        << "status " << ended.status;
    // Standard output and the terminal are checked apart, because TableToAFile sends the output to
    // a file, where a stray table would not show on the screen.
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(ended.shown, "");
    // Compares the whole of standard error, so a second line or a further warning fails the test
    // too.
    EXPECT_EQ(ended.err, "insertion-sort-trace: " + GetParam().message + "\n");
}

// The options are named in a fixed order whatever the order typed: --quiz --play=2 is answered
// with "--play and --quiz", and --play --step with "--step and --play".
INSTANTIATE_TEST_SUITE_P(
    Quiz, QuizUsageTest,
    testing::Values(
        Refused{{"NoTerminal"},
                {"--quiz", "3", "1", "2"},
                withoutTerminal(),
                "--quiz reads its answers from the terminal, and this run has none"},
        Refused{{"TableToAFile"},
                {"--quiz", "3", "1", "2"},
                outputToAFile(),
                "--quiz shows the table at the terminal, and standard output is not the "
                "terminal; a run without --quiz writes the same table to a file or a pipe"},
        Refused{{"WithStep"},
                {"--step", "--quiz", "3", "1", "2"},
                {},
                "--step and --quiz do not go together: a run gives one lesson"},
        Refused{{"WithPlay"},
                {"--quiz", "--play=2", "3", "1", "2"},
                {},
                "--play and --quiz do not go together: a run gives one lesson"},
        Refused{{"StepWithPlay"},
                {"--play", "--step", "3", "1", "2"},
                {},
                "--step and --play do not go together: a run gives one lesson"},
        Refused{{"Doubling"},
                {"--quiz", "--doubling", "--input=random"},
                {},
                "--doubling and --quiz do not go together: --doubling writes no pass table (see "
                "--help)"},
        Refused{{"Quiet"},
                {"--quiz", "-q", "3", "1", "2"},
                {},
                "--quiz and -q do not go together: --quiz waits before each row of the text "
                "table, which -q leaves out"}),
    cases::ByName());

} // namespace
