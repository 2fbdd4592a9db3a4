#include "cli/trace_run.h"

#include "cli/practice_run.h"
#include "cli/run_rules.h"

#include "common/one_at_a_time.h"
#include "common/output.h"
#include "core/inversions.h"
#include "core/keys.h"
#include "doubling/doubling_run.h"
#include "formats/format_compare.h"
#include "formats/format_html.h"
#include "formats/format_json.h"
#include "formats/format_latex.h"
#include "formats/format_markdown.h"
#include "formats/format_text_sheet.h"
#include "formats/pass_svg.h"
#include "input/letter_reader.h"
#include "lesson/explain_lesson.h"
#include "lesson/lesson_terminal.h"
#include "lesson/practice.h"
#include "lesson/quiz.h"
#include "lesson/step_play.h"
#include "report/report.h"
#include "table/explain.h"
#include "table/pass_table.h"
#include "table/terminal_width.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace {

const char* const program = "insertion-sort-trace";

// The lists a run works in beside its keys, whatever N.
struct RunLists {
    int scratch[2 * maxNumbers];
    int tags[maxNumbers];
};

// What the keys are called in messages.
const char* keysWord(KeyStyle keys)
{
    return keys.letters ? "letters" : "numbers";
}

// A heading of the transcript, after an empty line.
void writeHeading(const char* heading)
{
    writeText("\n");
    writeText(heading);
    endLine();
}

bool readStandardInput(KeyList& list, Refusal& refusal, KeyStyle keys)
{
    if (isatty(STDIN_FILENO) == 1) {
        std::fprintf(stderr,
                     "%s: reading %s from the terminal; end them with Ctrl-D\n",
                     program,
                     keysWord(keys));
    }
    return keys.letters ? readLetterStream(STDIN_FILENO, list, refusal)
                        : readStream(STDIN_FILENO, list, refusal);
}

// The choice of a format other than text, as the rules name it.
Choice formatChoice(Format format)
{
    switch (format) {
    case Format::svg:
        return Choice::svg;
    case Format::markdown:
        return Choice::markdown;
    case Format::latex:
        return Choice::latex;
    case Format::json:
        return Choice::json;
    case Format::csv:
        return Choice::csv;
    case Format::html:
    case Format::text:
        break;
    }
    return Choice::html;
}

// The choices the options made, as the rules of what goes together name
// them.
ChoiceSet choicesOf(const TraceOptions& options)
{
    ChoiceSet given;
    const auto addIf = [&given](bool made, Choice choice) {
        if (made) {
            given.add(choice);
        }
    };
    addIf(options.quiet, Choice::quiet);
    addIf(options.practice, Choice::practice);
    addIf(options.log != nullptr, Choice::practiceLog);
    addIf(options.quiz, Choice::quiz);
    addIf(options.play != 0, Choice::play);
    addIf(options.step, Choice::step);
    if (options.format != Format::text) {
        given.add(formatChoice(options.format));
    }
    addIf(options.keys.tagged, Choice::tags);
    addIf(options.sheet == Sheet::Worksheet, Choice::worksheet);
    addIf(options.sheet == Sheet::Answers, Choice::answers);
    addIf(options.standalone, Choice::standalone);
    addIf(options.keys.letters, Choice::letters);
    addIf(options.inputGiven, Choice::input);
    addIf(options.countGiven, Choice::count);
    addIf(options.seeded, Choice::seed);
    addIf(options.keysGiven, Choice::ownKeys);
    addIf(options.doubling, Choice::doubling);
    addIf(options.explain, Choice::explain);
    addIf(options.variantGiven, Choice::variant);
    addIf(options.variant != Variant::shift, Choice::otherVariant);
    addIf(options.explain && (options.step || options.play != 0), Choice::explainedLesson);
    addIf(options.explain && options.format == Format::html, Choice::explainedPage);
    addIf(options.compare, Choice::compare);
    return given;
}

// False, after saying why in one line, when the choices break a rule of
// what goes together.
bool choicesAgree(ChoiceSet given)
{
    const RunRule* const rule = brokenRule(given);
    if (rule == nullptr) {
        return true;
    }
    // The longest rule's words and two option names.
    constexpr int room = 200;
    char text[room];
    writeRefusal(*rule, given, text, room);
    std::fprintf(stderr, "%s: %s\n", program, text);
    return false;
}

// True unless the mode is a lesson that cannot be given at this run's
// terminal; then says why in one line.
bool lessonTerminalOpen(RunMode mode)
{
    if (mode == RunMode::practice) {
        return practiceTerminalOpen();
    }
    if (!isLesson(mode)) {
        return true;
    }
    const Choice choice = mode == RunMode::quiz   ? Choice::quiz
                          : mode == RunMode::play ? Choice::play
                                                  : Choice::step;
    const char* const lesson = choiceName(choice);
    const char* const reads = mode == RunMode::quiz   ? "its answers"
                              : mode == RunMode::step ? "Enter"
                                                      : "its keys";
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

// What a message calls the document of a format.
const char* documentWord(Format format)
{
    return format == Format::svg ? "picture" : format == Format::html ? "page" : "document";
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
    if (options.count > options.doublingMax) {
        std::fprintf(stderr,
                     "%s: --doubling=%d is less than the first size, N = %d (see --help)\n",
                     program,
                     options.doublingMax,
                     options.count);
        return 2;
    }
    DoublingPlan plan;
    plan.choice = options.input;
    plan.order = options.order;
    plan.seed = listSeed(options);
    plan.firstN = options.count;
    plan.largestN = options.doublingMax;
    plan.compare = options.compare;
    const DoublingOutput output = options.format == Format::svg    ? DoublingOutput::svg
                                  : options.format == Format::csv  ? DoublingOutput::csv
                                  : options.format == Format::json ? DoublingOutput::json
                                                                   : DoublingOutput::table;
    return runDoublingTrace(plan, output, program);
}

// The list of --input, in place of one read; the seed is the clock's
// seconds without --seed, as the demonstration's is.
void makeList(TraceOptions& options)
{
    options.seed = listSeed(options);
    makeInput(options.input, options.count, options.seed, options.order, options.list.values);
    options.list.count = options.count;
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
bool countFits(int count, Format format, bool keysGiven, KeyStyle keys)
{
    if (count == 0) {
        std::fprintf(stderr,
                     "%s: %s holds no %s\n",
                     program,
                     keysGiven ? "the command line" : "standard input",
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
                     choiceName(formatChoice(format)),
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

// A handout, the picture or the page: the record written in its format.
int writeDocument(const PassRecord& record, const TraceOptions& options, RunMode mode)
{
    bool written = false;
    if (mode == RunMode::document && options.format == Format::svg) {
        written = writePassSvg(record);
    } else if (mode == RunMode::document && options.format == Format::html) {
        written = writePassHtml(record, options.explain);
    } else if (options.format == Format::json) {
        written = writeJson(record, options.explain);
    } else if (options.format == Format::latex) {
        written = writeLatex(record, options.sheet, options.standalone);
    } else if (options.format == Format::markdown) {
        written = writeMarkdown(record, options.sheet);
    } else {
        written = writeTextSheet(record, options.sheet);
    }
    return finishDocument(written, record.sorted, options.order);
}

// --compare: the list sorted by every variant, as a table under the list in
// the transcript, or as CSV or JSON. A variant that leaves the list out of
// order, or any but Shell sort that puts equal keys out of their input
// order, fails the run, told on standard error.
int writeComparison(const int* a, int N, long long inversions, const TraceOptions& options)
{
    VariantCost costs[variantCount];
    costsOfVariants(a, N, options.order, costs);
    bool written = false;
    if (options.format == Format::json) {
        written = writeCompareJson(a, N, options.order, options.keys, costs);
    } else if (options.format == Format::csv) {
        written = writeCompareCsv(costs);
    } else {
        if (options.inputGiven) {
            writeText(describeInput(options).text);
            endLine();
        }
        writeHeading(originalListHeading(options.keys));
        printKeys(a, nullptr, N, options.keys);
        written = writeCompareTable(costs, options.order);
        writeLine("\nInversions (pairs out of order) = ", inversions);
        written = written && !outputLost();
    }
    bool good = true;
    for (const VariantCost& cost : costs) {
        const bool kept = cost.stable || cost.variant == Variant::shell;
        if (written && (!cost.sorted || !kept)) {
            std::fprintf(stderr,
                         "%s: %s %s\n",
                         program,
                         variantName(cost.variant),
                         cost.sorted ? "put equal keys out of their input order"
                                     : "left the list out of order");
        }
        good = good && cost.sorted && kept;
    }
    return finishRun(program, good);
}

// The transcript: the list, the pass table (unless quiet), the sorted list,
// the results block, the inversions line and, with tags, whether equal keys
// kept their order. sorted and tags are the list as the record's passes
// left it.
// The lesson of the mode at the terminal, on the record's table.
LessonEnd runLesson(const PassRecord& record, const TableStyle& style, const TraceOptions& options,
                    RunMode mode, const PracticeSetup& practice)
{
    if (mode == RunMode::practice) {
        return runPractice(record, style, practice);
    }
    if (mode == RunMode::quiz) {
        return runQuiz(record, style);
    }
    return options.explain ? runExplainLesson(record, style, options.play)
                           : runStepOrPlay(record, style, options.play);
}

int writeTranscript(const PassRecord& record, const int* sorted, const int* tags,
                    const TraceOptions& options, RunMode mode, const PracticeSetup& practice)
{
    if (record.inputLine != nullptr) {
        writeText(record.inputLine);
        endLine();
    }
    if (options.variant != Variant::shift) {
        writeText("Variant: ");
        writeText(variantName(options.variant));
        endLine();
    }
    writeHeading(originalListHeading(options.keys));
    const int width = screenWidth(options.widthGiven ? options.width : widthNotAsked);
    printKeysWithin(record.start, record.tags, record.N, options.keys, width);
    // Once output is lost nobody sees the rest, so the run ends at once;
    // finishRun says why.
    if (outputLost()) {
        return finishRun(program, false);
    }

    TableStyle style;
    style.colour = colourOn(options.colour);
    style.width = width;
    style.followsWindow = widthFollowsTerminal(options.widthGiven ? options.width : widthNotAsked);
    style.explain = options.explain;
    // -q leaves the table out; the sort is recorded all the same.
    if (mode == RunMode::quiet && options.explain) {
        if (!writeExplainedSort(record, style.width)) {
            return finishRun(program, false);
        }
    } else if (isLesson(mode)) {
        const LessonEnd end = runLesson(record, style, options, mode, practice);
        if (end == LessonEnd::quit) {
            return 0; // the table ends where the learner ended it
        }
        if (end == LessonEnd::lost) {
            return finishRun(program, false);
        }
    } else if (mode != RunMode::quiet && !writePassTable(record, style)) {
        return finishRun(program, false);
    }

    writeHeading(sortedListHeading(options.keys));
    printKeysWithin(sorted, tags, record.N, options.keys, width);
    const Verdict verdict = writeResults(record, sorted, tags);
    // Shell sort moves keys over gaps past their equals: a "no" is then what
    // it does, not a fault.
    return finishRun(program,
                     verdict.sorted && (verdict.stable || options.variant == Variant::shell));
}

} // namespace

int runTrace(TraceOptions& options)
{
    const ChoiceSet given = choicesOf(options);
    if (!choicesAgree(given)) {
        return 2;
    }
    const RunMode mode = modeOf(given);
    if (mode == RunMode::doubling) {
        return runDoublingOptions(options);
    }
    if (!lessonTerminalOpen(mode)) {
        return 2;
    }
    KeyList& list = options.list;
    if (options.inputGiven) {
        makeList(options);
    } else if (Refusal refusal;
               !options.keysGiven && !readStandardInput(list, refusal, options.keys)) {
        std::fprintf(stderr, "%s: %s\n", program, refusal.text);
        return 2;
    }
    if (!countFits(list.count, options.format, options.keysGiven, options.keys)) {
        return 2;
    }

    int* const a = list.values;
    const int N = list.count;
    // A copy of the numbers and the room to merge it, so that counting the
    // inversions leaves the list for the sort untouched, and with --tags the
    // tags, one a position, moved with the keys.
    const OneAtATime<RunLists> lists = OneAtATime<RunLists>::take();
    const long long inversions = countInversions(a, N, lists->scratch, options.order);
    int* const tags = options.keys.tagged ? lists->tags : nullptr;
    if (tags != nullptr) {
        tagKeys(a, N, tags, lists->scratch);
    }
    if (mode == RunMode::compare) {
        return writeComparison(a, N, inversions, options);
    }
    // The one sort of the run, kept as the record every writer renders.
    const InputLine input = describeInput(options);
    PassRecord record =
        recordVariantPasses(options.variant, a, tags, N, inversions, options.order, options.keys);
    record.inputLine = options.inputGiven ? input.text : nullptr;
    if (mode == RunMode::sheet || mode == RunMode::document) {
        return writeDocument(record, options, mode);
    }
    if (mode != RunMode::practice) {
        return writeTranscript(record, a, tags, options, mode, {nullptr, nullptr});
    }
    std::FILE* log = nullptr;
    if (!openPracticeLog(options.log, log)) {
        return 2;
    }
    const NextListLine next = nextListLine(options);
    const PracticeSetup practice{log, options.inputGiven ? next.text : nullptr};
    return closePracticeLog(
        log, options.log, writeTranscript(record, a, tags, options, mode, practice));
}
