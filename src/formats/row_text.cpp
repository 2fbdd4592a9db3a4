#include "formats/row_text.h"

#include "common/output.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void CellRun::clear()
{
    first_ = maxNumbers;
    count_ = 0;
    starts_[first_] = byteRoom / 2;
}

void CellRun::insert(int j, const char* text, int length)
{
    // A cell longer than its room is a fault of the format's: the run stops
    // here rather than let the cells outgrow their buffer.
    if (length < 0 || length > cellRoom || count_ == maxNumbers) {
        std::abort();
    }
    const auto size = static_cast<std::size_t>(length);
    std::size_t* const slots = starts_ + first_;
    if (j < count_ - j) {
        // Cells [0, j) one cell left: each start one slot down and size
        // bytes earlier; the new cell ends where cell j began.
        std::memmove(bytes_ + slots[0] - size, bytes_ + slots[0], slots[j] - slots[0]);
        for (int k = 0; k < j; ++k) {
            slots[k - 1] = slots[k] - size;
        }
        slots[j - 1] = slots[j] - size;
        --first_;
    } else {
        // Cells [j, count) one cell right: each start, and the end, one slot
        // up and size bytes later; the new cell begins where cell j began.
        std::memmove(bytes_ + slots[j] + size, bytes_ + slots[j], slots[count_] - slots[j]);
        for (int k = count_; k >= j; --k) {
            slots[k + 1] = slots[k] + size;
        }
    }
    ++count_;
    std::memcpy(bytes_ + at(j), text, size);
}

namespace {

void insertCell(CellRun& run, int j, CellText cell, const KeyText& key, CellLook look)
{
    char text[cellRoom];
    run.insert(j, text, cell(text, key, look));
}

void writeCells(const CellRun& run, int from, int to)
{
    if (from < to) {
        writeBytes(run.begin(from), run.length(from, to));
    }
}

} // namespace

char* putText(char* at, const char* text)
{
    return std::copy_n(text, std::strlen(text), at);
}

bool rowsKeptAsText(const PassRecord& record)
{
    return record.variant == Variant::shift || record.variant == Variant::exchange ||
           record.variant == Variant::binary;
}

void RowText::start(const PassRecord& record, CellText cell, bool looks)
{
    if (!runs_.holds()) {
        runs_ = OneAtATime<RowRuns>::take();
    }
    record_ = &record;
    cell_ = cell;
    looks_ = looks;
    runs_->given.clear();
    runs_->still.clear();
    runs_->moved.clear();
    for (int k = 0; k < record.N; ++k) {
        insertCell(runs_->given, k, cell, startKey(record, k), CellLook::Still);
    }
    if (record.N > 0) {
        // The first key, in order on its own before any pass.
        insertCell(runs_->still, 0, cell, startKey(record, 0), CellLook::Still);
        if (looks) {
            insertCell(runs_->moved, 0, cell, startKey(record, 0), CellLook::Moved);
        }
    }
}

void RowText::advance(int k)
{
    const Pass& p = record_->passes[k];
    const KeyText key = startKey(*record_, p.i);
    insertCell(runs_->still, p.j, cell_, key, CellLook::Still);
    if (looks_) {
        insertCell(runs_->moved, p.j, cell_, key, CellLook::Moved);
    }
}

void RowText::write(int k) const
{
    const Pass& p = record_->passes[k];
    writeCells(runs_->still, 0, p.j);
    char key[cellRoom];
    const int length = cell_(key, startKey(*record_, p.i), CellLook::Key);
    writeBytes(key, static_cast<std::size_t>(length));
    writeCells(runs_->moved, p.j + 1, p.i + 1);
    writeCells(runs_->given, p.i + 1, record_->N);
}

void RowText::writeKeys(int k, int trim) const
{
    const int N = record_->N;
    const int inOrder = record_->passes[k].i + 1;
    const auto cut = static_cast<std::size_t>(trim);
    if (inOrder < N) {
        writeCells(runs_->still, 0, inOrder);
        writeBytes(runs_->given.begin(inOrder), runs_->given.length(inOrder, N) - cut);
    } else {
        writeBytes(runs_->still.begin(0), runs_->still.length(0, N) - cut);
    }
}

void RepeatedText::make(const char* piece, int times)
{
    const std::size_t length = std::strlen(piece);
    if (length > pieceRoom || times < 0 || times > 2 * maxNumbers) {
        std::abort();
    }
    length_ = 0;
    for (int k = 0; k < times; ++k) {
        std::memcpy(bytes_ + length_, piece, length);
        length_ += length;
    }
}

void RepeatedText::write() const
{
    writeBytes(bytes_, length_);
}
