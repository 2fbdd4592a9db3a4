/*
 * Checks the explanation of a single insertion pass: the numbered algorithm line each step runs
 * and the words said beside it. The fixed cases run one pass on a small list through stepsOf and
 * compare the whole text. The random test makes every pass of a sort and holds the steps against
 * the pass's own record. In both, the pass is run first, and the lesson is then built from its
 * record and the list as it was before.
 */
#include "core/pass.h"
#include "lesson/pass_lesson.h"
#include "support/drawn_list.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every step of pass i over the list as it stood before it, as "line: words".
std::vector<std::string> stepsOf(std::vector<int> before, int i, const ExplainStyle& style)
{
    // The pass works in place, so it gets a copy: the lesson needs the untouched list, where the
    // key is still in a[i].
    std::vector<int> after = before;
    const Pass p = runPass(after.data(), i, style.order);
    const PassLesson lesson(before.data(), nullptr, p, style);
    std::vector<std::string> told;
    for (int k = 0; k < lesson.count(); ++k) {
        const LessonStep step = lesson.step(k);
        told.push_back(std::to_string(step.line) + ": " +
                       std::string(step.said.text(), step.said.length()));
    }
    return told;
}

constexpr ExplainStyle descending{Order::descending, {false, false}, 0, Variant::shift};

// The first four numbers are already in descending order, as pass 4 needs. The key 9 passes 3, 3
// and 5 and stops at 12: three moves and four compares. The swaps told are 4, the three moves and
// the drop.
TEST(PassLesson, TakesAPassStepByStepBesideTheLineItRuns)
{
    EXPECT_EQ(stepsOf({12, 5, 3, 3, 9}, 4, descending),
              (std::vector<std::string>{
                  "2: pass 4: the key is a[4] = 9",
                  "3: compare 9 with a[3] = 3: 9 is greater",
                  "4: 3 moves right to a[4], j = 3",
                  "3: compare 9 with a[2] = 3: 9 is greater",
                  "4: 3 moves right to a[3], j = 2",
                  "3: compare 9 with a[1] = 5: 9 is greater",
                  "4: 5 moves right to a[2], j = 1",
                  "3: compare 9 with a[0] = 12: 9 is not greater, so it stops",
                  "5: 9 drops into a[1]: 4 compares, 4 swaps",
              }));
}

// With no move there is no drop to count either, hence 0 swaps.
TEST(PassLesson, AKeyThatStaysLandsWithoutADrop)
{
    EXPECT_EQ(stepsOf({5, 3}, 1, descending),
              (std::vector<std::string>{"2: pass 1: the key is a[1] = 3",
                                        "3: compare 3 with a[0] = 5: 3 is not greater, so it stops",
                                        "5: 3 stays in a[1]: 1 compare, 0 swaps"}));
}

// At j = 0 the loop ends without a failing compare, so compares equal moves, here 1 each.
TEST(PassLesson, AKeyThatReachesTheFrontIsStoppedByNoCompare)
{
    const ExplainStyle ascending{Order::ascending, {true, false}, 0, Variant::shift};
    EXPECT_EQ(stepsOf({'B', 'A'}, 1, ascending),
              (std::vector<std::string>{"2: pass 1: the key is a[1] = A",
                                        "3: compare A with a[0] = B: A comes before B",
                                        "4: B moves right to a[1], j = 0",
                                        "5: A drops into a[0]: 1 compare, 2 swaps"}));
}

// On random lists: the lines run 2, then a test (3) before every move (4),
// then 5; as many tests as compares and moves as the pass's moves.
TEST(PassLesson, StepsFollowTheAlgorithmOnRandomLists)
{
    std::mt19937 random(5);
    for (int run = 0; run < 200; ++run) {
        const int N = 2 + run % 12;
        const Order order = run % 2 == 0 ? Order::descending : Order::ascending;
        std::vector<int> a = drawnList(random, N, run);
        // Each pass goes on from the list the one before left in a, so a[0] to a[i - 1] are in
        // order when pass i starts.
        for (int i = 1; i < N; ++i) {
            const std::vector<int> before = a;
            const Pass p = runPass(a.data(), i, order);
            const PassLesson lesson(
                before.data(), nullptr, p, {order, {false, false}, 0, Variant::shift});
            std::vector<int> lines;
            lines.reserve(static_cast<std::size_t>(lesson.count()));
            for (int k = 0; k < lesson.count(); ++k) {
                lines.push_back(lesson.step(k).line);
            }
            // A walk gives the same steps one after another, and no more.
            PassLesson::Walk walk(lesson);
            int walked = 0;
            for (LessonStep shown{}; walk.next(shown); ++walked) {
                const LessonStep asked = lesson.step(walked);
                EXPECT_EQ(shown.line, asked.line);
                EXPECT_EQ(std::string(shown.said.text(), shown.said.length()),
                          std::string(asked.said.text(), asked.said.length()));
            }
            EXPECT_EQ(walked, lesson.count());
            // Even a key that stays gives three steps: key, one test, landing. Stopping here on
            // fewer keeps front() and back() off an empty list.
            ASSERT_GE(lines.size(), 3U);
            EXPECT_EQ(lines.front(), 2);
            EXPECT_EQ(lines.back(), 5);
            int tests = 0;
            int moves = 0;
            for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
                (lines[k] == 3 ? tests : moves) += 1;
                if (lines[k] == 4) {
                    EXPECT_EQ(lines[k - 1], 3) << "a move without its test";
                }
            }
            EXPECT_EQ(tests, p.compares);
            EXPECT_EQ(moves, p.i - p.j);
        }
    }
}

// Both tests are strict, so a key stops behind its equal and equal keys keep their input order.
TEST(PassLesson, TheAlgorithmTestsInTheOrdersWords)
{
    EXPECT_STREQ(algorithmLine(3, Order::descending), "  while j > 0 and key > a[j - 1]");
    EXPECT_STREQ(algorithmLine(3, Order::ascending), "  while j > 0 and key < a[j - 1]");
}

} // namespace
