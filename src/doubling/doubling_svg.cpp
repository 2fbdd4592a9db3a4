#include "doubling/doubling_svg.h"

#include "common/decimal.h"
#include "common/output.h"
#include "doubling/doubling.h"
#include "input/input_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace {

// The page and the plot's box on it, in pixels.
constexpr int pageWidth = 720;
constexpr int pageHeight = 480;
constexpr int plotLeft = 90;
// Right of the frame, a margin for the curves' labels, the widest of which,
// "N(N-1)/2", takes some 70 pixels at 14 pixels a letter's height.
constexpr int plotRight = 580;
constexpr int plotTop = 80;
constexpr int plotBottom = 410;
constexpr int margin = 16;
constexpr int lineHeight = 24;
// A heading line's baseline, above the bottom of its line.
constexpr int baselineRaise = 6;
constexpr double pointRadius = 4.0;
// Points on each reference curve, evenly spread in log N.
constexpr int curveSamples = 48;

// The first plotted row: sizes of 1 cost nothing and have no logarithm.
int firstPlotted(const DoublingRun& run)
{
    int r = 0;
    while (r < run.count && run.rows[r].N < 2) {
        ++r;
    }
    return r;
}

// The largest k with 10^k <= value, for value >= 1, in integers so that a
// decade's edge is exact.
int decadeBelow(long long value)
{
    constexpr long long ten = 10;
    int k = 0;
    for (long long power = ten; power <= value; power *= ten) {
        ++k;
    }
    return k;
}

// The smallest k with 10^k >= value, for value >= 1.
int decadeAbove(long long value)
{
    constexpr long long ten = 10;
    int k = 0;
    for (long long power = 1; power < value; power *= ten) {
        ++k;
    }
    return k;
}

// A span of decades, at least one wide.
struct Decades {
    int low;
    int high;
};

Decades decadesOf(long long smallest, long long largest)
{
    Decades d{decadeBelow(smallest), decadeAbove(largest)};
    if (d.high == d.low) {
        ++d.high;
    }
    return d;
}

// Where the plot puts a value of each axis.
struct Axes {
    Decades x;
    Decades y;

    [[nodiscard]] double xOf(double N) const
    {
        return plotLeft + (std::log10(N) - x.low) / (x.high - x.low) * (plotRight - plotLeft);
    }
    [[nodiscard]] double yOf(double value) const
    {
        return plotBottom - (std::log10(value) - y.low) / (y.high - y.low) * (plotBottom - plotTop);
    }
};

// A coordinate to one decimal place: the same bytes for the same rows.
void writeCoordinate(double value)
{
    constexpr std::size_t room = 32;
    char text[room];
    const int length = std::snprintf(text, sizeof text, "%.1f", value);
    writeBytes(text, static_cast<std::size_t>(length));
}

void writeAttribute(const char* name, double value)
{
    writeText(" ");
    writeText(name);
    writeText("=\"");
    writeCoordinate(value);
    writeText("\"");
}

// 10 and the exponent, at most 99, in superscript digits, as a textbook
// labels a decade.
void writePowerOfTen(unsigned exponent)
{
    const char* const superscripts[] = {"\u2070",
                                        "\u00b9",
                                        "\u00b2",
                                        "\u00b3",
                                        "\u2074",
                                        "\u2075",
                                        "\u2076",
                                        "\u2077",
                                        "\u2078",
                                        "\u2079"};
    constexpr unsigned ten = 10;
    writeText("10");
    if (exponent >= ten) {
        writeText(superscripts[exponent / ten]);
    }
    writeText(superscripts[exponent % ten]);
}

// <text x y class>words</text> on a line of its own.
void writeTextLine(double x, double y, const char* look, const char* words)
{
    writeText("<text");
    writeAttribute("x", x);
    writeAttribute("y", y);
    writeText(" class=\"");
    writeText(look);
    writeText("\">");
    writeText(words);
    writeText("</text>");
    endLine();
}

void writeLineElement(double x1, double y1, double x2, double y2, const char* look)
{
    writeText("<line");
    writeAttribute("x1", x1);
    writeAttribute("y1", y1);
    writeAttribute("x2", x2);
    writeAttribute("y2", y2);
    writeText(" class=\"");
    writeText(look);
    writeText("\"/>");
    endLine();
}

// The style sheet; a compared plot's has the looks of its variants too.
void writeStyle(bool compared)
{
    writeText("<style type=\"text/css\">");
    endLine();
    writeText("text { font-family: \"DejaVu Sans\", \"Liberation Sans\", sans-serif; "
              "font-size: 14px; fill: #000000; }");
    endLine();
    writeText(".heading { font-size: 16px; font-weight: bold; }\n"
              ".x-tick { text-anchor: middle; }\n"
              ".y-tick { text-anchor: end; }\n"
              ".axis-title { text-anchor: middle; }\n"
              ".curve-label { fill: #404040; }\n"
              ".grid { stroke: #e0e0e0; stroke-width: 1; }\n"
              ".frame { fill: none; stroke: #000000; stroke-width: 1; }\n"
              ".run { fill: none; stroke: #d40000; stroke-width: 2; }\n"
              ".point { fill: #d40000; }\n"
              ".worst, .average, .best { fill: none; stroke: #404040; stroke-width: 1.5; }\n"
              ".average { stroke-dasharray: 8 4; }\n"
              ".best { stroke-dasharray: 2 3; }\n");
    if (compared) {
        writeText(".variant { fill: none; stroke-width: 2; }\n"
                  ".shift { stroke: #d40000; stroke-width: 6; stroke-opacity: 0.5; }\n"
                  ".exchange { stroke: #b35900; stroke-width: 3; stroke-dasharray: 6 4; }\n"
                  ".binary { stroke: #0047b3; }\n"
                  ".sentinel { stroke: #00703c; stroke-width: 1.5; }\n"
                  ".shell { stroke: #6a2c91; }\n"
                  ".moves { stroke: #0047b3; stroke-dasharray: 2 3; }\n"
                  "circle.shift { fill: #d40000; stroke: none; }\n"
                  "circle.exchange { fill: #b35900; stroke: none; }\n"
                  "circle.binary { fill: #0047b3; stroke: none; }\n"
                  "circle.sentinel { fill: #00703c; stroke: none; }\n"
                  "circle.shell { fill: #6a2c91; stroke: none; }\n");
    }
    writeText("</style>");
    endLine();
}

const char* orderName(const DoublingRun& run)
{
    return orderWord(run.plan.order);
}

// What the plot of a compared run says in words: each variant's compares
// at each size.
void writeComparedDescription(const DoublingRun& run, int first)
{
    writeText("<desc>The compares of each variant of insertion sort into ");
    writeText(orderName(run));
    writeText(" order of ");
    writeText(kindText(run.plan.choice.kind, run.plan.choice.k).text);
    writeText(" input at each size N, against N, on logarithmic axes:");
    for (int v = 0; v < variantCount; ++v) {
        writeText(v == 0 ? " " : "; ");
        writeText(variantName(allVariants[v]));
        for (int r = first; r < run.count; ++r) {
            writeText(", N ");
            writeInteger(run.rows[r].N);
            writeText(" ");
            writeInteger(run.rows[r].variantCompares[v]);
        }
    }
    writeText("; and the swaps of binary insertion");
    for (int r = first; r < run.count; ++r) {
        writeText(", N ");
        writeInteger(run.rows[r].N);
        writeText(" ");
        writeInteger(run.rows[r].variantSwaps[static_cast<int>(Variant::binary)]);
    }
    writeText(". Beside them, over the same sizes, the curves N(N-1)/2, the most a sort of N "
              "can cost, N(N-1)/4, what random input costs on average, and N-1, the least."
              "</desc>");
    endLine();
}

void writeDescription(const DoublingRun& run, int first)
{
    if (run.plan.compare) {
        writeComparedDescription(run, first);
        return;
    }
    writeText("<desc>The compares of an insertion sort into ");
    writeText(orderName(run));
    writeText(" order of ");
    writeText(kindText(run.plan.choice.kind, run.plan.choice.k).text);
    writeText(" input at each size N, against N, on logarithmic axes:");
    for (int r = first; r < run.count; ++r) {
        writeText(r == first ? " N " : "; N ");
        writeInteger(run.rows[r].N);
        writeText(", ");
        writeInteger(run.rows[r].compares);
        writeText(plural(run.rows[r].compares, " compare", " compares"));
    }
    writeText(". Beside them, over the same sizes, the curves N(N-1)/2, the most a sort of N "
              "can cost, N(N-1)/4, what random input costs on average, and N-1, the least."
              "</desc>");
    endLine();
}

void writeHeading(const DoublingRun& run, int first)
{
    writeText("<text x=\"");
    writeInteger(margin);
    writeText("\" y=\"");
    writeInteger(margin + lineHeight - baselineRaise);
    writeText(R"(" class="heading">Doubling: )");
    writeText(kindText(run.plan.choice.kind, run.plan.choice.k).text);
    writeText(" input, N = ");
    writeInteger(run.rows[first].N);
    writeText(" to ");
    writeInteger(run.rows[run.count - 1].N);
    writeText(", ");
    writeText(orderName(run));
    writeText(" order</text>");
    endLine();
    writeText("<text x=\"");
    writeInteger(margin);
    writeText("\" y=\"");
    writeInteger(margin + 2 * lineHeight - baselineRaise);
    if (run.plan.compare) {
        writeText("\">In colour: each variant's compares, binary's swaps; grey: N(N-1)/2, "
                  "N(N-1)/4, N-1</text>");
        endLine();
        return;
    }
    writeText("\">Red: the compares of each N; grey: N(N-1)/2, N(N-1)/4, N-1");
    if (run.count - first >= 2 && run.rows[run.count - 2].compares > 0) {
        constexpr std::size_t room = 32;
        char ratio[room];
        std::snprintf(ratio,
                      sizeof ratio,
                      "%.2f",
                      static_cast<double>(run.rows[run.count - 1].compares) /
                          static_cast<double>(run.rows[run.count - 2].compares));
        writeText(". Last ratio ");
        writeText(ratio);
    }
    writeText("</text>");
    endLine();
}

// The gridlines of each decade and their labels, then the frame; the
// vertical axis is called yTitle.
void writeAxes(const Axes& axes, const char* yTitle)
{
    constexpr double tickGap = 8.0;
    constexpr double xLabelDrop = 22.0;
    constexpr double yLabelRaise = 5.0;
    writeText("<g class=\"x-axis\">");
    endLine();
    for (int k = axes.x.low; k <= axes.x.high; ++k) {
        const double x = plotLeft + static_cast<double>(k - axes.x.low) /
                                        (axes.x.high - axes.x.low) * (plotRight - plotLeft);
        writeLineElement(x, plotTop, x, plotBottom, "grid");
        writeText("<text");
        writeAttribute("x", x);
        writeAttribute("y", plotBottom + xLabelDrop);
        writeText(" class=\"x-tick\">");
        writePowerOfTen(static_cast<unsigned>(k));
        writeText("</text>");
        endLine();
    }
    constexpr int plotCentre = (plotLeft + plotRight) / 2;
    writeTextLine(plotCentre, plotBottom + 2 * xLabelDrop, "axis-title", "N, the numbers sorted");
    writeText("</g>");
    endLine();
    writeText("<g class=\"y-axis\">");
    endLine();
    for (int k = axes.y.low; k <= axes.y.high; ++k) {
        const double y = plotBottom - static_cast<double>(k - axes.y.low) /
                                          (axes.y.high - axes.y.low) * (plotBottom - plotTop);
        writeLineElement(plotLeft, y, plotRight, y, "grid");
        writeText("<text");
        writeAttribute("x", plotLeft - tickGap);
        writeAttribute("y", y + yLabelRaise);
        writeText(" class=\"y-tick\">");
        writePowerOfTen(static_cast<unsigned>(k));
        writeText("</text>");
        endLine();
    }
    const double middle = (plotTop + plotBottom) / 2.0;
    writeText(R"(<text x="0" y="0" class="axis-title" transform="translate()");
    writeInteger(margin + 4);
    writeText(" ");
    writeCoordinate(middle);
    writeText(") rotate(-90)\">");
    writeText(yTitle);
    writeText("</text>");
    endLine();
    writeText("</g>");
    endLine();
    writeText(R"(<rect class="frame" x=")");
    writeInteger(plotLeft);
    writeText("\" y=\"");
    writeInteger(plotTop);
    writeText("\" width=\"");
    writeInteger(plotRight - plotLeft);
    writeText("\" height=\"");
    writeInteger(plotBottom - plotTop);
    writeText("\"/>");
    endLine();
}

double worst(double N)
{
    return N * (N - 1) / 2;
}
double average(double N)
{
    return N * (N - 1) / 4;
}
double best(double N)
{
    return N - 1;
}

// One reference curve from the first plotted size to the last, and its
// label in the margin right of the frame, made for the labels, at the
// height of the curve's end, raised or dropped by labelShift: a curve may
// end anywhere up to the frame, and a label inside it would cross it.
void writeCurve(const Axes& axes, double fromN, double toN, double (*figure)(double),
                const char* look, const char* label, double labelShift)
{
    constexpr double labelGap = 8.0;
    writeText("<polyline class=\"");
    writeText(look);
    writeText("\" points=\"");
    const double span = std::log10(toN) - std::log10(fromN);
    for (int s = 0; s <= curveSamples; ++s) {
        const double N = s == curveSamples
                             ? toN
                             : fromN * std::pow(10.0, span * s / static_cast<double>(curveSamples));
        writeText(s == 0 ? "" : " ");
        writeCoordinate(axes.xOf(N));
        writeText(",");
        writeCoordinate(axes.yOf(figure(N)));
    }
    writeText("\"/>");
    endLine();
    writeTextLine(plotRight + labelGap, axes.yOf(figure(toN)) + labelShift, "curve-label", label);
}

void writeRun(const DoublingRun& run, const Axes& axes, int first)
{
    writeText(R"(<polyline class="run" points=")");
    for (int r = first; r < run.count; ++r) {
        writeText(r == first ? "" : " ");
        writeCoordinate(axes.xOf(run.rows[r].N));
        writeText(",");
        writeCoordinate(axes.yOf(static_cast<double>(run.rows[r].compares)));
    }
    writeText("\"/>");
    endLine();
    for (int r = first; r < run.count; ++r) {
        writeText("<circle class=\"point\"");
        writeAttribute("cx", axes.xOf(run.rows[r].N));
        writeAttribute("cy", axes.yOf(static_cast<double>(run.rows[r].compares)));
        writeAttribute("r", pointRadius);
        writeText("/>");
        endLine();
    }
}

// One line of a compared plot: value(row) at each size, as a polyline of
// the class look and a point a size of the class pointLook.
template <typename Value>
void writeComparedLine(const DoublingRun& run, const Axes& axes, int first, const char* look,
                       const char* pointLook, Value value)
{
    constexpr double pointSize = 2.5;
    writeText(R"(<polyline class="variant )");
    writeText(look);
    writeText(R"(" points=")");
    for (int r = first; r < run.count; ++r) {
        writeText(r == first ? "" : " ");
        writeCoordinate(axes.xOf(run.rows[r].N));
        writeText(",");
        writeCoordinate(axes.yOf(static_cast<double>(value(run.rows[r]))));
    }
    writeText("\"/>");
    endLine();
    for (int r = first; r < run.count; ++r) {
        writeText(R"(<circle class="point )");
        writeText(pointLook);
        writeText("\"");
        writeAttribute("cx", axes.xOf(run.rows[r].N));
        writeAttribute("cy", axes.yOf(static_cast<double>(value(run.rows[r]))));
        writeAttribute("r", pointSize);
        writeText("/>");
        endLine();
    }
}

// A line of the legend, k from the top: a stretch of the line's look and
// its words.
void writeLegendLine(int k, const char* look, const char* words)
{
    constexpr double inset = 12.0;
    constexpr double swatch = 24.0;
    constexpr double rowGap = 18.0;
    constexpr double textGap = 8.0;
    constexpr double textRaise = 4.0;
    const double y = plotTop + inset + rowGap * k;
    const double x = plotLeft + inset;
    writeText(R"(<line class="variant )");
    writeText(look);
    writeText("\"");
    writeAttribute("x1", x);
    writeAttribute("y1", y);
    writeAttribute("x2", x + swatch);
    writeAttribute("y2", y);
    writeText("/>");
    endLine();
    writeTextLine(x + swatch + textGap, y + textRaise, "legend", words);
}

// Each variant's compares as a line with a point a size, in the variant's
// look, and the moves of binary insertion dotted in its colour; the legend
// in the plot's empty top left corner, above every curve. Shift, exchange
// and sentinel make nearly the same compares, so their lines are drawn
// wide to narrow, one over the other.
void writeVariantLines(const DoublingRun& run, const Axes& axes, int first)
{
    for (int v = 0; v < variantCount; ++v) {
        const char* const name = variantName(allVariants[v]);
        writeComparedLine(run, axes, first, name, name, [v](const DoublingRow& row) {
            return row.variantCompares[v];
        });
    }
    constexpr auto binary = static_cast<int>(Variant::binary);
    writeComparedLine(run, axes, first, "moves", "binary", [](const DoublingRow& row) {
        return row.variantSwaps[binary];
    });
    for (int v = 0; v < variantCount; ++v) {
        writeLegendLine(v, variantName(allVariants[v]), variantName(allVariants[v]));
    }
    writeLegendLine(variantCount, "moves", "binary: its swaps");
}

// The most compares any variant, or swaps binary insertion, made at any
// size, at least floor.
long long mostCompares(const DoublingRun& run, int first, long long floor)
{
    long long most = floor;
    for (int r = first; r < run.count; ++r) {
        for (const long long compares : run.rows[r].variantCompares) {
            most = std::max(most, compares);
        }
        most = std::max(most, run.rows[r].variantSwaps[static_cast<int>(Variant::binary)]);
    }
    return most;
}

} // namespace

bool doublingPlottable(const DoublingRun& run)
{
    return firstPlotted(run) < run.count;
}

bool writeDoublingSvg(const DoublingRun& run)
{
    if (!doublingPlottable(run)) {
        return false;
    }
    const int first = firstPlotted(run);
    const long long fromN = run.rows[first].N;
    const long long toN = run.rows[run.count - 1].N;
    // Every size costs from N-1 to N(N-1)/2 compares, so the curves bound
    // the points.
    // The sentinel variant's compares can pass the worst curve by up to
    // N - 2, and binary insertion's moves by N - 1.
    const long long top =
        run.plan.compare ? mostCompares(run, first, toN * (toN - 1) / 2) : toN * (toN - 1) / 2;
    const Axes axes{decadesOf(fromN, toN), decadesOf(fromN - 1, top)};

    writeText(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    endLine();
    writeText(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")");
    writeInteger(pageWidth);
    writeText("\" height=\"");
    writeInteger(pageHeight);
    writeText("\" viewBox=\"0 0 ");
    writeInteger(pageWidth);
    writeText(" ");
    writeInteger(pageHeight);
    writeText(R"(">)");
    endLine();
    writeText(run.plan.compare ? "<title>The doubling experiment: compares of each variant of "
                                 "insertion sort against N, "
                               : "<title>The doubling experiment: compares of insertion sort "
                                 "against N, ");
    writeText(kindText(run.plan.choice.kind, run.plan.choice.k).text);
    writeText(" input</title>");
    endLine();
    writeDescription(run, first);
    writeStyle(run.plan.compare);
    writeText(R"(<rect x="0" y="0" width=")");
    writeInteger(pageWidth);
    writeText("\" height=\"");
    writeInteger(pageHeight);
    writeText(R"(" fill="#ffffff"/>)");
    endLine();
    writeHeading(run, first);
    writeAxes(axes, run.plan.compare ? "compares, swaps" : "compares");

    // The labels of the two upper curves stand 0.3 decades apart at most:
    // one above its curve and one below, so that they never overlap.
    constexpr double above = -4.0;
    constexpr double below = 14.0;
    const auto from = static_cast<double>(fromN);
    const auto to = static_cast<double>(toN);
    writeCurve(axes, from, to, worst, "worst", "N(N-1)/2", above);
    writeCurve(axes, from, to, average, "average", "N(N-1)/4", below);
    writeCurve(axes, from, to, best, "best", "N-1", below);
    if (run.plan.compare) {
        writeVariantLines(run, axes, first);
    } else {
        writeRun(run, axes, first);
    }
    writeText("</svg>");
    endLine();
    return !outputLost();
}
