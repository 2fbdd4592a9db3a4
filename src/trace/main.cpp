// insertion-sort-trace: sorts a learner's own numbers with the counted
// insertion sort of insertion-sort, shows every pass as one row of a table
// (or as a picture, or one pass at a time for a lesson), and sets the work
// beside the inversions of the input.

#include "cli/run_rules.h"
#include "cli/trace_run.h"
#include "common/file_hint.h"
#include "common/help_text.h"
#include "common/options.h"
#include "common/output.h"
#include "common/run_limits.h"
#include "common/seed.h"
#include "core/variants.h"
#include "formats/format_html.h"
#include "formats/pass_svg.h"
#include "input/input_kinds.h"
#include "input/letter_reader.h"
#include "lesson/step_play.h"
#include "table/terminal_width.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Goes to the version text, the option table and the end of the help. The usage lines in writeHelp
// spell the name out, so a new name has to be written there as well.
constexpr const char* program = "insertion-sort-trace";

// Adds one operand to options.list, or fills complaint and returns false. How the argument is read
// hangs on options.keys.letters, so that flag has to be final before the first call: with "b a
// --letters" both keys must still be read as letters.
bool takeKeys(TraceOptions& options, const char* arg, int position, Complaint& complaint)
{
    options.keysGiven = true;
    // Refused here, as the rules refuse them, rather than after the options:
    // here a value set apart from an option before it ("--doubling 200")
    // can be named as the option's.
    if (options.inputGiven) {
        // Only the two choices that clash go into the set, so the text is the same whatever else
        // the run was given. A rule against this pair has to stay among the rules, as the result
        // of brokenRule is dereferenced at once.
        const ChoiceSet given{Choice::input, Choice::ownKeys};
        writeRefusal(*brokenRule(given), given, complaint.text, Complaint::room);
        return false;
    }
    // The reader's account of a failure: its text, and in hintAt the place in that text where a
    // hint begins, negative when there is none.
    Refusal refusal;
    const bool read = options.keys.letters
                          ? readLetterArgument(arg, position, options.list, refusal)
                          : readArgument(arg, position, options.list, refusal);
    if (!read) {
        // The hint of a file, when the argument names one or reads as a
        // file's name, takes the place of the reader's: the learner most
        // likely meant the file ("my list.csv" is no letters to sort).
        char fileHint[Complaint::room] = "";
        hintAtAFileName(arg, fileHint, sizeof fileHint, options.keys.letters);
        const bool named = fileHint[0] != '\0';
        // How much of the reader's text stays. If its hint begins at character 40 of 70 and a file
        // hint was found, the first 40 stay and the file hint follows them; if the reader gave no
        // hint, or no file hint was found, the whole text stays.
        const int kept = named && refusal.hintAt >= 0 ? refusal.hintAt
                                                      : static_cast<int>(std::strlen(refusal.text));
        // The two parts cut to the message's room, never past it.
        const std::size_t room = sizeof complaint.text - 1;
        // The reader's text has first claim on the room and the file hint gets what is left. Were
        // the room 199, a text of 150 and a hint of 80 would give 150 and 49, with the terminator
        // at index 199, the place the - 1 above keeps for it.
        const std::size_t first = std::min(static_cast<std::size_t>(kept), room);
        const std::size_t second = std::min(std::strlen(fileHint), room - first);
        std::memcpy(complaint.text, refusal.text, first);
        std::memcpy(complaint.text + first, fileHint, second);
        complaint.text[first + second] = '\0';
        // A file hint begins right where the kept text ends. Without one the reader's own position
        // is passed on, negative or not.
        complaint.hintAt = named ? kept : refusal.hintAt;
        return false;
    }
    return true;
}

// What --input's refusals list as allowed.
constexpr const char* inputKinds = "random, sorted, reversed, equal, nearly[=K], few[=K] or organ";

// Takes the kind, and its K if it has one, into options.input. inputGiven is set only when both
// are good, and it is what takeKeys and a second --input are checked against.
bool takeInput(TraceOptions& options, const char* value, int position, Complaint& complaint)
{
    if (value == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: --input needs a KIND: %s (see --help)",
                      position,
                      inputKinds);
        return false;
    }
    // Asked before the parse, because parseInputKind is handed options.input to fill and would
    // otherwise work on the kind already taken.
    if (options.inputGiven) {
        return complain(
            complaint, position, "a second --input ", value, ": a run makes one list (see --help)");
    }
    // The words, a kind's name and the digits of K's bounds.
    constexpr std::size_t room = 120;
    char words[room];
    // Taken and UnknownKind are settled inside the switch. BadK alone leaves it, for the message
    // below that gives the bounds of K.
    switch (parseInputKind(value, options.input)) {
    case InputParse::Taken:
        options.inputGiven = true;
        return true;
    case InputParse::UnknownKind:
        std::snprintf(words, sizeof words, "--input takes %s, not ", inputKinds);
        return complain(complaint, position, words, value, " (see --help)");
    case InputParse::BadK:
        break;
    }
    // The kind must be in options.input even though its K was refused: the name and the smallest K
    // are looked up from it. The lower bound differs by kind, while largestK serves them all.
    std::snprintf(words,
                  sizeof words,
                  "--input=%s takes K from %d to %d, not ",
                  inputKindName(options.input.kind),
                  inputSmallestK(options.input.kind),
                  largestK);
    // Names K alone: a refused "few=x" is reported as x. The + 1 steps over the equals sign, so
    // BadK must be kept for values that hold one.
    return complain(complaint, position, words, std::strchr(value, '=') + 1, " (see --help)");
}

bool takeCount(TraceOptions& options, const char* value, int position, Complaint& complaint)
{
    // The range starts at 1, so -n 0 is refused and a made list is never empty. countGiven is kept
    // apart from count, which lets a run that names the default size be told from one without -n.
    constexpr NumberOption countOption{"-n", "count", "N", 1, maxNumbers};
    return takeNumberInto(
        countOption, value, position, options.countGiven, options.count, complaint);
}

bool takeDoubling(TraceOptions& options, const char* value, int position, Complaint& complaint)
{
    // The flag marks both that doubling was chosen and that the option was seen, so
    // "--doubling=100 --doubling" is refused although the second carries no MAX.
    if (options.doubling) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: a second --doubling: a run has one (see --help)",
                      position);
        return false;
    }
    options.doubling = true;
    // A missing MAX is no mistake: doublingMaxGiven and doublingMax stay as they were, and the
    // help promises defaultDoublingMax for that case.
    if (value == nullptr) {
        return true;
    }
    constexpr NumberOption largestOption{"--doubling", "largest size", "MAX", 1, largestDoublingN};
    return takeNumberInto(
        largestOption, value, position, options.doublingMaxGiven, options.doublingMax, complaint);
}

bool takeWidth(TraceOptions& options, const char* value, int position, Complaint& complaint)
{
    // Zero is in the range here, unlike -n, because it has a meaning of its own: rows are never
    // folded. widthGiven tells that zero from a run without --width, which goes by the terminal
    // instead.
    constexpr NumberOption widthOption{"--width", "width", "N", 0, widestScreen};
    return takeNumberInto(
        widthOption, value, position, options.widthGiven, options.width, complaint);
}

// Notes the file name and opens nothing. Whether --practice was chosen is not asked here, since it
// may come later on the command line; a later FILE takes the place of an earlier one.
bool takeLog(TraceOptions& options, const char* file, int position, Complaint& complaint)
{
    if (file == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: --log needs a FILE (see --help)",
                      position);
        return false;
    }
    options.log = file;
    return true;
}

// The formats of --format, by the names it takes.
struct FormatName {
    // takeFormat compares it whole and with its case, so neither "SVG" nor "sv" finds a row.
    const char* name;
    Format format;
};

// takeFormat looks names up here and formatList builds the refusals from the same rows, so a new
// row is accepted and listed at once, in the order it stands. The text of formatHelp is written by
// hand and needs the new name too.
constexpr FormatName formats[] = {
    {"text", Format::text},
    {"svg", Format::svg},
    {"markdown", Format::markdown},
    {"latex", Format::latex},
    {"json", Format::json},
    {"html", Format::html},
    {"csv", Format::csv},
};

// The names of the formats as a message lists them: "text, svg, ... or json".
struct FormatList {
    // Room for many more formats than there are.
    static constexpr std::size_t room = 160;
    char text[room] = {};
};

// Returns the whole struct by value. A caller may write formatList().text straight into a call's
// arguments: the temporary lives until the end of that full expression, so the text is still there
// while snprintf reads it.
FormatList formatList()
{
    FormatList list;
    std::size_t used = 0;
    const std::size_t count = std::size(formats);
    for (std::size_t k = 0; k < count; ++k) {
        // Nothing stands before the first name, " or " before the last and a comma before the
        // others. With seven formats, k = 1 gives ", svg" and k = 6 gives " or csv".
        const char* const separator = k == 0 ? "" : k + 1 == count ? " or " : ", ";
        // snprintf returns the length it wanted to write, so used is the true end of the text only
        // while everything fits. The list is 45 characters now; room has to stay above its length,
        // or the size passed for the next name would be wrong.
        used += static_cast<std::size_t>(std::snprintf(
            list.text + used, sizeof list.text - used, "%s%s", separator, formats[k].name));
    }
    return list;
}

// The format of --format or --svg: a run writes one, so a second that
// differs is refused rather than left to win over the first.
bool takeFormatOf(TraceOptions& options, Format format, const char* name, int position,
                  Complaint& complaint)
{
    // The same format twice is let through, so "--svg --format=svg" writes one picture. Without
    // the test of formatGiven the default, text, would count as a first format and --svg alone
    // would be refused.
    if (options.formatGiven && options.format != format) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: a second format, %s: a run writes one (see --help)",
                      position,
                      name);
        return false;
    }
    options.format = format;
    options.formatGiven = true;
    return true;
}

bool takeFormat(TraceOptions& options, const char* name, int position, Complaint& complaint)
{
    if (name == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: --format needs a FORMAT: %s (see --help)",
                      position,
                      formatList().text);
        return false;
    }
    for (const FormatName& format : formats) {
        if (std::strcmp(name, format.name) == 0) {
            // The refusal of a second format names the option as typed, "--format=json" beside the
            // "--svg" of the other caller. sizeof counts the terminator of the literal, so a name
            // that fits the list fits here with its prefix.
            char option[sizeof "--format=" + FormatList::room];
            std::snprintf(option, sizeof option, "--format=%s", format.name);
            return takeFormatOf(options, format.format, option, position, complaint);
        }
    }
    // The list, and the words around it.
    constexpr std::size_t words = 32;
    // The words before and after the list come to 21 characters, which leaves space in the 32 for
    // the terminator.
    char before[FormatList::room + words];
    std::snprintf(before, sizeof before, "--format takes %s, not ", formatList().text);
    return complain(complaint, position, before, name, "");
}

// --worksheet or --answers: a run writes one sheet.
bool takeSheet(TraceOptions& options, Sheet sheet, int position, Complaint& complaint)
{
    // Asking for the same sheet again is no mistake. sheetGiven is needed because options.sheet
    // holds some value even when no sheet was asked for.
    if (options.sheetGiven && options.sheet != sheet) {
        // The sheet is one field, so the rules never see both; its refusal
        // is theirs all the same, told where the second one stands.
        const ChoiceSet given{Choice::worksheet, Choice::answers};
        // The rule's text is written over the terminator of this prefix. "argument 3: " is 12
        // characters, so the text starts at index 12 and gets 12 fewer than the full room. A
        // negative result, snprintf's sign of failure, counts as no prefix.
        const int used =
            std::snprintf(complaint.text, sizeof complaint.text, "argument %d: ", position);
        const int at = used > 0 ? used : 0;
        writeRefusal(*brokenRule(given), given, complaint.text + at, Complaint::room - at);
        return false;
    }
    options.sheet = sheet;
    options.sheetGiven = true;
    return true;
}

// The help lines that name a limit, made from the limit itself.
constexpr HelpText<120> svgHelp{"write the pass table as an SVG picture instead of the\n"
                                "transcript (at most ",
                                maxPictureNumbers,
                                " numbers)"};
constexpr HelpText<400> formatHelp{"write FORMAT instead of the transcript:\n"
                                   "text (the transcript itself: the default),\n"
                                   "svg (the picture, as --svg), the pass table\n"
                                   "as one markdown, latex or json document, or html:\n"
                                   "a lesson page that steps through the passes in a\n"
                                   "browser (at most ",
                                   maxPageNumbers,
                                   " numbers); csv: the table of\n"
                                   "--compare or --doubling for a spreadsheet"};
// maxNumbers is also the upper bound in takeCount, as largestDoublingN is in takeDoubling, so the
// help and the check change together when a limit does.
constexpr HelpText<120> countHelp{
    "how many numbers --input makes, 1 to ", maxNumbers, " (", defaultInputCount, " without -n)"};
constexpr HelpText<120> seedHelp{"draw --input's numbers from the seed S, 0 to ",
                                 largestSeed,
                                 ",\n"
                                 "instead of the clock's seconds"};
constexpr HelpText<300> doublingHelp{"with --input, sort its kind at N, 2N, 4N, ... up to MAX\n"
                                     "(",
                                     defaultDoublingMax,
                                     " without it, ",
                                     largestDoublingN,
                                     " at most) and write a row a size\n"
                                     "with the ratio of its compares to the last; with --svg,\n"
                                     "plot compares against N; with --compare, every\n"
                                     "variant's compares"};

bool takeVariant(TraceOptions& options, const char* name, int position, Complaint& complaint)
{
    constexpr const char* names = "shift, exchange, binary, sentinel or shell";
    if (name == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: --variant needs a NAME: %s (see --help)",
                      position,
                      names);
        return false;
    }
    // Set for shift as well, though it is the default: the rules refuse --compare beside any named
    // variant, so that a variant was named matters apart from which one.
    options.variantGiven = true;
    if (variantNamed(name, options.variant)) {
        return true;
    }
    // The names, and the words around them.
    constexpr std::size_t room = 80;
    // The names take 42 characters and the words around them 22, so 65 of the 80 are used with the
    // terminator. A longer list of variants needs more room, or snprintf cuts off the end.
    char before[room];
    std::snprintf(before, sizeof before, "--variant takes %s, not ", names);
    return complain(complaint, position, before, name, " (see --help)");
}

// One row an option: its names, whether it takes a value, its help text and the function that
// records it. Such a function returns true, or fills the complaint and returns false. It judges
// its own value and, for some options, a repeat; whether different options go together is mostly
// left to the run rules, since the other option may still be to come.
constexpr OptionRow<TraceOptions> rows[] = {
    {{'\0', "ascending"},
     "sort into ascending order, as most textbooks draw it",
     [](TraceOptions& o, const char*, int, Complaint&) {
         // Ascending and descending write the same field without a check, so the later one wins:
         // "--ascending --descending" sorts into descending order.
         o.order = Order::ascending;
         return true;
     }},
    {{'\0', "descending"},
     "sort into descending order (the default)",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.order = Order::descending;
         return true;
     }},
    {{'\0', "letters"},
     "the keys are letters, A to Z and a to z, compared by their\n"
     "codes (every capital before every small letter)",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.keys.letters = true;
         return true;
     }},
    {{'\0', "tags"},
     "tag equal keys in input order (3a, 3b; E1, E2), and say\n"
     "whether the sort kept them in that order",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.keys.tagged = true;
         return true;
     }},
    {{'q', "quiet"},
     "leave out the pass table",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.quiet = true;
         return true;
     }},
    {{'\0', "color", Takes::optionalValue, "WHEN", "colour"},
     "colour the pass rows: always (what --color alone means),\n"
     "never, or auto (the default: only when standard output is\n"
     "a terminal, TERM is set and not dumb, and NO_COLOR is\n"
     "unset or empty)",
     [](TraceOptions& o, const char* when, int position, Complaint& complaint) {
         // With no WHEN the word read is "always", which is accepted, so complain is reached only
         // when there is a value to name.
         return readColourChoice(when == nullptr ? "always" : when, o.colour) ||
                complain(
                    complaint, position, "--color takes always, never or auto, not ", when, "");
     }},
    {{'\0', "width", Takes::value, "N"},
     "fold rows wider than N columns into lines that fit; 0\n"
     "never folds (the default: the terminal's width, COLUMNS\n"
     "first, and no folding into a file or a pipe)",
     takeWidth},
    {{'\0', "svg"},
     svgHelp.text,
     [](TraceOptions& o, const char*, int position, Complaint& complaint) {
         // Goes through takeFormatOf instead of setting the field, so that --svg and --format=json
         // are refused together in either order.
         return takeFormatOf(o, Format::svg, "--svg", position, complaint);
     }},
    {{'\0', "format", Takes::value, "FORMAT"}, formatHelp.text, takeFormat},
    {{'\0', "worksheet"},
     "write a worksheet instead: the pass table with every pass\n"
     "row blank but its i and its key, as text, or in the\n"
     "markdown or latex of --format",
     [](TraceOptions& o, const char*, int position, Complaint& complaint) {
         return takeSheet(o, Sheet::Worksheet, position, complaint);
     }},
    {{'\0', "answers"},
     "write the worksheet's answers: the same table filled in",
     [](TraceOptions& o, const char*, int position, Complaint& complaint) {
         return takeSheet(o, Sheet::Answers, position, complaint);
     }},
    {{'\0', "standalone"},
     "with --format=latex: a whole document that compiles\n"
     "alone to one page, not a tabular to \\input",
     [](TraceOptions& o, const char*, int, Complaint&) {
         // Only noted here, because --format=latex may follow it; the rules look for the two
         // together.
         o.standalone = true;
         return true;
     }},
    {{'\0', "step"},
     "show the pass table at the terminal a row at a time:\n"
     "Enter next, b back, g start, G all, 7 Enter pass 7,\n"
     "q quit, ? the keys",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.step = true;
         return true;
     }},
    {{'\0', "input", Takes::value, "KIND"},
     "make the numbers instead of reading them: random,\n"
     "sorted, reversed, equal, nearly[=K], few[=K] or organ",
     takeInput},
    {{'n', nullptr, Takes::value, "N"}, countHelp.text, takeCount},
    {{'\0', "seed", Takes::value, "S"}, seedHelp.text, takeSeed<TraceOptions>},
    {{'\0', "play", Takes::optionalValue, "SECONDS"},
     "like --step, the next row coming by itself after\n"
     "SECONDS (1 unless given, 0.05 to 60), given with =:\n"
     "--play=2, as --play 2 sorts the number 2; Space\n"
     "pauses, + and - halve and double the wait",
     [](TraceOptions& o, const char* seconds, int position, Complaint& complaint) {
         // Zero stands for a refused value. It cannot be mistaken for a wait, as the shortest one
         // taken is 0.05 seconds. playDefault has to be above zero too, since the complaint names
         // seconds, which is null when no value was given.
         o.play = seconds == nullptr ? playDefault : playMilliseconds(seconds);
         return o.play != 0 || complain(complaint,
                                        position,
                                        "--play takes a number of seconds from 0.05 to 60, not ",
                                        seconds,
                                        "");
     }},
    {{'\0', "doubling", Takes::optionalValue, "MAX"}, doublingHelp.text, takeDoubling},
    {{'\0', "variant", Takes::value, "NAME"},
     "sort with the variant NAME: shift (the default), exchange\n"
     "(neighbours exchanged), binary (the slot found by binary\n"
     "search), sentinel (the first key brought to a[0] first)\n"
     "or shell (insertion over gaps 1, 4, 13, ...); for the\n"
     "table, the lessons, -q, --explain, every format and the\n"
     "sheets (the page's practice is shift's alone)",
     takeVariant},
    {{'\0', "compare"},
     "sort the list with every variant and write a row a\n"
     "variant: its compares and swaps, whether equal keys kept\n"
     "their order, and its compares over shift's; with\n"
     "--doubling, at every size",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.compare = true;
         return true;
     }},
    {{'\0', "quiz"},
     "ask before each pass row where its key lands: a hint\n"
     "after a wrong answer, then a second try; the score\n"
     "after the table",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.quiz = true;
         return true;
     }},
    {{'\0', "explain"},
     "under each pass row, a line for each compare the pass\n"
     "made and one for where its key landed, in words; with -q\n"
     "the sentences alone",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.explain = true;
         return true;
     }},
    {{'\0', "practice"},
     "make every decision of the sort at the terminal: h or\n"
     "Left passes the key's neighbour, Enter, d or Down drops\n"
     "the key there; a wrong one is explained and asked again;\n"
     "the score after the table",
     [](TraceOptions& o, const char*, int, Complaint&) {
         o.practice = true;
         return true;
     }},
    {{'\0', "log", Takes::value, "FILE"},
     "with --practice, write its decisions to FILE as JSON",
     takeLog},
};

// Operands wait for the options, so that --letters decides how all of
// them are read, wherever it stands.
constexpr OptionTable<TraceOptions> table{
    program, rows, 20, "end the options; all that follows holds numbers", takeKeys, true};

// Writes the usage by hand and the options from the same table that reads the command line, so an
// option added there shows up in the help, while a new form of use has to be added to the text
// here. The exit status is the one finishRun returns.
int writeHelp()
{
    writeText("usage: insertion-sort-trace [-q|--quiet] [--color[=WHEN]] [--step] [NUMBER...]\n"
              "   or: insertion-sort-trace --play[=SECONDS]|--quiz [--color[=WHEN]] [NUMBER...]\n"
              "   or: insertion-sort-trace --practice [--log=FILE] [OPTION...] [NUMBER...]\n"
              "   or: insertion-sort-trace --svg|--format=FORMAT [--standalone] [NUMBER...]\n"
              "   or: insertion-sort-trace [OPTION...] --input=KIND [-n N] [--seed S]\n"
              "   or: insertion-sort-trace [--svg] --doubling[=MAX] --input=KIND [OPTION...]\n"
              "   or: insertion-sort-trace --worksheet|--answers [--format=FORMAT] [NUMBER...]\n"
              "Sorts the numbers into descending order (or ascending, with --ascending) with a\n"
              "counted insertion sort and shows every pass as one row of a table, the work done\n"
              "and the inversions of the input.\n"
              "With no NUMBER, reads them from standard input. Numbers are decimal ints,\n"
              "separated by white space or commas: a pasted listing line \"3, 1, 2, \" will do.\n");
    writeOptionsHelp(table);
    return finishRun(program, true);
}

} // namespace

int main(int argc, char** argv)
{
    // Static: the numbers are forty kilobytes.
    static TraceOptions options;
    // Fills options from the command line. Only Parsed::run goes on to the sort; help and version
    // write their text and end the run with the status of that writing.
    switch (readCommandLine(argc, argv, table, options)) {
    case Parsed::run:
        break;
    case Parsed::help:
        return writeHelp();
    case Parsed::version:
        return writeVersion(program);
    case Parsed::refused:
        // A refused command line ends with status 2, before any number is sorted.
        return 2;
    }
    return runTrace(options);
}
