#include "lesson/step_play.h"

#include "common/output.h"
#include "common/run_limits.h"
#include "lesson/lesson_keys.h"
#include "lesson/lesson_terminal.h"
#include "lesson/prompt_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int decimal = 10; // the base of the digits typed and shown

// The wait of --play as the prompt says it: "1 s", "0.25 s", "0.05 s".
void writeSeconds(PromptLine& line, int milliseconds)
{
    constexpr int perSecond = 1000;
    line << milliseconds / perSecond;
    int fraction = milliseconds % perSecond;
    if (fraction != 0) {
        char digits[] = ".000";
        for (int place = 3; place >= 1; --place) {
            digits[place] = static_cast<char>('0' + fraction % decimal);
            fraction /= decimal;
        }
        std::size_t end = sizeof digits - 1;
        while (digits[end - 1] == '0') {
            --end;
        }
        digits[end] = '\0';
        line << digits;
    }
    line << " s";
}

// What the lesson is doing between two keys.
struct Steps {
    int play = 0;           // the wait of --play; 0 for --step
    bool paused = false;    // --play only
    int typed = -1;         // the pass being typed, or -1
    bool keysShown = false; // the line of keys stands in the prompt's place
};

// The keys, each with what it does, in as many lines as the width takes.
void writeKeys(PromptLine& line, const Steps& steps)
{
    line.groups({"Enter Space n Right: next;",
                 "b p Left: back;",
                 "g Home: start;",
                 "G End Ctrl-D: all;",
                 "7 Enter: pass 7;"});
    if (steps.play != 0) {
        line << " ";
        line.groups({"Space: pause or play;", "+ -: faster, slower;"});
    }
    line << " ";
    line.kept("q: quit --");
}

// The wait of --play and what Space does to it: "playing, a row every
// 0.5 s; Space pauses,".
void writePlaying(PromptLine& line, const Steps& steps)
{
    line << (steps.paused ? "paused, " : "playing, ");
    const std::size_t from = line.length();
    line << "a row every ";
    writeSeconds(line, steps.play);
    line << ";";
    line.keepBlanksFrom(from);
    line << " ";
    line.kept(steps.paused ? "Space plays," : "Space pauses,");
}

// Where the lesson stands, and the keys it wants most, in groups of words
// that each stay on one line: "-- pass 4 of 11: Enter next, b back, q quit,
// ? keys --". Every prompt begins with the pass.
void showStepPrompt(const LessonTable& table, const Steps& steps)
{
    PromptLine line;
    line << "-- pass " << table.shown() + 1 << " of " << table.passes() << ":";
    line.keepBlanksFrom(0);
    line << " ";
    if (steps.keysShown) {
        writeKeys(line, steps);
    } else if (steps.typed >= 0) {
        const std::size_t from = line.length();
        line << "to pass " << steps.typed << ",";
        line.keepBlanksFrom(from);
        line << " ";
        line.kept("Enter goes there --");
    } else if (steps.play != 0) {
        writePlaying(line, steps);
        line << " ";
        line.groups({"+ faster,", "- slower,", "q quit,", "? keys --"});
    } else {
        line.groups({"Enter next,", "b back,", "q quit,", "? keys --"});
    }
    showPrompt(line.text(), line.length());
}

enum class Move { none, next, back, first, last, quit };

// What a key of --step, or a key of --play other than Space, + and -, does.
Move moveOf(Key key, char character, Steps& steps)
{
    switch (key) {
    case Key::enter:
        if (steps.typed >= 0) {
            return Move::none; // the caller goes to the pass typed
        }
        return Move::next;
    case Key::space:
    case Key::right:
        return Move::next;
    case Key::left:
        return Move::back;
    case Key::down: // the practice's; the table has nothing below the prompt
        return Move::none;
    case Key::home:
        return Move::first;
    case Key::end:
    case Key::endOfFile:
        return Move::last;
    case Key::backspace:
        steps.typed = steps.typed >= decimal ? steps.typed / decimal : -1;
        return Move::none;
    case Key::character:
        break;
    case Key::none:
    case Key::timeUp:
        return Move::none;
    }
    if (character >= '0' && character <= '9') {
        const int digit = character - '0';
        // More digits than any pass has change nothing.
        constexpr int longest = maxNumbers;
        if (steps.typed < longest) {
            steps.typed = std::max(steps.typed, 0) * decimal + digit;
        }
        return Move::none;
    }
    switch (character) {
    case 'n':
        return Move::next;
    case 'b':
    case 'p':
        return Move::back;
    case 'g':
        return Move::first;
    case 'G':
        return Move::last;
    case 'q':
        return Move::quit;
    default:
        return Move::none;
    }
}

// Space, + and - in --play; false for any other key.
bool takePlayKey(Key key, char character, Steps& steps)
{
    if (steps.play == 0) {
        return false;
    }
    if (key == Key::space) {
        steps.paused = !steps.paused;
        return true;
    }
    if (key == Key::character && character == '+') {
        steps.play = std::max(playFastest, steps.play / 2);
        return true;
    }
    if (key == Key::character && character == '-') {
        steps.play = std::min(playSlowest, steps.play * 2);
        return true;
    }
    return false;
}

} // namespace

int playMilliseconds(const char* seconds)
{
    // No sign, exponent, hexadecimal or word, which strtod would take.
    const std::size_t digits = std::strspn(seconds, "0123456789.");
    const char* const point = std::strchr(seconds, '.');
    if (digits == 0 || seconds[digits] != '\0' ||
        (point != nullptr && std::strchr(point + 1, '.') != nullptr)) {
        return 0;
    }
    const double value = std::strtod(seconds, nullptr);
    constexpr double perSecond = 1000.0;
    if (!(value >= playFastest / perSecond && value <= playSlowest / perSecond)) {
        return 0;
    }
    return static_cast<int>(std::lround(value * perSecond));
}

LessonEnd runStepOrPlay(const PassRecord& record, const TableStyle& style, int playMilliseconds)
{
    LessonTable table(record, style);
    KeyDecoder keys(endOfFileByte());
    Steps steps;
    steps.play = playMilliseconds;
    long long due = monotonicMilliseconds() + steps.play;
    while (table.shown() < table.passes() && !outputLost()) {
        showStepPrompt(table, steps);
        const bool timed = steps.play != 0 && !steps.paused;
        const long long left = std::max(0LL, due - monotonicMilliseconds());
        const Key key = readKey(keys, timed ? static_cast<int>(left) : -1);
        if (key == Key::timeUp) {
            table.moveTo(table.shown() + 1);
            due = monotonicMilliseconds() + steps.play;
            continue;
        }
        if (key == Key::none) {
            continue;
        }
        const bool wereKeysShown = steps.keysShown;
        steps.keysShown = false;
        if (takePlayKey(key, keys.character(), steps)) {
            due = monotonicMilliseconds() + steps.play;
            continue;
        }
        if (key == Key::character && keys.character() == '?') {
            steps.keysShown = !wereKeysShown;
            continue;
        }
        if (key == Key::enter && steps.typed >= 0) {
            table.moveTo(steps.typed);
            steps.typed = -1;
            due = monotonicMilliseconds() + steps.play;
            continue;
        }
        switch (moveOf(key, keys.character(), steps)) {
        case Move::next:
            table.moveTo(table.shown() + 1);
            break;
        case Move::back:
            table.moveTo(std::max(0, table.shown() - 1));
            break;
        case Move::first:
            table.moveTo(0);
            break;
        case Move::last:
            table.moveTo(table.passes());
            break;
        case Move::quit:
            erasePrompt();
            return LessonEnd::quit;
        case Move::none:
            continue;
        }
        steps.typed = -1;
        due = monotonicMilliseconds() + steps.play;
    }
    table.finish();
    return outputLost() ? LessonEnd::lost : LessonEnd::done;
}
