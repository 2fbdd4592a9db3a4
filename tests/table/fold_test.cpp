// The fold of a row, from its widths alone: how many cells a line, and so
// how many lines a row.

#include <gtest/gtest.h>

#include "support/case_table.h"
#include "table/fold.h"

namespace {

struct FoldCase : cases::Named {
    int left;
    int cell;
    int N;
    int width;
    int perLine;
    int lines;
};

class FoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FitsTheMostCellsBesideTheLeftPart)
{
    const FoldCase& row = GetParam();
    const RowFold fold = foldRow(row.left, row.cell, row.N, row.width);
    EXPECT_EQ(fold.cellsPerLine, row.perLine);
    EXPECT_EQ(fold.lines, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Fold, FoldTest,
                         testing::Values(
                             // A left part of 24 columns and 21 cells of 4: 108 columns.
                             FoldCase{{"NoWidthNeverFolds"}, 24, 4, 21, 0, 21, 1},
                             FoldCase{{"ExactlyAsWideAsTheRow"}, 24, 4, 21, 108, 21, 1},
                             FoldCase{{"OneColumnShort"}, 24, 4, 21, 107, 20, 2},
                             FoldCase{{"EightyColumns"}, 24, 4, 21, 80, 14, 2},
                             FoldCase{{"LinesOfEqualCellsButTheLast"}, 24, 4, 21, 60, 9, 3},
                             FoldCase{{"OneCellExactly"}, 24, 4, 21, 28, 1, 21},
                             FoldCase{{"ShortOfOneCellStillOne"}, 24, 4, 21, 27, 1, 21},
                             FoldCase{{"NarrowerThanTheLeftPart"}, 24, 4, 21, 10, 1, 21},
                             FoldCase{{"OneCellNeverFolds"}, 24, 4, 1, 10, 1, 1},
                             // The widest table: ten thousand cells of 13 columns.
                             FoldCase{{"TenThousandWideCells"}, 30, 13, 10000, 80, 3, 3334},
                             FoldCase{
                                 {"TenThousandOnAWideScreen"}, 30, 13, 10000, 1000000, 10000, 1}),
                         cases::ByName());

} // namespace
