#include "core/pass_record.h"

#include "common/run_limits.h"
#include "core/insertion_sort.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <numeric>

namespace {

// The record's own copy of the list as given, and its passes; in static
// storage, so that a run's stack stays small whatever N.
int* startStorage()
{
    static int start[maxNumbers];
    return start;
}

// The most passes a sort of maxNumbers keys makes, Shell sort's, and a
// pass 0 that none of them is.
Pass* passStorage()
{
    static Pass passes[passCount(Variant::shell, maxNumbers) + 1];
    return passes;
}

int* placeStorage()
{
    static int places[maxNumbers];
    return places;
}

int* sentinelStorage()
{
    static int from[maxNumbers];
    return from;
}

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

int* rowStorage()
{
    static int row[maxNumbers];
    return row;
}

int* rowTagStorage()
{
    static int tags[maxNumbers];
    return tags;
}

} // namespace

PassRecord recordPasses(int* a, int N, long long inversions, Order order, KeyStyle keys,
                        const int* tags)
{
    return recordVariantPasses(Variant::shift, a, N, inversions, order, keys, tags);
}

PassRecord recordVariantPasses(Variant variant, int* a, int N, long long inversions, Order order,
                               KeyStyle keys, const int* tags)
{
    PassRecord record;
    if (N < 1 || N > maxNumbers) {
        return record;
    }
    int* const start = startStorage();
    Pass* const passes = passStorage();
    int* const places = placeStorage();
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
            std::copy(places, places + N, sentinelStorage());
            record.sentinelFrom = sentinelStorage();
        }
    }
    record.start = start;
    record.passes = passes;
    record.N = N;
    record.passCount = count;
    record.variant = variant;
    record.stable = placesRise(a, places, N);
    record.order = order;
    record.keys = keys;
    record.tags = tags;
    record.inversions = inversions;
    record.sorted = isInOrder(a, N, order);
    return record;
}

Columns columnsOf(Sheet sheet)
{
    static constexpr Column trace[] = {Column::I, Column::J, Column::Compares, Column::Swaps};
    static constexpr Column sheets[] = {
        Column::I, Column::Key, Column::J, Column::Compares, Column::Swaps};
    if (sheet == Sheet::Trace) {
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
        text = decimalText(i);
        return !totals;
    case Column::Key:
        if (!totals) {
            text = startKey(record, i);
        }
        return !totals;
    case Column::J:
        text = decimalText(record.passes[i].j);
        return !totals;
    case Column::Compares:
        text = decimalText(totals ? record.compares : record.passes[i].compares);
        return true;
    case Column::Swaps:
        break;
    }
    text = decimalText(totals ? record.swaps : record.passes[i].swaps);
    return true;
}

bool rowsFilled(Sheet sheet)
{
    return sheet != Sheet::Worksheet;
}

CellLook cellLook(const Pass& p, int k)
{
    if (k == p.j) {
        return CellLook::Key;
    }
    return k > p.j && k <= p.i && (k - p.j) % p.h == 0 ? CellLook::Moved : CellLook::Still;
}

KeyText decimalText(long long value)
{
    KeyText text{};
    text.length =
        static_cast<int>(std::to_chars(text.text, text.text + keyTextRoom, value).ptr - text.text);
    return text;
}

KeyText startKey(const PassRecord& record, int k)
{
    return keyText(record.start[k], record.tags == nullptr ? 0 : record.tags[k], record.keys);
}

RowReplay::RowReplay(const PassRecord& record)
    : record_(record), row_(rowStorage()), tags_(record.tags == nullptr ? nullptr : rowTagStorage())
{
    std::copy(record.start, record.start + record.N, row_);
    if (tags_ != nullptr) {
        std::copy(record.tags, record.tags + record.N, tags_);
    }
}

void RowReplay::advance(int k)
{
    const Pass& p = record_.passes[k];
    if (p.kind == PassKind::sentinel) {
        // The first pass of its sort: it leaves the list as given in the
        // places it recorded.
        for (int at = 0; at < record_.N; ++at) {
            row_[at] = record_.start[record_.sentinelFrom[at]];
            if (tags_ != nullptr) {
                tags_[at] = record_.tags[record_.sentinelFrom[at]];
            }
        }
        return;
    }
    followInsert(row_, p);
    if (tags_ != nullptr) {
        followInsert(tags_, p);
    }
}

KeyText RowReplay::keyAt(int k) const
{
    return keyText(row_[k], tags_ == nullptr ? 0 : tags_[k], record_.keys);
}

void HeadingWords::add(const char* words)
{
    const std::size_t length = std::strlen(words);
    std::memcpy(text_ + length_, words, length);
    length_ += length;
}

void HeadingWords::add(long long value)
{
    char* const at = text_ + length_;
    length_ += static_cast<std::size_t>(std::to_chars(at, text_ + room, value).ptr - at);
}

void HeadingWords::addCount(long long value, const char* one, const char* many)
{
    add(value);
    add(" ");
    add(value == 1 ? one : many);
}

void HeadingWords::addKeys(const PassRecord& record)
{
    const bool letters = record.keys.letters;
    addCount(record.N, letters ? "letter" : "number", letters ? "letters" : "numbers");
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
    words.add(" sorted into ");
    words.add(orderWord(record.order));
    words.add(" order: ");
    words.addCount(record.compares, "compare", "compares");
    words.add(", ");
    words.addCount(record.swaps, "swap", "swaps");
    words.add(", ");
    words.addCount(record.inversions, "inversion", "inversions");
    return words;
}
