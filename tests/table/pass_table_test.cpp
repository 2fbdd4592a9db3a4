// The pass table, written by the unit's own functions and read back.

#include <algorithm>
#include <charconv>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/insertion_sort.h"
#include "core/keys.h"
#include "support/case_table.h"
#include "support/counters.h"
#include "support/drawn_list.h"
#include "support/recorded_table.h"
#include "support/run_program.h"
#include "support/stdout_capture.h"
#include "table/pass_table.h"

namespace {

std::string tableOf(std::vector<int> input, Order order = Order::descending)
{
    TableCase style;
    style.order = order;
    return tableText(std::move(input), style);
}

const char* const title = "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right";

TEST(PassTable, DrawnListIsWrittenByteForByte)
{
    EXPECT_EQ(tableOf({5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6}),
              std::string("\n") + title +
                  "\n"
                  " i  j  compares  swaps |  0   1   2   3   4   5   6   7   8   9  10  11\n"
                  "                       |  5  12   3   3   9   1   7  10   2   8  11   6\n"
                  " 1  0         1      2 |[12]  5>  3   3   9   1   7  10   2   8  11   6\n"
                  " 2  2         1      0 | 12   5  [3]  3   9   1   7  10   2   8  11   6\n"
                  " 3  3         1      0 | 12   5   3  [3]  9   1   7  10   2   8  11   6\n"
                  " 4  1         4      4 | 12  [9]  5>  3>  3>  1   7  10   2   8  11   6\n"
                  " 5  5         1      0 | 12   9   5   3   3  [1]  7  10   2   8  11   6\n"
                  " 6  2         5      5 | 12   9  [7]  5>  3>  3>  1> 10   2   8  11   6\n"
                  " 7  1         7      7 | 12 [10]  9>  7>  5>  3>  3>  1>  2   8  11   6\n"
                  " 8  7         2      2 | 12  10   9   7   5   3   3  [2]  1>  8  11   6\n"
                  " 9  3         7      7 | 12  10   9  [8]  7>  5>  3>  3>  2>  1> 11   6\n"
                  "10  1        10     10 | 12 [11] 10>  9>  8>  7>  5>  3>  3>  2>  1>  6\n"
                  "11  6         6      6 | 12  11  10   9   8   7  [6]  5>  3>  3>  2>  1>\n"
                  "             45     43 |\n");
}

// A table folded to 30 columns: two cells a line beside the left part, a
// mark at the end of a further line, a blank one stripped, the totals whole.
TEST(PassTable, FoldedRowsAreWrittenByteForByte)
{
    std::vector<int> input{30, -7, 2};
    TableCase style;
    style.width = 30;
    // The title broken between words into lines of the width.
    EXPECT_EQ(tableText(input, style),
              "\n"
              "Pass i inserts a[i] at a[j]:\n"
              "[k] is that key, k> moved one\n"
              "place right\n"
              "i j  compares  swaps |  0   1\n"
              "                     |  2\n"
              "                     | 30  -7\n"
              "                     |  2\n"
              "1 1         1      0 | 30 [-7]\n"
              "                     |  2\n"
              "2 1         2      2 | 30  [2]\n"
              "                     | -7>\n"
              "            3      2 |\n");
    EXPECT_EQ(linesPerRow(input, style), 2);
    style.width = 0;
    EXPECT_EQ(linesPerRow(input, style), 1);
}

// The table of input in the style, whose keys are tagged when it asks.
std::string styledTable(std::vector<int> a, const TableCase& style)
{
    return tableText(std::move(a), style);
}

// At every width from 1 to wider than the row, in colour or not: each row
// folded into as many lines as linesPerRow says, each line at most the
// width wide where one cell fits beside the left part, and its lines joined
// (colour taken out) giving back the unfolded row byte for byte.
void expectFoldsJoinBack(const std::vector<int>& input, TableCase style)
{
    const auto N = input.size();
    style.width = 0;
    const std::vector<std::string> unfolded = lines(withoutEscapes(styledTable(input, style)));
    ASSERT_EQ(unfolded.size(), N + 4);
    const std::string& header = unfolded[2];
    const std::size_t left = header.find('|') + 1;
    const std::size_t cell = (header.size() - left + 1) / N;
    for (std::size_t width = 1; width <= left + N * cell + 1; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        style.width = static_cast<int>(width);
        const std::vector<std::string> folded = lines(withoutEscapes(styledTable(input, style)));
        const std::size_t perLine =
            left + N * cell <= width
                ? N
                : std::max<std::size_t>(1, (width - std::min(width, left)) / cell);
        const std::size_t rowLines = (N + perLine - 1) / perLine;
        EXPECT_EQ(linesPerRow(input, style), static_cast<int>(rowLines));
        // After the empty line, the title broken between words into lines
        // of the width (a word wider has a line of its own).
        std::size_t titleLines = 0;
        std::string joinedTitle;
        while (1 + titleLines < folded.size() &&
               folded[1 + titleLines].find('|') == std::string::npos) {
            const std::string& line = folded[1 + titleLines];
            EXPECT_TRUE(line.size() <= width || line.find(' ') == std::string::npos) << line;
            joinedTitle += (titleLines > 0 ? " " : "") + line;
            ++titleLines;
        }
        EXPECT_EQ(joinedTitle, unfolded[1]);
        ASSERT_EQ(folded.size(), 2 + titleLines + (N + 1) * rowLines);
        EXPECT_EQ(folded.back(), unfolded.back());
        for (std::size_t r = 0; r < N + 1; ++r) {
            std::string joined;
            for (std::size_t s = 0; s < rowLines; ++s) {
                const std::string& line = folded[1 + titleLines + r * rowLines + s];
                EXPECT_TRUE(left + cell > width || line.size() <= width) << line;
                std::string piece = line.substr(left);
                joined += s == 0 ? line.substr(0, left) : "";
                if (s > 0) {
                    EXPECT_EQ(line.substr(0, left), std::string(left - 1, ' ') + "|");
                }
                if (s + 1 < rowLines) {
                    piece.resize(perLine * cell, ' ');
                }
                joined += piece;
            }
            EXPECT_EQ(joined, unfolded[2 + r]) << "row " << r;
        }
    }
}

TEST(PassTable, FoldedRowsJoinBackToTheUnfolded)
{
    TableCase style;
    expectFoldsJoinBack({30, -7, 2}, style);
    expectFoldsJoinBack({5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6}, style);
    style.colour = true;
    expectFoldsJoinBack({-2147483648, 2147483647, 0, 5, -5, 17, 100000}, style);
    style.order = Order::ascending;
    style.keys = {true, true};
    const std::string word = "SORTINGEXAMPLEEE";
    expectFoldsJoinBack(std::vector<int>(word.begin(), word.end()), style);
}

// Where the widths come from, case by case: the rows that show them.
struct WidthCase : cases::Named {
    std::vector<int> input;
    std::vector<std::string> rows; // the first rows after the title
};

class PassTableWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(PassTableWidths, LayOutTheRows)
{
    const std::vector<std::string> rows = lines(tableOf(GetParam().input));
    ASSERT_GE(rows.size(), 2 + GetParam().rows.size());
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], title);
    for (std::size_t k = 0; k < GetParam().rows.size(); ++k) {
        EXPECT_EQ(rows[2 + k], GetParam().rows[k]) << "row " << k;
    }
}

std::vector<int> counting(int N, int value)
{
    return {std::vector<int>(static_cast<std::size_t>(N), value)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassTableWidths,
    testing::Values(
        // One number: no pass row, totals of nothing.
        WidthCase{
            {"One"},
            {7},
            {"i j  compares  swaps | 0", "                     | 7", "            0      0 |"}},
        WidthCase{{"TwoReversed"},
                  {1, 2},
                  {"i j  compares  swaps | 0  1",
                   "                     | 1  2",
                   "1 0         1      2 |[2] 1>",
                   "            1      2 |"}},
        WidthCase{{"TwoInOrder"},
                  {2, 1},
                  {"i j  compares  swaps | 0  1",
                   "                     | 2  1",
                   "1 1         1      0 | 2 [1]",
                   "            1      0 |"}},
        // The minus sign counts in the width of a value.
        WidthCase{{"Negative"},
                  {-1, 3},
                  {"i j  compares  swaps |  0   1",
                   "                     | -1   3",
                   "1 0         1      2 | [3] -1>",
                   "            1      2 |"}},
        WidthCase{{"IntMinimum"},
                  {-2147483647 - 1, 0},
                  {"i j  compares  swaps |           0            1",
                   "                     | -2147483648            0",
                   "1 0         1      2 |          [0] -2147483648>",
                   "            1      2 |"}},
        // Ten numbers: indexes up to 9, still one digit.
        WidthCase{{"TenKeepsOneDigit"},
                  counting(10, 0),
                  {"i j  compares  swaps | 0  1  2  3  4  5  6  7  8  9",
                   "                     | 0  0  0  0  0  0  0  0  0  0",
                   "1 1         1      0 | 0 [0] 0  0  0  0  0  0  0  0"}},
        // Eleven: the index 10 widens i, j and every cell, even though every
        // value is one digit.
        WidthCase{{"ElevenWidensTheIndex"},
                  counting(11, 0),
                  {" i  j  compares  swaps |  0   1   2   3   4   5   6   7   8   9  10",
                   "                       |  0   0   0   0   0   0   0   0   0   0   0",
                   " 1  1         1      0 |  0  [0]  0   0   0   0   0   0   0   0   0"}}),
    cases::ByName());

// 450 numbers may cost up to 101,474 swaps: six digits, wider than the
// heading.
TEST(PassTableWidths, SwapsColumnWidensWithTheMostASortCanCost)
{
    std::vector<int> input(450, 1);
    const std::vector<std::string> rows = lines(tableOf(input));
    ASSERT_GE(rows.size(), 4U);
    EXPECT_EQ(rows[2].substr(0, 27), "  i   j  compares   swaps |");
    EXPECT_EQ(rows[4].substr(0, 27), "  1   1         1       0 |");
    EXPECT_EQ(rows.back(), std::string(14, ' ') + "449       0 |");
}

// Where N(N-1)/2 + N-1, the most swaps a sort of N can cost, has one digit
// more than N(N-1)/2, the most compares: a swaps column sized for the
// compares would be a digit too narrow for the worst case's totals.
class SwapsWidthAtADigitBoundary : public testing::TestWithParam<int> {};

TEST_P(SwapsWidthAtADigitBoundary, FitsTheMostSwaps)
{
    const int N = GetParam();
    const long long n = N;
    const std::vector<int> input(static_cast<std::size_t>(N), 1);
    const std::size_t swapsDigits = std::to_string(n * (n - 1) / 2 + n - 1).size();
    ASSERT_GT(swapsDigits, std::to_string(n * (n - 1) / 2).size()) << "not a boundary";
    const TableWidths widths = tableWidths(input.data(), N, KeyStyle{}, nullptr);
    EXPECT_EQ(widths.swaps, static_cast<int>(swapsDigits));
    EXPECT_EQ(widths.compares,
              std::max(8, static_cast<int>(std::to_string(n * (n - 1) / 2).size())));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SwapsWidthAtADigitBoundary, testing::Values(447, 1414, 4472));

// The whole worst case at the first boundary: its totals row holds the most
// swaps, in the column the header gives them.
TEST(PassTableWidths, WorstCaseAtTheBoundaryFitsItsTotals)
{
    std::vector<int> ascending(447);
    for (std::size_t k = 0; k < ascending.size(); ++k) {
        ascending[k] = static_cast<int>(k) + 1;
    }
    const std::vector<std::string> rows = lines(tableOf(ascending));
    ASSERT_GE(rows.size(), 4U);
    const std::size_t bar = rows[2].find('|');
    EXPECT_EQ(rows[2].substr(0, bar + 1), "  i   j  compares   swaps |");
    EXPECT_EQ(rows.back(), std::string(12, ' ') + "99681  100127 |");
    for (std::size_t k = 3; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].find('|'), bar) << "row " << k;
    }
}

// One pass row, read back: its four numbers, and each cell's value and mark.
struct Row {
    int i = -1;
    int j = -1;
    int compares = -1;
    int swaps = -1;
    std::vector<int> values;
    std::string marks; // per cell: 'k' the key, '>' moved, ' ' still
};

int number(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    int value = 0;
    const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "\"" << text << "\"";
    return value;
}

// The numbers of a row's left part, the part before the bar.
std::vector<int> leftNumbers(const std::string& row)
{
    std::vector<int> numbers;
    const std::string left = row.substr(0, row.find('|'));
    std::size_t at = left.find_first_not_of(' ');
    while (at != std::string::npos) {
        const std::size_t stop = left.find(' ', at);
        numbers.push_back(number(left.substr(at, stop - at)));
        at = left.find_first_not_of(' ', stop);
    }
    return numbers;
}

// Cells are cellWidth wide, the text right-aligned in all but the last
// character, which is the mark; the last cell may lose a blank mark.
Row readRow(const std::string& row, int N, int cellWidth)
{
    Row read;
    const std::vector<int> left = leftNumbers(row);
    EXPECT_EQ(left.size(), 4U) << row;
    if (left.size() == 4) {
        read.i = left[0];
        read.j = left[1];
        read.compares = left[2];
        read.swaps = left[3];
    }
    const std::size_t bar = row.find('|');
    std::string cells = row.substr(bar + 1);
    EXPECT_NE(cells.back(), ' ') << "trailing space in: " << row;
    const auto width = static_cast<std::size_t>(cellWidth);
    const auto count = static_cast<std::size_t>(N);
    if (cells.size() + 1 == count * width) {
        cells += ' ';
    }
    EXPECT_EQ(cells.size(), count * width) << row;
    for (std::size_t k = 0; k < count && (k + 1) * width <= cells.size(); ++k) {
        std::string cell = cells.substr(k * width, width);
        const char mark = cell.back();
        cell.pop_back();
        if (mark == ']') {
            const std::size_t open = cell.find('[');
            EXPECT_NE(open, std::string::npos) << row;
            EXPECT_EQ(cell.find_first_not_of(' '), open) << row;
            cell[open] = ' ';
            read.marks += 'k';
        } else {
            EXPECT_TRUE(mark == '>' || mark == ' ') << row;
            read.marks += mark;
        }
        read.values.push_back(number(cell));
    }
    return read;
}

// An independent model of the sort: pass i puts its key after every element
// that does not belong after it (not smaller, or for ascending order not
// greater), and costs what the closed form of a pass says.
Row modelPass(std::vector<int>& a, int i, Order order)
{
    const int key = a[static_cast<std::size_t>(i)];
    const auto staysBefore = [key, order](int value) {
        return order == Order::descending ? value >= key : value <= key;
    };
    int j = 0;
    while (j < i && staysBefore(a[static_cast<std::size_t>(j)])) {
        ++j;
    }
    std::rotate(a.begin() + j, a.begin() + i, a.begin() + i + 1);
    const int shifted = i - j;
    Row row;
    row.i = i;
    row.j = j;
    row.compares = shifted == 0 ? 1 : (j == 0 ? i : shifted + 1);
    row.swaps = shifted == 0 ? 0 : shifted + 1;
    row.values = a;
    row.marks.assign(a.size(), ' ');
    row.marks[static_cast<std::size_t>(j)] = 'k';
    for (int k = j + 1; k <= i; ++k) {
        row.marks[static_cast<std::size_t>(k)] = '>';
    }
    return row;
}

int widthOf(long long value)
{
    return static_cast<int>(std::to_string(value).size());
}

void expectRowsFollowTheModel(const std::vector<int>& input, Order order = Order::descending)
{
    const int N = static_cast<int>(input.size());
    const CounterSnapshot before;
    const std::vector<std::string> rows = lines(tableOf(input, order));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(N + 4));

    int value = widthOf(N - 1);
    for (const int v : input) {
        value = std::max(value, widthOf(v));
    }
    std::vector<int> model = input;
    long long compares = 0;
    long long swaps = 0;
    for (int i = 1; i < N; ++i) {
        const Row want = modelPass(model, i, order);
        const Row got = readRow(rows[static_cast<std::size_t>(i) + 3], N, value + 2);
        ASSERT_EQ(got.i, want.i);
        ASSERT_EQ(got.j, want.j) << "pass " << i;
        ASSERT_EQ(got.compares, want.compares) << "pass " << i;
        ASSERT_EQ(got.swaps, want.swaps) << "pass " << i;
        ASSERT_EQ(got.values, want.values) << "pass " << i;
        ASSERT_EQ(got.marks, want.marks) << "pass " << i;
        compares += want.compares;
        swaps += want.swaps;
    }
    // The totals row holds the sums of the columns, which are what the
    // counters grew by.
    const std::string& totals = rows.back();
    EXPECT_EQ(totals.back(), '|') << totals;
    EXPECT_EQ(leftNumbers(totals),
              (std::vector<int>{static_cast<int>(compares), static_cast<int>(swaps)}));
    EXPECT_EQ(compares, before.compares());
    EXPECT_EQ(swaps, before.swaps());
}

TEST(PassTableRows, FollowAnIndependentModelOfTheSort)
{
    std::mt19937 random(20261221); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same inputs every run
    for (int run = 0; run < 300; ++run) {
        const int N = 1 + static_cast<int>(random() % 40);
        const std::vector<int> input = drawnList(random, N, run);
        const Order order = run % 2 == 0 ? Order::descending : Order::ascending;
        SCOPED_TRACE(testing::Message() << "run " << run << ", " << orderWord(order));
        expectRowsFollowTheModel(input, order);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(PassTableRows, FollowTheModelOnTheExtremes)
{
    std::vector<int> ascending;
    std::vector<int> descending;
    for (int k = 0; k < 120; ++k) {
        ascending.push_back(k);
        descending.push_back(-k);
    }
    for (const Order order : {Order::descending, Order::ascending}) {
        SCOPED_TRACE(orderWord(order));
        expectRowsFollowTheModel(ascending, order);
        expectRowsFollowTheModel(descending, order);
        expectRowsFollowTheModel(std::vector<int>(50, 9), order);
    }
    // Keys that alternate between the front and staying put, so that the row
    // slides both ways in its buffer.
    std::vector<int> zigzag;
    zigzag.reserve(200);
    for (int k = 0; k < 200; ++k) {
        zigzag.push_back(k % 2 == 0 ? k : -k);
    }
    expectRowsFollowTheModel(zigzag);
    expectRowsFollowTheModel(zigzag, Order::ascending);
}

// Keys as letters and with tags, against a model that tags each key from
// its count in the input and moves the tags as the model's passes move the
// keys.
std::string modelTag(int n, bool letters)
{
    if (letters) {
        return std::to_string(n);
    }
    std::string tag;
    for (; n > 0; n = (n - 1) / 26) {
        tag.insert(tag.begin(), static_cast<char>('a' + (n - 1) % 26));
    }
    return tag;
}

struct ShownCell {
    std::string text;
    char mark; // 'k' the key, '>' moved, ' ' still
    bool operator==(const ShownCell&) const = default;
};

std::vector<ShownCell> shownCells(const std::string& row, int N, int cellWidth)
{
    std::string cells = row.substr(row.find('|') + 1);
    const auto width = static_cast<std::size_t>(cellWidth);
    if (cells.size() + 1 == static_cast<std::size_t>(N) * width) {
        cells += ' ';
    }
    std::vector<ShownCell> shown;
    for (std::size_t at = 0; at + width <= cells.size(); at += width) {
        std::string cell = cells.substr(at, width);
        char mark = cell.back();
        cell.pop_back();
        cell.erase(0, cell.find_first_not_of(' '));
        if (mark == ']' && !cell.empty() && cell[0] == '[') {
            cell.erase(0, 1);
            mark = 'k';
        }
        shown.push_back({cell, mark});
    }
    return shown;
}

void expectShownKeysFollowTheModel(const std::vector<int>& input, Order order, bool letters)
{
    const int N = static_cast<int>(input.size());
    std::map<int, int> total;
    for (const int v : input) {
        ++total[v];
    }
    std::map<int, int> seen;
    std::vector<std::string> texts;
    for (const int v : input) {
        const int tag = total[v] > 1 ? ++seen[v] : 0;
        texts.push_back((letters ? std::string(1, static_cast<char>(v)) : std::to_string(v)) +
                        (tag > 0 ? modelTag(tag, letters) : ""));
    }
    int width = widthOf(N - 1);
    for (const std::string& text : texts) {
        width = std::max(width, static_cast<int>(text.size()));
    }

    TableCase style;
    style.order = order;
    style.keys = {letters, true};
    const RecordedSort sort(input, style);
    const std::vector<std::string> rows =
        lines(flushedBy([&] { writePassTable(sort.record(), style.style()); }));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(N + 4));

    std::vector<int> model = input;
    std::vector<ShownCell> start;
    start.reserve(texts.size());
    for (const std::string& text : texts) {
        start.push_back({text, ' '});
    }
    ASSERT_EQ(shownCells(rows[3], N, width + 2), start);
    for (int i = 1; i < N; ++i) {
        const Row want = modelPass(model, i, order);
        std::rotate(texts.begin() + want.j, texts.begin() + i, texts.begin() + i + 1);
        std::vector<ShownCell> expected;
        expected.reserve(texts.size());
        for (int k = 0; k < N; ++k) {
            expected.push_back(
                {texts[static_cast<std::size_t>(k)], want.marks[static_cast<std::size_t>(k)]});
        }
        const std::string& row = rows[static_cast<std::size_t>(i) + 3];
        ASSERT_EQ(leftNumbers(row), (std::vector<int>{want.i, want.j, want.compares, want.swaps}));
        ASSERT_EQ(shownCells(row, N, width + 2), expected) << "pass " << i << ": " << row;
    }
    // The tags the table moved are those of the sorted list, in input order.
    EXPECT_TRUE(tagsInInputOrder(sort.sorted().data(), sort.sortedTags().data(), N));
}

TEST(PassTableRows, LettersAndTagsFollowTheModel)
{
    std::mt19937 random(20261222); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same inputs every run
    for (int run = 0; run < 200; ++run) {
        const int N = 1 + static_cast<int>(random() % 40);
        const bool letters = run % 2 == 0;
        const Order order = run % 4 < 2 ? Order::descending : Order::ascending;
        std::vector<int> input;
        input.reserve(static_cast<std::size_t>(N));
        for (int k = 0; k < N; ++k) {
            const int draw = static_cast<int>(random() % (run % 3 == 0 ? 3 : 52));
            input.push_back(letters ? (draw < 26 ? 'A' + draw : 'a' + draw - 26) : draw - 20);
        }
        SCOPED_TRACE(testing::Message() << "run " << run << ", " << orderWord(order)
                                        << (letters ? ", letters" : ", numbers"));
        expectShownKeysFollowTheModel(input, order, letters);
        if (HasFatalFailure()) {
            return;
        }
    }
    // Enough equals for tags of two and three letters.
    expectShownKeysFollowTheModel(std::vector<int>(800, 5), Order::ascending, false);
}

} // namespace
