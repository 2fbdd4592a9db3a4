#include "input/letter_reader.h"

#include "input/stream_blocks.h"

#include "common/quote.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// Where the reading stands, for messages.
struct Place {
    bool standardInput = false;
    long long number = 1; // the argument's position, or the line
    long long column = 0; // of the last byte taken
};

// What a byte is to the block loop: a key, a separator, one of the two
// that end a line, or anything else, which the byte-at-a-time reader judges.
enum class ByteKind : unsigned char { other, letter, separator, lineFeed, carriageReturn };

constexpr std::array<ByteKind, 256> byteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (unsigned c = 'A'; c <= 'Z'; ++c) {
        kinds[c] = ByteKind::letter;
        kinds[c + ('a' - 'A')] = ByteKind::letter;
    }
    for (const char c : {' ', ',', '\t', '\v', '\f'}) {
        kinds[static_cast<unsigned char>(c)] = ByteKind::separator;
    }
    kinds['\n'] = ByteKind::lineFeed;
    kinds['\r'] = ByteKind::carriageReturn;
    return kinds;
}();

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSeparator(unsigned char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// How many bytes a UTF-8 sequence that begins with c holds; 1 for a byte
// that begins none.
int sequenceLength(unsigned char c)
{
    constexpr unsigned char twoBytes = 0xc2;
    constexpr unsigned char threeBytes = 0xe0;
    constexpr unsigned char fourBytes = 0xf0;
    constexpr unsigned char beyond = 0xf5;
    if (c >= twoBytes && c < threeBytes) {
        return 2;
    }
    if (c >= threeBytes && c < fourBytes) {
        return 3;
    }
    if (c >= fourBytes && c < beyond) {
        return 4;
    }
    return 1;
}

bool isContinuation(unsigned char c)
{
    constexpr unsigned char mask = 0xc0;
    constexpr unsigned char continuation = 0x80;
    return (c & mask) == continuation;
}

// Reads keys a byte at a time. Once a byte is refused, it gathers the rest
// of its UTF-8 sequence, so that the message shows the whole character.
class LetterReader {
public:
    LetterReader(Place place, KeyList& list, Refusal& refusal)
        : place_(place), list_(list), refusal_(refusal)
    {
    }

    // False once the input is refused and reading on can change nothing.
    bool take(unsigned char c)
    {
        if (bad_ > 0) {
            if (bad_ < wanted_ && (isContinuation(c) || fault_ == Fault::utf16)) {
                character_[bad_++] = static_cast<char>(c);
                return bad_ < wanted_;
            }
            return false;
        }
        ++place_.column;
        // The first byte of standard input that may begin UTF-16's mark:
        // the next one tells.
        if (place_.standardInput && !markSkipped_ && place_.number == 1 && place_.column == 1 &&
            (c == markFF || c == markFE)) {
            fault_ = Fault::utf16;
            character_[0] = static_cast<char>(c);
            bad_ = 1;
            wanted_ = 2;
            return true;
        }
        if (isLetter(c)) {
            if (list_.count == maxNumbers) {
                fault_ = Fault::tooMany;
                character_[0] = static_cast<char>(c);
                bad_ = 1;
                wanted_ = 1;
                return false;
            }
            list_.values[list_.count++] = c;
            afterCarriageReturn_ = false;
        } else if (isSeparator(c)) {
            endsLine(c);
        } else {
            fault_ = Fault::notALetter;
            character_[0] = static_cast<char>(c);
            bad_ = 1;
            wanted_ = sequenceLength(c);
            return bad_ < wanted_;
        }
        return true;
    }

    // Takes bytes from the front of [from, to) for as long as they are
    // letters with room in the list, or separators, and returns where it
    // stopped: at to, or at the byte that take() must judge. Each byte is
    // looked at once, with no test of the list's room: it reads no more
    // bytes than there is room for letters. A LF ends a line, and so does
    // a CR but the one of a CR LF, whose LF ends it; the column and the
    // lines are worked out from where the last line ended, and stored once.
    const unsigned char* takePlain(const unsigned char* from, const unsigned char* to)
    {
        if (bad_ > 0) {
            return from;
        }
        const std::ptrdiff_t room = maxNumbers - list_.count;
        const unsigned char* const end = from + std::min(to - from, room);
        int* out = list_.values + list_.count;
        // The LF of a CR LF that the last bytes taken cut: its CR counted.
        long long lines = afterCarriageReturn_ && from < end && *from == '\n' ? -1 : 0;
        const unsigned char* lineStart = nullptr;
        const unsigned char* at = from;
        for (; at < end; ++at) {
            const ByteKind kind = byteKinds[*at];
            if (kind == ByteKind::letter) {
                *out++ = *at;
            } else if (kind == ByteKind::lineFeed) {
                ++lines;
                lineStart = at + 1;
            } else if (kind == ByteKind::carriageReturn) {
                lines += at + 1 < end && at[1] == '\n' ? 0 : 1;
                lineStart = at + 1;
            } else if (kind == ByteKind::other) {
                break;
            }
        }
        list_.count = static_cast<int>(out - list_.values);
        if (at > from) {
            afterCarriageReturn_ = at[-1] == '\r';
        }
        if (!place_.standardInput || lineStart == nullptr) {
            place_.column += at - from;
        } else {
            place_.number += lines;
            place_.column = at - lineStart;
        }
        return at;
    }

    // UTF-8's byte-order mark opened the stream and was skipped: what
    // follows it is no mark of UTF-16's, though it stands in column 1.
    void markSkipped()
    {
        markSkipped_ = true;
    }

    // True when nothing was refused; else fills the refusal.
    bool finish()
    {
        if (fault_ == Fault::utf16) {
            const auto second = static_cast<unsigned char>(character_[1]);
            const auto first = static_cast<unsigned char>(character_[0]);
            if (bad_ == 2 && second == (first == markFF ? markFE : markFF)) {
                std::snprintf(refusal_.text,
                              sizeof refusal_.text,
                              "standard input is UTF-16 (it begins with the bytes %02X %02X): "
                              "save the file as UTF-8",
                              first,
                              second);
                return false;
            }
            // No mark: the byte alone is what is refused.
            fault_ = Fault::notALetter;
            bad_ = 1;
        }
        if (fault_ == Fault::none) {
            return true;
        }
        // The words and the digits of maxNumbers.
        constexpr std::size_t wrongRoom = 64;
        char wrong[wrongRoom] = "is not a letter";
        if (fault_ == Fault::tooMany) {
            std::snprintf(
                wrong, sizeof wrong, "is one letter too many: a run sorts at most %d", maxNumbers);
        }
        std::snprintf(refusal_.text,
                      sizeof refusal_.text,
                      "%s %lld%s, column %lld: %s %s",
                      place_.standardInput ? "line" : "argument",
                      place_.number,
                      place_.standardInput ? " of standard input" : "",
                      place_.column,
                      quote(character_, bad_).text,
                      wrong);
        return false;
    }

private:
    // On standard input a CR, a LF or a CR LF ends one line, and the column
    // starts again.
    void endsLine(unsigned char c)
    {
        if (!place_.standardInput) {
            return;
        }
        if (c == '\r' || (c == '\n' && !afterCarriageReturn_)) {
            ++place_.number;
            place_.column = 0;
        } else if (c == '\n') {
            place_.column = 0;
        }
        afterCarriageReturn_ = c == '\r';
    }

    Place place_;
    KeyList& list_;
    Refusal& refusal_;
    bool afterCarriageReturn_ = false;
    bool markSkipped_ = false;
    // The bytes of UTF-16's byte-order marks, FF FE and FE FF.
    static constexpr unsigned char markFF = 0xff;
    static constexpr unsigned char markFE = 0xfe;
    enum class Fault { none, notALetter, tooMany, utf16 } fault_ = Fault::none;
    char character_[4] = {};
    int bad_ = 0;
    int wanted_ = 0;
};

// Reads bytes[0..length) on the block loop, and a byte at a time from
// wherever it stops; false once the input is refused.
bool takeAll(LetterReader& reader, const unsigned char* bytes, std::size_t length)
{
    const unsigned char* const end = bytes + length;
    for (const unsigned char* at = bytes; at < end; ++at) {
        at = reader.takePlain(at, end);
        if (at < end && !reader.take(*at)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool readLetterArgument(const char* text, int position, KeyList& list, Refusal& refusal)
{
    LetterReader reader(Place{false, position, 0}, list, refusal);
    takeAll(reader, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    return reader.finish();
}

bool readLetterStream(int descriptor, KeyList& list, Refusal& refusal)
{
    LetterReader reader(Place{true, 1, 0}, list, refusal);
    const OneAtATime<Block> block = OneAtATime<Block>::take();
    const StreamEnd end =
        readBlocks(descriptor, *block, [&](const char* begin, const char* to, bool opens) {
            if (!opens) {
                reader.markSkipped();
            }
            return takeAll(reader,
                           reinterpret_cast<const unsigned char*>(begin),
                           static_cast<std::size_t>(to - begin));
        });
    if (end == StreamEnd::failed) {
        refuseFailedRead(refusal);
        return false;
    }
    return reader.finish();
}
