#pragma once

// The pass table of insertion-sort-trace drawn as a picture: one SVG 1.1
// document, for a slide or a handout, with the rows and the values of the
// text table (src/pass_table.h) and its marks turned into a look.
//
// What the document holds:
// - a <title> and a <desc> that say in words what it shows, one <style>,
//   a white background and a viewBox that fits the drawing with a small
//   margin, in user units of one pixel;
// - a heading: how many numbers, the compares and swaps of their sort and
//   the inversions of the input, as in "12 numbers sorted into descending
//   order: 45 compares, 43 swaps, 35 inversions", and a line saying what the
//   looks mean; another variant than shift is named in the heading ("sorted
//   by Shell sort into ..."), its legend says what its pass does, Shell
//   sort's table has the column h and the sentinel pass a row "s" of its
//   own, as in the text table;
// - the table in a monospace font, in the character columns of the text
//   table: a <g class="header-row">, a <g class="start-row">, one
//   <g class="pass-row"> for each pass and a <g class="totals-row">, in that
//   order;
// - every array cell one <text> whose whole content is the number, right
//   aligned at the cell's end, of class "start" in the start row and, in a
//   pass row, "key" (the key of that pass, where it landed: red and bold),
//   "moved" (moved one place right by that pass: black) or "still" (did not
//   move: light grey). The marks of the text table are these looks, which
//   differ in lightness and weight, not only in hue.
//
// The document holds nothing but fixed text, decimal integers, and keys
// (numbers, ASCII letters, tags of letters or digits), so nothing in it needs
// escaping, and its bytes depend on the keys and options alone.

#include "core/pass_record.h"

// The most numbers a picture holds: a wider one cannot be read.
constexpr int maxPictureNumbers = 100;

// Writes the picture of the recorded sort through the output layer, as one
// document. Writes nothing and returns false when the record's N is not
// within 1..maxPictureNumbers; stops at the first failed write and returns
// false then. Costs O(N^2) time and O(N) memory.
bool writePassSvg(const PassRecord& record);
