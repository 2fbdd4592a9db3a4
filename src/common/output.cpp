#include "common/output.h"

#include "common/decimal.h"

#include "version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include <sys/uio.h>
#include <unistd.h>

namespace {

// The most bytes writeEach puts after a value.
constexpr std::size_t eachAfterRoom = 8;

// The cause of the first write to standard output that failed, or 0 while
// all have succeeded.
int& failedWriteCause()
{
    static int cause = 0;
    return cause;
}

// Writes the pieces in order, as few calls as the descriptor allows: a short
// write goes on from where it stopped and an interrupted one is tried again.
// The first failure is kept with its cause, and after it nothing is written.
void writePieces(iovec* pieces, int count)
{
    while (count > 0 && failedWriteCause() == 0) {
        const ssize_t written = count == 1
                                    ? write(STDOUT_FILENO, pieces[0].iov_base, pieces[0].iov_len)
                                    : writev(STDOUT_FILENO, pieces, count);
        if (written < 0) {
            if (errno != EINTR) {
                failedWriteCause() = errno != 0 ? errno : EIO;
            }
            continue;
        }
        auto left = static_cast<std::size_t>(written);
        while (count > 0 && left >= pieces[0].iov_len) {
            left -= pieces[0].iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces[0].iov_base = static_cast<char*>(pieces[0].iov_base) + left;
            pieces[0].iov_len -= left;
        }
    }
}

// Every member has its initializer, so the one buffer is initialized at
// compile time: a buffer made at its first use would need a guard from the
// C++ runtime library, which a dynamically linked program would then load.
struct LineBuffer {
    static constexpr std::size_t size = std::size_t{1} << 16;
    // The most pieces one write takes: far below the system's IOV_MAX.
    static constexpr int mostPieces = 128;
    char bytes[size]{};
    std::size_t used = 0;
    // The line's pieces so far, in order: parts of bytes and bytes left in
    // place; bytes[0..queued) are in them already.
    iovec pieces[mostPieces]{};
    int pieceCount = 0;
    std::size_t queued = 0;
    // Between beginDocument and endDocument: lines wait for a full buffer.
    bool document = false;
    // Between beginRow and endRow: lines wait for the row's end.
    bool row = false;
};

LineBuffer& line()
{
    static LineBuffer buffer;
    return buffer;
}

// The bytes gathered since the last piece become a piece of their own.
void closeGathered(LineBuffer& buffer)
{
    if (buffer.used > buffer.queued) {
        buffer.pieces[buffer.pieceCount++] = {buffer.bytes + buffer.queued,
                                              buffer.used - buffer.queued};
        buffer.queued = buffer.used;
    }
}

// Writes the line's pieces, the bytes gathered after them and then more
// bytes, in one call as far as the descriptor takes them, and empties the
// buffer.
void writeGatheredThen(const char* more, std::size_t length)
{
    LineBuffer& buffer = line();
    closeGathered(buffer);
    if (length > 0) {
        buffer.pieces[buffer.pieceCount++] = {const_cast<char*>(more), length};
    }
    writePieces(buffer.pieces, buffer.pieceCount);
    buffer.pieceCount = 0;
    buffer.used = 0;
    buffer.queued = 0;
}

// Fills the buffer, sending each full one with one write, so that every
// block but a document's last is exactly the buffer's size.
void gatherInBlocks(const char* bytes, std::size_t length)
{
    LineBuffer& buffer = line();
    while (length > 0) {
        const std::size_t part = std::min(length, LineBuffer::size - buffer.used);
        std::memcpy(buffer.bytes + buffer.used, bytes, part);
        buffer.used += part;
        bytes += part;
        length -= part;
        if (buffer.used == LineBuffer::size) {
            writeGatheredThen(nullptr, 0);
        }
    }
}

} // namespace

void writeBytes(const char* bytes, std::size_t length)
{
    LineBuffer& buffer = line();
    if (buffer.document) {
        gatherInBlocks(bytes, length);
        return;
    }
    if (buffer.used + length > LineBuffer::size) {
        writeGatheredThen(bytes, length);
        return;
    }
    std::memcpy(buffer.bytes + buffer.used, bytes, length);
    buffer.used += length;
}

void writeBytesInPlace(const char* bytes, std::size_t length)
{
    // Fewer bytes than this cost less to copy than a piece of their own.
    constexpr std::size_t copiedAtMost = 512;
    LineBuffer& buffer = line();
    if (buffer.document || (length <= copiedAtMost && buffer.used + length <= LineBuffer::size)) {
        writeBytes(bytes, length);
        return;
    }
    // Room for this piece, the gathered part before it, and the two that
    // the line's write may add.
    if (buffer.pieceCount + 4 > LineBuffer::mostPieces) {
        writeGatheredThen(nullptr, 0);
    }
    closeGathered(buffer);
    buffer.pieces[buffer.pieceCount++] = {const_cast<char*>(bytes), length};
}

void writeText(const char* text)
{
    writeBytes(text, std::strlen(text));
}

void writeInteger(long long value)
{
    const DecimalText digits = decimalText(value);
    writeBytes(digits.text, static_cast<std::size_t>(digits.length));
}

void writeEach(const int* values, int N, const char* after)
{
    const std::size_t afterLength = std::min(std::strlen(after), eachAfterRoom);
    // A sign, every digit an int can have, and what follows it.
    constexpr std::size_t most = std::numeric_limits<int>::digits10 + 2 + eachAfterRoom;
    // Gathered here and handed on a chunk at a time, not a piece at a time.
    constexpr std::size_t chunkSize = 512;
    char chunk[chunkSize];
    std::size_t used = 0;
    for (int k = 0; k < N; ++k) {
        if (used + most > chunkSize) {
            writeBytes(chunk, used);
            used = 0;
        }
        char* const end = std::to_chars(chunk + used, chunk + chunkSize, values[k]).ptr;
        std::memcpy(end, after, afterLength);
        used = static_cast<std::size_t>(end - chunk) + afterLength;
    }
    writeBytes(chunk, used);
}

// snprintf rather than to_chars, which would bring in the C++ runtime
// library: a dynamic link would load it for two numbers, and the loading
// costs ten times the rest of a run.
void writeReal(double value)
{
    // A sign, six digits, the point and an exponent of up to three digits
    // come to 13; the rest is margin.
    constexpr std::size_t room = 32;
    char text[room];
    const int length = std::snprintf(text, sizeof text, "%g", value);
    writeBytes(text, static_cast<std::size_t>(length));
}

void endLine()
{
    writeBytes("\n", 1);
    if (!line().document && !line().row) {
        writeGatheredThen(nullptr, 0);
    }
}

void endLineAfter(const char* bytes, std::size_t length)
{
    writeBytesInPlace(bytes, length);
    endLine();
}

void beginRow()
{
    line().row = true;
}

void endRow()
{
    LineBuffer& buffer = line();
    buffer.row = false;
    if (!buffer.document) {
        writeGatheredThen(nullptr, 0);
    }
}

void writeLine(const char* label, long long value)
{
    writeText(label);
    writeInteger(value);
    endLine();
}

void beginDocument()
{
    line().document = true;
}

void endDocument()
{
    LineBuffer& buffer = line();
    if (buffer.document) {
        buffer.document = false;
        writeGatheredThen(nullptr, 0);
    }
}

bool outputLost()
{
    return failedWriteCause() != 0;
}

int finishRun(const char* program, bool sorted)
{
    endDocument();
    if (const int cause = failedWriteCause(); cause != 0) {
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(cause));
        return 1;
    }
    return sorted ? 0 : 1;
}

int writeVersion(const char* program)
{
    writeText(program);
    writeText(" ");
    writeText(insertionSortVersion);
    endLine();
    return finishRun(program, true);
}
