#pragma once

// The model of one sort, which every writer of insertion-sort-trace
// renders: what each pass did, with the list as given and its tags, the
// totals and the verdict, kept as data so that a writer knows the totals
// before it writes a row. The rows themselves are made again from it by a
// RowReplay (pass_replay.h).

#include "common/one_at_a_time.h"
#include "common/run_limits.h"
#include "core/keys.h"
#include "core/order.h"
#include "core/pass.h"
#include "core/variants.h"

#include <cstddef>

// The memory of one record, whatever N: its copies of the list as given
// and of the tags, the passes (the most that a sort of maxNumbers keys
// makes, Shell sort's, and a pass 0), the keys' places in the input as the
// sort moves them, and where the sentinel pass took each key from. About
// 2 MB: one record at a time, which its type keeps.
struct RecordMemory {
    int start[maxNumbers];
    int tags[maxNumbers];
    Pass passes[passCount(Variant::shell, maxNumbers) + 1];
    int places[maxNumbers];
    int sentinelFrom[maxNumbers];
    int keyPlaces[passCount(Variant::shell, maxNumbers) + 1];
};

// A record holds the one RecordMemory while it lives, and points into it;
// it can be moved, not copied.
struct PassRecord {
    OneAtATime<RecordMemory> memory;
    const int* start = nullptr;   // the N keys as given
    const int* tags = nullptr;    // their tags (with --tags), or null
    const Pass* passes = nullptr; // passes[k] for k from 1 to passCount, in turn
    int N = 0;
    // passes[i] is pass i for shift, whose passCount is N - 1; Shell sort
    // makes N - h passes for each gap h, and sentinel makes its sentinel
    // pass first and then passes 2 to N - 1.
    int passCount = 0;
    Variant variant = Variant::shift;
    // For the sentinel variant, where each key stood in the list as given
    // after the sentinel pass: the key at k came from sentinelFrom[k].
    const int* sentinelFrom = nullptr;
    // keyPlaces[k], for k from 1 to passCount: where the key of pass k
    // stood in the list as given (k itself for shift, whose pass i takes the
    // key no earlier pass moved; for the sentinel pass, the first key's).
    const int* keyPlaces = nullptr;
    Order order = Order::descending;
    KeyStyle keys; // how the keys are shown
    // The transcript's line that names a made list ("Input: random, N = 5,
    // seed 11"), plain words and numbers, or null for a list read.
    const char* inputLine = nullptr;
    long long compares = 0;
    long long swaps = 0;
    long long inversions = 0; // of the list as given
    bool sorted = false;      // whether the sorted list passed its check
    // Whether equal keys kept their input order, read off the keys' places
    // in the input, moved with them pass by pass.
    bool stable = false;
};

// Sorts a[0..N-1], N from 1 to maxNumbers, with the counted sort into the
// order, pass by pass, and keeps what it did; the record holds its own
// copies of the list as given and of its tags. tags[k] (null for none) move
// with their keys, so that a and tags end sorted together. inversions are
// those of the input; keys are shown in the style. Returns a record with
// N = 0 for an N out of range.
PassRecord recordPasses(int* a, int* tags, int N, long long inversions, Order order, KeyStyle keys);

// recordPasses, with the variant's sort.
PassRecord recordVariantPasses(Variant variant, int* a, int* tags, int N, long long inversions,
                               Order order, KeyStyle keys);

// Which table a handout holds: the trace itself, a worksheet
// whose pass rows are blank but for i and the key (and whose totals are
// blank), or the answers to that worksheet, laid out as the worksheet is.
enum class Sheet { None, Worksheet, Answers };

// The columns before the list's cells, in the order a sheet has them: h
// (the gap, for Shell sort alone), i, the key (on a worksheet and its
// answers, where the row cannot show it before it is filled in), j,
// compares and swaps.
enum class Column { H, I, Key, J, Compares, Swaps };

struct Columns {
    const Column* begin;
    int count;
};

Columns columnsOf(Sheet sheet, Variant variant);

// The heading of a column, as the text table has it ("i", "compares"...).
const char* headingOf(Column column);

// What a cell before the list holds in the row of the record's pass k, or,
// for k = 0, in the totals row: true with its text, or false when it is
// blank (a worksheet's blanks, and the totals row's h, i, key and j).
// Numbers are in decimal, the sentinel pass's i is "s"; the key is as the
// record shows keys.
bool leftCell(const PassRecord& record, Sheet sheet, Column column, int k, KeyText& text);

// The text of the key of the record's pass k, with its tag.
KeyText passKey(const PassRecord& record, int k);

// The one-line legend of a text table or sheet of the variant: what a pass
// does and what its marks say, "Pass i inserts a[i] at a[j]: [k] is that
// key, k> moved one place right" for shift.
const char* tableLegendOf(Variant variant);

// value in decimal, as a cell's text.
KeyText numberText(long long value);

// The text of key k of the list as given, with its tag: a number, or with
// letters a letter. The key of pass i is startKey(record, i), since no
// earlier pass has moved it.
KeyText startKey(const PassRecord& record, int k);

// What the legend of a table says, piece by piece: its lead, and what each
// look of a cell means. The text table and its sheets say it in one line,
// tableLegend; the picture and the page put each meaning in its look.
constexpr const char* legendLead = "Pass i inserts a[i] at a[j]: ";
constexpr const char* legendMoved = "moved one place right";
constexpr const char* legendStill = "stayed";
constexpr const char* tableLegend =
    "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right";

// The lead of the picture's and the page's legend for the variant's pass,
// and what its moved look means.
constexpr const char* legendLeadOf(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return legendLead;
    case Variant::exchange:
        return "Pass i exchanges a[i] with each neighbour it goes before, down to a[j]: ";
    case Variant::binary:
        return "Pass i finds a[j] for a[i] by binary search: ";
    case Variant::sentinel:
        return "Pass s brings the first key to a[0], pass i inserts a[i] at a[j]: ";
    case Variant::shell:
        break;
    }
    return "At gap h, pass i inserts a[i] at a[j]: ";
}

constexpr const char* legendMovedOf(Variant variant)
{
    return variant == Variant::shell ? "moved h places right" : legendMoved;
}

// A line of words that a heading is made of, in fixed words and decimal
// integers alone, so that it needs no escaping in any format.
class HeadingWords {
public:
    [[nodiscard]] const char* text() const
    {
        return text_;
    }
    [[nodiscard]] std::size_t length() const
    {
        return length_;
    }

    // The heading of a sheet, in the words of the record's order. A trace's
    // is the picture's: "12 numbers sorted into descending order: 45 compares, 43 swaps, 35
    // inversions"; the answers' is the same after "Answers: "; a worksheet's says what to do and
    // holds no figure that gives an answer away. Another variant than shift is named after
    // "sorted": "12 numbers sorted by Shell sort into descending order: ...".
    static HeadingWords of(const PassRecord& record, Sheet sheet);

    // The title of a picture or a page: "Insertion sort of 12 numbers into
    // descending order, pass by pass", the variant named as in the heading.
    static HeadingWords titleOf(const PassRecord& record);

    // The count of the record's keys: "12 numbers", "1 letter".
    static HeadingWords keysOf(const PassRecord& record);

private:
    void add(const char* words);
    void add(long long value);
    // value, then the noun, in the plural unless value is 1.
    void addCount(long long value, const char* one, const char* many);
    void addKeys(const PassRecord& record);
    // The keys, the variant but shift, and the order: "12 numbers into
    // descending order".
    void addKeysInto(const PassRecord& record);

    // Four counts of up to 20 digits and the words between them.
    static constexpr std::size_t room = 200;
    char text_[room] = {};
    std::size_t length_ = 0;
};
