#include "cli/trace_run.h"

#include "common/output.h"
#include "core/insertion_sort.h"
#include "core/inversions.h"
#include "core/keys.h"
#include "doubling/doubling_run.h"
#include "formats/format_html.h"
#include "formats/format_json.h"
#include "formats/format_latex.h"
#include "formats/format_markdown.h"
#include "formats/format_text_sheet.h"
#include "formats/pass_svg.h"
#include "input/letter_reader.h"
#include "lesson/lesson_terminal.h"
#include "lesson/quiz.h"
#include "lesson/step.h"
#include "report/report.h"
#include "table/pass_table.h"
#include "table/terminal_width.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace {

const char* const program = "insertion-sort-trace";

// What the keys are called in messages.
const char* keysWord(KeyStyle keys)
{
    return keys.letters ? "letters" : "numbers";
}

bool readStandardInput(NumberList& list, Refusal& refusal, KeyStyle keys)
{
    if (isatty(STDIN_FILENO) == 1) {
        std::fprintf(stderr,
                     "%s: reading %s from the terminal; end them with Ctrl-D\n",
                     program,
                     keysWord(keys));
    }
    return keys.letters ? readLetterStream(stdin, list, refusal)
                        : readStream(STDIN_FILENO, list, refusal);
}

// The lesson the options ask for, as its option is written; nullptr for
// none.
const char* lessonOf(const TraceOptions& options)
{
    if (options.quiz) {
        return "--quiz";
    }
    if (options.play != 0) {
        return "--play";
    }
    return options.step ? "--step" : nullptr;
}

// A lesson asked for besides lessonOf's, or nullptr when there is none.
const char* otherLessonOf(const TraceOptions& options)
{
    if (options.quiz && (options.play != 0 || options.step)) {
        return options.step ? "--step" : "--play";
    }
    return options.play != 0 && options.step ? "--step" : nullptr;
}

// True unless a lesson was asked for and cannot be given at this run's
// terminal; then says why in one line.
bool lessonTerminalOpen(const char* lesson)
{
    if (lesson == nullptr) {
        return true;
    }
    const char* reads = "its keys";
    if (std::strcmp(lesson, "--step") == 0) {
        reads = "Enter";
    } else if (std::strcmp(lesson, "--quiz") == 0) {
        reads = "its answers";
    }
    switch (openLessonTerminal()) {
    case TerminalCheck::open:
        return true;
    case TerminalCheck::none:
        std::fprintf(stderr,
                     "%s: %s reads %s from the terminal, and this run has none\n",
                     program,
                     lesson,
                     reads);
        return false;
    case TerminalCheck::notStandardOutput:
        std::fprintf(stderr,
                     "%s: %s shows the table at the terminal, and standard output is not the "
                     "terminal; a run without %s writes the same table to a file or a pipe\n",
                     program,
                     lesson,
                     lesson);
        return false;
    }
    return false;
}

// How a message names the format chosen, as the user would have asked.
const char* formatOption(Format format)
{
    switch (format) {
    case Format::svg:
        return "--svg";
    case Format::markdown:
        return "--format=markdown";
    case Format::latex:
        return "--format=latex";
    case Format::json:
        return "--format=json";
    case Format::html:
        return "--format=html";
    case Format::text:
        break;
    }
    return "--format=text";
}

// What a message calls the document of a format.
const char* documentWord(Format format)
{
    return format == Format::svg ? "picture" : format == Format::html ? "page" : "document";
}

// False, after saying why in one line, when the options chosen cannot go
// together: the picture, the handouts and the page are the pass table,
// which -q leaves out; --step waits at a terminal before each row of the
// text table, which -q, the picture, the handouts and the page leave out;
// --standalone makes a whole document of LaTeX's fragment, and no other
// format has one.
// False, after saying why in one line, when a worksheet or its answers are
// asked for where there is none: in a format a printer cannot show as a
// sheet, without the table (-q), or at a lesson's pace (--step, --play).
bool sheetOptionsAgree(const TraceOptions& options)
{
    if (options.sheet == Sheet::Trace) {
        return true;
    }
    const char* const sheet = options.sheet == Sheet::Worksheet ? "--worksheet" : "--answers";
    const Format format = options.format;
    if (format != Format::text && format != Format::markdown && format != Format::latex) {
        std::fprintf(stderr,
                     "%s: %s is written as text, markdown or latex, not as %s\n",
                     program,
                     sheet,
                     formatOption(format));
        return false;
    }
    if (options.quiet || lessonOf(options) != nullptr) {
        const char* const other = options.quiet ? "-q" : lessonOf(options);
        std::fprintf(stderr,
                     "%s: %s and %s do not go together: the sheet is the pass table, written "
                     "whole\n",
                     program,
                     sheet,
                     other);
        return false;
    }
    return true;
}

bool outputOptionsAgree(const TraceOptions& options)
{
    if (options.standalone && options.format != Format::latex) {
        std::fprintf(stderr,
                     "%s: --standalone goes with --format=latex, whose fragment it makes a whole "
                     "document\n",
                     program);
        return false;
    }
    if (!sheetOptionsAgree(options)) {
        return false;
    }
    const bool table = options.format == Format::text;
    if (!table && options.quiet) {
        std::fprintf(stderr,
                     "%s: %s and -q do not go together: the %s is the pass table, which -q "
                     "leaves out\n",
                     program,
                     formatOption(options.format),
                     documentWord(options.format));
        return false;
    }
    const char* const lesson = lessonOf(options);
    if (const char* const other = otherLessonOf(options); other != nullptr) {
        std::fprintf(stderr,
                     "%s: %s and %s do not go together: a run gives one lesson\n",
                     program,
                     other,
                     lesson);
        return false;
    }
    if (lesson != nullptr && (options.quiet || !table)) {
        const char* const other = options.quiet ? "-q" : formatOption(options.format);
        std::fprintf(stderr,
                     "%s: %s and %s do not go together: %s waits before each row of the "
                     "text table, which %s leaves out\n",
                     program,
                     lesson,
                     other,
                     lesson,
                     other);
        return false;
    }
    return true;
}

// False, after saying why in one line, when --input is asked for beside
// numbers of the user's own, or -n or --seed without it.
bool inputOptionsAgree(const TraceOptions& options)
{
    if (options.inputGiven && options.numbersGiven) {
        std::fprintf(stderr,
                     "%s: --input makes the numbers, so a run with it takes none of yours "
                     "(see --help)\n",
                     program);
        return false;
    }
    // An alphabet is too short for most lists a kind makes.
    if (options.inputGiven && options.keys.letters) {
        std::fprintf(stderr,
                     "%s: --input makes numbers, not letters: --letters sorts letters you give "
                     "(see --help)\n",
                     program);
        return false;
    }
    if (!options.inputGiven && (options.countGiven || options.seeded)) {
        std::fprintf(stderr,
                     "%s: %s goes with --input=KIND, the list it makes (see --help)\n",
                     program,
                     options.countGiven ? "-n" : "--seed");
        return false;
    }
    return true;
}

// The first option, as it is written, that works on the pass table: it
// leaves it out, waits in it, tags its keys or makes a sheet of it; nullptr
// for none.
const char* passTableOption(const TraceOptions& options)
{
    if (options.quiet) {
        return "-q";
    }
    if (const char* const lesson = lessonOf(options); lesson != nullptr) {
        return lesson;
    }
    if (options.keys.tagged) {
        return "--tags";
    }
    if (options.sheet != Sheet::Trace) {
        return options.sheet == Sheet::Worksheet ? "--worksheet" : "--answers";
    }
    return nullptr;
}

// False, after saying why in one line, when --doubling has no kind to make
// its lists of, no pass table to leave out, wait in or tag, a handout
// format, or a first size past its largest.
bool doublingOptionsAgree(const TraceOptions& options)
{
    if (!options.inputGiven) {
        std::fprintf(stderr,
                     "%s: --doubling goes with --input=KIND, the lists it makes (see --help)\n",
                     program);
        return false;
    }
    if (const char* const other = passTableOption(options); other != nullptr) {
        std::fprintf(stderr,
                     "%s: --doubling and %s do not go together: --doubling writes no pass table "
                     "(see --help)\n",
                     program,
                     other);
        return false;
    }
    if (options.format != Format::text && options.format != Format::svg) {
        std::fprintf(stderr,
                     "%s: --doubling and %s do not go together: --doubling writes its table, or "
                     "with --svg its plot (see --help)\n",
                     program,
                     formatOption(options.format));
        return false;
    }
    if (options.count > options.doublingMax) {
        std::fprintf(stderr,
                     "%s: --doubling=%d is less than the first size, N = %d (see --help)\n",
                     program,
                     options.doublingMax,
                     options.count);
        return false;
    }
    return true;
}

// The seed of a made list: the one given, or the clock's seconds, as the
// demonstration's is.
unsigned listSeed(const TraceOptions& options)
{
    return options.seeded ? options.seed : static_cast<unsigned>(std::time(nullptr));
}

// --doubling: the experiment from the first size up, instead of one list.
int runDoublingOptions(const TraceOptions& options)
{
    if (!doublingOptionsAgree(options)) {
        return 2;
    }
    DoublingPlan plan;
    plan.choice = options.input;
    plan.order = options.order;
    plan.seed = listSeed(options);
    plan.firstN = options.count;
    plan.largestN = options.doublingMax;
    return runDoublingTrace(plan, options.format == Format::svg, program);
}

// The list of --input, in place of one read; the seed is the clock's
// seconds without --seed, as the demonstration's is.
void makeList(TraceOptions& options)
{
    options.seed = listSeed(options);
    makeInput(options.input, options.count, options.seed, options.order, options.numbers.values);
    options.numbers.count = options.count;
}

// "Input: KIND, N = N, seed S": all it takes to make the list again, K
// always named and the seed only for a kind that draws. Plain words and
// numbers, for the transcript and the page alike.
struct InputLine {
    // The words, the longest kind with its K, and two numbers.
    static constexpr int room = 120;
    char text[room] = {};
};

InputLine describeInput(const TraceOptions& options)
{
    InputLine line;
    const InputChoice& choice = options.input;
    const int k = inputSmallestK(choice.kind) == InputChoice::noK ? InputChoice::noK
                                                                  : inputK(choice, options.count);
    const int used = std::snprintf(line.text,
                                   sizeof line.text,
                                   "Input: %s, N = %d",
                                   kindText(choice.kind, k).text,
                                   options.count);
    if (inputKindDraws(choice.kind) && used > 0) {
        std::snprintf(line.text + used,
                      sizeof line.text - static_cast<std::size_t>(used),
                      ", seed %u",
                      options.seed);
    }
    return line;
}

// False, after saying why in one line, when the numbers read are none, or
// more than a picture or a page can show.
bool countFits(int count, Format format, bool numbersGiven, KeyStyle keys)
{
    if (count == 0) {
        std::fprintf(stderr,
                     "%s: %s holds no %s\n",
                     program,
                     numbersGiven ? "the command line" : "standard input",
                     keysWord(keys));
        return false;
    }
    const bool document = format == Format::svg || format == Format::html;
    const int most = format == Format::svg ? maxPictureNumbers : maxPageNumbers;
    if (document && count > most) {
        std::fprintf(stderr,
                     "%s: %d numbers are too many for %s: a %s holds at most %d numbers; "
                     "the text table has no such limit\n",
                     program,
                     count,
                     formatOption(format),
                     documentWord(format),
                     most);
        return false;
    }
    return true;
}

// The end of a run whose standard output is one document: the check's
// failure goes to standard error, where it cannot spoil the document.
int finishDocument(bool written, bool sorted, Order order)
{
    if (written && !sorted) {
        std::fprintf(stderr, "%s: the sorted list is not in %s order\n", program, orderWord(order));
    }
    return finishRun(program, sorted);
}

// --svg: the picture of the pass table instead of the transcript; inversions
// are those of a[0..N-1].
int drawPicture(int* a, const int* tags, int N, long long inversions, const TraceOptions& options)
{
    const bool drawn = writePassSvg(a, N, inversions, options.order, options.keys, tags);
    return finishDocument(drawn, isInOrder(a, N, options.order), options.order);
}

// A handout: the sort kept as data, then written in its format.
int writeHandout(int* a, const int* tags, int N, long long inversions, const TraceOptions& options)
{
    PassRecord record = recordPasses(a, N, inversions, options.order, options.keys, tags);
    const InputLine input = describeInput(options);
    record.inputLine = options.inputGiven ? input.text : nullptr;
    bool written = false;
    if (options.format == Format::json) {
        written = writeJson(record);
    } else if (options.format == Format::latex) {
        written = writeLatex(record, options.sheet, options.standalone);
    } else if (options.format == Format::markdown) {
        written = writeMarkdown(record, options.sheet);
    } else {
        written = writeTextSheet(record, options.sheet);
    }
    return finishDocument(written, record.sorted, options.order);
}

// --format=html: the lesson page, written from the sort kept as data; tags
// are those of the list as given.
int writePage(int* a, const int* tags, int N, long long inversions, const TraceOptions& options)
{
    const PassRecord record = recordPasses(a, N, inversions, options.order);
    const InputLine input = describeInput(options);
    PageText text;
    text.keys = options.keys;
    text.tags = tags;
    text.inputLine = options.inputGiven ? input.text : nullptr;
    return finishDocument(writePassHtml(record, text), record.sorted, options.order);
}

// Without the table: the sort alone, its tags moved as each pass moved its
// key.
void sortQuietly(int* a, int* tags, int N, Order order)
{
    if (tags == nullptr) {
        insertionSort(a, N, order);
        return;
    }
    for (int i = 1; i < N; ++i) {
        followPass(tags, i, insertKey(a, i, order));
    }
}

// The transcript: the list, the pass table (unless quiet), the sorted list,
// the results block, the inversions line and, with tags, whether equal keys
// kept their order.
int writeTranscript(int* a, int* tags, int N, long long inversions, const TraceOptions& options)
{
    if (options.inputGiven) {
        writeText(describeInput(options).text);
        endLine();
    }
    writeText("\nOur original list of numbers (unsorted):");
    endLine();
    printKeys(a, tags, N, options.keys);
    // Once output is lost nobody sees the rest, so the run ends at once;
    // finishRun says why.
    if (outputLost()) {
        return finishRun(program, false);
    }

    TableStyle style;
    style.order = options.order;
    style.keys = options.keys;
    style.tags = tags;
    style.colour = colourOn(options.colour);
    style.width = screenWidth(options.widthGiven ? options.width : widthNotAsked);
    if (options.quiet) {
        sortQuietly(a, tags, N, options.order);
    } else if (lessonOf(options) != nullptr) {
        const LessonEnd end =
            options.quiz ? runQuiz(a, N, style) : runStepLesson(a, N, style, options.play);
        if (end == LessonEnd::quit) {
            return 0; // the table ends where the learner ended it
        }
        if (end == LessonEnd::lost) {
            return finishRun(program, false);
        }
    } else if (!writePassTable(a, N, style)) {
        return finishRun(program, false);
    }

    writeText("\nOur Insertion Sorted numbers:");
    endLine();
    printKeys(a, tags, N, options.keys);

    const bool sorted = reportResults(a, N, options.order);
    writeLine("Inversions (pairs out of order) = ", inversions);
    if (tags == nullptr) {
        return finishRun(program, sorted);
    }
    // Read off the tags the passes moved, not assumed from the sort's design.
    const bool stable = tagsInInputOrder(a, tags, N);
    writeText(stable ? "Equal keys in input order: yes" : "Equal keys in input order: no");
    endLine();
    return finishRun(program, sorted && stable);
}

} // namespace

int runTrace(TraceOptions& options)
{
    if (options.doubling) {
        return inputOptionsAgree(options) ? runDoublingOptions(options) : 2;
    }
    if (!outputOptionsAgree(options) || !inputOptionsAgree(options) ||
        !lessonTerminalOpen(lessonOf(options))) {
        return 2;
    }
    NumberList& list = options.numbers;
    if (options.inputGiven) {
        makeList(options);
    } else if (Refusal refusal;
               !options.numbersGiven && !readStandardInput(list, refusal, options.keys)) {
        std::fprintf(stderr, "%s: %s\n", program, refusal.text);
        return 2;
    }
    if (!countFits(list.count, options.format, options.numbersGiven, options.keys)) {
        return 2;
    }

    int* const a = list.values;
    const int N = list.count;
    // A copy of the numbers and the room to merge it, so that counting the
    // inversions leaves the list for the sort untouched; static, so that a
    // long list needs no more stack than a short one.
    static int scratch[2 * maxNumbers];
    const long long inversions = countInversions(a, N, scratch, options.order);
    // With --tags, one a position, moved with the keys.
    static int tagsOf[maxNumbers];
    int* const tags = options.keys.tagged ? tagsOf : nullptr;
    if (tags != nullptr) {
        tagKeys(a, N, tags, scratch);
    }
    if (options.sheet != Sheet::Trace) {
        return writeHandout(a, tags, N, inversions, options);
    }
    switch (options.format) {
    case Format::svg:
        return drawPicture(a, tags, N, inversions, options);
    case Format::markdown:
    case Format::latex:
    case Format::json:
        return writeHandout(a, tags, N, inversions, options);
    case Format::html:
        return writePage(a, tags, N, inversions, options);
    case Format::text:
        break;
    }
    return writeTranscript(a, tags, N, inversions, options);
}
