#pragma once

// Which choices of insertion-sort-trace's command line go together, as one
// table, and what a run writes, as one value. A refusal is made from the
// table's row, in one of its three forms, so that adding an option or a mode
// is a choice and the rows that name it, not a new function of checks.

#include <cstdint>
#include <initializer_list>

// The choices of a command line that decide what a run writes, each as a
// message names it. Where a row of the rules names a set of choices, the
// message names the first of them given, in this order.
enum class Choice : std::uint8_t {
    quiet,
    practice,
    quiz,
    play,
    step,
    svg,
    markdown,
    latex,
    json,
    html,
    tags,
    worksheet,
    answers,
    standalone,
    letters,
    input,
    count,
    seed,
    ownKeys,     // keys given as arguments
    practiceLog, // --log
    doubling,
    explain,
    variant,      // --variant, whatever it names
    otherVariant, // --variant naming another variant than shift
    compare,
    csv,
    explainedLesson, // --explain with --step or --play: beside the algorithm
    explainedPage,   // --explain with --format=html: the page's algorithm
};

// A set of choices, one bit a choice.
class ChoiceSet {
public:
    constexpr ChoiceSet() = default;
    constexpr ChoiceSet(std::initializer_list<Choice> choices)
    {
        for (const Choice choice : choices) {
            add(choice);
        }
    }

    constexpr void add(Choice choice)
    {
        bits_ |= bit(choice);
    }
    [[nodiscard]] constexpr bool has(Choice choice) const
    {
        return (bits_ & bit(choice)) != 0;
    }
    [[nodiscard]] constexpr bool meets(ChoiceSet other) const
    {
        return (bits_ & other.bits_) != 0;
    }
    [[nodiscard]] constexpr bool empty() const
    {
        return bits_ == 0;
    }

private:
    static constexpr std::uint32_t bit(Choice choice)
    {
        return std::uint32_t{1} << static_cast<unsigned>(choice);
    }
    std::uint32_t bits_ = 0;
};

// How a rule's refusal reads, {a} and {b} being the choices it names:
// together: "{a} and {b} do not go together: WHY";
// needs:    "{a} goes with WHY" (WHY names what it needs first);
// says:     "{a} WHY" (WHY a sentence of its own, which may name {b}).
enum class RuleForm : std::uint8_t { together, needs, says };

// One rule: when a choice of `when` is given, and (for together and says)
// one of `with` too, or (for needs) none of `with`, the run is refused;
// unless a choice of `unless` is given, whose own rules decide.
struct RunRule {
    ChoiceSet when;
    ChoiceSet with;
    RuleForm form;
    const char* why;
    ChoiceSet unless;
};

// The first rule the choices break, or null when they all go together.
const RunRule* brokenRule(ChoiceSet given);

// The refusal of a broken rule, in its form, without the program's name:
// "--svg and -q do not go together: the picture is the pass table, which -q
// leaves out". Written into text[0..room).
void writeRefusal(const RunRule& rule, ChoiceSet given, char* text, int room);

// How a message names a choice ("-q", "--format=json").
const char* choiceName(Choice choice);

// What a run writes: one of these, with the format of a document and the
// sheet's kind in the options themselves.
enum class RunMode : std::uint8_t {
    transcript, // the list, the pass table, the results
    quiet,      // the transcript without the pass table
    step,       // the transcript with the table a row at a time
    play,       // the same, the rows coming by themselves
    quiz,       // the same, asking where each key lands
    practice,   // the same, the learner making each decision of the sort
    document,   // a picture, a handout or the page, instead of the transcript
    sheet,      // a worksheet or its answers
    doubling,   // the doubling experiment's table or plot
    compare,    // the list sorted by every variant, a row a variant
};

// The lesson modes, which wait at the terminal before each row.
constexpr bool isLesson(RunMode mode)
{
    return mode == RunMode::step || mode == RunMode::play || mode == RunMode::quiz ||
           mode == RunMode::practice;
}

// The one mode of choices that go together.
RunMode modeOf(ChoiceSet given);
