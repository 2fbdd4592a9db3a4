#pragma once

// The doubling table (src/doubling.h) drawn as a plot, for a slide or a
// handout: one SVG 1.1 document with a <title>, a <desc> that gives every
// point in words, one <style>, a white background and a viewBox in user
// units of one pixel.
//
// The plot sets the compares of each size against N on logarithmic axes,
// a decade to a gridline, labelled 10⁰, 10¹, ...: the sizes of the run as
// points (<circle class="point">, in the order of the rows) joined by a line
// (<polyline class="run">), and the three figures a learner sets them beside
// as curves over the same sizes, each labelled at its right end:
// N(N-1)/2 (<polyline class="worst">), N(N-1)/4 ("average") and N-1
// ("best"). A size of 1 costs nothing and has no place on a logarithmic
// axis, so it is left out of the plot. A run that compared every variant
// has instead of the run's line a line a variant (<polyline class="variant
// NAME">, its points <circle class="point NAME">), one for binary
// insertion's swaps (class="variant moves") and a legend of their looks.
//
// Every coordinate is written to one decimal place, so the bytes depend on
// the rows alone.

#include "doubling/doubling.h"

// True when the run has a size the plot can show: one of 2 or more.
bool doublingPlottable(const DoublingRun& run);

// Writes the plot through the output layer, a line at a time. Writes
// nothing and returns false when the run is not plottable; stops at the
// first failed write and returns false then.
bool writeDoublingSvg(const DoublingRun& run);
