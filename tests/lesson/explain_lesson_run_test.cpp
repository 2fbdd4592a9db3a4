// insertion-sort-trace --step --explain and --play --explain at a terminal
// of their own: the panel of the algorithm at each step, back a step over a
// row, and the screen at the end against the run of --explain alone.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lesson/lesson_screen.h"
#include "programs.h"
#include "support/terminal_session.h"

namespace {

const std::vector<std::string> list{"--color=never", "4", "1", "3", "2"};

std::vector<std::string> with(std::vector<std::string> options)
{
    options.insert(options.end(), list.begin(), list.end());
    return options;
}

// The screen once the run has settled.
Screen settledScreen(TerminalSession& run, const Wiring& wiring)
{
    EXPECT_TRUE(run.settled(200, 15000)) << run.shown();
    return screenOf(run.shown(), wiring.width);
}

// The five lines of the algorithm and the step's words, as the panel above
// the prompt shows them: the last eight rows of the screen, the prompt last.
struct Panel {
    int marked = 0; // the line marked with ">", 0 for none
    std::string said;
    std::string prompt;
};

Panel panelOf(const Screen& screen)
{
    const std::vector<std::string>& rows = screen.rows();
    Panel panel;
    if (rows.size() < 8) {
        ADD_FAILURE() << "no panel on:\n" << screen.text();
        return panel;
    }
    const std::size_t top = rows.size() - 8;
    for (int line = 1; line <= 5; ++line) {
        const std::string& row = rows[top + static_cast<std::size_t>(line) - 1];
        EXPECT_EQ(row.substr(2, 1), std::to_string(line)) << row;
        if (row.rfind("> ", 0) == 0) {
            EXPECT_EQ(panel.marked, 0) << "two lines marked:\n" << screen.text();
            panel.marked = line;
        }
    }
    panel.said = rows[top + 5];
    panel.prompt = rows.back();
    return panel;
}

// Every step of the list, Enter after Enter: each marks the line the
// algorithm runs and says what it did, the prompt counts the steps, and
// the screen at the end is that of --explain alone.
TEST(ExplainLesson, StepsThroughEveryCompareBesideTheAlgorithm)
{
    const Wiring wiring;
    const Ending plain = plainRun(with({"--explain"}), wiring);
    TerminalSession run(traceBinary, with({"--step", "--explain"}), wiring);
    ASSERT_TRUE(awaitSettled(run, "-- pass 1 of 3, step 1 of 3")) << run.shown();
    const std::vector<std::pair<int, std::string>> expected{
        {2, "pass 1: the key is a[1] = 1"},
        {3, "compare 1 with a[0] = 4: 1 is not greater, so it stops"},
        {5, "1 stays in a[1]: 1 compare, 0 swaps"},
        {2, "pass 2: the key is a[2] = 3"},
        {3, "compare 3 with a[1] = 1: 3 is greater"},
        {4, "1 moves right to a[2], j = 1"},
        {3, "compare 3 with a[0] = 4: 3 is not greater, so it stops"},
        {5, "3 drops into a[1]: 2 compares, 2 swaps"},
        {2, "pass 3: the key is a[3] = 2"},
        {3, "compare 2 with a[2] = 1: 2 is greater"},
        {4, "1 moves right to a[3], j = 2"},
        {3, "compare 2 with a[1] = 3: 2 is not greater, so it stops"},
        {5, "2 drops into a[2]: 2 compares, 2 swaps"},
    };
    for (const auto& [line, said] : expected) {
        const Panel panel = panelOf(settledScreen(run, wiring));
        EXPECT_EQ(panel.marked, line) << said;
        EXPECT_EQ(panel.said, said);
        EXPECT_EQ(panel.prompt.rfind("-- pass ", 0), 0U) << panel.prompt;
        run.type("\r");
    }
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(plain.shown, wiring.width).text());
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}

// Back a step from the start of pass 2 takes the row of pass 1 and its
// sentences off the screen, and shows pass 1's last step again.
TEST(ExplainLesson, BackAStepCrossesARow)
{
    const Wiring wiring;
    TerminalSession run(traceBinary, with({"--step", "--explain"}), wiring);
    ASSERT_TRUE(awaitSettled(run, "-- pass 1 of 3, step 1 of 3")) << run.shown();
    run.type("n");
    ASSERT_TRUE(awaitSettled(run, "-- pass 2 of 3, step 1 of 5")) << run.shown();
    const Screen after = settledScreen(run, wiring);
    EXPECT_NE(after.text().find("  1 stays in a[1]: 1 compare, 0 swaps"), std::string::npos);
    run.type("b");
    ASSERT_TRUE(awaitSettled(run, "-- pass 1 of 3, step 3 of 3")) << run.shown();
    const Screen back = settledScreen(run, wiring);
    EXPECT_EQ(back.text().find("1 stays in a[1]: 1 compare, 0 swaps\n  1"), std::string::npos);
    EXPECT_EQ(back.text().find("1 1         1      0 |"), std::string::npos) << back.text();
    EXPECT_EQ(panelOf(back).marked, 5);
    run.type("G");
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(plainRun(with({"--explain"}), wiring).shown, wiring.width).text());
}

// q ends the lesson where it stands: the rows so far, no panel, no prompt.
TEST(ExplainLesson, QuitLeavesTheRowsSoFar)
{
    const Wiring wiring;
    TerminalSession run(traceBinary, with({"--step", "--explain"}), wiring);
    ASSERT_TRUE(awaitSettled(run, "-- pass 1 of 3")) << run.shown();
    run.type("n");
    ASSERT_TRUE(awaitSettled(run, "-- pass 2 of 3, step 1")) << run.shown();
    run.type("\rq");
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0);
    const std::string screen = screenOf(ended.shown, wiring.width).text();
    EXPECT_NE(screen.find("  1 stays in a[1]: 1 compare, 0 swaps\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("while j > 0"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("-- pass"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Our Insertion Sorted"), std::string::npos) << screen;
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}

// --play --explain goes from step to step by itself.
TEST(ExplainLesson, PlayTakesTheStepsByItself)
{
    const Wiring wiring;
    TerminalSession run(traceBinary, with({"--play=0.05", "--explain"}), wiring);
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(plainRun(with({"--explain"}), wiring).shown, wiring.width).text());
}

// On a terminal that cannot move its cursor, every step is a line of its
// own and nothing is drawn again: no escape sequence at all.
TEST(ExplainLesson, ADumbTerminalGetsEachStepAsALine)
{
    setenv("TERM", "dumb", 1);
    const Wiring wiring;
    TerminalSession run(traceBinary, with({"--step", "--explain"}), wiring);
    ASSERT_TRUE(awaitSettled(run, "> 2 ")) << run.shown();
    run.type(std::string(13, '\r'));
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.shown.find('\x1b'), std::string::npos) << ended.shown;
    const std::string screen = screenOf(ended.shown, wiring.width).text();
    EXPECT_NE(screen.find("> 2   key = a[i], j = i -- pass 1: the key is a[1] = 1\n"
                          "> 3   while j > 0 and key > a[j - 1] -- compare 1 with a[0] = 4: 1 "
                          "is not greater, so it stops\n"
                          "> 5   if j != i: a[j] = key -- 1 stays in a[1]: 1 compare, 0 swaps\n"
                          "1 1         1      0 | 4 [1] 3  2\n"
                          "  compare 1 with a[0] = 4: 1 is not greater, so it stops\n"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Number of compares = 5"), std::string::npos) << screen;
}

} // namespace
