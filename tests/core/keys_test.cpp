// How keys are shown and tagged, and how the tags follow the passes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/pass_replay.h"
#include "support/case_table.h"
#include "support/stdout_capture.h"

namespace {

struct TextCase : cases::Named {
    int value;
    // Counted from 1 among equal keys; 0 shows as no tag at all.
    int tag;
    KeyStyle style;
    const char* text;
};

class KeyTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(KeyTextTest, ShowsTheKeyAndItsTag)
{
    const TextCase& c = GetParam();
    const KeyText key = keyText(c.value, c.tag, c.style);
    // The text is taken by its length, so the test does not rely on a terminating zero.
    EXPECT_EQ(std::string(key.text, static_cast<std::size_t>(key.length)), c.text);
}

// The first flag shows a key as its character and its tag in digits, as E1; without it the key is
// a number and the tag letters, as 3a. The second is set in the cases that show a tag.
constexpr KeyStyle numbers{false, true};
constexpr KeyStyle letters{true, true};

// Letter tags count a to z, then aa, with no digit for zero: 53 = 2 * 26 + 1 is ba, 702 = 26 * 26
// + 26 is zz, and 10000 = 14 * 676 + 20 * 26 + 16 is ntp. The least int is written -2147483647 - 1
// because 2147483648 does not fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTextTest,
    testing::Values(TextCase{{"Number"}, 12, 0, {}, "12"},
                    TextCase{{"IntMinimum"}, -2147483647 - 1, 0, {}, "-2147483648"},
                    TextCase{{"Letter"}, 'S', 0, {true, false}, "S"},
                    TextCase{{"SmallLetter"}, 'z', 0, {true, false}, "z"},
                    TextCase{{"FirstTag"}, 3, 1, numbers, "3a"},
                    TextCase{{"LastOneLetterTag"}, 3, 26, numbers, "3z"},
                    TextCase{{"FirstTwoLetterTag"}, 3, 27, numbers, "3aa"},
                    TextCase{{"TwoLetterTagCarries"}, 3, 53, numbers, "3ba"},
                    TextCase{{"LastTwoLetterTag"}, 3, 702, numbers, "3zz"},
                    TextCase{{"FirstThreeLetterTag"}, 3, 703, numbers, "3aaa"},
                    TextCase{{"WidestKey"}, -2147483647 - 1, 10000, numbers, "-2147483648ntp"},
                    TextCase{{"NegativeTagged"}, -5, 2, numbers, "-5b"},
                    TextCase{{"LetterTag"}, 'E', 1, letters, "E1"},
                    TextCase{{"LetterTagOfTwoDigits"}, 'E', 10, letters, "E10"},
                    TextCase{{"NoTagWithoutRepeats"}, 'E', 0, letters, "E"}),
    cases::ByName());

struct TagCase : cases::Named {
    std::vector<int> keys;
    std::vector<int> tags;
};

class TagKeysTest : public testing::TestWithParam<TagCase> {};

TEST_P(TagKeysTest, CountsEachKeysEqualsInInputOrder)
{
    const std::vector<int>& a = GetParam().keys;
    // No case expects -1, so an entry tagKeys left unwritten would fail.
    std::vector<int> tags(a.size(), -1);
    std::vector<int> scratch(a.size());
    tagKeys(a.data(), static_cast<int>(a.size()), tags.data(), scratch.data());
    EXPECT_EQ(tags, GetParam().tags);
}

// In {3, 1, 3, 2, 1} the 3s get 1 and 2, the 1s likewise, and the 2, which has no equal, gets 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagKeysTest,
    testing::Values(TagCase{{"Empty"}, {}, {}}, TagCase{{"NoRepeats"}, {3, 1, 2}, {0, 0, 0}},
                    TagCase{{"TheReadmeList"}, {3, 1, 3, 2, 1}, {1, 1, 2, 0, 2}},
                    TagCase{{"AllEqual"}, {7, 7, 7, 7}, {1, 2, 3, 4}},
                    TagCase{{"Extremes"},
                            {2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1},
                            {1, 1, 2, 2}}),
    cases::ByName());

// The tags of a pass follow its key: the one at i goes to j, those between
// one place right, the rest stay.
TEST(FollowPass, RotatesTheSpanOfThePass)
{
    std::vector<int> tags{1, 2, 3, 4, 5};
    // The 4 at index 3 goes to index 1, and 2 and 3 each move one place right. The row is carried
    // from call to call, so the later expectations start from this one.
    replayPass(tags.data(), Pass{3, 1, 0, 0, 1, PassKind::insert});
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 2, 3, 5}));
    replayPass(tags.data(), Pass{4, 4, 0, 0, 1, PassKind::insert});
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 2, 3, 5}));
    replayPass(tags.data(), Pass{4, 0, 0, 0, 1, PassKind::insert});
    EXPECT_EQ(tags, (std::vector<int>{5, 1, 4, 2, 3}));
}

struct OrderCase : cases::Named {
    std::vector<int> keys;
    std::vector<int> tags;
    bool inOrder;
};

class TagsInInputOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(TagsInInputOrderTest, JudgesEveryRunOfEqualKeys)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(tagsInInputOrder(c.keys.data(), c.tags.data(), static_cast<int>(c.keys.size())),
              c.inOrder);
}

// Tags matter only within a run of equal keys: in Kept the tag falls from 2 to 0 between the last
// 3 and the 2, which breaks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagsInInputOrderTest,
    testing::Values(OrderCase{{"Empty"}, {}, {}, true},
                    OrderCase{{"NoRepeats"}, {3, 2, 1}, {0, 0, 0}, true},
                    OrderCase{{"Kept"}, {3, 3, 2, 1, 1}, {1, 2, 0, 1, 2}, true},
                    OrderCase{{"SwappedAtTheFront"}, {3, 3, 2}, {2, 1, 0}, false},
                    OrderCase{{"SwappedAtTheEnd"}, {3, 1, 1, 1}, {0, 1, 3, 2}, false}),
    cases::ByName());

TEST(PrintKeys, ListsTextsAsTheListingDoes)
{
    const std::vector<int> a{'E', 'A', 'E'};
    const std::vector<int> tags{1, 0, 2};
    EXPECT_EQ(flushedBy([&] { printKeys(a.data(), tags.data(), 3, letters); }), "E1, A, E2, \n");
    const std::vector<int> n{-4, 12};
    // With no tags given the keys are shown bare; the list of no keys below still ends its line.
    EXPECT_EQ(flushedBy([&] { printKeys(n.data(), nullptr, 2, {}); }), "-4, 12, \n");
    EXPECT_EQ(flushedBy([&] { printKeys(n.data(), nullptr, 0, {}); }), "\n");
}

} // namespace
