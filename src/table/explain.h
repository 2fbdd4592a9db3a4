#pragma once

// --explain: what each pass did in words, a line a compare and one for
// where the key landed, under the pass's row of the table (or, with -q,
// under a line naming the pass), in the words of the order and with keys as
// the table shows them:
//
//   4 1         4      4 | 12  [9]  5>  3>  3>
//     compare 9 with a[3] = 3: 9 is greater, so 3 moves right to a[4]
//     compare 9 with a[2] = 3: 9 is greater, so 3 moves right to a[3]
//     compare 9 with a[1] = 5: 9 is greater, so 5 moves right to a[2]
//     compare 9 with a[0] = 12: 9 is not greater, so it stops
//     9 drops into a[1]: 4 compares, 4 swaps
//
// The sentences are read off the pass's record and the list it left, never
// by comparing again.

#include "core/keys.h"
#include "core/order.h"
#include "core/pass.h"
#include "core/pass_record.h"
#include "core/pass_steps.h"
#include "core/variants.h"

#include <cstddef>

// How the sentences are written: the keys as the table shows them, the
// order's words, and the width a line may take (0 for any): a sentence
// wider is broken between words, its further lines indented by four.
struct ExplainStyle {
    Order order;
    KeyStyle keys;
    int width;
    // Whose passes the sentences tell: an exchange, a probe of the binary
    // search, a shift over Shell sort's gap.
    Variant variant;
};

// One sentence, put together in place; a sentence of two keys, three slots
// and the order's words is far shorter than its room.
class Sentence {
public:
    Sentence& operator<<(const char* words);
    Sentence& operator<<(const KeyText& key);
    Sentence& operator<<(long long value);
    Sentence& operator<<(const Sentence& more);

    [[nodiscard]] const char* text() const
    {
        return text_;
    }
    [[nodiscard]] std::size_t length() const
    {
        return length_;
    }

    // The sentence as lines no wider than width (any, for 0): broken at the
    // last space that fits, each further line indented by four.
    void write(int width) const;

    // How many lines write(width) makes, each of them wrapped again on a
    // screen `screen` columns wide where it is wider.
    [[nodiscard]] int lines(int width, int screen) const;

private:
    Sentence& add(const char* bytes, std::size_t length);
    // Calls line(from, to, indented) for each line of write(width).
    template <typename Line> void eachLine(int width, Line line) const;

    static constexpr std::size_t room = 256;
    char text_[room] = {};
    std::size_t length_ = 0;
};

// "compare 9 with a[3] = 3: 9 is greater", and with outcome ", so 3 moves
// right to a[4]" or ", so it stops": the compare `step` of the key with the
// key `with`, for a pass whose neighbours stand h apart.
Sentence compareSentence(const KeyText& key, const KeyText& with, const PassStep& step, int h,
                         const ExplainStyle& style, bool outcome);

// "9 drops into a[1]: 4 compares, 4 swaps", or "9 stays in a[2]: ...";
// exchanges leave the key in its slot ("9 ends in a[1]: ..."), and binary
// insertion's moves come after its search ("9 drops into a[1] once a[1..3]
// moved one place right: ...").
Sentence landingSentence(const KeyText& key, const Pass& p, Variant variant);

// The lines of the sentinel pass p of the record, each indented by two: a
// line a compare, read off where each key stood before the pass ("compare 9
// with a[2] = 3: 9 is greater, so they are exchanged", "... so 12 is
// carried on"), and one of the key that now stands in a[0].
void writeSentinelSentences(const PassRecord& record, const Pass& p, const ExplainStyle& style);

// How many screen lines the sentences of pass p take on a screen `screen`
// columns wide, the list and tags as p left them.
int sentenceLines(const int* after, const int* afterTags, const Pass& p, const ExplainStyle& style,
                  int screen);

// The lines of insertion pass p, from the list after[0..] as p left it and
// its tags (null for none), each indented by two: p.compares lines of
// compares and one of the landing, unless a sentence had to be broken.
void writePassSentences(const int* after, const int* afterTags, const Pass& p,
                        const ExplainStyle& style);

// The line that names pass p when there is no row above its sentences:
// "Pass 4 inserts a[4] = 9:", the key as the list before the pass held it,
// which is where p left it: after[p.j].
void writePassLine(const int* after, const int* afterTags, const Pass& p,
                   const ExplainStyle& style);

// -q --explain: the recorded sort with no table: after an empty line, each
// pass's line and its sentences, the lines no wider than width (0 for any).
// Stops at once when output is lost, and returns false then.
bool writeExplainedSort(const PassRecord& record, int width);
