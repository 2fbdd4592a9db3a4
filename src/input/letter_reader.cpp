#include "input/letter_reader.h"

#include "common/quote.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <unistd.h>

namespace {

// Where the reading stands, for messages.
struct Place {
    bool standardInput = false;
    long long number = 1; // the argument's position, or the line
    long long column = 0; // of the last byte taken
};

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
    LetterReader(Place place, NumberList& list, Refusal& refusal)
        : place_(place), list_(list), refusal_(refusal)
    {
    }

    // False once the input is refused and reading on can change nothing.
    bool take(unsigned char c)
    {
        if (bad_ > 0) {
            if (bad_ < wanted_ && isContinuation(c)) {
                character_[bad_++] = static_cast<char>(c);
                return bad_ < wanted_;
            }
            return false;
        }
        ++place_.column;
        if (isLetter(c)) {
            if (list_.count == maxNumbers) {
                fault_ = Fault::tooMany;
                character_[0] = static_cast<char>(c);
                bad_ = 1;
                wanted_ = 1;
                return false;
            }
            list_.values[list_.count++] = c;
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

    // True when nothing was refused; else fills the refusal.
    bool finish()
    {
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
    NumberList& list_;
    Refusal& refusal_;
    bool afterCarriageReturn_ = false;
    enum class Fault { none, notALetter, tooMany } fault_ = Fault::none;
    char character_[4] = {};
    int bad_ = 0;
    int wanted_ = 0;
};

} // namespace

bool readLetterArgument(const char* text, int position, NumberList& list, Refusal& refusal)
{
    LetterReader reader(Place{false, position, 0}, list, refusal);
    for (; *text != '\0'; ++text) {
        if (!reader.take(static_cast<unsigned char>(*text))) {
            break;
        }
    }
    return reader.finish();
}

bool readLetterStream(std::FILE* in, NumberList& list, Refusal& refusal)
{
    LetterReader reader(Place{true, 1, 0}, list, refusal);
    constexpr std::size_t blockSize = std::size_t{1} << 16;
    static char block[blockSize];
    for (;;) {
        const ssize_t got = read(fileno(in), block, blockSize);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            std::snprintf(refusal.text,
                          sizeof refusal.text,
                          "cannot read standard input: %s",
                          std::strerror(errno));
            return false;
        }
        if (got == 0) {
            return reader.finish();
        }
        for (ssize_t k = 0; k < got; ++k) {
            if (!reader.take(static_cast<unsigned char>(block[k]))) {
                return reader.finish();
            }
        }
    }
}
