// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include "common/file_hint.h"
#include "common/listing.h"
#include "common/options.h"
#include "common/output.h"
#include "common/seed.h"
#include "core/insertion_sort.h"
#include "report/report.h"

#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* program = "insertion-sort";

// Without arguments a run is seeded from the clock.
struct Options {
    bool seeded = false;
    unsigned seed = 0;
};

bool refuseOperand(Options& /*options*/, const char* arg, int position, Complaint& complaint)
{
    complain(complaint,
             position,
             "",
             arg,
             " is not an option; insertion-sort draws its own numbers, insertion-sort-trace "
             "sorts yours (see --help)");
    hintAtAFileName(arg, complaint.text, sizeof complaint.text, false);
    return false;
}

constexpr OptionRow<Options> rows[] = {
    {{'\0', "seed", Takes::value, "S"},
     "draw the numbers from the seed S instead of the clock",
     takeSeed<Options>},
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

    // The demonstration reports the two counters as the sort left them.
    return finishRun(program,
                     reportResults(randomCase, N, Order::descending, compareCount, swapCount));
}
