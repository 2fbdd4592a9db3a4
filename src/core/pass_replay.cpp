#include "core/pass_replay.h"

#include <cstddef>
#include <cstring>

void replayPass(int* a, const Pass& p)
{
    const int key = a[p.i];
    if (p.h == 1) {
        std::memmove(a + p.j + 1, a + p.j, static_cast<std::size_t>(p.i - p.j) * sizeof *a);
    } else {
        for (int k = p.i; k > p.j; k -= p.h) {
            a[k] = a[k - p.h];
        }
    }
    a[p.j] = key;
}

void undoPass(int* a, const Pass& p)
{
    const int key = a[p.j];
    if (p.h == 1) {
        std::memmove(a + p.j, a + p.j + 1, static_cast<std::size_t>(p.i - p.j) * sizeof *a);
    } else {
        for (int k = p.j; k < p.i; k += p.h) {
            a[k] = a[k + p.h];
        }
    }
    a[p.i] = key;
}

CellLook cellLook(const Pass& p, int k)
{
    if (k == p.j) {
        return CellLook::Key;
    }
    return k > p.j && k <= p.i && (k - p.j) % p.h == 0 ? CellLook::Moved : CellLook::Still;
}

RowReplay::RowReplay(const PassRecord& record)
    : record_(record), rows_(OneAtATime<ReplayRows>::take()), row_(rows_->row),
      tags_(record.tags == nullptr ? nullptr : rows_->tags)
{
    layFrom(nullptr);
}

// The list as given, or as the sentinel pass left it: the key at k from
// from[k] of the list as given (null: k itself).
void RowReplay::layFrom(const int* from)
{
    for (int k = 0; k < record_.N; ++k) {
        const int given = from == nullptr ? k : from[k];
        row_[k] = record_.start[given];
        if (tags_ != nullptr) {
            tags_[k] = record_.tags[given];
        }
    }
}

void RowReplay::forward()
{
    const Pass& p = record_.passes[++pass_];
    if (p.kind == PassKind::sentinel) {
        layFrom(record_.sentinelFrom);
        return;
    }
    replayPass(row_, p);
    if (tags_ != nullptr) {
        replayPass(tags_, p);
    }
}

void RowReplay::back()
{
    const Pass& p = record_.passes[pass_--];
    if (p.kind == PassKind::sentinel) {
        layFrom(nullptr); // the first pass of its sort, so back to the start
        return;
    }
    undoPass(row_, p);
    if (tags_ != nullptr) {
        undoPass(tags_, p);
    }
}

KeyText RowReplay::keyAt(int k) const
{
    return keyText(row_[k], tags_ == nullptr ? 0 : tags_[k], record_.keys);
}

Cell RowReplay::cell(int k, Sheet sheet) const
{
    if (pass_ == 0) {
        return {CellLook::Start, keyAt(k)};
    }
    if (sheet == Sheet::Worksheet) {
        return {CellLook::Blank, KeyText{}};
    }
    const Pass& p = shownPass();
    if (p.kind == PassKind::sentinel) {
        // The first key of the order at 0, and every key it passed, which
        // came from the slot to its left.
        const CellLook look = k == 0                             ? CellLook::Key
                              : record_.sentinelFrom[k] == k - 1 ? CellLook::Moved
                                                                 : CellLook::Still;
        return {look, keyAt(k)};
    }
    return {cellLook(p, k), keyAt(k)};
}
