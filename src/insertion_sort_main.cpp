// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include "insertion_sort.h"
#include "listing.h"
#include "options.h"
#include "output.h"
#include "report.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

constexpr const char* program = "insertion-sort";

// Without arguments a run is seeded from the clock.
struct Options {
    bool seeded = false;
    unsigned seed = 0;
};

// Every seed the generator can take.
constexpr unsigned long long largestSeed = std::numeric_limits<unsigned>::max();

// S of --seed S: decimal digits only, leading zeros allowed, at most
// largestSeed. Reading stops at the first digit that takes it past that.
bool readSeed(const char* text, unsigned& seed)
{
    constexpr unsigned long long decimalBase = 10;
    unsigned long long value = 0;
    if (*text == '\0') {
        return false;
    }
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') {
            return false;
        }
        value = value * decimalBase + static_cast<unsigned long long>(*text - '0');
        if (value > largestSeed) {
            return false;
        }
    }
    seed = static_cast<unsigned>(value);
    return true;
}

bool takeSeed(Options& options, const char* value, int position, Complaint& complaint)
{
    if (value == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: --seed needs a seed S, from 0 to %llu (see --help)",
                      position,
                      largestSeed);
        return false;
    }
    if (options.seeded) {
        return complain(
            complaint, position, "a second seed ", value, ": a run has one (see --help)");
    }
    if (!readSeed(value, options.seed)) {
        // The words and the digits of largestSeed.
        constexpr std::size_t room = 80;
        char after[room];
        std::snprintf(after,
                      sizeof after,
                      " is not a decimal integer from 0 to %llu (see --help)",
                      largestSeed);
        return complain(complaint, position, "seed ", value, after);
    }
    options.seeded = true;
    return true;
}

bool refuseOperand(Options& /*options*/, const char* arg, int position, Complaint& complaint)
{
    return complain(complaint,
                    position,
                    "",
                    arg,
                    " is not an option; insertion-sort draws its own numbers, insertion-sort-trace "
                    "sorts yours (see --help)");
}

constexpr OptionRow<Options> rows[] = {
    {{'\0', "seed", Takes::value, "S"},
     "draw the numbers from the seed S instead of the clock",
     takeSeed},
};

constexpr OptionTable<Options> table{program, rows, 22, nullptr, refuseOperand};

int writeHelp()
{
    writeText("usage: insertion-sort [--seed S]\n"
              "Draws twelve numbers from 1 to 12, sorts them into descending order with a\n"
              "counted insertion sort, and sets the work it did beside the usual growth rates.\n"
              "The numbers are drawn from the seed S, a decimal integer from 0 to ");
    writeInteger(static_cast<long long>(largestSeed));
    writeText(".\n"
              "Without --seed, S is the time in seconds: a run shows the list of\n"
              "insertion-sort --seed \"$(date +%s)\". The same S gives the same list on\n"
              "every machine with the GNU C library, whose generator it uses.\n"
              "To sort numbers of your own, use insertion-sort-trace.\n");
    writeOptionsHelp(table);
    return finishRun(program, true);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // A run with no arguments, the usual one, reads none.
    if (argc > 1) {
        switch (readCommandLine(argc, argv, table, options)) {
        case Parsed::run:
            break;
        case Parsed::help:
            return writeHelp();
        case Parsed::version:
            return writeVersion(program);
        case Parsed::refused:
            return 2;
        }
    }

    constexpr int N = 12;
    constexpr int largestValue = 12;
    int randomCase[N] = {};

    // No flush here: the banner goes out together with the first header.
    writeText("Insertion Sort - Descending (SOLUTION) \n");

    // One seed a second, so two runs in the same second draw the same list,
    // the list of --seed with that second.
    std::srand(options.seeded ? options.seed : static_cast<unsigned>(std::time(nullptr)));
    for (int& value : randomCase) {
        value = std::rand() % largestValue + 1;
    }

    writeText("\nOur original list of numbers (unsorted):");
    endLine();
    printArr(randomCase, N);

    insertionSortDescending(randomCase, N, false);

    writeText("\nOur Insertion Sorted numbers:");
    endLine();
    printArr(randomCase, N);

    return finishRun(program, reportResults(randomCase, N));
}
