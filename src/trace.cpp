// insertion-sort-trace: sorts a learner's own numbers with the counted
// insertion sort of insertion-sort, shows every pass as one row of a table
// (or as a picture, or one pass at a time for a lesson), and sets the work
// beside the inversions of the input.

#include "insertion_sort.h"
#include "inversions.h"
#include "number_reader.h"
#include "pass_svg.h"
#include "pass_table.h"
#include "step.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

const char* const program = "insertion-sort-trace";

// One line on standard error: the program and why its input was refused.
int refuse(const Refusal& refusal)
{
    std::fprintf(stderr, "%s: %s\n", program, refusal.text);
    return 2;
}

bool readStandardInput(NumberList& list, Refusal& refusal)
{
    if (isatty(STDIN_FILENO) == 1) {
        std::fprintf(
            stderr, "%s: reading numbers from the terminal; end them with Ctrl-D\n", program);
    }
    return readStream(stdin, list, refusal);
}

// An argument that begins with '-' is an option, unless a digit follows it
// ("-5" holds a number) or it is a lone "-", which holds a bad one.
bool isOption(const char* arg)
{
    return arg[0] == '-' && arg[1] != '\0' && !(arg[1] >= '0' && arg[1] <= '9');
}

enum class ColourChoice { Always, Never, Auto };

// "--color=WHEN", and how much of it comes before WHEN.
constexpr const char* colourPrefix = "--color=";
constexpr std::size_t colourPrefixLength = 8;

// "--color" alone means always, as in ls, grep and git. False when the
// argument is no colour option at all.
bool isColourOption(const char* arg)
{
    return std::strcmp(arg, "--color") == 0 ||
           std::strncmp(arg, colourPrefix, colourPrefixLength) == 0;
}

// The choice an argument names; false for a WHEN of no meaning.
bool parseColour(const char* arg, ColourChoice& choice)
{
    const char* const when = std::strcmp(arg, "--color") == 0 ? "always" : arg + colourPrefixLength;
    if (std::strcmp(when, "always") == 0) {
        choice = ColourChoice::Always;
    } else if (std::strcmp(when, "never") == 0) {
        choice = ColourChoice::Never;
    } else if (std::strcmp(when, "auto") == 0) {
        choice = ColourChoice::Auto;
    } else {
        return false;
    }
    return true;
}

// auto colours only a terminal that can show it, and never against the
// user's NO_COLOR; always and never are the user's own word and win.
bool colourOn(ColourChoice choice)
{
    if (choice != ColourChoice::Auto) {
        return choice == ColourChoice::Always;
    }
    const char* const term = std::getenv("TERM");
    const char* const noColour = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) == 1 && term != nullptr && std::strcmp(term, "dumb") != 0 &&
           (noColour == nullptr || noColour[0] == '\0');
}

// -h, as GNU programs take it, or --help.
bool isHelpOption(const char* arg)
{
    return std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0;
}

// Takes -q, --quiet, --svg or --step, which choose what a run writes and
// how; false for any other argument.
bool takeOutputOption(const char* arg, bool& quiet, bool& svg, bool& step)
{
    if (std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0) {
        quiet = true;
    } else if (std::strcmp(arg, "--svg") == 0) {
        svg = true;
    } else if (std::strcmp(arg, "--step") == 0) {
        step = true;
    } else {
        return false;
    }
    return true;
}

// True unless --step was asked for and the run has no terminal to wait at;
// then says so in one line.
bool stepTerminalOpen(bool step)
{
    if (step && !openStepTerminal()) {
        std::fprintf(
            stderr, "%s: --step reads Enter from the terminal, and this run has none\n", program);
        return false;
    }
    return true;
}

// False, after saying why in one line, when the options chosen cannot go
// together: the picture is the pass table, which -q leaves out; --step
// waits at a terminal before each row of the text table, which -q and the
// picture leave out.
bool outputOptionsAgree(bool quiet, bool svg, bool step)
{
    if (svg && quiet) {
        std::fprintf(stderr,
                     "%s: --svg and -q do not go together: the picture is the pass table, which "
                     "-q leaves out\n",
                     program);
        return false;
    }
    if (step && (quiet || svg)) {
        std::fprintf(stderr,
                     "%s: --step and %s do not go together: --step waits before each row of the "
                     "text table, which %s leaves out\n",
                     program,
                     quiet ? "-q" : "--svg",
                     quiet ? "-q" : "--svg");
        return false;
    }
    return true;
}

// False, after saying why in one line, when the numbers read are none, or
// more than a picture can show.
bool countFits(int count, bool svg, bool numbersGiven)
{
    if (count == 0) {
        std::fprintf(stderr,
                     "%s: %s holds no numbers\n",
                     program,
                     numbersGiven ? "the command line" : "standard input");
        return false;
    }
    if (svg && count > maxPictureNumbers) {
        std::fprintf(stderr,
                     "%s: %d numbers are too many for --svg: a picture holds at most %d numbers; "
                     "the text table has no such limit\n",
                     program,
                     count,
                     maxPictureNumbers);
        return false;
    }
    return true;
}

// --svg: the picture of the pass table instead of the transcript; inversions
// are those of a[0..N-1].
int drawPicture(int* a, int N, long long inversions)
{
    const bool drawn = writePassSvg(a, N, inversions);
    const bool sorted = isDescending(a, N);
    if (drawn && !sorted) {
        std::fprintf(stderr, "%s: the sorted list is not in descending order\n", program);
    }
    return finishRun(program, sorted);
}

int writeHelp()
{
    writeText("usage: insertion-sort-trace [-q|--quiet] [--color[=WHEN]] [--step] [NUMBER...]\n"
              "   or: insertion-sort-trace --svg [NUMBER...]\n"
              "Sorts the numbers into descending order with a counted insertion sort and shows\n"
              "every pass as one row of a table, the work done and the inversions of the input.\n"
              "With no NUMBER, reads them from standard input. Numbers are decimal ints,\n"
              "separated by white space or commas: a pasted listing line \"3, 1, 2, \" will do.\n"
              "  -q, --quiet       leave out the pass table\n"
              "  --color[=WHEN]    colour the pass rows: always (what --color alone means),\n"
              "                    never, or auto (the default: only when standard output is\n"
              "                    a terminal, TERM is set and not dumb, and NO_COLOR is\n"
              "                    unset or empty)\n"
              "  --svg             write the pass table as an SVG picture instead of the\n"
              "                    transcript (at most 100 numbers)\n"
              "  --step            wait for Enter at the terminal before each pass row;\n"
              "                    Ctrl-D writes the rest without waiting\n"
              "  -h, --help        show this help and exit\n"
              "  --version         show the version and exit\n"
              "  --                end the options; all that follows holds numbers");
    endLine();
    return finishRun(program, true);
}

// One line on standard error about argument k: what is wrong with it, its
// text as quote() shows it in the middle. Returns the status of bad usage.
int refuseArgument(int k, const char* before, const char* text, const char* after)
{
    const auto length = static_cast<long long>(std::strlen(text));
    std::fprintf(
        stderr, "%s: argument %d: %s%s%s\n", program, k, before, quote(text, length).text, after);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything is read before anything is written, so that bad input
    // leaves standard output empty.
    static NumberList list;
    Refusal refusal;
    bool quiet = false;
    ColourChoice colour = ColourChoice::Auto;
    bool svg = false;
    bool step = false;
    bool optionsEnd = false;
    bool numbersGiven = false;
    for (int k = 1; k < argc; ++k) {
        const char* arg = argv[k];
        if (optionsEnd || !isOption(arg)) {
            numbersGiven = true;
            if (!readArgument(arg, k, list, refusal)) {
                return refuse(refusal);
            }
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnd = true;
        } else if (takeOutputOption(arg, quiet, svg, step)) {
            // -q, --quiet, --svg or --step, taken
        } else if (isColourOption(arg)) {
            if (!parseColour(arg, colour)) {
                return refuseArgument(
                    k, "--color takes always, never or auto, not ", arg + colourPrefixLength, "");
            }
        } else if (isHelpOption(arg)) {
            return writeHelp();
        } else if (std::strcmp(arg, "--version") == 0) {
            return writeVersion(program);
        } else {
            return refuseArgument(k, "unknown option ", arg, " (see --help)");
        }
    }
    if (!outputOptionsAgree(quiet, svg, step) || !stepTerminalOpen(step)) {
        return 2;
    }
    if (!numbersGiven && !readStandardInput(list, refusal)) {
        return refuse(refusal);
    }
    if (!countFits(list.count, svg, numbersGiven)) {
        return 2;
    }

    int* const a = list.values;
    const int N = list.count;
    // A copy of the numbers and the room to merge it, so that counting the
    // inversions leaves the list for the sort untouched; static, so that a
    // long list needs no more stack than a short one.
    static int scratch[2 * maxNumbers];
    static_assert(maxNumbers <= maxTableNumbers, "every list read fits a pass table");
    const long long inversions = countInversions(a, N, scratch);
    if (svg) {
        return drawPicture(a, N, inversions);
    }

    writeText("\nOur original list of numbers (unsorted):");
    endLine();
    printArr(a, N);
    // Once output is lost nobody sees the rest, so the run ends at once;
    // finishRun says why.
    if (outputLost()) {
        return finishRun(program, false);
    }

    TableStyle style;
    style.colour = colourOn(colour);
    style.beforePassRow = waitBeforePassRow; // waits only once --step has opened the terminal
    if (quiet) {
        insertionSortDescending(a, N, false);
    } else if (!writePassTable(a, N, style)) {
        return finishRun(program, false);
    }

    writeText("\nOur Insertion Sorted numbers:");
    endLine();
    printArr(a, N);

    const bool sorted = reportResults(a, N);
    writeLine("Inversions (pairs out of order) = ", inversions);
    return finishRun(program, sorted);
}
