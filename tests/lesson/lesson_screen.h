#pragma once

// What the screen of a lesson (--step, --play, --quiz) must show at each of
// its waits: the screen of the run without the lesson, up to the row to
// come, and the prompt in that row's place.

#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "programs.h"
#include "support/terminal_session.h"

// The start of the prompt that stands where the row of pass `pass` goes.
inline std::string promptFor(int pass)
{
    return "-- pass " + std::to_string(pass) + " of ";
}

// The lines of text, without their ends ("\n" or "\r\n").
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string row = text.substr(at, end - at);
        if (!row.empty() && row.back() == '\r') {
            row.pop_back();
        }
        rows.push_back(row);
        at = end + 1;
    }
    return rows;
}

// How many lines the title takes at the start of table: those before the
// header, the first line with a bar.
inline int titleLines(const std::string& table)
{
    const std::vector<std::string> rows = linesOf(table);
    int lines = 0;
    while (lines < static_cast<int>(rows.size()) &&
           rows[static_cast<std::size_t>(lines)].find('|') == std::string::npos) {
        ++lines;
    }
    return lines;
}

// The lines that each row of the table takes, folded or not: the header
// and the start row take as many each, so the first pass row, the first
// line after the header whose left part is not blank, comes twice that many
// lines after the header.
inline int linesPerRow(const std::string& table)
{
    const std::vector<std::string> rows = linesOf(table);
    const auto header = static_cast<std::size_t>(titleLines(table));
    for (std::size_t r = header + 1; r < rows.size(); ++r) {
        const std::size_t bar = rows[r].find('|');
        if (bar != std::string::npos && rows[r].find_first_not_of(' ', 0) < bar) {
            return static_cast<int>(r - header) / 2;
        }
    }
    ADD_FAILURE() << "no pass row in:\n" << table;
    return 1;
}

// What the terminal was sent by the run without --step up to the row of
// pass `pass`: all of it when the table goes elsewhere, else everything up
// to the end of the start row and the rows of the passes before.
inline std::string sentBeforeRow(const std::string& shown, bool tableOnTerminal, int pass)
{
    if (!tableOnTerminal) {
        return shown;
    }
    // The table opens with its title, in as many lines as its width
    // breaks it into, after the empty line above it, whatever the
    // variant's title says.
    const std::size_t header = shown.find("compares  swaps |");
    EXPECT_NE(header, std::string::npos) << "no table in:\n" << shown;
    std::size_t at = header == std::string::npos ? header : shown.rfind('\n', header);
    while (at != std::string::npos && at > 0) {
        const std::size_t start = shown.rfind('\n', at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::string line = shown.substr(from, at - from);
        if (line.empty() || line == "\r") {
            at += 1; // the title's first line, after the empty one
            break;
        }
        at = start;
    }
    const int rowLines = at == std::string::npos ? 1 : linesPerRow(shown.substr(at));
    const int title = at == std::string::npos ? 1 : titleLines(shown.substr(at));
    for (int line = 0; line < title + (2 + pass - 1) * rowLines && at != std::string::npos;
         ++line) {
        at = shown.find('\n', at);
        at = at == std::string::npos ? at : at + 1;
    }
    return shown.substr(0, at);
}

// The run without --step at a terminal wired the same way, the numbers typed
// as they are typed in the run with it.
inline Ending plainRun(const std::vector<std::string>& args, const Wiring& wiring,
                       const std::string& typed = {})
{
    TerminalSession run(traceBinary, args, wiring);
    run.type(typed);
    Ending plain = run.finish();
    EXPECT_EQ(plain.status, 0) << plain.err;
    return plain;
}

// The prompt that stands on the screen from row `from` on, its lines joined
// by blanks; each line must fit the width with a column to spare.
inline std::string promptFrom(const Screen& screen, std::size_t from, int width)
{
    std::string prompt;
    for (std::size_t r = from; r < screen.rows().size(); ++r) {
        const std::string& line = screen.rows()[r];
        EXPECT_LT(line.size(), static_cast<std::size_t>(width)) << "prompt line " << line;
        prompt += (r > from ? " " : "") + line;
    }
    return prompt;
}

// The screen now: what the run without the lesson shows up to the row of
// pass `pass`, and the prompt, beginning with `wanted`, in its place, in as
// many lines as the width takes.
inline void expectScreenBefore(const TerminalSession& run, int pass, const Ending& plain,
                               const Wiring& wiring, const std::string& wanted)
{
    const Screen now = screenOf(run.shown(), wiring.width);
    const Screen before =
        screenOf(sentBeforeRow(plain.shown, wiring.outputToTerminal, pass), wiring.width);
    ASSERT_GE(now.rows().size(), before.rows().size()) << now.text();
    const std::size_t promptRow = before.rows().size() - 1;
    for (std::size_t r = 0; r < promptRow; ++r) {
        EXPECT_EQ(now.rows()[r], before.rows()[r]) << "row " << r;
    }
    EXPECT_EQ(before.rows().back(), "");
    const std::string prompt = promptFrom(now, promptRow, wiring.width);
    EXPECT_EQ(prompt.rfind(wanted, 0), 0U) << prompt;
}

// Waits until the terminal has been sent text and then nothing for a
// while: the keys typed next meet the screen of the last redraw, not of the
// first that matched.
inline bool awaitSettled(TerminalSession& run, const std::string& text)
{
    return run.readUntil(text) && run.settled(200, 15000);
}

// Waits for the prompt before the row of pass `pass`, makes sure the run
// then waits, and checks the screen: what the run without --step shows up
// to that row, and the prompt where the row is to come.
inline void expectWaitingBefore(TerminalSession& run, int pass, const Ending& plain,
                                const Wiring& wiring, const std::string& prompt = {})
{
    const std::string wanted = prompt.empty() ? promptFor(pass) : prompt;
    // A key can redraw the prompt more than once (twelve + on a speed that
    // is already the fastest); the screen that counts is the settled one.
    // A run that went on by itself shows a row too many there.
    ASSERT_TRUE(awaitSettled(run, wanted))
        << "no settled prompt for pass " << pass << "; the terminal was sent:\n"
        << run.shown();
    expectScreenBefore(run, pass, plain, wiring, wanted);
}

// Once the run has taken the keys typed and is quiet, the screen is that of
// the plain run up to the row of pass `pass`, with the prompt in its place.
inline void expectSettledBefore(TerminalSession& run, int pass, const Ending& plain,
                                const Wiring& wiring)
{
    EXPECT_TRUE(run.settled(300, 15000)) << "pass " << pass << " never settled:\n" << run.shown();
    expectScreenBefore(run, pass, plain, wiring, promptFor(pass));
}

// A lesson ended with q before the row of pass `pass`: done, with the rows
// before it on the screen, no prompt, nothing more written, and the
// terminal's settings as they were.
inline void expectEndedBefore(const TerminalSession& run, const Ending& ended, int pass,
                              const Ending& plain, const Wiring& wiring)
{
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "status " << ended.status;
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(sentBeforeRow(plain.shown, true, pass), wiring.width).text());
    EXPECT_EQ(ended.err, "");
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}
