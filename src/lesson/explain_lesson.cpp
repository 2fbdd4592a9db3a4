#include "lesson/explain_lesson.h"

#include "common/output.h"
#include "lesson/lesson_keys.h"
#include "lesson/lesson_terminal.h"
#include "lesson/pass_lesson.h"
#include "lesson/prompt_line.h"
#include "lesson/step_play.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The panel's lines: the algorithm and two for what the step did.
constexpr int sentenceLines = 2;
constexpr int panelLines = algorithmLines + sentenceLines;

// A terminal that moves no cursor: TERM=dumb, as Emacs's shell and screen
// readers' consoles set it.
bool dumbTerminal()
{
    const char* const term = std::getenv("TERM");
    return term != nullptr && std::strcmp(term, "dumb") == 0;
}

// Where the lesson stands: rows 1 to table.shown() are on the screen, and
// step `step` of the pass after them is the one the panel shows.
class ExplainLesson {
public:
    ExplainLesson(const PassRecord& record, const TableStyle& style, int play)
        : table_(record, style),
          style_(style), explain_{record.order, record.keys, style.width, record.variant},
          play_(play), dumb_(dumbTerminal())
    {
    }

    LessonEnd run();

private:
    [[nodiscard]] PassLesson pass()
    {
        return {table_.list().row(), table_.list().tags(), table_.upcoming(), explain_};
    }

    void show();
    void drawPanel(const LessonStep& step);
    void writeStepLine(const LessonStep& step) const;
    void showPrompt(int steps);
    void takePanelOff();

    // What a key did: moved the lesson (or changed what the prompt says),
    // nothing at all, or asked for the end or to quit.
    enum class Taken { moved, nothing, end, quit };
    Taken take(Key key, char c);

    void next();
    void back();
    void passWhole();
    void moveTo(int pass);

    LessonTable table_;
    TableStyle style_;
    ExplainStyle explain_;
    int play_;
    bool dumb_;
    int step_ = 0;
    bool paused_ = false;
    bool keysShown_ = false;
    int drawn_ = 0; // the panel's lines standing above the prompt
};

// A line of the panel cut to the screen, so that it never wraps.
void writeCut(const char* text, std::size_t length, int columns)
{
    const auto most = static_cast<std::size_t>(std::max(1, columns - 1));
    writeBytes(text, std::min(length, most));
    endLine();
}

void ExplainLesson::drawPanel(const LessonStep& step)
{
    const int columns = terminalColumns();
    takePanelOff();
    for (int line = 1; line <= algorithmLines; ++line) {
        PromptLine shown;
        const bool marked = line == step.line;
        shown << (marked ? "> " : "  ") << line << "  " << algorithmLine(line, explain_.order);
        if (marked && style_.colour) {
            writeText("\x1b[7m");
            const auto most = static_cast<std::size_t>(std::max(1, columns - 1));
            writeBytes(shown.text(), std::min(shown.length(), most));
            endLineAfter("\x1b[m", 3);
        } else {
            writeCut(shown.text(), shown.length(), columns);
        }
    }
    // What the step did, on two lines at most, broken between words.
    const auto room = static_cast<std::size_t>(std::max(1, columns - 1));
    std::size_t from = 0;
    for (int line = 0; line < sentenceLines; ++line) {
        std::size_t to = std::min(step.said.length(), from + room);
        if (to < step.said.length() && line + 1 < sentenceLines) {
            std::size_t space = to;
            while (space > from && step.said.text()[space] != ' ') {
                --space;
            }
            to = space > from ? space : to;
        }
        writeCut(step.said.text() + from, to - from, columns);
        from = std::min(step.said.length(), to + (to < step.said.length() ? 1 : 0));
    }
    drawn_ = panelLines;
}

// "> 3  while j > 0 and key > a[j - 1]: compare 9 with a[3] = 3: 9 is
// greater", a line of its own.
void ExplainLesson::writeStepLine(const LessonStep& step) const
{
    PromptLine line;
    line << "> " << step.line << " " << algorithmLine(step.line, explain_.order) << " -- ";
    line.append(step.said.text(), step.said.length());
    writeBytes(line.text(), line.length());
    endLine();
}

void ExplainLesson::showPrompt(int steps)
{
    PromptLine line;
    if (keysShown_) {
        line << "-- Enter: step, b: back, n: pass, g: start, G: all, q: quit";
        if (play_ != 0) {
            line << ", Space: pause, + -: speed";
        }
        line << " --";
    } else {
        line << "-- pass " << table_.shown() + 1 << " of " << table_.passes() << ", step "
             << step_ + 1 << " of " << steps << ": ";
        if (play_ != 0) {
            line << (paused_ ? "paused; Space plays" : "playing; Space pauses");
        } else {
            line << "Enter next, b back, n pass";
        }
        line << ", q quit, ? keys --";
    }
    ::showPrompt(line.text(), line.length());
}

void ExplainLesson::show()
{
    const PassLesson lesson = pass();
    const LessonStep step = lesson.step(step_);
    if (dumb_) {
        writeStepLine(step);
        return;
    }
    drawPanel(step);
    showPrompt(lesson.count());
}

void ExplainLesson::takePanelOff()
{
    if (drawn_ > 0) {
        takeLinesOff(drawn_);
        drawn_ = 0;
    } else {
        erasePrompt();
    }
}

void ExplainLesson::moveTo(int pass)
{
    if (!dumb_) {
        takePanelOff();
    }
    table_.moveTo(pass);
}

void ExplainLesson::next()
{
    if (step_ + 1 < pass().count()) {
        ++step_;
        return;
    }
    passWhole();
}

void ExplainLesson::passWhole()
{
    moveTo(table_.shown() + 1);
    step_ = 0;
}

void ExplainLesson::back()
{
    if (step_ > 0) {
        --step_;
        return;
    }
    // A terminal that cannot take lines off keeps its rows.
    if (table_.shown() == 0 || dumb_) {
        return;
    }
    moveTo(table_.shown() - 1);
    step_ = pass().count() - 1;
}

ExplainLesson::Taken ExplainLesson::take(Key key, char c)
{
    const bool wereKeysShown = keysShown_;
    keysShown_ = false;
    if (play_ != 0 && (key == Key::space || c == '+' || c == '-')) {
        paused_ = key == Key::space ? !paused_ : paused_;
        play_ = c == '+'   ? std::max(playFastest, play_ / 2)
                : c == '-' ? std::min(playSlowest, play_ * 2)
                           : play_;
    } else if (key == Key::enter || key == Key::space || key == Key::right) {
        next();
    } else if (key == Key::left || c == 'b' || c == 'p') {
        back();
    } else if (c == 'n') {
        passWhole();
    } else if (key == Key::home || c == 'g') {
        moveTo(0);
        step_ = 0;
    } else if (key == Key::end || key == Key::endOfFile || c == 'G') {
        return Taken::end;
    } else if (c == 'q') {
        return Taken::quit;
    } else if (c == '?') {
        keysShown_ = !wereKeysShown;
    } else {
        // A key of no meaning, or the middle of a sequence, changes
        // nothing; the panel stays as it stands.
        keysShown_ = wereKeysShown;
        return Taken::nothing;
    }
    return Taken::moved;
}

LessonEnd ExplainLesson::run()
{
    KeyDecoder keys(endOfFileByte());
    long long due = monotonicMilliseconds() + play_;
    Taken taken = Taken::moved;
    while (table_.shown() < table_.passes() && !outputLost()) {
        if (taken == Taken::moved) {
            show();
        }
        const bool timed = play_ != 0 && !paused_;
        const long long left = std::max(0LL, due - monotonicMilliseconds());
        const int byte = readKeyByte(timed ? static_cast<int>(left) : -1);
        if (byte == noKey) {
            next();
            taken = Taken::moved;
        } else {
            const Key key =
                byte == endOfInput ? Key::endOfFile : keys.feed(static_cast<char>(byte));
            taken = take(key, key == Key::character ? keys.character() : '\0');
        }
        if (taken == Taken::end || taken == Taken::quit) {
            break;
        }
        if (taken == Taken::moved) {
            due = monotonicMilliseconds() + play_;
        }
    }
    if (!dumb_) {
        takePanelOff();
    }
    if (taken == Taken::quit) {
        return LessonEnd::quit;
    }
    table_.finish();
    return outputLost() ? LessonEnd::lost : LessonEnd::done;
}

} // namespace

LessonEnd runExplainLesson(const PassRecord& record, const TableStyle& style, int playMilliseconds)
{
    ExplainLesson lesson(record, style, playMilliseconds);
    return lesson.run();
}
