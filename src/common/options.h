#pragma once

// The command line of both programs, read from one table of options per
// program. Each row says once what an option is called, whether it takes a
// value, its line in --help, and how it sets its field of the program's
// Options; the reading, --help and the refusals all follow from the table.
//
// GNU conventions: -h and --help, --version; --name=VALUE, and --name VALUE
// where a value is required (the next argument, whatever it holds); -x VALUE
// and -xVALUE for a short option's value; "--" ends the options. An argument
// is an option when it begins with '-' and a character that is not a digit
// follows: "-5" and a lone "-" are operands. Left to right, the first of
// --help, --version or a fault decides.
//
// A refused argument just after an option whose value is optional and was
// not given, as in "--color always", is most likely the value, set apart
// by mistake: when the option alone would take it, the refusal ends with
// "; did you mean --color=always?".

#include "common/quote.h"

#include <cstddef>
#include <cstdio>
#include <span>

enum class Takes { nothing, value, optionalValue };

// What an option is called and whether it takes a value.
struct OptionName {
    char shortName = '\0';          // -x; '\0' when it has none
    const char* longName = nullptr; // --name without its dashes; nullptr when it has none
    Takes takes = Takes::nothing;
    const char* valueName = nullptr; // how --help names the value: "S", "WHEN"
    const char* alias = nullptr;     // a second long name that means the same; nullptr when none
};

// Why the command line is refused: one line without the program's name and
// without the newline.
struct Complaint {
    static constexpr int room = Quoted::room + 320;
    char text[room] = {};
    // Where a hint of what was meant begins in text, which a likelier one
    // (a did-you-mean) takes the place of; -1 when there is none.
    int hintAt = -1;
};

// Fills the complaint with "argument POSITION: BEFORE" TEXT "AFTER", TEXT as
// quote() shows it. Returns false, so a row can refuse in one statement.
bool complain(Complaint& complaint, int position, const char* before, const char* text,
              const char* after);

// An option whose value is a number from smallest to largest, as
// src/decimal.h reads one: --seed S, say, whose messages call S "seed".
struct NumberOption {
    const char* option;    // "--seed"
    const char* noun;      // "seed"
    const char* valueName; // "S"
    unsigned long long smallest;
    unsigned long long largest;
};

// The work of such an option's row: refuses a missing value ("OPTION needs
// a NOUN VALUENAME, from SMALLEST to LARGEST"), a second one when given is
// set already ("a second NOUN TEXT: a run has one") and a bad one ("NOUN
// TEXT is not a decimal integer from SMALLEST to LARGEST"), each with its
// complaint; else sets value and given.
bool takeNumber(const NumberOption& number, const char* text, int position, bool& given,
                unsigned long long& value, Complaint& complaint);

// takeNumber into a field of the number's own type, which holds every
// value from smallest to largest.
template <typename Number>
bool takeNumberInto(const NumberOption& number, const char* text, int position, bool& given,
                    Number& field, Complaint& complaint)
{
    unsigned long long value = 0;
    if (!takeNumber(number, text, position, given, value, complaint)) {
        return false;
    }
    field = static_cast<Number>(value);
    return true;
}

// One option of a program. take sets it into the options from its value,
// or refuses it: the value is nullptr for an option that takes none, for an
// optional value not given, and for a required value missing at the end of
// the line. position is the value's argument, or the option's when it has
// no value of its own.
template <typename Options> struct OptionRow {
    OptionName name;
    // Its line in --help; a newline in it starts a line indented as far.
    const char* help;
    bool (*take)(Options& options, const char* value, int position, Complaint& complaint);
};

// A program's whole command line: its options, and what it does with an
// argument that is no option.
template <typename Options> struct OptionTable {
    const char* program;
    std::span<const OptionRow<Options>> rows;
    // The column where --help starts each option's help text.
    int helpColumn;
    // The help line of "--", or nullptr to leave it out of --help.
    const char* endOfOptionsHelp;
    bool (*takeOperand)(Options& options, const char* arg, int position, Complaint& complaint);
    // Operands taken in their places among the options, or, as GNU getopt
    // permutes them, after all the options: then an option anywhere can
    // change how every operand is read.
    bool operandsAfterOptions = false;
};

enum class Parsed { run, help, version, refused };

// The pieces of reading that do not depend on a program's Options.
namespace commandline {

bool isOption(const char* arg);
bool isEndOfOptions(const char* arg);
bool isHelp(const char* arg);
bool isVersion(const char* arg);

// How arg names the option: not at all; with its value inside it (value
// points there, or is nullptr when it has none); or wanting the next
// argument as its value.
struct Match {
    enum class Kind { none, whole, wantsNext } kind = Kind::none;
    const char* value = nullptr;
};
Match match(const char* arg, const OptionName& name);

// "PROGRAM: TEXT" on standard error; returns Parsed::refused.
Parsed refuse(const char* program, const Complaint& complaint);

// Whether the option found takes an optional value and was given none: the
// one that a value set apart by mistake belongs to.
bool wantsNoValue(const Match& found, const OptionName& name);

// Whether text is short and printable ASCII that a shell takes as one
// word as it stands: a value that a suggestion may show as it is.
bool isPlainWord(const char* text);

// Ends the complaint with "; did you mean OPTIONVALUE?", OPTION as typed,
// with '=' between them for a long one, in the place of its hint if any.
void suggestJoined(Complaint& complaint, const char* option, const char* value);

// One option's lines of --help; the last line of all ends with endLine, so
// that the help leaves in one write.
void writeHelpLine(const OptionName& name, const char* help, int column, bool last);
// The lines of -h/--help and --version, then that of "--" when given: the
// last lines of --help.
void writeStandardHelpLines(int column, const char* endOfOptionsHelp);

} // namespace commandline

namespace commandline {

// The row whose option arg names, and how; nullptr when none does.
template <typename Options>
const OptionRow<Options>* findRow(const char* arg, const OptionTable<Options>& table, Match& found)
{
    for (const OptionRow<Options>& candidate : table.rows) {
        found = match(arg, candidate.name);
        if (found.kind != Match::Kind::none) {
            return &candidate;
        }
    }
    return nullptr;
}

// Ends the complaint about a refused argument with the joined form of it
// and the option before it, bare, when that option would take it as its
// value. The option is asked on options of their own, as if it came alone:
// the run's have taken it bare already, and a row may refuse a second
// ("--doubling 200" is then "--doubling=200"). Static, as the run's options
// are, since they may be large; the run is refused after it, so it is
// asked once a run.
template <typename Options>
void suggestValue(const OptionRow<Options>* bare, const char* option, const char* value,
                  int position, Complaint& complaint)
{
    if (bare == nullptr || !isPlainWord(value)) {
        return;
    }
    static Options alone;
    alone = Options{};
    Complaint ignored;
    if (bare->take(alone, value, position, ignored)) {
        suggestJoined(complaint, option, value);
    }
}

// One walk over the arguments, taking the options, the operands or both.
// Parsed::run when it got to the end.
template <typename Options>
Parsed readRound(int argc, char** argv, const OptionTable<Options>& table, Options& options,
                 bool takeOptions, bool takeOperands)
{
    Complaint complaint;
    bool optionsEnd = false;
    // The option just before, when it took no value though it may have one.
    const OptionRow<Options>* bare = nullptr;
    for (int k = 1; k < argc; ++k) {
        const char* const arg = argv[k];
        const OptionRow<Options>* const before = bare;
        bare = nullptr;
        if (optionsEnd || !isOption(arg)) {
            if (takeOperands && !table.takeOperand(options, arg, k, complaint)) {
                suggestValue(before, argv[k - 1], arg, k - 1, complaint);
                return refuse(table.program, complaint);
            }
            continue;
        }
        if (isEndOfOptions(arg)) {
            optionsEnd = true;
            continue;
        }
        if (isHelp(arg)) {
            return Parsed::help;
        }
        if (isVersion(arg)) {
            return Parsed::version;
        }
        Match found;
        const OptionRow<Options>* const row = findRow(arg, table, found);
        if (row == nullptr) {
            complain(complaint, k, "unknown option ", arg, " (see --help)");
            return refuse(table.program, complaint);
        }
        if (found.kind == Match::Kind::wantsNext && k + 1 < argc) {
            found.value = argv[++k];
        }
        if (takeOptions && !row->take(options, found.value, k, complaint)) {
            return refuse(table.program, complaint);
        }
        if (wantsNoValue(found, row->name)) {
            bare = row;
        }
    }
    return Parsed::run;
}

} // namespace commandline

// Reads argv[1..argc-1] into options. Every refusal is told on standard
// error before it returns.
template <typename Options>
Parsed readCommandLine(int argc, char** argv, const OptionTable<Options>& table, Options& options)
{
    if (!table.operandsAfterOptions) {
        return commandline::readRound(argc, argv, table, options, true, true);
    }
    const Parsed parsed = commandline::readRound(argc, argv, table, options, true, false);
    if (parsed != Parsed::run) {
        return parsed;
    }
    return commandline::readRound(argc, argv, table, options, false, true);
}

// The option lines of --help, in the table's order, then the standard ones.
template <typename Options> void writeOptionsHelp(const OptionTable<Options>& table)
{
    for (const OptionRow<Options>& row : table.rows) {
        commandline::writeHelpLine(row.name, row.help, table.helpColumn, false);
    }
    commandline::writeStandardHelpLines(table.helpColumn, table.endOfOptionsHelp);
}
