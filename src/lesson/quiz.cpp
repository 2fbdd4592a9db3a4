#include "lesson/quiz.h"

#include "common/decimal.h"
#include "common/output.h"
#include "common/run_limits.h"
#include "lesson/lesson_keys.h"
#include "lesson/lesson_terminal.h"

#include <algorithm>

namespace {

constexpr int decimal = 10; // the base of the slots typed

// One question of the quiz as it stands: its pass, the answer being typed,
// what the try before it brought.
struct Question {
    int pass = 0; // the record's pass, counted from 1
    int i = 0;
    int h = 1;         // the gap of Shell sort's pass, else 1
    int typed = -1;    // -1 while no digit is typed
    int tries = 0;     // wrong answers so far
    PromptLine before; // "right -- ", the last answer, or the hint
};

KeyText keyAt(const QuizList& list, int k)
{
    return keyText(list.keys[k], list.tags == nullptr ? 0 : list.tags[k], list.style);
}

// The question, after what the answer before brought: "right -- pass 4:
// the key is 9 (a[4]); where does it land? j = ", or after a wrong answer
// "pass 4: not 3: " and the hint; or the keys. Every prompt begins with the
// pass, and the answer being typed stays on one line with its "j =".
void showQuestion(const Question& q, const QuizList& list, bool keysShown)
{
    PromptLine line;
    if (keysShown) {
        line << "-- pass " << q.i << ":";
        line.keepBlanksFrom(0);
        line << " ";
        line << "the slot j where the key lands, then Enter; ";
        line.groups({"Backspace mends it;", "Ctrl-D: the rest;", "q: quit --"});
        showPrompt(line.text(), line.length());
        return;
    }
    if (q.tries == 0) {
        line.append(q.before.text(), q.before.length());
    }
    const std::size_t pass = line.length();
    line << "pass " << q.i;
    if (q.h > 1) {
        line << " at gap " << q.h;
    }
    line << ":";
    line.keepBlanksFrom(pass);
    line << " ";
    if (q.tries == 0) {
        line << "the key is " << keyAt(list, q.i) << " (a[" << q.i << "]); where does it land? ";
    } else {
        line.append(q.before.text(), q.before.length());
    }
    const std::size_t answer = line.length();
    line << "j = ";
    if (q.typed >= 0) {
        line << q.typed;
    }
    line.keepBlanksFrom(answer);
    showPrompt(line.text(), line.length());
}

// What the learner ended the question with.
enum class Answer { given, rest, quit };

// Reads keys until an answer is given with Enter, or q or Ctrl-D.
Answer awaitAnswer(Question& q, const QuizList& list, KeyDecoder& keys)
{
    bool keysShown = false;
    for (;;) {
        showQuestion(q, list, keysShown);
        const Key key = readKey(keys, -1);
        if (key == Key::none || key == Key::timeUp) {
            continue;
        }
        keysShown = false;
        const char c = keys.character();
        if (key == Key::endOfFile) {
            return Answer::rest;
        }
        if (key == Key::enter && q.typed >= 0) {
            return Answer::given;
        }
        if (key == Key::backspace) {
            q.typed = q.typed >= decimal ? q.typed / decimal : -1;
        } else if (key == Key::character && c >= '0' && c <= '9') {
            if (q.typed < maxNumbers) { // more digits than any slot has change nothing
                q.typed = std::max(q.typed, 0) * decimal + (c - '0');
            }
        } else if (key == Key::character && c == 'q') {
            return Answer::quit;
        } else if (key == Key::character && c == '?') {
            keysShown = true;
        }
    }
}

// The question asked until it is answered right, or wrong twice with the
// hint between; or until the learner ends it.
Answer askTwice(Question& q, const QuizList& list, int answer, KeyDecoder& keys)
{
    for (;;) {
        const Answer given = awaitAnswer(q, list, keys);
        if (given != Answer::given || q.typed == answer || q.tries == 1) {
            return given;
        }
        q.tries = 1;
        q.before = PromptLine();
        writeHint(q.before, list, Pass{q.i, answer, 0, 0, q.h, PassKind::insert}, q.typed);
        q.before << "; ";
        q.typed = -1;
    }
}

} // namespace

void writeHint(PromptLine& line, const QuizList& before, const Pass& p, int guess)
{
    const int i = p.i;
    const int h = p.h;
    const int answer = p.j;
    const bool descending = before.order == Order::descending;
    const char* passes = descending ? " is greater than a[" : " is smaller than a[";
    const char* stops = descending ? " is not greater than a[" : " is not smaller than a[";
    if (before.style.letters) {
        passes = descending ? " comes after a[" : " comes before a[";
        stops = descending ? " does not come after a[" : " does not come before a[";
    }
    line << "not " << guess << ": ";
    if (guess > i) {
        line << "the key of pass " << i << " lands in a[0] to a[" << i << "]";
    } else if ((i - guess) % h != 0) {
        // A pass over a gap moves its key along one chain of slots.
        line << "at gap " << h << " the key of pass " << i << " lands a multiple of " << h
             << " slots left of a[" << i << "]";
    } else if (guess > answer) {
        // Every key of the chain from the answer up to i - h is one the key
        // moves past.
        line << keyAt(before, i) << passes << guess - h << "] = " << keyAt(before, guess - h)
             << ", so it moves on past it";
    } else {
        // Every key of the chain before the answer is one that stops it.
        line << keyAt(before, i) << stops << guess << "] = " << keyAt(before, guess)
             << (h == 1 ? ", so it stops to its right" : ", so it stops one gap to its right");
    }
}

void writeScore(PromptLine& line, int first, int second, int asked)
{
    line << "You placed " << first << " of " << asked << " " << plural(asked, "key", "keys")
         << " at the first try and " << second << " at the second.";
}

LessonEnd runQuiz(const PassRecord& record, const TableStyle& style)
{
    LessonTable table(record, style);
    // The replay's list and tags, which the table moves as it goes.
    const QuizList list{table.list().row(), table.list().tags(), record.keys, record.order};
    KeyDecoder keys(endOfFileByte());
    int first = 0;
    int second = 0;
    int asked = 0;
    PromptLine last; // what the answer before brought
    while (table.shown() < table.passes() && !outputLost()) {
        const Pass& upcoming = table.upcoming();
        if (upcoming.kind == PassKind::sentinel) {
            // Its exchanges bring the first key to a[0], which is no slot to
            // ask: the row is shown, and the questions go on after it.
            table.moveTo(table.shown() + 1);
            continue;
        }
        Question q;
        q.pass = table.shown() + 1;
        q.i = upcoming.i;
        q.h = upcoming.h;
        q.before = last;
        const int answer = upcoming.j;
        const Answer given = askTwice(q, list, answer, keys);
        if (given == Answer::quit) {
            erasePrompt();
            return LessonEnd::quit;
        }
        if (given == Answer::rest) {
            break;
        }
        ++asked;
        last = PromptLine();
        if (q.typed == answer) {
            ++(q.tries == 0 ? first : second);
            last << "right -- ";
        } else {
            last << "no: it lands at j = " << answer << " -- ";
        }
        table.moveTo(q.pass);
    }
    table.finish();
    if (asked > 0 && !outputLost()) {
        PromptLine score;
        writeScore(score, first, second, asked);
        writeBytes(score.text(), score.length());
        endLine();
    }
    return outputLost() ? LessonEnd::lost : LessonEnd::done;
}
