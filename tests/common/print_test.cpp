#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/listing.h"
#include "support/case_table.h"
#include "support/stdout_capture.h"

namespace {

struct PrintCase : cases::Named {
    std::vector<int> arr;
    int N;
    const char* line;
};

class PrintArrTest : public testing::TestWithParam<PrintCase> {};

// The capture reads only what was flushed, so a line left in the buffer
// fails here as surely as a wrong one.
TEST_P(PrintArrTest, WritesOneFlushedLine)
{
    const PrintCase& c = GetParam();
    EXPECT_EQ(flushedBy([&] { printArr(c.arr.data(), c.N); }), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintArrTest,
    testing::Values(PrintCase{{"FourValues"}, {12, 7, 7, 1}, 4, "12, 7, 7, 1, \n"},
                    PrintCase{{"OneValue"}, {3}, 1, "3, \n"},
                    PrintCase{{"OnlyThePrefixOfLengthN"}, {1, 2, 3}, 2, "1, 2, \n"},
                    PrintCase{{"Empty"}, {}, 0, "\n"},
                    PrintCase{{"NegativeCountIsEmpty"}, {9, 9}, -2, "\n"},
                    PrintCase{{"NegativeElements"},
                              {-5, 0, -2147483647 - 1, 2147483647},
                              4,
                              "-5, 0, -2147483648, 2147483647, \n"}),
    cases::ByName());

// A long line is gathered in pieces; none may be lost or doubled where one
// piece ends and the next begins.
TEST(PrintArr, LongLineIsWholeAndFlushedOnce)
{
    std::vector<int> arr;
    std::string line;
    for (int k = 0; k < 3000; ++k) {
        const int value = k % 2 == 0 ? -2147483647 - 1 + k : k * 7;
        arr.push_back(value);
        line += std::to_string(value) + ", ";
    }
    EXPECT_EQ(flushedBy([&] { printArr(arr.data(), static_cast<int>(arr.size())); }), line + "\n");
}

} // namespace
