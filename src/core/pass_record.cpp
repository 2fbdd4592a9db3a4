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
    if (N < 1 || N > maxNumbers) {
        return record;
    }
    record.memory = OneAtATime<RecordMemory>::take();
    RecordMemory& memory = *record.memory;
    int* const start = memory.start;
    Pass* const passes = memory.passes;
    int* const places = memory.places;
    std::copy(a, a + N, start);
    std::iota(places, places + N, 0);
    passes[0] = Pass{0, 0, 0, 0, 1, PassKind::insert};
    VariantSort sort(variant, N, order);
    int count = 0;
    for (Pass p{0, 0, 0, 0, 1, PassKind::insert}; sort.next(a, places, p);) {
        passes[++count] = p;
        record.compares += p.compares;
        record.swaps += p.swaps;
        if (p.kind == PassKind::sentinel) {
            std::copy(places, places + N, memory.sentinelFrom);
            record.sentinelFrom = memory.sentinelFrom;
        }
    }
    if (tags != nullptr) {
        // The tags as the passes left their keys: each from its key's place
        // in the input.
        std::copy(tags, tags + N, memory.tags);
        for (int k = 0; k < N; ++k) {
            tags[k] = memory.tags[places[k]];
        }
        record.tags = memory.tags;
    }
    record.start = start;
    record.passes = passes;
    record.N = N;
    record.passCount = count;
    record.variant = variant;
    record.stable = placesRise(a, places, N);
    record.order = order;
    record.keys = keys;
    record.inversions = inversions;
    record.sorted = isInOrder(a, N, order);
    return record;
}

Columns columnsOf(Sheet sheet)
{
    static constexpr Column trace[] = {Column::I, Column::J, Column::Compares, Column::Swaps};
    static constexpr Column sheets[] = {
        Column::I, Column::Key, Column::J, Column::Compares, Column::Swaps};
    if (sheet == Sheet::None) {
        return {trace, static_cast<int>(std::size(trace))};
    }
    return {sheets, static_cast<int>(std::size(sheets))};
}

const char* headingOf(Column column)
{
    switch (column) {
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

bool leftCell(const PassRecord& record, Sheet sheet, Column column, int i, KeyText& text)
{
    const bool totals = i == 0;
    if (sheet == Sheet::Worksheet && (totals || (column != Column::I && column != Column::Key))) {
        return false;
    }
    switch (column) {
    case Column::I:
        text = numberText(i);
        return !totals;
    case Column::Key:
        if (!totals) {
            text = startKey(record, i);
        }
        return !totals;
    case Column::J:
        text = numberText(record.passes[i].j);
        return !totals;
    case Column::Compares:
        text = numberText(totals ? record.compares : record.passes[i].compares);
        return true;
    case Column::Swaps:
        break;
    }
    text = numberText(totals ? record.swaps : record.passes[i].swaps);
    return true;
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
    return keyText(record.start[k], record.tags == nullptr ? 0 : record.tags[k], record.keys);
}

void HeadingWords::add(const char* words)
{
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

HeadingWords HeadingWords::of(const PassRecord& record, Sheet sheet)
{
    HeadingWords words;
    if (sheet == Sheet::Worksheet) {
        words.add("Sort ");
        words.add(record.N == 1 ? "this " : "these ");
        words.addKeys(record);
        words.add(" into ");
        words.add(orderWord(record.order));
        words.add(" order: fill in j, the row and the compares and swaps of each pass");
        return words;
    }
    if (sheet == Sheet::Answers) {
        words.add("Answers: ");
    }
    words.addKeys(record);
    words.add(" sorted ");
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
    words.addKeys(record);
    if (record.variant != Variant::shift) {
        words.add(" ");
        words.add(variantPhrase(record.variant));
    }
    words.add(" into ");
    words.add(orderWord(record.order));
    words.add(" order, pass by pass");
    return words;
}

HeadingWords HeadingWords::keysOf(const PassRecord& record)
{
    HeadingWords words;
    words.addKeys(record);
    return words;
}
