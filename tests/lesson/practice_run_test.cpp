// insertion-sort-trace --practice at a terminal of its own: every decision
// of the sort made by the learner, against a model of the sort that works
// out each right decision from the keys alone; a wrong one explained on the
// line under the prompt and not carried out; the score, the next list, the
// log; q, Ctrl-D, signals, a resize and the refusals.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "lesson/lesson_screen.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/drawn_list.h"
#include "support/terminal_session.h"

namespace {

// One decision of the sort as the model makes it: the key of pass `pass`
// stands in slot `slot`, facing its neighbour a[slot - 1], and passes it
// when it goes strictly before it in the order.
struct ModelDecision {
    int pass;
    int slot;
    int key;
    int neighbour;
    bool passes;
};

// Every decision of sorting `a`, worked out by moving the keys one place
// at a time, without the program's sort or its record.
std::vector<ModelDecision> modelDecisions(std::vector<int> a, bool ascending)
{
    std::vector<ModelDecision> decisions;
    for (int i = 1; i < static_cast<int>(a.size()); ++i) {
        const int key = a[static_cast<std::size_t>(i)];
        int slot = i;
        while (slot > 0) {
            const int neighbour = a[static_cast<std::size_t>(slot - 1)];
            const bool passes = ascending ? key < neighbour : key > neighbour;
            decisions.push_back({i, slot, key, neighbour, passes});
            if (!passes) {
                break;
            }
            a[static_cast<std::size_t>(slot)] = neighbour;
            --slot;
        }
        a[static_cast<std::size_t>(slot)] = key;
    }
    return decisions;
}

// The keys that say a decision, each way the practice takes it.
const std::vector<std::string> passKeys{"h", "\x1b[D", "\x1bOD"};
const std::vector<std::string> dropKeys{"\r", "d", "\x1b[B", "\x1bOB"};

std::string keyFor(bool passes, std::mt19937& random)
{
    const std::vector<std::string>& keys = passes ? passKeys : dropKeys;
    return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
}

std::vector<std::string> withPractice(std::vector<std::string> args)
{
    args.insert(args.begin(), "--practice");
    return args;
}

std::vector<std::string> numbersOf(const std::vector<int>& list)
{
    std::vector<std::string> args{"--color=never"};
    for (const int key : list) {
        args.push_back(std::to_string(key));
    }
    return args;
}

// The plain run's screen with lines after the totals row.
std::string withLinesAfterTotals(const std::string& plainShown, const std::string& lines)
{
    std::string shown = plainShown;
    const std::size_t at = shown.find("\r\n\r\nOur Insertion Sorted");
    EXPECT_NE(at, std::string::npos) << shown;
    if (at != std::string::npos) {
        shown.insert(at + 2, lines);
    }
    return shown;
}

// The score line, whole, as the practice words it.
std::string scoreLine(std::size_t decisions, int mistakes, int equalKeyMistakes)
{
    std::string line = "You made " + std::to_string(decisions) +
                       (decisions == 1 ? " decision" : " decisions") + " with " +
                       std::to_string(mistakes) + (mistakes == 1 ? " mistake" : " mistakes");
    if (mistakes == 0) {
        return line + ": every compare right.\r\n";
    }
    if (equalKeyMistakes > 0) {
        return line + ", " + std::to_string(equalKeyMistakes) +
               " of them passing an equal key.\r\n";
    }
    return line + ".\r\n";
}

// The prompt of a decision, whole.
std::string promptOf(const ModelDecision& d, int passes)
{
    return "-- pass " + std::to_string(d.pass) + " of " + std::to_string(passes) + ": key " +
           std::to_string(d.key) + " faces a[" + std::to_string(d.slot - 1) +
           "] = " + std::to_string(d.neighbour) + ": h pass, Enter drop, q quit, ? keys --";
}

// The hint after the wrong answer to d, for numbers.
std::string hintOf(const ModelDecision& d, bool ascending)
{
    const std::string at = "a[" + std::to_string(d.slot - 1) + "] = " + std::to_string(d.neighbour);
    const std::string key = std::to_string(d.key);
    if (d.passes) {
        return key + (ascending ? " is smaller than " : " is greater than ") + at +
               ", so it passes it";
    }
    if (d.key == d.neighbour) {
        return key + " equals " + at + ": passing it would put equal keys out of their input order";
    }
    return key + (ascending ? " is not smaller than " : " is not greater than ") + at +
           ": it stops here";
}

// Once the run is quiet: the plain run's screen up to the row of pass
// `pass`, the prompt in that row's place, and, when hint is not empty, the
// hint on the one line under it.
void expectDecisionShown(TerminalSession& run, int pass, const Ending& plain, const Wiring& wiring,
                         const std::string& prompt, const std::string& hint)
{
    ASSERT_TRUE(awaitSettled(run, prompt)) << "no settled prompt " << prompt << " in:\n"
                                           << run.shown();
    const Screen now = screenOf(run.shown(), wiring.width);
    const Screen before = screenOf(sentBeforeRow(plain.shown, true, pass), wiring.width);
    const std::size_t rows = before.rows().size() + (hint.empty() ? 0 : 1);
    ASSERT_EQ(now.rows().size(), rows) << now.text();
    for (std::size_t r = 0; r + 1 < before.rows().size(); ++r) {
        EXPECT_EQ(now.rows()[r], before.rows()[r]) << "row " << r;
    }
    EXPECT_EQ(now.rows()[before.rows().size() - 1], prompt);
    if (!hint.empty()) {
        EXPECT_EQ(now.rows().back(), hint);
    }
}

void expectDoneWith(const TerminalSession& run, const Ending& practised, const Ending& plain,
                    const std::string& afterTotals, const Wiring& wiring)
{
    EXPECT_TRUE(WIFEXITED(practised.status) && WEXITSTATUS(practised.status) == 0)
        << "status " << practised.status << ": " << practised.err;
    EXPECT_EQ(screenOf(practised.shown, wiring.width).text(),
              screenOf(withLinesAfterTotals(plain.shown, afterTotals), wiring.width).text());
    EXPECT_EQ(practised.err, "");
    EXPECT_TRUE(sameSettings(practised.settings, run.settingsBefore()));
}

// Every right decision, typed ahead in one go, the keys of each kind mixed:
// the screen is the plain run's and the score line, for lists of 2 to 16
// numbers with ties and wide keys, in both orders, rows folded where they
// are wide.
TEST(PracticeAllRight, LeavesThePlainScreenAndTheScore)
{
    std::mt19937 random(29);
    const Wiring wiring;
    for (int N = 2; N <= 16; ++N) {
        const bool ascending = N % 2 == 0;
        const std::vector<int> list = drawnList(random, N, N);
        std::vector<std::string> args = numbersOf(list);
        if (ascending) {
            args.insert(args.begin(), "--ascending");
        }
        SCOPED_TRACE(testing::PrintToString(args));
        const Ending plain = plainRun(args, wiring);
        const std::vector<ModelDecision> decisions = modelDecisions(list, ascending);
        std::string typed;
        for (const ModelDecision& d : decisions) {
            typed += keyFor(d.passes, random);
        }
        TerminalSession run(traceBinary, withPractice(args), wiring);
        ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
        run.type(typed);
        const Ending practised = run.finish();
        expectDoneWith(run, practised, plain, scoreLine(decisions.size(), 0, 0), wiring);
    }
}

// Every decision of a variant's sort of `a`, worked out as modelDecisions
// does: exchange's are shift's; the sentinel variant first brings the
// first key of the order to a[0] by exchanges, which ask nothing, then
// makes shift's passes from 2 on; Shell sort's key faces the neighbours of
// its gap's chain, pass after pass, each gap of 1, 4, 13, ... below N/3 in
// turn, largest first. pass counts the passes of the whole sort from 1.
std::vector<ModelDecision> variantDecisions(std::vector<int> a, bool ascending,
                                            const std::string& variant)
{
    const auto at = [&a](int k) -> int& { return a[static_cast<std::size_t>(k)]; };
    const auto goesBefore = [ascending](int x, int y) { return ascending ? x < y : x > y; };
    const int N = static_cast<int>(a.size());
    // The gaps largest first.
    std::vector<int> gaps{1};
    while (variant == "shell" && gaps.front() < N / 3) {
        gaps.insert(gaps.begin(), 3 * gaps.front() + 1);
    }
    std::vector<ModelDecision> decisions;
    int pass = 0;
    int from = 1;
    if (variant == "sentinel" && N >= 2) {
        for (int k = N - 1; k > 0; --k) {
            if (goesBefore(at(k), at(k - 1))) {
                std::swap(at(k), at(k - 1));
            }
        }
        ++pass;
        from = 2;
    }
    for (const int h : gaps) {
        for (int i = std::max(from, h); i < N; ++i) {
            ++pass;
            const int key = at(i);
            if (variant == "binary") {
                // A probe of a[mid] is the decision of a key in slot
                // mid + 1 facing it: does the key go before it?
                int lo = 0;
                int hi = i;
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    const bool before = goesBefore(key, at(mid));
                    decisions.push_back({pass, mid + 1, key, at(mid), before});
                    (before ? hi : lo) = before ? mid : mid + 1;
                }
                for (int k = i; k > lo; --k) {
                    at(k) = at(k - 1);
                }
                at(lo) = key;
                continue;
            }
            int slot = i;
            while (slot >= h) {
                const int neighbour = at(slot - h);
                const bool passes = goesBefore(key, neighbour);
                decisions.push_back({pass, slot, key, neighbour, passes});
                if (!passes) {
                    break;
                }
                at(slot) = neighbour;
                slot -= h;
            }
            at(slot) = key;
        }
    }
    return decisions;
}

// A variant's decisions, all right and typed ahead, and one wrong one of
// Shell sort with its hint one gap away: the plain run's screen and the
// score line.
TEST(PracticeOfAVariant, LeavesThePlainScreenAndTheScore)
{
    std::mt19937 random(31);
    const Wiring wiring;
    for (const std::string variant : {"exchange", "binary", "sentinel", "shell"}) {
        for (const int N : {3, 4, 7, 10, 13, 16}) {
            const bool ascending = N % 2 == 0;
            const std::vector<int> list = drawnList(random, N, N);
            std::vector<std::string> args = numbersOf(list);
            args.insert(args.begin(), "--variant=" + variant);
            if (ascending) {
                args.insert(args.begin(), "--ascending");
            }
            SCOPED_TRACE(testing::PrintToString(args));
            const Ending plain = plainRun(args, wiring);
            const std::vector<ModelDecision> decisions = variantDecisions(list, ascending, variant);
            std::string typed;
            for (const ModelDecision& d : decisions) {
                typed += keyFor(d.passes, random);
            }
            TerminalSession run(traceBinary, withPractice(args), wiring);
            ASSERT_TRUE(run.readUntil("-- pass ")) << run.shown();
            run.type(typed);
            const Ending practised = run.finish();
            expectDoneWith(run, practised, plain, scoreLine(decisions.size(), 0, 0), wiring);
        }
    }
}

// 4 1 3 2 5 by binary insertion, into descending order: the probes of
// passes 1 to 3 are no; yes, no; no, yes. Pass 4's key, 5, is set against
// a[2] = 2 first: a no there is wrong.
TEST(PracticeOfAVariant, BinaryInsertionAsksItsProbes)
{
    const std::vector<std::string> args{
        "--color=never", "--variant=binary", "4", "1", "3", "2", "5"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(run.readUntil("-- pass 1 of 4: key 1, slot 0 to 1: is it greater than a[0] = 4? "))
        << run.shown();
    run.type("dhddhd");
    expectDecisionShown(run,
                        4,
                        plain,
                        wiring,
                        "-- pass 4 of 4: key 5, slot 0 to 4: is it greater than a[2] = 2? h yes, "
                        "Enter no, q quit, ? keys --",
                        "5 is greater than a[2] = 2, so its slot is 0 to 2");
    // Then a[1] = 3 and a[0] = 4: yes and yes.
    run.type("hhh");
    const Ending practised = run.finish();
    expectDoneWith(run, practised, plain, "You made 8 decisions with 1 mistake.\r\n", wiring);
}

TEST(PracticeOfAVariant, ShellSortsHintNamesTheNeighbourOneGapAway)
{
    // 1 1 0 0 5 0 0 by Shell sort: pass 1, at gap 4, lifts the 5 of a[4],
    // which faces a[0] = 1 and passes it.
    const std::vector<std::string> args{
        "--color=never", "--variant=shell", "1", "1", "0", "0", "5", "0", "0"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(run.readUntil("-- pass 1 of 9, gap 4: key 5 faces a[0] = 1: ")) << run.shown();
    run.type("d");
    expectDecisionShown(run,
                        1,
                        plain,
                        wiring,
                        "-- pass 1 of 9, gap 4: key 5 faces a[0] = 1: h pass, Enter drop, q quit, "
                        "? keys --",
                        "5 is greater than a[0] = 1, so it passes it");
    run.type("q");
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.err;
}

// A wrong decision at random points is not carried out: the rows stay as
// they were, one hint stands under the prompt, and the same decision is
// asked again; the right one takes the hint off. The score counts them.
TEST(PracticeWrong, LeavesTheRowsAndShowsOneHint)
{
    std::mt19937 random(2029);
    const Wiring wiring;
    for (const int N : {3, 6, 9}) {
        for (const bool ascending : {false, true}) {
            const std::vector<int> list = drawnList(random, N, N + (ascending ? 1 : 0));
            std::vector<std::string> args = numbersOf(list);
            if (ascending) {
                args.insert(args.begin(), "--ascending");
            }
            SCOPED_TRACE(testing::PrintToString(args));
            const Ending plain = plainRun(args, wiring);
            const std::vector<ModelDecision> decisions = modelDecisions(list, ascending);
            TerminalSession run(traceBinary, withPractice(args), wiring);
            ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
            int mistakes = 0;
            int equalKeyMistakes = 0;
            std::string typed;
            for (std::size_t k = 0; k < decisions.size(); ++k) {
                const ModelDecision& d = decisions[k];
                if (k == 0 || random() % 3 == 0) {
                    run.type(typed + keyFor(!d.passes, random));
                    typed.clear();
                    ++mistakes;
                    equalKeyMistakes += !d.passes && d.key == d.neighbour ? 1 : 0;
                    expectDecisionShown(
                        run, d.pass, plain, wiring, promptOf(d, N - 1), hintOf(d, ascending));
                    if (testing::Test::HasFatalFailure()) {
                        return;
                    }
                    // The right answer takes the hint off; the wrong one
                    // again leaves it.
                    if (k + 1 < decisions.size() && decisions[k + 1].pass == d.pass) {
                        run.type(keyFor(d.passes, random));
                        expectDecisionShown(
                            run, d.pass, plain, wiring, promptOf(decisions[k + 1], N - 1), "");
                        continue;
                    }
                }
                typed += keyFor(d.passes, random);
            }
            run.type(typed);
            const Ending practised = run.finish();
            expectDoneWith(run,
                           practised,
                           plain,
                           scoreLine(decisions.size(), mistakes, equalKeyMistakes),
                           wiring);
        }
    }
}

// The hint of each kind of wrong decision, in the words of the order, the
// keys as the table shows them.
struct Hint : cases::Named {
    std::vector<std::string> args;
    std::string typed; // the decisions before, and the wrong one
    int pass;
    std::string prompt;
    std::string hint;
};

class PracticeHintTest : public testing::TestWithParam<Hint> {};

TEST_P(PracticeHintTest, SaysWhyInTheWordsOfTheOrder)
{
    const Hint& hint = GetParam();
    const Wiring wiring;
    const Ending plain = plainRun(hint.args, wiring);
    TerminalSession run(traceBinary, withPractice(hint.args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type(hint.typed);
    expectDecisionShown(run, hint.pass, plain, wiring, hint.prompt, hint.hint);
    run.type("q");
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, hint.pass, plain, wiring);
}

INSTANTIATE_TEST_SUITE_P(
    Practice, PracticeHintTest,
    testing::Values(
        // 4 1 3 2 5 into descending order: 3 passes 1 and stops at 4.
        Hint{{"Greater"},
             {"--color=never", "4", "1", "3", "2", "5"},
             "\rd",
             2,
             "-- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --",
             "3 is greater than a[1] = 1, so it passes it"},
        Hint{{"NotGreater"},
             {"--color=never", "4", "1", "3", "2", "5"},
             "\rhh",
             2,
             "-- pass 2 of 4: key 3 faces a[0] = 4: h pass, Enter drop, q quit, ? keys --",
             "3 is not greater than a[0] = 4: it stops here"},
        Hint{{"Smaller"},
             {"--ascending", "--color=never", "4", "1", "3", "2", "5"},
             "\r",
             1,
             "-- pass 1 of 4: key 1 faces a[0] = 4: h pass, Enter drop, q quit, ? keys --",
             "1 is smaller than a[0] = 4, so it passes it"},
        Hint{{"NotSmaller"},
             {"--ascending", "--color=never", "4", "1", "3", "2", "5"},
             "hhh",
             2,
             "-- pass 2 of 4: key 3 faces a[0] = 1: h pass, Enter drop, q quit, ? keys --",
             "3 is not smaller than a[0] = 1: it stops here"},
        Hint{{"Equal"},
             {"--color=never", "9", "5", "9"},
             "\rhh",
             2,
             "-- pass 2 of 2: key 9 faces a[0] = 9: h pass, Enter drop, q quit, ? keys --",
             "9 equals a[0] = 9: passing it would put equal keys out of their input order"},
        Hint{{"EqualAscending"},
             {"--ascending", "--color=never", "2", "7", "2"},
             "\rhh",
             2,
             "-- pass 2 of 2: key 2 faces a[0] = 2: h pass, Enter drop, q quit, ? keys --",
             "2 equals a[0] = 2: passing it would put equal keys out of their input order"},
        Hint{{"EqualTagged"},
             {"--tags", "--color=never", "3", "1", "3"},
             "\rhh",
             2,
             "-- pass 2 of 2: key 3b faces a[0] = 3a: h pass, Enter drop, q quit, ? keys --",
             "3b equals a[0] = 3a: passing it would put equal keys out of their input order"},
        // b a c into descending order: a stays, c passes both.
        Hint{{"LettersComeAfter"},
             {"--letters", "--color=never", "b", "a", "c"},
             "\r\r",
             2,
             "-- pass 2 of 2: key c faces a[1] = a: h pass, Enter drop, q quit, ? keys --",
             "c comes after a[1] = a, so it passes it"},
        Hint{{"LettersDoNotComeAfter"},
             {"--letters", "--color=never", "b", "a", "c"},
             "h",
             1,
             "-- pass 1 of 2: key a faces a[0] = b: h pass, Enter drop, q quit, ? keys --",
             "a does not come after a[0] = b: it stops here"},
        Hint{{"LettersComeBefore"},
             {"--letters", "--ascending", "--color=never", "b", "a", "c"},
             "d",
             1,
             "-- pass 1 of 2: key a faces a[0] = b: h pass, Enter drop, q quit, ? keys --",
             "a comes before a[0] = b, so it passes it"},
        Hint{{"LettersDoNotComeBefore"},
             {"--letters", "--ascending", "--color=never", "b", "a", "c"},
             "hh",
             2,
             "-- pass 2 of 2: key c faces a[1] = b: h pass, Enter drop, q quit, ? keys --",
             "c does not come before a[1] = b: it stops here"},
        Hint{{"LettersEqualTagged"},
             {"--letters", "--tags", "--color=never", "b", "E", "b"},
             "\rhh",
             2,
             "-- pass 2 of 2: key b2 faces a[0] = b1: h pass, Enter drop, q quit, ? keys --",
             "b2 equals a[0] = b1: passing it would put equal keys out of their input order"}),
    cases::ByName());

// A key that passes every neighbour lands in a[0] and its row comes at once,
// with no decision there: 1 2 3 into descending order is three decisions,
// and the run ends with the third.
TEST(PracticeLanding, InAZeroTakesNoDecision)
{
    const std::vector<std::string> args{"--color=never", "1", "2", "3"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    expectDecisionShown(
        run,
        1,
        plain,
        wiring,
        "-- pass 1 of 2: key 2 faces a[0] = 1: h pass, Enter drop, q quit, ? keys --",
        "");
    run.type("h");
    expectDecisionShown(
        run,
        2,
        plain,
        wiring,
        "-- pass 2 of 2: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --",
        "");
    run.type("h");
    expectDecisionShown(
        run,
        2,
        plain,
        wiring,
        "-- pass 2 of 2: key 3 faces a[0] = 2: h pass, Enter drop, q quit, ? keys --",
        "");
    run.type("h");
    const Ending practised = run.finish();
    expectDoneWith(run, practised, plain, scoreLine(3, 0, 0), wiring);
}

// ? puts a line of the keys, which fits an 80-column terminal, in the
// prompt's place until the next key; the hint stays under it.
TEST(PracticeKeysLine, StandsInThePromptsPlace)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const Wiring wiring = terminalWide(80);
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\rd?");
    const std::string keys =
        "-- h or Left: pass this neighbour; Enter, d or Down: drop here; q: quit --";
    expectDecisionShown(run, 2, plain, wiring, keys, "3 is greater than a[1] = 1, so it passes it");
    run.type("?");
    expectDecisionShown(
        run,
        2,
        plain,
        wiring,
        "-- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --",
        "3 is greater than a[1] = 1, so it passes it");
    run.type("x\x1b[C\x1b[A "); // keys of no meaning change nothing
    EXPECT_TRUE(run.quietFor(300)) << run.shown();
    run.type("q");
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, 2, plain, wiring);
}

// q or Ctrl-D half-way ends the practice where it stands: the rows of the
// passes made stay, the prompt and the hint go, nothing more is written.
struct Leaving : cases::Named {
    std::string key;
};

class PracticeQuitTest : public testing::TestWithParam<Leaving> {};

TEST_P(PracticeQuitTest, LeavesTheRowsMadeAndNothingMore)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\rh\r");
    expectDecisionShown(
        run,
        3,
        plain,
        wiring,
        "-- pass 3 of 4: key 2 faces a[2] = 1: h pass, Enter drop, q quit, ? keys --",
        "");
    run.type("d" + GetParam().key); // wrong, and left with the hint standing
    const Ending ended = run.finish();
    expectEndedBefore(run, ended, 3, plain, wiring);
}

INSTANTIATE_TEST_SUITE_P(Practice, PracticeQuitTest,
                         testing::Values(Leaving{{"Q"}, "q"}, Leaving{{"CtrlD"}, "\x04"}),
                         cases::ByName());

// A signal puts the terminal back with the prompt and its hint erased, and
// the run dies of it.
struct Interruption : cases::Named {
    const char* key; // typed at the terminal; or, when null, the signal is sent
    int signal;
};

class PracticeSignalTest : public testing::TestWithParam<Interruption> {};

TEST_P(PracticeSignalTest, PutsTheTerminalBackAndDiesOfTheSignal)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\rd");
    expectDecisionShown(
        run,
        2,
        plain,
        wiring,
        "-- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --",
        "3 is greater than a[1] = 1, so it passes it");
    if (GetParam().key != nullptr) {
        run.type(GetParam().key);
    } else {
        run.signal(GetParam().signal);
    }
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == GetParam().signal)
        << "status " << ended.status;
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(sentBeforeRow(plain.shown, true, 2), wiring.width).text());
    EXPECT_EQ(ended.err, "");
}

INSTANTIATE_TEST_SUITE_P(Practice, PracticeSignalTest,
                         testing::Values(Interruption{{"CtrlC"}, "\x03", SIGINT},
                                         Interruption{{"CtrlBackslash"}, "\x1c", SIGQUIT},
                                         Interruption{{"Terminated"}, nullptr, SIGTERM},
                                         Interruption{{"HungUp"}, nullptr, SIGHUP}),
                         cases::ByName());

// The window narrowed while a prompt and its hint stand: both are drawn
// again, cut to the new width, and the rows stay as they were.
TEST(PracticeResize, DrawsThePromptAndTheHintAgainAtTheNewWidth)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const Wiring wiring; // 120 columns
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(traceBinary, withPractice(args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\rd");
    const std::string prompt =
        "-- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --";
    const std::string hint = "3 is greater than a[1] = 1, so it passes it";
    expectDecisionShown(run, 2, plain, wiring, prompt, hint);
    const std::size_t beforeResize = run.shown().size();

    constexpr int narrow = 30;
    run.resize(narrow);
    // Each laid out again in lines of at most 29 columns, broken between
    // words, and the cursor back at the prompt's first line.
    ASSERT_TRUE(awaitSettled(run, "so it passes it\r\x1b[4A")) << run.shown();
    Screen now(wiring.width);
    now.apply(run.shown().substr(0, beforeResize));
    now.resize(narrow);
    now.apply(run.shown().substr(beforeResize));
    EXPECT_EQ(now.notUnderstood, "");
    const Screen before = screenOf(sentBeforeRow(plain.shown, true, 2), wiring.width);
    ASSERT_EQ(now.rows().size(), before.rows().size() + 4) << now.text();
    const std::size_t promptRow = before.rows().size() - 1;
    for (std::size_t r = 0; r < promptRow; ++r) {
        EXPECT_EQ(now.rows()[r], before.rows()[r]) << "row " << r;
    }
    EXPECT_EQ(now.rows()[promptRow + 3], "3 is greater than a[1] = 1,");
    EXPECT_EQ(promptFrom(now, promptRow, narrow), prompt + " " + hint);

    run.type("h\rh\rhhhh");
    const Ending practised = run.finish();
    EXPECT_EQ(practised.status, 0) << practised.err;
    EXPECT_TRUE(sameSettings(practised.settings, run.settingsBefore()));
}

// A made list: the score is followed by the command of the class's next
// list, which makes the list of the next seed.
struct MadeList : cases::Named {
    std::vector<std::string> args; // those of the plain run
    std::string next;
    std::string nextInput; // the first line of the next list's transcript
};

class PracticeNextListTest : public testing::TestWithParam<MadeList> {};

TEST_P(PracticeNextListTest, FollowsTheScore)
{
    const MadeList& made = GetParam();
    const Wiring wiring;
    const Ending plain = plainRun(made.args, wiring);
    // The list as the plain run's transcript lists it.
    const std::string shown = screenOf(plain.shown, wiring.width).text();
    const std::size_t listAt = shown.find("(unsorted):\n") + 12;
    std::vector<int> list;
    std::stringstream keys(shown.substr(listAt, shown.find('\n', listAt) - listAt));
    for (std::string key; std::getline(keys, key, ',');) {
        if (key.find_first_not_of(' ') != std::string::npos) {
            list.push_back(std::stoi(key));
        }
    }
    const bool ascending = made.args[0] == "--ascending";
    const std::vector<ModelDecision> decisions = modelDecisions(list, ascending);
    std::string typed;
    for (const ModelDecision& d : decisions) {
        typed += d.passes ? "h" : "\r";
    }
    TerminalSession run(traceBinary, withPractice(made.args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type(typed);
    const Ending practised = run.finish();
    expectDoneWith(
        run, practised, plain, scoreLine(decisions.size(), 0, 0) + made.next + "\r\n", wiring);

    // The command, run as it stands without its --practice, makes that list.
    std::vector<std::string> words;
    std::stringstream command(made.next.substr(made.next.find("--practice") + 11));
    for (std::string word; command >> word;) {
        words.push_back(word);
    }
    words.emplace_back("--color=never");
    const Ending next = plainRun(words, wiring);
    EXPECT_EQ(screenOf(next.shown, wiring.width).rows().front(), made.nextInput);
}

INSTANTIATE_TEST_SUITE_P(
    Practice, PracticeNextListTest,
    testing::Values(
        MadeList{{"Random"},
                 {"--input=random", "-n", "6", "--seed", "41", "--color=never"},
                 "Next list: insertion-sort-trace --practice --input=random -n 6 --seed 42",
                 "Input: random, N = 6, seed 42"},
        MadeList{{"FewAscendingTagged"},
                 {"--ascending",
                  "--tags",
                  "--input=few=2",
                  "-n",
                  "5",
                  "--seed",
                  "4294967295",
                  "--color=never"},
                 "Next list: insertion-sort-trace --practice --ascending --tags --input=few=2 -n 5 "
                 "--seed 0",
                 "Input: few=2, N = 5, seed 0"},
        MadeList{{"SortedHasNoSeed"},
                 {"--input=sorted", "-n", "4", "--color=never"},
                 "Next list: insertion-sort-trace --practice --input=sorted -n 4",
                 "Input: sorted, N = 4"}),
    cases::ByName());

std::string fileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The log's decisions, as the model makes them and the learner answered
// them, with every time since its prompt blotted out as T.
std::string expectedLog(const std::vector<int>& list, const std::string& decisions, int right,
                        int mistakes, bool finished)
{
    std::string input;
    for (const int key : list) {
        input += (input.empty() ? "" : ", ") + std::to_string(key);
    }
    return "{\n  \"format_version\": 1,\n  \"input\": [" + input +
           "],\n  \"order\": \"descending\",\n  \"keys\": \"numbers\",\n  \"decisions\": [" +
           decisions + (decisions.empty() ? "" : "\n  ") +
           "],\n  \"decisions_right\": " + std::to_string(right) +
           ",\n  \"mistakes\": " + std::to_string(mistakes) +
           ",\n  \"finished\": " + (finished ? "true" : "false") + "\n}\n";
}

std::string logLine(const ModelDecision& d, bool answeredPass, bool first)
{
    return std::string(first ? "" : ",") + "\n    {\"pass\": " + std::to_string(d.pass) +
           ", \"slot\": " + std::to_string(d.slot) +
           ", \"neighbour\": " + std::to_string(d.neighbour) + R"(, "answer": ")" +
           (answeredPass ? "pass" : "drop") + R"(", "right": )" +
           (answeredPass == d.passes ? "true" : "false") + ", \"ms\": T}";
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        char name[] = "/tmp/insertion-sort-practice-XXXXXX";
        EXPECT_NE(mkdtemp(name), nullptr);
        path_ = name;
    }
    ~TemporaryFolder()
    {
        std::remove((path_ + "/log.json").c_str());
        rmdir(path_.c_str());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::string& path() const
    {
        return path_;
    }

private:
    std::string path_;
};

// Every decision of a practice with equal keys and mistakes, finished or
// left with q, in the log, against the model; a decision answered after a
// wait shows the wait in its time.
TEST(PracticeLog, HoldsEveryDecisionAsTheModelMakesIt)
{
    const std::vector<int> list{3, 8, 3, 5, 8};
    const std::vector<ModelDecision> model = modelDecisions(list, false);
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "left with q");
        const TemporaryFolder folder;
        const std::string log = folder.path() + "/log.json";
        std::vector<std::string> args = numbersOf(list);
        args.insert(args.begin(), "--log=" + log);
        TerminalSession run(traceBinary, withPractice(args), Wiring{});
        ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
        std::string decisions;
        int right = 0;
        int mistakes = 0;
        const std::size_t last = finished ? model.size() : model.size() / 2;
        for (std::size_t k = 0; k < last; ++k) {
            const ModelDecision& d = model[k];
            if (k % 2 == 0) { // wrong first, after a wait
                ASSERT_TRUE(run.settled(250, 15000));
                run.type(d.passes ? "d" : "h");
                decisions += logLine(d, !d.passes, decisions.empty());
                ++mistakes;
            }
            run.type(d.passes ? "h" : "d");
            decisions += logLine(d, d.passes, decisions.empty());
            ++right;
        }
        if (!finished) {
            run.type("q");
        }
        const Ending ended = run.finish();
        EXPECT_EQ(ended.status, 0) << ended.err;
        const std::string written = fileText(log);
        EXPECT_EQ(std::regex_replace(written, std::regex("\"ms\": [0-9]+\\}"), "\"ms\": T}"),
                  expectedLog(list, decisions, right, mistakes, finished));
        // The first decision was answered after the screen had been quiet
        // for 250 ms.
        const std::size_t ms = written.find("\"ms\": ");
        ASSERT_NE(ms, std::string::npos) << written;
        EXPECT_GE(std::stoi(written.substr(ms + 6)), 250) << written;
    }
}

// With letters and tags the keys of the log are the strings the table
// shows.
TEST(PracticeLog, NamesLettersAsTheTableShowsThem)
{
    const TemporaryFolder folder;
    const std::string log = folder.path() + "/log.json";
    TerminalSession run(
        traceBinary,
        {"--practice", "--letters", "--tags", "--ascending", "--log", log, "b", "a", "b"},
        Wiring{});
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\rhd");
    const Ending ended = run.finish();
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(std::regex_replace(fileText(log), std::regex("\"ms\": [0-9]+\\}"), "\"ms\": T}"),
              "{\n  \"format_version\": 1,\n  \"input\": [\"b1\", \"a\", \"b2\"],\n"
              "  \"order\": \"ascending\",\n  \"keys\": \"letters\",\n  \"decisions\": [\n"
              "    {\"pass\": 1, \"slot\": 1, \"neighbour\": \"b1\", \"answer\": \"drop\", "
              "\"right\": false, \"ms\": T},\n"
              "    {\"pass\": 1, \"slot\": 1, \"neighbour\": \"b1\", \"answer\": \"pass\", "
              "\"right\": true, \"ms\": T},\n"
              "    {\"pass\": 2, \"slot\": 2, \"neighbour\": \"b1\", \"answer\": \"drop\", "
              "\"right\": true, \"ms\": T}\n"
              "  ],\n  \"decisions_right\": 2,\n  \"mistakes\": 1,\n  \"finished\": true\n}\n");
}

struct Refused : cases::Named {
    std::vector<std::string> args;
    Wiring wiring;
    std::string message;
};

class PracticeUsageTest : public testing::TestWithParam<Refused> {};

TEST_P(PracticeUsageTest, IsRefusedWithOneLineAndNothingWritten)
{
    TerminalSession run(traceBinary, GetParam().args, GetParam().wiring);
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 2)
        << "status " << ended.status;
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(ended.shown, "");
    EXPECT_EQ(ended.err, "insertion-sort-trace: " + GetParam().message + "\n");
    if (GetParam().wiring.terminal) {
        EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Practice, PracticeUsageTest,
    testing::Values(
        Refused{{"NoTerminal"},
                {"--practice", "3", "1", "2"},
                withoutTerminal(),
                "--practice: a practice is done at the terminal, and this run has none"},
        Refused{{"TableToAFile"},
                {"--practice", "3", "1", "2"},
                outputToAFile(),
                "--practice: a practice is done at the terminal, and standard output is not the "
                "terminal"},
        Refused{{"TableThroughAPipe"},
                {"--practice", "3", "1", "2"},
                throughCat(),
                "--practice: a practice is done at the terminal, and standard output is not the "
                "terminal"},
        Refused{{"Quiet"},
                {"--practice", "-q", "3", "1", "2"},
                {},
                "--practice and -q do not go together: --practice waits before each row of the "
                "text table, which -q leaves out"},
        Refused{{"Step"},
                {"--practice", "--step", "3", "1", "2"},
                {},
                "--step and --practice do not go together: a run gives one lesson"},
        Refused{{"Play"},
                {"--play", "--practice", "3", "1", "2"},
                {},
                "--play and --practice do not go together: a run gives one lesson"},
        Refused{{"Quiz"},
                {"--practice", "--quiz", "3", "1", "2"},
                {},
                "--quiz and --practice do not go together: a run gives one lesson"},
        Refused{{"Doubling"},
                {"--practice", "--doubling", "--input=random"},
                {},
                "--doubling and --practice do not go together: --doubling writes no pass table "
                "(see --help)"},
        Refused{{"Handout"},
                {"--practice", "--format=latex", "3", "1", "2"},
                {},
                "--practice and --format=latex do not go together: --practice waits before each "
                "row of the text table, which --format=latex leaves out"},
        Refused{{"Picture"},
                {"--practice", "--svg", "3", "1", "2"},
                {},
                "--practice and --svg do not go together: --practice waits before each row of "
                "the text table, which --svg leaves out"},
        Refused{{"Sheet"},
                {"--practice", "--answers", "3", "1", "2"},
                {},
                "--answers and --practice do not go together: the sheet is the pass table, "
                "written whole"},
        Refused{{"LogWithoutPractice"},
                {"--log=attempt.json", "3", "1", "2"},
                {},
                "--log goes with --practice, whose decisions it writes (see --help)"},
        Refused{{"LogWithoutItsFile"},
                {"--practice", "3", "1", "2", "--log"},
                {},
                "argument 5: --log needs a FILE (see --help)"},
        Refused{{"LogIntoAFolder"},
                {"--practice", "--log=/tmp", "3", "1", "2"},
                {},
                "--log cannot write \"/tmp\": Is a directory"},
        Refused{{"LogInAFolderThatIsNot"},
                {"--practice", "--log=/nonexistent/attempt.json", "3", "1", "2"},
                {},
                "--log cannot write \"/nonexistent/attempt.json\": No such file or directory"}),
    cases::ByName());

// A log that cannot be written whole fails the run, said on standard
// error, once the practice and its transcript are done.
TEST(PracticeLog, LostFailsTheRun)
{
    const std::vector<std::string> args{"--color=never", "2", "1"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);
    TerminalSession run(
        traceBinary, {"--practice", "--log=/dev/full", "--color=never", "2", "1"}, wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("d");
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1)
        << "status " << ended.status;
    EXPECT_EQ(ended.err, "insertion-sort-trace: --log: \"/dev/full\" could not be written whole\n");
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(withLinesAfterTotals(plain.shown, scoreLine(1, 0, 0)), wiring.width).text());
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
}

// A log that is refused for another reason is not made: the run stops
// before it would be.
TEST(PracticeLog, IsNotMadeWhenTheRunIsRefused)
{
    const TemporaryFolder folder;
    const std::string log = folder.path() + "/log.json";
    TerminalSession run(traceBinary, {"--practice", "--log=" + log, "3", "x"}, Wiring{});
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 2);
    struct stat made {};
    EXPECT_NE(stat(log.c_str(), &made), 0) << "the log was made";
}

} // namespace
