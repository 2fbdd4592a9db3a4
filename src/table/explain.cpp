/*
 * Tells a recorded pass in words, one sentence for each compare and one for where the key ended.
 * Sentences are put together in a fixed buffer and broken into lines only when written or counted,
 * by one shared routine, so both agree on the breaks. Insertion passes are walked through
 * PassSteps against the list as the pass left it; the sentinel pass is walked through
 * SentinelSteps against the keys as they stood at the start. The whole-sort writer moves a replay
 * forward one pass at a time and tells each pass from it.
 */
#include "table/explain.h"

#include "common/decimal.h"
#include "common/output.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"

#include <cstddef>
#include <cstring>

Sentence& Sentence::operator<<(const char* words)
{
    return add(words, std::strlen(words));
}

Sentence& Sentence::operator<<(const KeyText& key)
{
    return add(key.text, static_cast<std::size_t>(key.length));
}

Sentence& Sentence::operator<<(long long value)
{
    return *this << numberText(value);
}

Sentence& Sentence::operator<<(const Sentence& more)
{
    return add(more.text_, more.length_);
}

// Takes what still fits and drops the rest without a sign. length_ never passes room, so the
// subtraction cannot wrap. A full buffer has no null at its end, so text_ is to be read with
// length_.
Sentence& Sentence::add(const char* bytes, std::size_t length)
{
    const std::size_t fits = length < room - length_ ? length : room - length_;
    std::memcpy(text_ + length_, bytes, fits);
    length_ += fits;
    return *this;
}

// Each cut falls on a space, which is left out. With width 10, "9 stays in a[2]" is cut at byte
// 10, the space after "in", so the second line starts at byte 11. A width of 0 makes the whole
// sentence fit at once.
template <typename Line> void Sentence::eachLine(int width, Line line) const
{
    std::size_t from = 0;
    bool indented = false;
    std::size_t fits = width > 0 ? static_cast<std::size_t>(width) : length_;
    while (length_ - from > fits) {
        std::size_t cut = from + fits;
        while (cut > from && text_[cut] != ' ') {
            --cut;
        }
        if (cut == from) {
            break; // one word wider than the line: it goes out whole
        }
        line(from, cut, indented);
        from = cut + 1;
        indented = true;
        // The indent takes four columns of each further line. A width of 4 or less falls back to
        // 1, since the unsigned subtraction would give 0 or wrap.
        fits = static_cast<std::size_t>(width) > 4 ? static_cast<std::size_t>(width) - 4 : 1;
    }
    line(from, length_, indented);
}

void Sentence::write(int width) const
{
    eachLine(width, [this](std::size_t from, std::size_t to, bool indented) {
        writeText(indented ? "    " : "");
        writeBytes(text_ + from, to - from);
        endLine();
    });
}

int Sentence::lines(int width, int screen) const
{
    int count = 0;
    eachLine(width, [&count, screen](std::size_t from, std::size_t to, bool indented) {
        const auto columns = static_cast<int>(to - from) + (indented ? 4 : 0);
        // Rounded up: 100 columns on a screen of 80 count as 2 lines. A screen of 0 or less counts
        // each line once.
        count += columns <= screen || screen <= 0 ? 1 : (columns + screen - 1) / screen;
    });
    return count;
}

namespace {

KeyText keyOf(const int* after, const int* afterTags, int slot, const ExplainStyle& style)
{
    return keyText(after[slot], afterTags == nullptr ? 0 : afterTags[slot], style.keys);
}

} // namespace

Sentence compareSentence(const KeyText& key, const KeyText& with, const PassStep& step, int h,
                         const ExplainStyle& style, bool outcome)
{
    const OrderWords words = orderWords(style.order, style.keys.letters);
    Sentence line;
    line << "compare " << key << " with a[" << step.at << "] = " << with << ": " << key << " "
         << (step.before ? words.before : words.notBefore);
    if (style.keys.letters) {
        // "comes before" needs the letter it comes before; "is greater"
        // stands alone.
        line << " " << with;
    }
    if (!outcome) {
        return line;
    }
    // Asked first, because a probe whose answer is no narrows the search and does not end it.
    if (style.variant == Variant::binary) {
        // Where the search narrows to: the slots still open.
        line << ", so it goes in a[" << step.lo;
        if (step.hi != step.lo) {
            line << ".." << step.hi;
        }
        line << "]";
    } else if (!step.before) {
        line << ", so it stops";
    } else if (style.variant == Variant::exchange) {
        line << ", so they are exchanged";
    } else {
        // Over a gap the key moves h slots, not one: with h = 3, the key of a[2] goes to a[5].
        line << ", so " << with << " moves right to a[" << step.at + h << "]";
    }
    return line;
}

Sentence landingSentence(const KeyText& key, const Pass& p, Variant variant)
{
    Sentence line;
    line << key;
    if (p.j == p.i) {
        line << " stays in a[" << p.j << "]";
    } else if (variant == Variant::exchange) {
        line << " ends in a[" << p.j << "]";
    } else if (variant == Variant::binary) {
        line << " drops into a[" << p.j << "] once a[" << p.j;
        // The slots that moved are j to i - 1: j = 1 and i = 4 give a[1..3], while j = 1 and i = 2
        // give just a[1], written without a range.
        if (p.i - 1 != p.j) {
            line << ".." << p.i - 1;
        }
        line << "] moved one place right";
    } else {
        line << " drops into a[" << p.j << "]";
    }
    line << ": " << p.compares << plural(p.compares, " compare, ", " compares, ") << p.swaps
         << plural(p.swaps, " swap", " swaps");
    return line;
}

namespace {

// Calls told(sentence) for each sentence of pass p, indented by two, the
// list and tags as p left them.
template <typename Told>
void eachSentence(const int* after, const int* afterTags, const Pass& p, const ExplainStyle& style,
                  Told told)
{
    const KeyText key = keyOf(after, afterTags, p.j, style);
    PassSteps steps(p, style.variant);
    for (PassStep step{}; steps.next(step);) {
        if (step.op == StepOp::compare) {
            // A move is told with the compare that made it.
            Sentence line;
            // The other key is looked up at step.to, not step.at, since the list is the one after
            // the pass: a 3 that moved from a[3] to a[4] is found in a[4].
            told(line << "  "
                      << compareSentence(
                             key, keyOf(after, afterTags, step.to, style), step, p.h, style, true));
        }
    }
    Sentence landing;
    landing << "  ";
    told(landing << landingSentence(key, p, style.variant));
}

} // namespace

void writePassSentences(const int* after, const int* afterTags, const Pass& p,
                        const ExplainStyle& style)
{
    eachSentence(
        after, afterTags, p, style, [&style](const Sentence& line) { line.write(style.width); });
}

// Runs the same walk as writePassSentences, so the count follows a change made to the sentences.
int sentenceLines(const int* after, const int* afterTags, const Pass& p, const ExplainStyle& style,
                  int screen)
{
    int lines = 0;
    eachSentence(after, afterTags, p, style, [&](const Sentence& line) {
        lines += line.lines(style.width, screen);
    });
    return lines;
}

void writePassLine(const int* after, const int* afterTags, const Pass& p, const ExplainStyle& style)
{
    Sentence line;
    line << "Pass " << p.i;
    if (p.h > 1) {
        line << " at gap " << p.h;
    }
    line << " inserts a[" << p.i << "] = " << keyOf(after, afterTags, p.j, style) << ":";
    line.write(style.width);
}

bool writeExplainedSort(const PassRecord& record, int width)
{
    const ExplainStyle style{record.order, record.keys, width, record.variant};
    endLine();
    RowReplay replay(record);
    // The loss of output is looked at before each pass, so a long sort stops early. forward() must
    // come before shownPass(), row() and tags(), which then speak of pass k.
    for (int k = 1; k <= record.passCount && !outputLost(); ++k) {
        replay.forward();
        if (replay.shownPass().kind == PassKind::sentinel) {
            writeText("The sentinel pass:");
            endLine();
            writeSentinelSentences(record, replay.shownPass(), style);
            continue;
        }
        writePassLine(replay.row(), replay.tags(), replay.shownPass(), style);
        writePassSentences(replay.row(), replay.tags(), replay.shownPass(), style);
    }
    return !outputLost();
}

void writeSentinelSentences(const PassRecord& record, const Pass& p, const ExplainStyle& style)
{
    const OrderWords words = orderWords(style.order, style.keys.letters);
    SentinelSteps steps(record.sentinelFrom, record.N);
    KeyText carried{};
    for (PassStep step{}; steps.next(step);) {
        if (step.op != StepOp::compare) {
            continue; // an exchange is told with the compare that made it
        }
        carried = startKey(record, step.key);
        const KeyText with = startKey(record, step.at);
        Sentence line;
        line << "  compare " << carried << " with a[" << step.at << "] = " << with << ": "
             << carried << " " << (step.before ? words.before : words.notBefore);
        if (style.keys.letters) {
            line << " " << with;
        }
        if (step.before) {
            line << ", so they are exchanged";
        } else {
            line << ", so " << with << " is carried on";
            // Matters after the last compare alone, when carried is the key the landing line
            // names; an earlier value is replaced from step.key at the next compare.
            carried = with;
        }
        line.write(style.width);
    }
    Sentence landing;
    landing << "  " << carried << " stands in a[0]: " << p.compares
            << plural(p.compares, " compare, ", " compares, ") << p.swaps
            << plural(p.swaps, " swap", " swaps");
    landing.write(style.width);
}
