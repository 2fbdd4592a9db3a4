#pragma once

#include "core/pass_record.h"

// The pass table as LaTeX, for notes and printed sheets. By default a
// fragment that a document includes with \input: two comment lines, the
// table's heading in words and the packages it needs (booktabs and xcolor),
// then one tabular with booktabs rules. Its columns are i, j, compares and
// swaps (i, key, j, compares and swaps on a worksheet and its answers), then
// a pair a position, the number right-aligned and its mark after it, so
// that the numbers of a column line up whatever their marks. Its rows: the
// positions, the start list, a row a pass and the totals. In a pass row the
// key is bold and in brackets, a number it moved is followed by ">", and the
// rest are grey through xcolor. The header row holds the columns' widths in
// invisible boxes: each position as wide as the widest key, with the same
// gap after it, into which the key's "]" and a moved number's ">" hang, so
// that the gaps are even and no mark crowds the next number. A worksheet
// and its answers are set with taller rows and every row and column ruled,
// each cell a box to write in.
//
// A standalone document is an article of landscape A4 pages, each with the
// heading above the table, the two centred and scaled together to the
// width of the text, up to twice their size and no taller than the page.
// A table that would come out smaller than 8 pt is split over pages, by
// positions, by rows or both, each page saying which part it holds; a table
// of up to 30 numbers of two digits fits one page at 10 pt or more. It
// compiles with pdflatex and the packages of Debian's texlive-latex-base
// and texlive-latex-recommended.
//
// The text is fixed words and decimal integers alone, and what TeX would
// read otherwise is written as a command: ">" as \textgreater{}, a minus
// sign as $-$ (which a hyphen would be), so no number is ever markup. It
// needs no font beyond those TeX Live ships as Type 1.

// Writes the document of the record's sheet through the output layer, in
// blocks; false when output was lost. Costs O(N^2) time and bytes.
bool writeLatex(const PassRecord& record, Sheet sheet, bool standalone);
