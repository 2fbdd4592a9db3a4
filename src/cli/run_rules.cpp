/*
 * Decides which choices of a run may stand together, words the refusal when they may not, and
 * picks the run's mode. The rules are data: brokenRule walks the table and returns the first one
 * the given set breaks, and writeRefusal turns that rule and the same set into one sentence. Names
 * are looked up by a choice's numeric value, so the name table and the enumeration must keep the
 * same order. modeOf tests the modes by precedence and relies on the rules for the combinations it
 * does not tell apart.
 */
#include "cli/run_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

using enum Choice;

// The pass table's own choices: each leaves it out, waits in it, tags its
// keys or makes a sheet of it.
constexpr ChoiceSet passTableChoices{quiet, practice, quiz, play, step, tags, worksheet, answers};
constexpr ChoiceSet lessons{practice, quiz, play, step};
// csv is not among them: its rule lets it through only with --compare or --doubling, and modeOf
// tests both of those before documents.
constexpr ChoiceSet documents{svg, markdown, latex, json, html};
constexpr ChoiceSet sheets{worksheet, answers};

// The rules of what a transcript or a document takes; the doubling
// experiment, which writes neither, has rules of its own.
constexpr ChoiceSet notDoubling{doubling};

// In the order they are checked: the first rule broken is the one a
// refusal names.
constexpr RunRule rules[] = {
    {{worksheet}, {answers}, RuleForm::together, "a run writes one sheet (see --help)", {}},
    {{standalone},
     {latex},
     RuleForm::needs,
     "--format=latex, whose fragment it makes a whole document",
     notDoubling},
    {sheets,
     {svg, json, html},
     RuleForm::says,
     "is written as text, markdown or latex, not as {b}",
     notDoubling},
    {sheets,
     {quiet, practice, quiz, play, step},
     RuleForm::together,
     "the sheet is the pass table, written whole",
     notDoubling},
    {{svg},
     {quiet},
     RuleForm::together,
     "the picture is the pass table, which -q leaves out",
     notDoubling},
    {{markdown, latex, json},
     {quiet},
     RuleForm::together,
     "the document is the pass table, which -q leaves out",
     notDoubling},
    {{html},
     {quiet},
     RuleForm::together,
     "the page is the pass table, which -q leaves out",
     notDoubling},
    {{step}, {quiz}, RuleForm::together, "a run gives one lesson", notDoubling},
    {{play}, {quiz}, RuleForm::together, "a run gives one lesson", notDoubling},
    {{step}, {play}, RuleForm::together, "a run gives one lesson", notDoubling},
    {{quiz, play, step}, {practice}, RuleForm::together, "a run gives one lesson", notDoubling},
    {lessons,
     {quiet, svg, markdown, latex, json, html},
     RuleForm::together,
     "{a} waits before each row of the text table, which {b} leaves out",
     notDoubling},
    {{explain},
     {svg, markdown, latex, worksheet, answers},
     RuleForm::together,
     "--explain writes its sentences under the rows of the text table, which {b} "
     "leaves out",
     notDoubling},
    {{explain},
     {practice, quiz},
     RuleForm::together,
     "{b} asks before each row what --explain would tell",
     notDoubling},
    {{compare}, {variant}, RuleForm::together, "--compare sorts with every variant", {}},
    {{compare},
     {quiet, practice, quiz, play, step, explain, tags, worksheet, answers},
     RuleForm::together,
     "--compare writes no pass table (see --help)",
     notDoubling},
    {{compare},
     {svg, markdown, latex, html, standalone},
     RuleForm::together,
     "--compare writes its table as text, json or csv (see --help)",
     notDoubling},
    {{csv},
     {compare, doubling},
     RuleForm::needs,
     "--compare or --doubling, whose table it writes for a spreadsheet (see --help)",
     {}},
    {{otherVariant},
     {explainedPage},
     RuleForm::together,
     "the page's --explain runs the shift sort's algorithm; a variant's steps go to the text "
     "table, -q or --format=json",
     notDoubling},
    {{otherVariant},
     {explainedLesson},
     RuleForm::together,
     "--explain beside the algorithm follows the shift sort alone; a variant's steps go to "
     "the text table, -q or --format=json",
     notDoubling},
    {{input},
     {ownKeys},
     RuleForm::says,
     "makes the numbers, so a run with it takes none of yours (see --help)",
     {}},
    {{input},
     {letters},
     RuleForm::says,
     "makes numbers, not letters: --letters sorts letters you give (see --help)",
     {}},
    {{count, seed}, {input}, RuleForm::needs, "--input=KIND, the list it makes (see --help)", {}},
    {{practiceLog},
     {practice},
     RuleForm::needs,
     "--practice, whose decisions it writes (see --help)",
     {}},
    {{doubling}, {input}, RuleForm::needs, "--input=KIND, the lists it makes (see --help)", {}},
    {{doubling}, {explain}, RuleForm::together, "--doubling writes no pass table (see --help)", {}},
    {{doubling},
     passTableChoices,
     RuleForm::together,
     "--doubling writes no pass table (see --help)",
     {}},
    {{doubling},
     {markdown, latex, html, standalone},
     RuleForm::together,
     "--doubling writes its table, with --svg its plot or with --format=csv its rows "
     "(see --help)",
     {}},
    {{doubling},
     {json},
     RuleForm::together,
     "--doubling writes JSON beside --compare alone (see --help)",
     {compare}},
    {{doubling},
     {otherVariant},
     RuleForm::together,
     "--doubling sorts with shift, or with --compare with every variant (see --help)",
     {}},
};

// Indexed by the value of Choice, so an entry's position is its meaning. Two neighbours share the
// text --variant because they are separate choices that a refusal names alike.
constexpr const char* names[] = {
    "-q",
    "--practice",
    "--quiz",
    "--play",
    "--step",
    "--svg",
    "--format=markdown",
    "--format=latex",
    "--format=json",
    "--format=html",
    "--tags",
    "--worksheet",
    "--answers",
    "--standalone",
    "--letters",
    "--input",
    "-n",
    "--seed",
    "your keys",
    "--log",
    "--doubling",
    "--explain",
    "--variant",
    "--variant",
    "--compare",
    "--format=csv",
    "--explain with --step or --play",
    "--explain",
};
// Ties the table's length to explainedPage, which must stay the last choice. It catches a missing
// name, but not two names that changed places.
static_assert(std::size(names) == static_cast<std::size_t>(explainedPage) + 1, "a name a choice");

// The first choice of the set that was given, in the order of Choice.
Choice firstGiven(ChoiceSet set, ChoiceSet given)
{
    // Lower values win. With both -q and --tags beside --compare, the refusal names -q, which
    // comes earlier in the enumeration.
    for (std::size_t c = 0; c < std::size(names); ++c) {
        const auto choice = static_cast<Choice>(c);
        if (set.has(choice) && given.has(choice)) {
            return choice;
        }
    }
    return explain; // not reached for a rule that is broken
}

// A rule applies when at least one choice of its left side was given and none of its exceptions.
// It is then broken by the presence of a choice from the right side, or, for needs, by the absence
// of them all. So --format=csv is content with either --compare or --doubling, while --seed
// without --input breaks its rule.
bool broken(const RunRule& rule, ChoiceSet given)
{
    if (!given.meets(rule.when) || given.meets(rule.unless)) {
        return false;
    }
    return rule.form == RuleForm::needs ? !given.meets(rule.with) : given.meets(rule.with);
}

// Text into text[used..room), always ended; used keeps count.
class Line {
public:
    // Needs room for at least one character, as the terminator is written straight away.
    Line(char* text, int room) : text_(text), room_(static_cast<std::size_t>(room))
    {
        text_[0] = '\0';
    }

    void add(const char* words, std::size_t length)
    {
        // One place stays reserved for the terminator, so used_ never passes room_ - 1 and the
        // subtraction cannot wrap. What does not fit is dropped silently: with a room of 8, adding
        // --practice to an empty line keeps its first 7 characters.
        const std::size_t fits = std::min(length, room_ - 1 - used_);
        std::memcpy(text_ + used_, words, fits);
        used_ += fits;
        text_[used_] = '\0';
    }
    void add(const char* words)
    {
        add(words, std::strlen(words));
    }

private:
    char* text_;
    std::size_t room_;
    std::size_t used_ = 0;
};

// why with {a} and {b} put in.
void addWhy(Line& line, const char* why, const char* a, const char* b)
{
    // Each pass copies the words before a brace, then the name it stands for. For "{a} waits
    // before ..." the first copy has length zero and the name follows directly.
    while (const char* brace = std::strchr(why, '{')) {
        line.add(why, static_cast<std::size_t>(brace - why));
        line.add(brace[1] == 'a' ? a : b);
        // Skips exactly three characters, so a placeholder must be a brace, one letter and a
        // brace. Any letter but a is taken as b, and a reason can hold no other opening brace.
        why = brace + 3;
    }
    line.add(why);
}

} // namespace

const char* choiceName(Choice choice)
{
    return names[static_cast<std::size_t>(choice)];
}

// The order of the table matters here: --step with --quiz and -q breaks several rules, and the one
// about a single lesson is reported because it stands before the one about -q. The pointer leads
// into the static table, so it stays valid and must not be freed. Null means that no rule is
// broken.
const RunRule* brokenRule(ChoiceSet given)
{
    for (const RunRule& rule : rules) {
        if (broken(rule, given)) {
            return &rule;
        }
    }
    return nullptr;
}

// The rule must be one that this same set breaks, or firstGiven finds nothing and falls back to an
// unrelated name. For --play with -q the result reads "--play and -q do not go together: --play
// waits before each row of the text table, which -q leaves out".
void writeRefusal(const RunRule& rule, ChoiceSet given, char* text, int room)
{
    const char* const a = choiceName(firstGiven(rule.when, given));
    // A broken needs rule has no given choice on its right side to name, so b is empty and the
    // reason of such a rule must spell out the missing option itself instead of using {b}.
    const char* const b =
        rule.form == RuleForm::needs ? "" : choiceName(firstGiven(rule.with, given));
    Line line(text, room);
    line.add(a);
    switch (rule.form) {
    case RuleForm::together:
        line.add(" and ");
        line.add(b);
        line.add(" do not go together: ");
        break;
    case RuleForm::needs:
        line.add(" goes with ");
        break;
    case RuleForm::says:
        line.add(" ");
        break;
    }
    addWhy(line, rule.why, a, b);
}

// The order settles the pairs that the rules allow. --doubling may come with --compare or --svg
// and stays a doubling run; --compare with --format=json stays a comparison.
RunMode modeOf(ChoiceSet given)
{
    if (given.has(doubling)) {
        return RunMode::doubling;
    }
    if (given.has(compare)) {
        return RunMode::compare;
    }
    // Before documents, because a sheet may be written as markdown or latex: --worksheet with
    // --format=markdown is a sheet, not a document.
    if (given.meets(sheets)) {
        return RunMode::sheet;
    }
    if (given.meets(documents)) {
        return RunMode::document;
    }
    // Among the four lessons the order does not matter for a set that breaks no rule, since each
    // pair of them is refused.
    if (given.has(practice)) {
        return RunMode::practice;
    }
    if (given.has(quiz)) {
        return RunMode::quiz;
    }
    if (given.has(play)) {
        return RunMode::play;
    }
    if (given.has(step)) {
        return RunMode::step;
    }
    return given.has(quiet) ? RunMode::quiet : RunMode::transcript;
}
