#pragma once

// How a table row wider than the screen is folded: its cells cut into lines
// of K cells each, K the most that fit beside the row's left part, so that
// every line of a row stands under the same line of the header. Only the
// layout is decided here; the pass table writes it.

// What a row of cells becomes on a screen: cellsPerLine cells a line, in
// lines lines.
struct RowFold {
    int cellsPerLine;
    int lines;
};

// The fold of a row whose left part takes leftWidth columns, its bar
// included, followed by N cells of cellWidth columns each, on a screen of
// width columns. A row that fits, and any row when width is 0, is one line
// of all N cells; else K is the most cells that fit beside the left part,
// and at least 1 however narrow the screen is. The widest a row can be,
// every cell with its mark, is what must fit: the last pass row always
// marks its last cell.
RowFold foldRow(int leftWidth, int cellWidth, int N, int width);
