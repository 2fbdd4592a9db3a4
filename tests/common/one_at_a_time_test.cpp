// The one T a run holds at a time: taken, handed on by a move, given back
// when its holder ends, and never held twice.

#include <utility>

#include <gtest/gtest.h>

#include "common/one_at_a_time.h"

namespace {

struct Buffer {
    int values[4];
};

TEST(OneAtATime, IsTheSameMemoryEachTimeAsItsLastHolderLeftIt)
{
    int* first = nullptr;
    {
        const OneAtATime<Buffer> held = OneAtATime<Buffer>::take();
        ASSERT_TRUE(held.holds());
        held->values[2] = 7;
        first = held->values;
    }
    const OneAtATime<Buffer> again = OneAtATime<Buffer>::take();
    EXPECT_EQ(again->values, first);
    EXPECT_EQ(again->values[2], 7);
}

TEST(OneAtATime, AMoveHandsItOnAndTheEmptyHolderGivesNothingBack)
{
    OneAtATime<Buffer> held = OneAtATime<Buffer>::take();
    OneAtATime<Buffer> next = std::move(held);
    // What a move leaves behind is the point here.
    EXPECT_FALSE(held.holds()); // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(next.holds());
    held = OneAtATime<Buffer>(); // gives back nothing: next still holds it
    EXPECT_DEATH(static_cast<void>(OneAtATime<Buffer>::take()), "");
    next = OneAtATime<Buffer>(); // gives it back
    EXPECT_TRUE(OneAtATime<Buffer>::take().holds());
}

TEST(OneAtATime, ASecondHolderStopsTheRun)
{
    const OneAtATime<Buffer> held = OneAtATime<Buffer>::take();
    EXPECT_DEATH(static_cast<void>(OneAtATime<Buffer>::take()), "");
}

} // namespace
