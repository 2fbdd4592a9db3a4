// The lists of --input=KIND, each against its definition.

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "closed_form.h"
#include "input/input_kinds.h"
#include "support/case_table.h"

namespace {

// Makes lists with makeInput() and checks them against what defines their kind: a fixed list where
// nothing is drawn, and ranges, inversion counts and repeatability where something is. made() and
// kind() build the list and the choice behind it, and closedFormCost() supplies the inversions.
// The rest checks the words around a choice: inputK() for the K that applies, kindText() for its
// text, and parseInputKind() for reading that text back or refusing it.
std::vector<int> made(const InputChoice& choice, int N, unsigned seed, bool ascending = false)
{
    // Filled with -1, which lies outside the range of the kinds tested here, so an element that
    // makeInput() left unwritten would show up in the checks.
    std::vector<int> a(static_cast<std::size_t>(N), -1);
    makeInput(choice, N, seed, ascending ? Order::ascending : Order::descending, a.data());
    return a;
}

// Leaving k out passes noK, which is not the same as 0: with noK the kind's default applies, while
// 0 is a K in its own right for nearly.
InputChoice kind(InputKind which, int k = InputChoice::noK)
{
    InputChoice choice;
    choice.kind = which;
    choice.k = k;
    return choice;
}

// Pairs out of the target order: a[i] < a[j] for descending, a[i] > a[j]
// for ascending, i < j.
long long inversionsFor(const std::vector<int>& a, bool ascending)
{
    if (!ascending) {
        return closedFormCost(a).inversions;
    }
    // Read backwards, a pair out of ascending order becomes a pair out of descending order, which
    // is what closedFormCost() counts. {1, 3, 2} has the one pair 3, 2; mirrored to {2, 3, 1}, it
    // has the one pair 2, 3.
    std::vector<int> mirrored(a.rbegin(), a.rend());
    return closedFormCost(mirrored).inversions;
}

std::vector<int> oneToN(int N)
{
    std::vector<int> a(static_cast<std::size_t>(N));
    std::iota(a.begin(), a.end(), 1);
    return a;
}

// An aggregate with a base: the inner braces at the front of each row fill cases::Named, and the
// members follow in the order declared here.
struct FixedList : cases::Named {
    InputKind kind;
    int N;
    bool ascending;
    std::vector<int> list;
};

class FixedListTest : public testing::TestWithParam<FixedList> {};

// The kinds that draw nothing are one list each, whatever the seed.
TEST_P(FixedListTest, IsTheListOfItsDefinitionForEverySeed)
{
    const FixedList& row = GetParam();
    // Both ends of the unsigned range are among the seeds, and each must give the same list.
    for (const unsigned seed : {0U, 1U, 4294967295U}) {
        EXPECT_EQ(made(kind(row.kind), row.N, seed, row.ascending), row.list) << "seed " << seed;
    }
}

// Sorted and reversed follow the target order, so each swaps its list when ascending is set, while
// organ stays the same. Organ counts up to the middle and down again: an even N has its peak twice
// (3, 3 for N = 6), an odd N once (4 for N = 7).
INSTANTIATE_TEST_SUITE_P(
    InputKinds, FixedListTest,
    testing::Values(
        FixedList{{"SortedDescending"}, InputKind::Sorted, 5, false, {5, 4, 3, 2, 1}},
        FixedList{{"SortedAscending"}, InputKind::Sorted, 5, true, {1, 2, 3, 4, 5}},
        FixedList{{"ReversedDescending"}, InputKind::Reversed, 5, false, {1, 2, 3, 4, 5}},
        FixedList{{"ReversedAscending"}, InputKind::Reversed, 5, true, {5, 4, 3, 2, 1}},
        FixedList{{"SortedOne"}, InputKind::Sorted, 1, false, {1}},
        FixedList{{"Equal"}, InputKind::Equal, 4, false, {1, 1, 1, 1}},
        FixedList{{"OrganEven"}, InputKind::Organ, 6, false, {1, 2, 3, 3, 2, 1}},
        FixedList{{"OrganOdd"}, InputKind::Organ, 7, false, {1, 2, 3, 4, 3, 2, 1}},
        FixedList{{"OrganAscendingIsTheSame"}, InputKind::Organ, 5, true, {1, 2, 3, 2, 1}},
        FixedList{{"OrganOne"}, InputKind::Organ, 1, false, {1}},
        FixedList{{"OrganTwo"}, InputKind::Organ, 2, false, {1, 1}}),
    cases::ByName());

const unsigned seeds[] = {0U, 1U, 42U, 1766289000U, 4294967295U};
// N = 1 is the edge where there are no neighbours to exchange and the only value is 1.
const int sizes[] = {1, 2, 12, 1000};

TEST(InputKinds, RandomDrawsNFromOneToN)
{
    for (const int N : sizes) {
        for (const unsigned seed : seeds) {
            const std::vector<int> a = made(kind(InputKind::Random), N, seed);
            ASSERT_EQ(a.size(), static_cast<std::size_t>(N));
            EXPECT_TRUE(std::all_of(a.begin(), a.end(), [N](int v) { return v >= 1 && v <= N; }))
                << "N " << N << ", seed " << seed;
        }
    }
    // A thousand draws from 1 to 1000 are not all one value, nor in order.
    const std::vector<int> a = made(kind(InputKind::Random), 1000, 7U);
    // A list in random order has about a quarter of N squared inversions, some 250000 here, so
    // 1000 is a very loose floor that a sorted or nearly sorted list would still miss.
    EXPECT_GT(closedFormCost(a).inversions, 1000);
    EXPECT_NE(std::count(a.begin(), a.end(), a[0]), 1000);
}

TEST(InputKinds, FewDrawsFromOneToK)
{
    // Even for K = 50 a value is expected about 20 times in 1000 draws, so one that never turns up
    // points to a range cut short. The count after this loop catches the opposite, a value outside
    // 1 to K.
    for (const int top : {1, 2, 3, 50}) {
        for (const unsigned seed : seeds) {
            const std::vector<int> a = made(kind(InputKind::Few, top), 1000, seed);
            for (int value = 1; value <= top; ++value) {
                EXPECT_GT(std::count(a.begin(), a.end(), value), 0)
                    << "K " << top << ", seed " << seed << ": never drew " << value;
            }
            EXPECT_EQ(std::count_if(a.begin(), a.end(), [top](int v) { return v < 1 || v > top; }),
                      0)
                << "K " << top << ", seed " << seed;
        }
    }
    // Without K, three values.
    const std::vector<int> a = made(kind(InputKind::Few), 300, 5U);
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), fewDefaultK);
}

// nearly is 1 to N, sorted but for K exchanges of neighbours: a
// permutation of the sorted list within K inversions of it.
TEST(InputKinds, NearlyIsSortedButForAtMostKInversions)
{
    for (const bool ascending : {false, true}) {
        for (const int N : sizes) {
            for (const int k : {InputChoice::noK, 0, 1, 5, 100}) {
                for (const unsigned seed : seeds) {
                    const InputChoice choice = kind(InputKind::Nearly, k);
                    std::vector<int> a = made(choice, N, seed, ascending);
                    const long long inversions = inversionsFor(a, ascending);
                    // The bound is not an equality, since a later exchange can undo an earlier
                    // one. inputK() settles noK first: for N = 12 the limit is 2, for N = 1000 it
                    // is 100.
                    EXPECT_LE(inversions, inputK(choice, N)) << N << " " << k << " " << seed;
                    // One exchange of distinct neighbours is one inversion exactly.
                    if (k == 1 && N > 1) {
                        EXPECT_EQ(inversions, 1) << N << " " << seed;
                    }
                    // With N = 1 there is nothing to exchange, so even K = 100 must leave the list
                    // as it is.
                    if (k == 0 || N == 1) {
                        EXPECT_EQ(inversions, 0) << N << " " << seed;
                    }
                    // Sorting destroys the order, so it comes after the inversions are counted.
                    // What is left to check is that the values are still 1 to N, each once.
                    std::sort(a.begin(), a.end());
                    EXPECT_EQ(a, oneToN(N)) << N << " " << k << " " << seed;
                }
            }
        }
    }
}

TEST(InputKinds, NearlyDefaultsToATenthOfNRoundedUp)
{
    EXPECT_EQ(inputK(kind(InputKind::Nearly), 1), 1);
    EXPECT_EQ(inputK(kind(InputKind::Nearly), 10), 1);
    // 11 is where rounding up shows: a tenth is 1.1, which becomes 2, while 10 gives exactly 1. A
    // K that is given replaces the default, few has 3 whatever N is, and a kind that takes no K
    // answers 0.
    EXPECT_EQ(inputK(kind(InputKind::Nearly), 11), 2);
    EXPECT_EQ(inputK(kind(InputKind::Nearly), 12), 2);
    EXPECT_EQ(inputK(kind(InputKind::Nearly), 100000), 10000);
    EXPECT_EQ(inputK(kind(InputKind::Nearly, 7), 12), 7);
    EXPECT_EQ(inputK(kind(InputKind::Few), 12), 3);
    EXPECT_EQ(inputK(kind(InputKind::Random), 12), 0);
}

TEST(InputKinds, KindTextNamesKOnlyWhenGiven)
{
    EXPECT_STREQ(kindText(InputKind::Random, InputChoice::noK).text, "random");
    EXPECT_STREQ(kindText(InputKind::Nearly, InputChoice::noK).text, "nearly");
    // A K of 0 must still be written out, or the text would read back as nearly with its default
    // K.
    EXPECT_STREQ(kindText(InputKind::Nearly, 0).text, "nearly=0");
    EXPECT_STREQ(kindText(InputKind::Few, largestK).text, "few=100000");
}

// The same kind, N and seed give the same list, whatever was drawn before;
// another seed, another list.
TEST(InputKinds, DrawnListsComeAgainFromTheirSeed)
{
    for (const InputChoice& choice :
         {kind(InputKind::Random), kind(InputKind::Nearly, 50), kind(InputKind::Few, 4)}) {
        const std::vector<int> first = made(choice, 1000, 20261221U);
        // Reseeding and drawing once moves the state that rand() shares across the process, so the
        // next list can match the first only if makeInput() seeds for itself.
        std::srand(99U);
        (void)std::rand();
        EXPECT_EQ(made(choice, 1000, 20261221U), first) << inputKindName(choice.kind);
        EXPECT_NE(made(choice, 1000, 20261222U), first) << inputKindName(choice.kind);
    }
}

// rand() % N + 1 after srand(S), as the demonstration draws its twelve:
// few=N draws the very same list as random.
TEST(InputKinds, FewWithKOfNIsRandom)
{
    for (const unsigned seed : seeds) {
        // Both reduce to a draw from 1 to 12 when K equals N, so equal seeds must give equal
        // lists.
        EXPECT_EQ(made(kind(InputKind::Few, 12), 12, seed),
                  made(kind(InputKind::Random), 12, seed));
    }
}

// One text and what parsing it must give. kind counts only for Taken and BadK, and k only for
// Taken; in other rows they are placeholders that the test does not compare.
struct KindWords : cases::Named {
    const char* text;
    InputParse parse;
    InputKind kind;
    int k;
};

class KindTextTest : public testing::TestWithParam<KindWords> {};

TEST_P(KindTextTest, IsReadOrRefused)
{
    const KindWords& row = GetParam();
    // The choice starts as a pair that no row expects from a successful parse, so the checks below
    // can tell a field that was written from one left alone. Even the row for organ shows this, as
    // its k must change from 77 to noK.
    InputChoice choice = kind(InputKind::Organ, 77);
    EXPECT_EQ(parseInputKind(row.text, choice), row.parse);
    // A bad K names its kind, so that the refusal can say what K it takes.
    const InputChoice expected = row.parse == InputParse::Taken  ? kind(row.kind, row.k)
                                 : row.parse == InputParse::BadK ? kind(row.kind, 77)
                                                                 : kind(InputKind::Organ, 77);
    EXPECT_EQ(choice.kind, expected.kind);
    EXPECT_EQ(choice.k, expected.k);
}

constexpr int none = InputChoice::noK;

// The refusals sit beside the limits: 100000 is taken and 100001 is not, 0 is taken for nearly but
// not for few, and the 23-digit K is too long for a 64-bit integer. A K on a kind that takes none,
// as in random=3, makes the whole text an unknown kind, not a bad K.
INSTANTIATE_TEST_SUITE_P(
    InputKinds, KindTextTest,
    testing::Values(
        KindWords{{"Random"}, "random", InputParse::Taken, InputKind::Random, none},
        KindWords{{"Sorted"}, "sorted", InputParse::Taken, InputKind::Sorted, none},
        KindWords{{"Reversed"}, "reversed", InputParse::Taken, InputKind::Reversed, none},
        KindWords{{"Equal"}, "equal", InputParse::Taken, InputKind::Equal, none},
        KindWords{{"Organ"}, "organ", InputParse::Taken, InputKind::Organ, none},
        KindWords{{"Nearly"}, "nearly", InputParse::Taken, InputKind::Nearly, none},
        KindWords{{"NearlyZero"}, "nearly=0", InputParse::Taken, InputKind::Nearly, 0},
        KindWords{{"NearlyLargest"}, "nearly=100000", InputParse::Taken, InputKind::Nearly, 100000},
        KindWords{{"NearlyLeadingZeros"}, "nearly=007", InputParse::Taken, InputKind::Nearly, 7},
        KindWords{{"Few"}, "few", InputParse::Taken, InputKind::Few, none},
        KindWords{{"FewOne"}, "few=1", InputParse::Taken, InputKind::Few, 1},
        KindWords{
            {"NearlyPastLargest"}, "nearly=100001", InputParse::BadK, InputKind::Nearly, none},
        KindWords{{"NearlyHuge"},
                  "nearly=99999999999999999999999",
                  InputParse::BadK,
                  InputKind::Nearly,
                  none},
        KindWords{{"FewZero"}, "few=0", InputParse::BadK, InputKind::Few, none},
        KindWords{{"EmptyK"}, "nearly=", InputParse::BadK, InputKind::Nearly, none},
        KindWords{{"NegativeK"}, "few=-2", InputParse::BadK, InputKind::Few, none},
        KindWords{{"KWithTail"}, "few=3x", InputParse::BadK, InputKind::Few, none},
        KindWords{{"TwoKs"}, "nearly=3=4", InputParse::BadK, InputKind::Nearly, none},
        KindWords{
            {"KOfAKindWithout"}, "random=3", InputParse::UnknownKind, InputKind::Random, none},
        KindWords{{"Capitalised"}, "Random", InputParse::UnknownKind, InputKind::Random, none},
        KindWords{{"Prefix"}, "nearl", InputParse::UnknownKind, InputKind::Nearly, none},
        KindWords{{"Longer"}, "sortedx", InputParse::UnknownKind, InputKind::Sorted, none},
        KindWords{{"Empty"}, "", InputParse::UnknownKind, InputKind::Random, none},
        KindWords{{"OnlyK"}, "=3", InputParse::UnknownKind, InputKind::Random, none}),
    cases::ByName());

} // namespace
