#pragma once

// Standard input as both readers take it: a block at a time, one read(2) a
// block, a read cut by a signal tried again, a failure told in one message,
// and UTF-8's byte-order mark skipped where it opens the stream, since
// spreadsheets begin the CSV files they save with one.

#include "common/one_at_a_time.h"
#include "input/key_list.h"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

// A block of bytes to read, with room after them for a sentinel byte that a
// reader may put there: one reading at a time holds it.
struct Block {
    static constexpr std::size_t size = std::size_t{1} << 16; // as much as a pipe holds
    char bytes[size + 1];
};

// How a reading of a stream ended: at its end, stopped by the reader, or by
// a failure to read.
enum class StreamEnd { whole, stopped, failed };

// The bytes of UTF-8's byte-order mark, EF BB BF.
constexpr std::size_t markLength = 3;

// How many of bytes[0..length) open the mark: length itself while they are
// all of its first bytes, else 0 (markLength for a whole mark).
std::size_t markBegun(const char* bytes, std::size_t length);

// "cannot read standard input: REASON", for the errno of a failed read.
void refuseFailedRead(Refusal& refusal);

// Reads the descriptor to its end into the block, and hands the bytes of
// each read to take(begin, end, opensStream), which returns false to stop
// reading; opensStream is true for the bytes that open the stream, and
// false for those after a mark that was skipped. A first read that brings
// only the first bytes of a mark is followed by more until the mark is
// whole or is not one, so that a mark cut by a pipe is skipped all the
// same. Never hands on an empty block.
template <typename Take> StreamEnd readBlocks(int descriptor, Block& block, Take take)
{
    bool first = true;
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = read(descriptor, block.bytes + filled, Block::size - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return StreamEnd::failed;
        }
        filled += static_cast<std::size_t>(got);
        const std::size_t begun = first ? markBegun(block.bytes, filled) : 0;
        if (got > 0 && begun > 0 && begun < markLength) {
            continue;
        }
        const std::size_t skip = begun == markLength ? markLength : 0;
        if (filled > skip && !take(block.bytes + skip, block.bytes + filled, first && skip == 0)) {
            return StreamEnd::stopped;
        }
        if (got == 0) {
            return StreamEnd::whole;
        }
        first = false;
        filled = 0;
    }
}
