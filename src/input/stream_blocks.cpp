/*
 * Recognises a byte-order mark for readBlocks and words read failures.
 */
#include "input/stream_blocks.h"

#include <cstdio>
#include <cstring>

std::size_t markBegun(const char* bytes, std::size_t length)
{
    constexpr char mark[] = "\xef\xbb\xbf";
    const std::size_t looked = length < markLength ? length : markLength;
    // EF BB alone gives 2, so readBlocks reads on; EF 41 gives 0.
    return std::memcmp(bytes, mark, looked) == 0 ? looked : 0;
}

void refuseFailedRead(Refusal& refusal)
{
    // No call may change errno between the failed read and here.
    std::snprintf(
        refusal.text, sizeof refusal.text, "cannot read standard input: %s", std::strerror(errno));
}
