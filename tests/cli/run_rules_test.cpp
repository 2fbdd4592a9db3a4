/*
 * Checks two functions that work on a plain set of choices: brokenRule, which finds the rule a set
 * breaks and whose refusal writeRefusal words, and modeOf, which turns a set into the one mode of
 * the run. Each has its own table of named rows and one parameterised test that runs over them.
 * The sets are written out by hand, without a command line, so a row can hold combinations whether
 * or not they make a valid run.
 */
#include "cli/run_rules.h"
#include "support/case_table.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using enum Choice;

// The refusal of a set of choices, or "" when they go together.
std::string refusalOf(ChoiceSet given)
{
    // Null means that the set breaks no rule. When it breaks several, one rule alone comes back,
    // and the rows below fix which one that has to be.
    const RunRule* const rule = brokenRule(given);
    if (rule == nullptr) {
        return "";
    }
    // Must hold the longest refusal with its terminator. The longest one expected below, for a
    // variant explained beside the algorithm, is 186 characters; a text that outgrew the array
    // could no longer match its row.
    char text[200];
    writeRefusal(*rule, given, text, sizeof text);
    return text;
}

// The row's name sits in the base, which is why each row opens with a braced name of its own. An
// empty refusal says that the choices go together.
struct Choices : cases::Named {
    ChoiceSet given;
    std::string refusal;
};

class RunRulesTest : public testing::TestWithParam<Choices> {};

// Compares the whole message and not just the fact of a refusal, so a change of wording in the
// rules needs the same change in the rows. It also pins the order of the rules: a set that breaks
// two of them passes only with the text of the right one.
TEST_P(RunRulesTest, RefuseInTheFormOfTheFirstRuleBroken)
{
    EXPECT_EQ(refusalOf(GetParam().given), GetParam().refusal);
}

// The order inside a set does not decide the message: {quiz, play, step} is refused as --step and
// --quiz, with the earlier rule's pair named first. Where several rules are broken the row shows
// which goes first, as with {doubling, input, ownKeys, quiet, svg}, refused for the learner's own
// numbers and not for -q. A named shift is variant alone; another variant adds otherVariant.
// Likewise explainedPage and explainedLesson have to be put in by hand beside the choices they
// come with, since nothing here derives them.
INSTANTIATE_TEST_SUITE_P(
    Rules, RunRulesTest,
    testing::Values(
        Choices{{"NothingChosen"}, {}, ""},
        Choices{{"TwoSheets"},
                {worksheet, answers},
                "--worksheet and --answers do not go together: a run writes one sheet (see "
                "--help)"},
        Choices{{"EveryChoiceOfATranscript"}, {tags, letters, ownKeys}, ""},
        Choices{{"AMadeListWithItsSizeAndSeed"}, {input, count, seed, quiet}, ""},
        Choices{{"AWholeLatexWorksheet"}, {latex, standalone, worksheet}, ""},
        Choices{{"ADoublingPlot"}, {doubling, input, svg}, ""},
        Choices{{"PictureWithoutItsTable"},
                {svg, quiet},
                "--svg and -q do not go together: the picture is the pass table, which -q "
                "leaves out"},
        Choices{{"LessonNamedBeforeWhatLeavesItsTableOut"},
                {play, json},
                "--play and --format=json do not go together: --play waits before each row of "
                "the text table, which --format=json leaves out"},
        Choices{{"TwoLessons"},
                {quiz, step},
                "--step and --quiz do not go together: a run gives one lesson"},
        Choices{{"ThreeLessonsNameTheFirstPair"},
                {quiz, play, step},
                "--step and --quiz do not go together: a run gives one lesson"},
        Choices{{"SheetAsAPage"},
                {answers, html},
                "--answers is written as text, markdown or latex, not as --format=html"},
        Choices{{"SheetAtALessonsPace"},
                {worksheet, play},
                "--worksheet and --play do not go together: the sheet is the pass table, written "
                "whole"},
        Choices{{"StandaloneWithoutLatex"},
                {standalone, markdown},
                "--standalone goes with --format=latex, whose fragment it makes a whole document"},
        Choices{{"StandaloneWithDoubling"},
                {doubling, input, standalone},
                "--doubling and --standalone do not go together: --doubling writes its table, "
                "with --svg its plot or with --format=csv its rows (see --help)"},
        Choices{{"SizeWithoutAKind"},
                {count, seed},
                "-n goes with --input=KIND, the list it makes (see --help)"},
        Choices{{"MadeListBesideYourOwn"},
                {input, ownKeys},
                "--input makes the numbers, so a run with it takes none of yours (see --help)"},
        Choices{{"DoublingWithoutAKind"},
                {doubling, quiet},
                "--doubling goes with --input=KIND, the lists it makes (see --help)"},
        Choices{{"DoublingWeighsTheListBeforeItsOwnRules"},
                {doubling, input, ownKeys, quiet, svg},
                "--input makes the numbers, so a run with it takes none of yours (see --help)"},
        Choices{{"AVariantsTableTaggedOrQuiet"}, {variant, otherVariant, tags, quiet}, ""},
        Choices{{"AVariantsJson"}, {variant, otherVariant, json}, ""},
        Choices{{"ShiftGoesWithThePicture"}, {variant, svg}, ""},
        Choices{{"AVariantAsAPicture"}, {variant, otherVariant, svg}, ""},
        Choices{{"AVariantAsAPage"}, {variant, otherVariant, html}, ""},
        Choices{{"AVariantsPageExplained"},
                {variant, otherVariant, html, explain, explainedPage},
                "--variant and --explain do not go together: the page's --explain runs the shift "
                "sort's algorithm; a variant's steps go to the text table, -q or --format=json"},
        Choices{{"AVariantExplained"}, {variant, otherVariant, explain}, ""},
        Choices{{"AVariantExplainedBesideTheAlgorithm"},
                {variant, otherVariant, explain, step, explainedLesson},
                "--variant and --explain with --step or --play do not go together: --explain "
                "beside the algorithm follows the shift sort alone; a variant's steps go to the "
                "text table, -q or --format=json"},
        Choices{{"AVariantQuizzed"}, {variant, otherVariant, quiz}, ""},
        Choices{{"AVariantsWorksheetInMarkdown"}, {variant, otherVariant, worksheet, markdown}, ""},
        Choices{{"AVariantInLatex"}, {variant, otherVariant, latex, standalone}, ""},
        Choices{{"AVariantAtALessonsPace"}, {variant, otherVariant, step, tags}, ""},
        Choices{{"AVariantPlayed"}, {variant, otherVariant, play}, ""},
        Choices{{"DoublingAVariant"},
                {doubling, input, variant, otherVariant},
                "--doubling and --variant do not go together: --doubling sorts with shift, or "
                "with --compare with every variant (see --help)"},
        Choices{{"DoublingEveryVariantAsJsonCsvOrAPlot"}, {doubling, input, compare, json}, ""},
        Choices{{"DoublingAsCsv"}, {doubling, input, csv}, ""},
        Choices{{"DoublingOfShiftAsJson"},
                {doubling, input, json},
                "--doubling and --format=json do not go together: --doubling writes JSON beside "
                "--compare alone (see --help)"},
        Choices{{"ACompareOfLettersAsJson"}, {compare, json, letters, ownKeys}, ""},
        Choices{{"ACompareOfAMadeListAsCsv"}, {compare, csv, input, count, seed}, ""},
        Choices{{"ACompareOfOneVariant"},
                {compare, variant},
                "--compare and --variant do not go together: --compare sorts with every variant"},
        Choices{{"ACompareWithoutItsTable"},
                {compare, quiet},
                "--compare and -q do not go together: --compare writes no pass table (see "
                "--help)"},
        Choices{{"ACompareAsAPicture"},
                {compare, svg},
                "--compare and --svg do not go together: --compare writes its table as text, json "
                "or csv (see --help)"},
        Choices{{"CsvOfATranscript"},
                {csv, ownKeys},
                "--format=csv goes with --compare or --doubling, whose table it writes for a "
                "spreadsheet (see --help)"},
        Choices{
            {"APracticeOfEveryChoiceItTakes"}, {practice, practiceLog, letters, tags, ownKeys}, ""},
        Choices{{"APracticeOfAMadeList"}, {practice, input, count, seed, variant}, ""},
        Choices{{"APracticeAndAnotherLesson"},
                {practice, play},
                "--play and --practice do not go together: a run gives one lesson"},
        Choices{{"APracticeWithoutItsTable"},
                {practice, quiet},
                "--practice and -q do not go together: --practice waits before each row of the "
                "text table, which -q leaves out"},
        Choices{{"APracticeExplained"},
                {practice, explain},
                "--explain and --practice do not go together: --practice asks before each row "
                "what --explain would tell"},
        Choices{{"APracticeOfAVariant"}, {practice, variant, otherVariant}, ""},
        Choices{{"ALogWithoutAPractice"},
                {practiceLog, quiz},
                "--log goes with --practice, whose decisions it writes (see --help)"},
        Choices{{"DoublingNamesThePassTableChoiceFirst"},
                {doubling, input, worksheet, tags},
                "--doubling and --tags do not go together: --doubling writes no pass table (see "
                "--help)"}),
    cases::ByName());

// A set of choices and the one mode expected of it. The sets are ones that go together; refusals
// are the business of the table above.
struct Mode : cases::Named {
    ChoiceSet given;
    RunMode mode;
};

class RunModeTest : public testing::TestWithParam<Mode> {};

// modeOf is asked directly, without brokenRule before it, so a failure here points at the choice
// of mode and not at a rule.
TEST_P(RunModeTest, IsOneValueOfTheChoices)
{
    EXPECT_EQ(modeOf(GetParam().given), GetParam().mode);
}

// The rows that matter most hold choices pointing at two modes. Doubling comes before both a
// picture and a compare: {doubling, input, svg} and {doubling, compare, input} are both
// RunMode::doubling. A sheet comes before its format, so {markdown, answers} is a sheet, while
// latex with standalone and no sheet is a document. Choices such as tags, letters and input leave
// the mode as it is, and a set with nothing stronger in it is a transcript.
INSTANTIATE_TEST_SUITE_P(
    Modes, RunModeTest,
    testing::Values(Mode{{"Transcript"}, {tags, letters}, RunMode::transcript},
                    Mode{{"Quiet"}, {quiet, input}, RunMode::quiet},
                    Mode{{"Step"}, {step, tags}, RunMode::step},
                    Mode{{"Play"}, {play}, RunMode::play},
                    Mode{{"Quiz"}, {quiz, letters}, RunMode::quiz},
                    Mode{{"Practice"}, {practice, practiceLog, input}, RunMode::practice},
                    Mode{{"Picture"}, {svg}, RunMode::document},
                    Mode{{"Handout"}, {latex, standalone}, RunMode::document},
                    Mode{{"SheetInAFormat"}, {markdown, answers}, RunMode::sheet},
                    Mode{{"DoublingPlot"}, {doubling, input, svg}, RunMode::doubling},
                    Mode{{"Compare"}, {compare, csv, letters}, RunMode::compare},
                    Mode{{"DoublingCompared"}, {doubling, compare, input}, RunMode::doubling}),
    cases::ByName());

} // namespace
