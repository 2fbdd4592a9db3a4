/*
 * Recognizes option names in arguments, words the refusals and lays out the lines of --help. The
 * walk in readRound asks isOption first, then the exact words, then match for each row; a row's
 * take may call takeNumber, which leaves its message in the Complaint that refuse prints. Refusals
 * go straight to standard error, while help is gathered in the output layer until its last line
 * ends. Help is aligned by counting, so writeNames and namesWidth must change together.
 */
#include "common/options.h"

#include "common/decimal.h"
#include "common/output.h"

#include <cstddef>
#include <cstring>

// The text must not be null, since its length is taken first. A message longer than the
// complaint's room is cut, still with its terminator.
bool complain(Complaint& complaint, int position, const char* before, const char* text,
              const char* after)
{
    const auto length = static_cast<long long>(std::strlen(text));
    std::snprintf(complaint.text,
                  sizeof complaint.text,
                  "argument %d: %s%s%s",
                  position,
                  before,
                  quote(text, length).text,
                  after);
    return false;
}

bool takeNumber(const NumberOption& number, const char* text, int position, bool& given,
                unsigned long long& value, Complaint& complaint)
{
    // Tested before given, because both later refusals quote the text: a repeated option with its
    // value missing is told as missing.
    if (text == nullptr) {
        std::snprintf(complaint.text,
                      sizeof complaint.text,
                      "argument %d: %s needs a %s %s, from %llu to %llu (see --help)",
                      position,
                      number.option,
                      number.noun,
                      number.valueName,
                      number.smallest,
                      number.largest);
        return false;
    }
    // The words, a noun and the digits of two bounds.
    constexpr std::size_t room = 120;
    char words[room];
    if (given) {
        std::snprintf(words, sizeof words, "a second %s ", number.noun);
        return complain(complaint, position, words, text, ": a run has one (see --help)");
    }
    if (!readDecimal(text, number.smallest, number.largest, value)) {
        // At most 31 + 20 + 4 + 20 + 13 = 88 bytes with 64-bit bounds, so the room of 120 holds it
        // with its terminator.
        std::snprintf(words,
                      sizeof words,
                      " is not a decimal integer from %llu to %llu (see --help)",
                      number.smallest,
                      number.largest);
        char noun[room];
        std::snprintf(noun, sizeof noun, "%s ", number.noun);
        return complain(complaint, position, noun, text, words);
    }
    // Set only after a successful read, so a refused number does not count as the run's one.
    given = true;
    return true;
}

namespace commandline {

// The second character is read only after a dash, so an empty argument is an operand. "--" passes
// this test too, which is why the caller still has to ask isEndOfOptions before it looks for a
// row.
bool isOption(const char* arg)
{
    return arg[0] == '-' && arg[1] != '\0' && !(arg[1] >= '0' && arg[1] <= '9');
}

bool isEndOfOptions(const char* arg)
{
    return std::strcmp(arg, "--") == 0;
}

bool isHelp(const char* arg)
{
    return std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0;
}

bool isVersion(const char* arg)
{
    return std::strcmp(arg, "--version") == 0;
}

namespace {

// Compares only the name's length, then lets the byte after it decide: with "seed", "--seed=7"
// gives the value "7", "--seed=" an empty but non-null one, and "--seedling" no match. An option
// that takes nothing does not match with "=" after it either.
Match matchLong(const char* arg, const char* longName, const OptionName& name)
{
    const std::size_t length = std::strlen(longName);
    if (std::strncmp(arg, "--", 2) != 0 || std::strncmp(arg + 2, longName, length) != 0) {
        return {};
    }
    const char* const rest = arg + 2 + length;
    if (*rest == '\0') {
        return {name.takes == Takes::value ? Match::Kind::wantsNext : Match::Kind::whole, nullptr};
    }
    if (*rest == '=' && name.takes != Takes::nothing) {
        return {Match::Kind::whole, rest + 1};
    }
    return {};
}

// What follows the letter is the value as it stands: "-n5" gives "5" and "-n=5" gives "=5".
// Letters of options without values cannot be joined, so "-qv" does not match 'q'.
Match matchShort(const char* arg, const OptionName& name)
{
    if (arg[0] != '-' || arg[1] != name.shortName) {
        return {};
    }
    const char* const rest = arg + 2;
    if (*rest == '\0') {
        return {name.takes == Takes::value ? Match::Kind::wantsNext : Match::Kind::whole, nullptr};
    }
    if (name.takes != Takes::nothing) {
        return {Match::Kind::whole, rest};
    }
    return {};
}

// The names as --help shows them: "-q, --quiet", "--seed S, --seed=S",
// "--color[=WHEN]", "-n N".
void writeNames(const OptionName& name)
{
    const bool hasShort = name.shortName != '\0';
    if (hasShort) {
        const char text[] = {'-', name.shortName, '\0'};
        writeText(text);
        if (name.takes == Takes::value) {
            writeText(" ");
            writeText(name.valueName);
        }
    }
    if (name.longName == nullptr) {
        return;
    }
    if (hasShort) {
        writeText(", ");
    }
    writeText("--");
    writeText(name.longName);
    switch (name.takes) {
    case Takes::nothing:
        break;
    case Takes::value:
        writeText(" ");
        writeText(name.valueName);
        writeText(", --");
        writeText(name.longName);
        writeText("=");
        writeText(name.valueName);
        break;
    case Takes::optionalValue:
        writeText("[=");
        writeText(name.valueName);
        writeText("]");
        break;
    }
}

// Counts the bytes writeNames writes, case by case. For "--seed S, --seed=S" that is 6 for
// "--seed", then 1 + 1 + 2 + 6 + 1 + 1, or 18; for "--color[=WHEN]" it is 7 + 3 + 4 = 14.
std::size_t namesWidth(const OptionName& name)
{
    const std::size_t value = name.valueName == nullptr ? 0 : std::strlen(name.valueName);
    std::size_t width = 0;
    if (name.shortName != '\0') {
        width += 2 + (name.takes == Takes::value ? 1 + value : 0);
    }
    if (name.longName == nullptr) {
        return width;
    }
    const std::size_t longName = 2 + std::strlen(name.longName);
    width += (name.shortName != '\0' ? 2 : 0) + longName;
    switch (name.takes) {
    case Takes::nothing:
        break;
    case Takes::value:
        width += 1 + value + 2 + longName + 1 + value;
        break;
    case Takes::optionalValue:
        width += 3 + value;
        break;
    }
    return width;
}

void writeSpaces(std::size_t count)
{
    constexpr char spaces[] = "                                        ";
    constexpr std::size_t most = sizeof spaces - 1;
    // Leaves at most one run of spaces for the write after the loop, which may be of length 0.
    for (; count > most; count -= most) {
        writeBytes(spaces, most);
    }
    writeBytes(spaces, count);
}

// The columns of a terminal that a line of --help fits in.
constexpr std::size_t helpWidth = 80;

// "  NAMES", padded to the column, then the help, each further line of it
// indented to the column. Past names too wide for the column the help goes
// on two spaces after them, or, when its first line would then pass
// helpWidth, on a line of its own at the column. The help leaves as one
// write: only its last line ends with endLine.
void writeHelpText(std::size_t namesEnd, const char* help, int column, bool last = false)
{
    const auto start = static_cast<std::size_t>(column);
    const char* const firstEnd = std::strchr(help, '\n');
    const std::size_t firstLine =
        firstEnd == nullptr ? std::strlen(help) : static_cast<std::size_t>(firstEnd - help);
    // With the column at 24, names ending at 20 get 4 spaces. Names ending at 23 leave too small a
    // gap, so a first line of up to 55 bytes follows after two spaces (23 + 2 + 55 = 80) and a
    // longer one moves down.
    if (namesEnd + 2 <= start) {
        writeSpaces(start - namesEnd);
    } else if (namesEnd + 2 + firstLine <= helpWidth) {
        writeSpaces(2);
    } else {
        writeBytes("\n", 1);
        writeSpaces(start);
    }
    for (const char* line = help;;) {
        const char* const newline = std::strchr(line, '\n');
        if (newline == nullptr) {
            writeText(line);
            if (last) {
                endLine();
            } else {
                // A plain newline only gathers the line; endLine here would send each option's
                // help in a write of its own.
                writeBytes("\n", 1);
            }
            return;
        }
        writeBytes(line, static_cast<std::size_t>(newline - line));
        writeBytes("\n", 1);
        writeSpaces(start);
        line = newline + 1;
    }
}

} // namespace

Match match(const char* arg, const OptionName& name)
{
    for (const char* longName : {name.longName, name.alias}) {
        if (longName == nullptr) {
            continue;
        }
        if (const Match found = matchLong(arg, longName, name); found.kind != Match::Kind::none) {
            return found;
        }
    }
    // Without this test a lone "-" would match a missing short name by its terminator, and
    // matchShort would read past the end of the argument.
    if (name.shortName != '\0') {
        return matchShort(arg, name);
    }
    return {};
}

Parsed refuse(const char* program, const Complaint& complaint)
{
    // The complaint is an argument, not the format, so a percent sign typed by the user prints as
    // it is.
    std::fprintf(stderr, "%s: %s\n", program, complaint.text);
    return Parsed::refused;
}

// A name with an alias needs a long name too, as the alias's line refers to it. That line is
// written by a second call whose OptionName has no alias, so the recursion ends there, and it
// alone receives last.
void writeHelpLine(const OptionName& name, const char* help, int column, bool last)
{
    writeText("  ");
    writeNames(name);
    if (name.alias == nullptr) {
        writeHelpText(2 + namesWidth(name), help, column, last);
        return;
    }
    writeHelpText(2 + namesWidth(name), help, column);
    // The second name on a line of its own, as the same option.
    const OptionName alias{'\0', name.alias, name.takes, name.valueName};
    constexpr std::size_t room = 80;
    char same[room];
    std::snprintf(same, sizeof same, "the same as --%s", name.longName);
    writeHelpLine(alias, same, column, last);
}

// "--color=" has an empty value, not a null one, so it counts as given.
bool wantsNoValue(const Match& found, const OptionName& name)
{
    return name.takes == Takes::optionalValue && found.kind == Match::Kind::whole &&
           found.value == nullptr;
}

bool isPlainWord(const char* text)
{
    constexpr long long longest = 40;
    const auto length = static_cast<long long>(std::strlen(text));
    return length <= longest && isShellWord(text, length);
}

void suggestJoined(Complaint& complaint, const char* option, const char* value)
{
    // Writing from hintAt replaces the old hint, and the new terminator drops whatever was left of
    // it; with no hint the suggestion goes after the whole text. "--color" and "always" join as
    // "--color=always", "-c" and "5" as "-c5".
    const std::size_t used = complaint.hintAt >= 0 ? static_cast<std::size_t>(complaint.hintAt)
                                                   : std::strlen(complaint.text);
    std::snprintf(complaint.text + used,
                  sizeof complaint.text - used,
                  "; did you mean %s%s%s?",
                  option,
                  std::strncmp(option, "--", 2) == 0 ? "=" : "",
                  value);
}

// Exactly one line gets last as true: that of "--" when it has help, else that of --version. These
// lines must therefore come after the rows' own.
void writeStandardHelpLines(int column, const char* endOfOptionsHelp)
{
    writeHelpLine({'h', "help"}, "show this help and exit", column, false);
    writeHelpLine(
        {'\0', "version"}, "show the version and exit", column, endOfOptionsHelp == nullptr);
    if (endOfOptionsHelp != nullptr) {
        writeText("  --");
        // The 4 is the width of the two spaces and two dashes just written.
        writeHelpText(4, endOfOptionsHelp, column, true);
    }
}

} // namespace commandline
