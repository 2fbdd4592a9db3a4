/*
 * Runs a sort once and keeps it as data, then turns that data into the words and cells that tables
 * and headings are made of. The recording half lets a VariantSort step through the list in place
 * while a parallel array of input places moves with the keys; tags, stability and the key of each
 * pass are all read off those places afterwards. The other half only reads a finished PassRecord:
 * cell texts come from its passes and totals, key texts from its copy of the input, and headings
 * are appended piece by piece to a fixed buffer.
 */
#include "core/pass_record.h"

#include "common/decimal.h"
#include "core/insertion_sort.h"
#include "core/pass_replay.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>

namespace {

// Whether each run of equal keys in the sorted a[0..N-1] holds its input
// places in rising order.
bool placesRise(const int* a, const int* places, int N)
{
    // Equal keys are neighbours in a sorted list, so comparing each with the one before it covers
    // every run. Keys 5, 5, 3 with places 2, 0, 1 give false at k = 1, since 0 < 2.
    for (int k = 1; k < N; ++k) {
        if (a[k] == a[k - 1] && places[k] < places[k - 1]) {
            return false;
        }
    }
    return true;
}

} // namespace

PassRecord recordPasses(int* a, int* tags, int N, long long inversions, Order order, KeyStyle keys)
{
    return recordVariantPasses(Variant::shift, a, tags, N, inversions, order, keys);
}

PassRecord recordVariantPasses(Variant variant, int* a, int* tags, int N, long long inversions,
                               Order order, KeyStyle keys)
{
    PassRecord record;
    // An N out of range returns before the memory is taken, so the record keeps its defaults: N =
    // 0 and null pointers.
    if (N < 1 || N > maxNumbers) {
        return record;
    }
    record.memory = OneAtATime<RecordMemory>::take();
    RecordMemory& memory = *record.memory;
    int* const start = memory.start;
    Pass* const passes = memory.passes;
    int* const places = memory.places;
    // This copy must come before the first pass, because the sort rearranges a itself and key
    // texts are later looked up by input place.
    std::copy(a, a + N, start);
    // From here on places[k] is the input index of the key now at a[k]; the sort moves both arrays
    // together.
    std::iota(places, places + N, 0);
    // Slot 0 is a pass that did nothing, so that passes[k] is the k-th pass and the start row and
    // totals row have an entry to read.
    passes[0] = Pass{0, 0, 0, 0, 1, PassKind::insert};
    VariantSort sort(variant, N, order);
    int count = 0;
    int* const keyPlaces = memory.keyPlaces;
    keyPlaces[0] = 0;
    for (Pass p{0, 0, 0, 0, 1, PassKind::insert}; sort.next(a, places, p);) {
        passes[++count] = p;
        // The pass has just put its key at p.j, so the place found there is that key's input
        // index. Sorting 3, 1, 2 into descending order, pass 2 puts the 2 at slot 1 and leaves
        // places 0, 2, 1, so keyPlaces[2] is 2.
        keyPlaces[count] = places[p.j];
        record.compares += p.compares;
        record.swaps += p.swaps;
        // The places are copied at once, since the insertions that follow go on moving them.
        if (p.kind == PassKind::sentinel) {
            std::copy(places, places + N, memory.sentinelFrom);
            record.sentinelFrom = memory.sentinelFrom;
        }
    }
    if (tags != nullptr) {
        // The tags as the passes left their keys: each from its key's place
        // in the input.
        std::copy(tags, tags + N, memory.tags);
        // Reads from the copy, as tags is overwritten while it is rearranged. Keys 3, 3, 5 with
        // tags 1, 2, 0 sort into descending order with places 2, 0, 1, so tags becomes 0, 1, 2.
        for (int k = 0; k < N; ++k) {
            tags[k] = memory.tags[places[k]];
        }
        record.tags = memory.tags;
    }
    record.start = start;
    record.passes = passes;
    record.N = N;
    record.passCount = count;
    record.keyPlaces = keyPlaces;
    record.variant = variant;
    // Judged from places, not tags, so the verdict is there for a list without tags too.
    record.stable = placesRise(a, places, N);
    record.order = order;
    record.keys = keys;
    record.inversions = inversions;
    record.sorted = isInOrder(a, N, order);
    return record;
}

Columns columnsOf(Sheet sheet, Variant variant)
{
    // Each list with h first, and taken from its second column without it.
    static constexpr Column trace[] = {
        Column::H, Column::I, Column::J, Column::Compares, Column::Swaps};
    static constexpr Column sheets[] = {
        Column::H, Column::I, Column::Key, Column::J, Column::Compares, Column::Swaps};
    // The start moves on and the count shrinks by the same skip: a trace has all five columns for
    // Shell sort, and four, from i on, for the other variants. The arrays are static because the
    // result points into them.
    const int skip = variant == Variant::shell ? 0 : 1;
    if (sheet == Sheet::None) {
        return {trace + skip, static_cast<int>(std::size(trace)) - skip};
    }
    return {sheets + skip, static_cast<int>(std::size(sheets)) - skip};
}

const char* headingOf(Column column)
{
    switch (column) {
    case Column::H:
        return "h";
    case Column::I:
        return "i";
    case Column::Key:
        return "key";
    case Column::J:
        return "j";
    case Column::Compares:
        return "compares";
    case Column::Swaps:
        break;
    }
    return "swaps";
}

bool leftCell(const PassRecord& record, Sheet sheet, Column column, int k, KeyText& text)
{
    const bool totals = k == 0;
    const bool given = column == Column::H || column == Column::I || column == Column::Key;
    // A worksheet gives away only h, i and the key of a pass; its totals row is blank throughout.
    if (sheet == Sheet::Worksheet && (totals || !given)) {
        return false;
    }
    // For the totals row this is the empty pass 0. Some cases below then write text and still
    // return false, so a caller must go by the result and not by text.
    const Pass& p = record.passes[k];
    switch (column) {
    case Column::H:
        text = numberText(p.h);
        return !totals;
    case Column::I:
        if (p.kind == PassKind::sentinel) {
            text = KeyText{{'s'}, 1};
        } else {
            text = numberText(p.i);
        }
        return !totals;
    case Column::Key:
        if (!totals) {
            text = passKey(record, k);
        }
        return !totals;
    case Column::J:
        text = numberText(p.j);
        return !totals;
    case Column::Compares:
        text = numberText(totals ? record.compares : p.compares);
        return true;
    case Column::Swaps:
        break;
    }
    text = numberText(totals ? record.swaps : p.swaps);
    return true;
}

KeyText passKey(const PassRecord& record, int k)
{
    // Without keyPlaces the pass number itself serves as the input index, which holds for shift.
    return startKey(record, record.keyPlaces == nullptr ? k : record.keyPlaces[k]);
}

const char* tableLegendOf(Variant variant)
{
    switch (variant) {
    case Variant::shift:
        return tableLegend;
    case Variant::exchange:
        return "Exchange: pass i exchanges a[i] with each neighbour it goes before, down to a[j]: "
               "[k] is that key, k> moved one place right";
    case Variant::binary:
        return "Binary insertion: pass i finds a[j] for a[i] by binary search and inserts it "
               "there: [k] is that key, k> moved one place right";
    case Variant::sentinel:
        return "Sentinel: pass s brings the first key of the order to a[0] by exchanges, then "
               "pass i inserts a[i] at a[j] with no test of the front: [k] is the key, k> moved "
               "one place right";
    case Variant::shell:
        break;
    }
    return "Shell sort: at gap h, pass i inserts a[i] at a[j] among a[i-h], a[i-2h], ...: [k] is "
           "that key, k> moved h places right";
}

KeyText numberText(long long value)
{
    const DecimalText digits = decimalText(value);
    KeyText text{};
    std::memcpy(text.text, digits.text, static_cast<std::size_t>(digits.length));
    text.length = digits.length;
    return text;
}

KeyText startKey(const PassRecord& record, int k)
{
    // The record's tags are the copy in input order, not the caller's array that was rearranged,
    // so one k indexes both key and tag.
    return keyText(record.start[k], record.tags == nullptr ? 0 : record.tags[k], record.keys);
}

void HeadingWords::add(const char* words)
{
    // The length leaves out the terminating zero, so the next piece starts right after this one;
    // text_ begins zero-filled, which ends the string.
    const std::size_t length = std::strlen(words);
    std::memcpy(text_ + length_, words, length);
    length_ += length;
}

void HeadingWords::add(long long value)
{
    const DecimalText digits = decimalText(value);
    std::memcpy(text_ + length_, digits.text, static_cast<std::size_t>(digits.length));
    length_ += static_cast<std::size_t>(digits.length);
}

void HeadingWords::addCount(long long value, const char* one, const char* many)
{
    add(value);
    add(" ");
    add(plural(value, one, many));
}

void HeadingWords::addKeys(const PassRecord& record)
{
    add(static_cast<long long>(record.N));
    add(" ");
    add(keysNoun(record.keys, record.N));
}

void HeadingWords::addKeysInto(const PassRecord& record)
{
    addKeys(record);
    if (record.variant != Variant::shift) {
        add(" ");
        add(variantPhrase(record.variant));
    }
    add(" into ");
    add(orderWord(record.order));
    add(" order");
}

HeadingWords HeadingWords::of(const PassRecord& record, Sheet sheet)
{
    HeadingWords words;
    // The worksheet's heading returns before any count of compares, swaps or inversions is added.
    if (sheet == Sheet::Worksheet) {
        words.add("Sort ");
        words.add(plural(record.N, "this ", "these "));
        words.addKeysInto(record);
        words.add(": fill in j, the row and the compares and swaps of each pass");
        return words;
    }
    if (sheet == Sheet::Answers) {
        words.add("Answers: ");
    }
    words.addKeys(record);
    words.add(" sorted ");
    // The variant stands between "sorted" and "into" here, so the pieces are added one by one
    // instead of through addKeysInto. Shift is not named.
    if (record.variant != Variant::shift) {
        words.add(variantPhrase(record.variant));
        words.add(" ");
    }
    words.add("into ");
    words.add(orderWord(record.order));
    words.add(" order: ");
    words.addCount(record.compares, "compare", "compares");
    words.add(", ");
    words.addCount(record.swaps, "swap", "swaps");
    words.add(", ");
    words.addCount(record.inversions, "inversion", "inversions");
    return words;
}

HeadingWords HeadingWords::titleOf(const PassRecord& record)
{
    HeadingWords words;
    words.add("Insertion sort of ");
    words.addKeysInto(record);
    words.add(", pass by pass");
    return words;
}

HeadingWords HeadingWords::keysOf(const PassRecord& record)
{
    HeadingWords words;
    words.addKeys(record);
    return words;
}
