#include "table/explain.h"

#include "common/decimal.h"
#include "common/output.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "core/pass_steps.h"

#include <cstddef>
#include <cstring>

namespace {

// One sentence, put together in place; a sentence of two keys, three slots
// and the order's words is far shorter than its room.
class Sentence {
public:
    Sentence& operator<<(const char* words)
    {
        return add(words, std::strlen(words));
    }
    Sentence& operator<<(const KeyText& key)
    {
        return add(key.text, static_cast<std::size_t>(key.length));
    }
    Sentence& operator<<(long long value)
    {
        return *this << numberText(value);
    }

    // The sentence as lines no wider than width (any, for 0): broken at the
    // last space that fits, each further line indented by four.
    void write(int width) const
    {
        std::size_t from = 0;
        const char* indent = "";
        std::size_t fits = width > 0 ? static_cast<std::size_t>(width) : length_;
        while (length_ - from > fits) {
            std::size_t cut = from + fits;
            while (cut > from && text_[cut] != ' ') {
                --cut;
            }
            if (cut == from) {
                break; // one word wider than the line: it goes out whole
            }
            writeText(indent);
            writeBytes(text_ + from, cut - from);
            endLine();
            from = cut + 1;
            indent = "    ";
            fits = static_cast<std::size_t>(width) > 4 ? static_cast<std::size_t>(width) - 4 : 1;
        }
        writeText(indent);
        writeBytes(text_ + from, length_ - from);
        endLine();
    }

private:
    Sentence& add(const char* bytes, std::size_t length)
    {
        const std::size_t fits = length < room - length_ ? length : room - length_;
        std::memcpy(text_ + length_, bytes, fits);
        length_ += fits;
        return *this;
    }

    static constexpr std::size_t room = 256;
    char text_[room] = {};
    std::size_t length_ = 0;
};

KeyText keyOf(const int* after, const int* afterTags, int slot, const ExplainStyle& style)
{
    return keyText(after[slot], afterTags == nullptr ? 0 : afterTags[slot], style.keys);
}

} // namespace

void writePassSentences(const int* after, const int* afterTags, const Pass& p,
                        const ExplainStyle& style)
{
    const OrderWords words = orderWords(style.order, style.keys.letters);
    const KeyText key = keyOf(after, afterTags, p.j, style);
    PassSteps steps(p);
    PassStep step{};
    while (steps.next(step)) {
        if (step.op != StepOp::compare) {
            continue; // a move is told with the compare that made it
        }
        const KeyText with = keyOf(after, afterTags, step.to, style);
        Sentence line;
        line << "  compare " << key << " with a[" << step.at << "] = " << with << ": " << key
             << " ";
        line << (step.before ? words.before : words.notBefore);
        if (style.keys.letters) {
            // "comes before" needs the letter it comes before; "is greater"
            // stands alone.
            line << " " << with;
        }
        if (step.before) {
            line << ", so " << with << " moves right to a[" << step.at + p.h << "]";
        } else {
            line << ", so it stops";
        }
        line.write(style.width);
    }
    Sentence landing;
    landing << "  " << key << (p.j == p.i ? " stays in a[" : " drops into a[") << p.j
            << "]: " << p.compares << plural(p.compares, " compare, ", " compares, ") << p.swaps
            << plural(p.swaps, " swap", " swaps");
    landing.write(style.width);
}

void writePassLine(const int* after, const int* afterTags, const Pass& p, const ExplainStyle& style)
{
    Sentence line;
    line << "Pass " << p.i << " inserts a[" << p.i << "] = " << keyOf(after, afterTags, p.j, style)
         << ":";
    line.write(style.width);
}

bool writeExplainedSort(const PassRecord& record, int width)
{
    const ExplainStyle style{record.order, record.keys, width};
    endLine();
    RowReplay replay(record);
    for (int i = 1; i < record.N && !outputLost(); ++i) {
        replay.forward();
        writePassLine(replay.row(), replay.tags(), replay.shownPass(), style);
        writePassSentences(replay.row(), replay.tags(), replay.shownPass(), style);
    }
    return !outputLost();
}
