// insertion-sort: sorts twelve random numbers into descending order with a
// counted insertion sort and sets the work it really did beside the usual
// growth rates.

#include "insertion_sort.h"
#include "quote.h"
#include "version.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include <sys/uio.h>
#include <unistd.h>

// The work of the sort: every call of compare and every element move. They
// start at zero and are never reset, so a run reports the totals of its one
// sort.
int compareCount = 0;
int swapCount = 0;

// Three-way comparison that counts every call. It compares rather than
// subtracts, so no pair of values can overflow.
int compare(int a, int b)
{
    ++compareCount;
    if (a > b) {
        return 1;
    }
    if (a < b) {
        return -1;
    }
    return 0;
}

// True when no element is smaller than the one after it. It reads the array
// directly, not through compare, so checking adds nothing to the counts.
bool isDescending(const int* arr, int N)
{
    for (int k = 0; k + 1 < N; ++k) {
        if (arr[k] < arr[k + 1]) {
            return false;
        }
    }
    return true;
}

namespace {

// The one piece of state a run has besides the counters and the line being
// gathered: the cause of the first write to standard output that failed, or
// 0 while all have succeeded.
int& failedWriteCause()
{
    static int cause = 0;
    return cause;
}

// Writes the pieces in order, as few calls as the descriptor allows: a short
// write goes on from where it stopped and an interrupted one is tried again.
// The first failure is kept with its cause, and after it nothing is written.
void writePieces(iovec* pieces, int count)
{
    while (count > 0 && failedWriteCause() == 0) {
        const ssize_t written = count == 1
                                    ? write(STDOUT_FILENO, pieces[0].iov_base, pieces[0].iov_len)
                                    : writev(STDOUT_FILENO, pieces, count);
        if (written < 0) {
            if (errno != EINTR) {
                failedWriteCause() = errno != 0 ? errno : EIO;
            }
            continue;
        }
        auto left = static_cast<std::size_t>(written);
        while (count > 0 && left >= pieces[0].iov_len) {
            left -= pieces[0].iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces[0].iov_base = static_cast<char*>(pieces[0].iov_base) + left;
            pieces[0].iov_len -= left;
        }
    }
}

// The line being gathered. A line that outgrows it goes out in parts; every
// other line leaves whole, with one call, at its end.
// Every member has its initializer, so the one buffer is initialized at
// compile time: a buffer made at its first use would need a guard from the
// C++ runtime library, which a dynamically linked program would then load.
struct LineBuffer {
    static constexpr std::size_t size = std::size_t{1} << 16;
    char bytes[size]{};
    std::size_t used = 0;
};

LineBuffer& line()
{
    static LineBuffer buffer;
    return buffer;
}

// Writes the gathered bytes and then more bytes, and empties the buffer.
void writeGatheredThen(const char* more, std::size_t length)
{
    LineBuffer& buffer = line();
    iovec pieces[2] = {{buffer.bytes, buffer.used}, {const_cast<char*>(more), length}};
    iovec* first = buffer.used == 0 ? pieces + 1 : pieces;
    const int count = (buffer.used == 0 ? 0 : 1) + (length == 0 ? 0 : 1);
    writePieces(first, count);
    buffer.used = 0;
}

// Room for at least `length` more bytes at the end of the buffer.
char* roomFor(std::size_t length)
{
    if (line().used + length > LineBuffer::size) {
        writeGatheredThen(nullptr, 0);
    }
    return line().bytes + line().used;
}

// General format, six significant digits. snprintf rather than to_chars,
// which would bring in the C++ runtime library: a dynamic link would load it
// for two numbers, and the loading costs ten times the rest of a run.
void writeReal(double value)
{
    // A sign, six digits, the point and an exponent of up to three digits
    // come to 13; the rest is margin.
    constexpr std::size_t room = 32;
    char text[room];
    const int length = std::snprintf(text, sizeof text, "%g", value);
    writeBytes(text, static_cast<std::size_t>(length));
}

void writeRealLine(const char* label, double value)
{
    writeText(label);
    writeReal(value);
    endLine();
}

} // namespace

void writeBytes(const char* bytes, std::size_t length)
{
    LineBuffer& buffer = line();
    if (buffer.used + length > LineBuffer::size) {
        writeGatheredThen(bytes, length);
        return;
    }
    std::memcpy(buffer.bytes + buffer.used, bytes, length);
    buffer.used += length;
}

void writeText(const char* text)
{
    writeBytes(text, std::strlen(text));
}

void writeInteger(long long value)
{
    // A sign and every digit a long long can have.
    constexpr std::size_t room = std::numeric_limits<long long>::digits10 + 2;
    char* at = roomFor(room);
    line().used += static_cast<std::size_t>(std::to_chars(at, at + room, value).ptr - at);
}

// Ends every line but the banner: the line leaves with one call, so that it
// reaches a pipe as soon as it is whole.
void endLine()
{
    writeBytes("\n", 1);
    writeGatheredThen(nullptr, 0);
}

void endLineAfter(const char* bytes, std::size_t length)
{
    LineBuffer& buffer = line();
    iovec pieces[3] = {{buffer.bytes, buffer.used},
                       {const_cast<char*>(bytes), length},
                       {const_cast<char*>("\n"), 1}};
    iovec* first = buffer.used == 0 ? pieces + 1 : pieces;
    writePieces(first, buffer.used == 0 ? 2 : 3);
    buffer.used = 0;
}

void writeLine(const char* label, long long value)
{
    writeText(label);
    writeInteger(value);
    endLine();
}

bool outputLost()
{
    return failedWriteCause() != 0;
}

// The exit status of a run: 1 with the reason on standard error when its
// transcript was lost, 1 when the sorted list failed its check, 0 otherwise.
int finishRun(const char* program, bool sorted)
{
    if (const int cause = failedWriteCause(); cause != 0) {
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(cause));
        return 1;
    }
    return sorted ? 0 : 1;
}

// What --version writes, the same for both programs.
int writeVersion(const char* program)
{
    writeText(program);
    writeText(" ");
    writeText(insertionSortVersion);
    endLine();
    return finishRun(program, true);
}

// One line: every element followed by ", ", the last one included.
void printArr(const int* arr, int N)
{
    // A sign, every digit an int can have, and the separator.
    constexpr std::size_t room = std::numeric_limits<int>::digits10 + 4;
    for (int k = 0; k < N; ++k) {
        char* const start = roomFor(room);
        char* end = std::to_chars(start, start + room - 2, arr[k]).ptr;
        *end++ = ',';
        *end++ = ' ';
        line().used += static_cast<std::size_t>(end - start);
    }
    endLine();
}

// One pass of the sort: with a[0..i-1] non-increasing, shifts every smaller
// neighbour of the key a[i] one slot right, then drops the key into the hole,
// and returns the slot j where it stands. The strict test keeps equal values
// in their order. Cost: 1 compare when the key stays; s + 1 compares and
// s + 1 moves when it shifts s and stops at a neighbour; i compares and i + 1
// moves when it reaches the front.
int insertKey(int* a, int i)
{
    const int key = a[i];
    int j = i;
    while (j > 0 && compare(key, a[j - 1]) == 1) {
        a[j] = a[j - 1];
        ++swapCount;
        --j;
    }
    if (j != i) {
        a[j] = key;
        ++swapCount;
    }
    return j;
}

// Sorts a[0..N-1] into non-increasing order in place. Invariant: before pass
// i, a[0..i-1] is sorted. Cost: N-1 compares for input already in order, up
// to N(N-1)/2 compares and N(N-1)/2 + N-1 moves for strictly ascending input.
void insertionSortDescending(int* a, int N, bool debug)
{
    for (int i = 1; i < N; ++i) {
        insertKey(a, i);
        if (debug) {
            writeText("\nafter pass #");
            writeInteger(i);
            writeText(" (");
            writeInteger(i);
            writeText(" sorted items at left)");
            endLine();
            printArr(a, N);
        }
    }
}

// The results block, N with five growth figures and the counts as they stand,
// then the verdict on arr. Returns what isDescending said.
bool reportResults(const int* arr, int N)
{
    // Wide enough that no figure overflows, whatever N.
    const long long n = N;
    writeText("\nResults:");
    endLine();
    writeLine("Number of elements (N) = ", n);
    writeRealLine("Log(N) = ", std::log2(N));
    writeRealLine("NLog(N) = ", N * std::log2(N));
    writeLine("N^2 = ", n * n);
    writeLine("(N-1)^2 = ", (n - 1) * (n - 1));
    writeLine("N(N-1)/2 = ", n * (n - 1) / 2);
    writeLine("Number of compares = ", compareCount);
    writeLine("Number of swaps = ", swapCount);

    const bool sorted = isDescending(arr, N);
    if (!sorted) {
        writeText("ERROR: it looks like that array is not in descending order!");
        endLine();
    }
    return sorted;
}

namespace {

const char* const demonstration = "insertion-sort";

// What the command line asks of a run. Without arguments it is a run seeded
// from the clock.
struct Request {
    enum class Action { Run, Help, Version, Refused } action = Action::Run;
    bool seeded = false;
    unsigned seed = 0;
};

// The largest seed a user may give, as the help says: every seed the
// generator can take.
constexpr unsigned long long largestSeed = 4294967295ULL;
static_assert(largestSeed == std::numeric_limits<unsigned>::max(), "srand takes 32-bit seeds");

// One line on standard error about argument `position`: `before`, then the
// argument as quote() shows it, then `after`.
void refuse(int position, const char* before, const char* arg, const char* after)
{
    const auto length = static_cast<long long>(std::strlen(arg));
    std::fprintf(stderr,
                 "%s: argument %d: %s%s%s (see --help)\n",
                 demonstration,
                 position,
                 before,
                 quote(arg, length).text,
                 after);
}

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

// Reads the options left to right; the first --help, --version or fault
// decides. Every fault is told on standard error before it returns.
Request readArguments(int argc, char** argv)
{
    Request request;
    bool optionsEnd = false;
    for (int k = 1; k < argc; ++k) {
        const char* arg = argv[k];
        const bool option =
            !optionsEnd && arg[0] == '-' && arg[1] != '\0' && !(arg[1] >= '0' && arg[1] <= '9');
        const char* seedText = nullptr;
        if (!option) {
            refuse(k,
                   "",
                   arg,
                   " is not an option; insertion-sort draws its own numbers, insertion-sort-trace "
                   "sorts yours");
            request.action = Request::Action::Refused;
            return request;
        }
        if (std::strcmp(arg, "--") == 0) {
            optionsEnd = true;
            continue;
        }
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            request.action = Request::Action::Help;
            return request;
        }
        if (std::strcmp(arg, "--version") == 0) {
            request.action = Request::Action::Version;
            return request;
        }
        if (std::strcmp(arg, "--seed") == 0) {
            if (k + 1 == argc) {
                std::fprintf(stderr,
                             "%s: argument %d: --seed needs a seed S, from 0 to 4294967295 "
                             "(see --help)\n",
                             demonstration,
                             k);
                request.action = Request::Action::Refused;
                return request;
            }
            seedText = argv[++k];
        } else if (std::strncmp(arg, "--seed=", std::strlen("--seed=")) == 0) {
            seedText = arg + std::strlen("--seed=");
        } else {
            refuse(k, "unknown option ", arg, "");
            request.action = Request::Action::Refused;
            return request;
        }
        if (request.seeded) {
            refuse(k, "a second seed ", seedText, ": a run has one");
            request.action = Request::Action::Refused;
            return request;
        }
        if (!readSeed(seedText, request.seed)) {
            refuse(k, "seed ", seedText, " is not a decimal integer from 0 to 4294967295");
            request.action = Request::Action::Refused;
            return request;
        }
        request.seeded = true;
    }
    return request;
}

int writeHelp()
{
    writeText("usage: insertion-sort [--seed S]\n"
              "Draws twelve numbers from 1 to 12, sorts them into descending order with a\n"
              "counted insertion sort, and sets the work it did beside the usual growth rates.\n"
              "The numbers are drawn from the seed S, a decimal integer from 0 to 4294967295.\n"
              "Without --seed, S is the time in seconds: a run shows the list of\n"
              "insertion-sort --seed \"$(date +%s)\". The same S gives the same list on\n"
              "every machine with the GNU C library, whose generator it uses.\n"
              "To sort numbers of your own, use insertion-sort-trace.\n"
              "  --seed S, --seed=S  draw the numbers from the seed S instead of the clock\n"
              "  -h, --help          show this help and exit\n"
              "  --version           show the version and exit");
    endLine();
    return finishRun(demonstration, true);
}

} // namespace

int main(int argc, char** argv)
{
    // A run with no arguments, the usual one, reads none.
    Request request;
    if (argc > 1) {
        request = readArguments(argc, argv);
        switch (request.action) {
        case Request::Action::Run:
            break;
        case Request::Action::Help:
            return writeHelp();
        case Request::Action::Version:
            return writeVersion(demonstration);
        case Request::Action::Refused:
            return 2;
        }
    }

    constexpr int N = 12;
    int randomCase[N] = {};

    // No flush here: the banner goes out together with the first header.
    writeText("Insertion Sort - Descending (SOLUTION) \n");

    // One seed a second, so two runs in the same second draw the same list,
    // the list of --seed with that second.
    std::srand(request.seeded ? request.seed : static_cast<unsigned>(std::time(nullptr)));
    for (int& value : randomCase) {
        value = std::rand() % 12 + 1;
    }

    writeText("\nOur original list of numbers (unsorted):");
    endLine();
    printArr(randomCase, N);

    insertionSortDescending(randomCase, N, false);

    writeText("\nOur Insertion Sorted numbers:");
    endLine();
    printArr(randomCase, N);

    return finishRun(demonstration, reportResults(randomCase, N));
}
