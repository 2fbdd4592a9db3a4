// The reading of numbers: a plain number whole in the bytes at hand is
// converted in one pass over its digits; anything else (a bad token, a long
// one, one cut by the end of a block) a byte at a time, into a token that
// keeps only what its message quotes, judged when it ends. The two agree on
// every number the first takes.

#include "input/number_reader.h"

#include "input/stream_blocks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The largest magnitude a token may reach: that of INT_MIN.
constexpr long long magnitudeLimit = 2147483648LL;

constexpr long long decimalBase = 10;

// Where the numbers being read come from, for messages: an argument, by its
// position, or standard input, by the line being read.
struct Place {
    bool standardInput = false;
    long long number = 1;
};

// One number's text as it is read, a character at a time.
struct Token {
    char quoted[quotedReach] = {};
    long long length = 0;
    long long leadingZeros = 0; // after the minus, before any other digit
    bool negative = false;
    bool malformed = false; // a character with no place in a decimal integer
    bool hasDigit = false;
    long long magnitude = 0; // stops growing once past magnitudeLimit
};

// What a byte is to the reader: part of a token, or a separator, of which
// a CR and a LF may end a line.
enum class ByteKind : unsigned char { token, separator, lineFeed, carriageReturn };

constexpr std::array<ByteKind, 256> byteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (const char c : {' ', ',', '\t', '\v', '\f'}) {
        kinds[static_cast<unsigned char>(c)] = ByteKind::separator;
    }
    kinds['\n'] = ByteKind::lineFeed;
    kinds['\r'] = ByteKind::carriageReturn;
    return kinds;
}();

ByteKind kindOf(char c)
{
    return byteKinds[static_cast<unsigned char>(c)];
}

bool outOfRange(const Token& token)
{
    return token.magnitude > (token.negative ? magnitudeLimit : magnitudeLimit - 1);
}

// Adds c to the token. False once reading on could change nothing that the
// token's message says: it is malformed, which nothing after can mend, and
// all of it that is quoted is kept; or it is a run of digits past the int
// range longer than longestDigitRun, its leading zeros not counted (they
// change nothing of its value, so they cannot make it too long to judge).
bool extend(Token& token, char c)
{
    if (token.length < quotedReach) {
        token.quoted[token.length] = c;
    }
    ++token.length;
    if (c >= '0' && c <= '9') {
        if (c == '0' && token.magnitude == 0 && !token.malformed) {
            ++token.leadingZeros;
        }
        token.hasDigit = true;
        if (token.magnitude <= magnitudeLimit) {
            token.magnitude = token.magnitude * decimalBase + (c - '0');
        }
    } else if (c == '-' && token.length == 1) {
        token.negative = true;
    } else {
        token.malformed = true;
    }
    if (token.malformed) {
        return token.length <= quotedReach;
    }
    return !(outOfRange(token) && token.length - token.leadingZeros > longestDigitRun);
}

// The words of a refusal after the token, with room for the longest.
struct Wrong {
    static constexpr std::size_t room = 128;
    char text[room] = {};
    int hintAt = -1; // where ": HINT" begins in text; -1 when there is none
};

// The message of a refused token: its place, its text, what is wrong.
void refuse(const Place& place, const Token& token, const Wrong& wrong, Refusal& refusal)
{
    const Quoted quoted = quote(token.quoted, token.length);
    const int before = place.standardInput ? std::snprintf(refusal.text,
                                                           sizeof refusal.text,
                                                           "line %lld of standard input: %s ",
                                                           place.number,
                                                           quoted.text)
                                           : std::snprintf(refusal.text,
                                                           sizeof refusal.text,
                                                           "argument %lld: %s ",
                                                           place.number,
                                                           quoted.text);
    const auto used = static_cast<std::size_t>(before);
    std::snprintf(refusal.text + used, sizeof refusal.text - used, "%s", wrong.text);
    refusal.hintAt = wrong.hintAt < 0 ? -1 : before + wrong.hintAt;
}

// The characters that look like a minus or a digit and are not ASCII, as
// the UTF-8 of a word processor or of a full-width keyboard writes them: the
// figure dash, the en dash, the minus sign, the small and the full-width
// hyphen-minus, and the full-width digits 0 to 9.
bool looksLikeADigitOrAMinus(const unsigned char* at, long long left)
{
    constexpr unsigned char punctuation = 0xe2;
    constexpr unsigned char generalPunctuation = 0x80;
    constexpr unsigned char figureDash = 0x92;
    constexpr unsigned char enDash = 0x93;
    constexpr unsigned char mathematical = 0x88;
    constexpr unsigned char minusSign = 0x92;
    constexpr unsigned char forms = 0xef;
    constexpr unsigned char smallForms = 0xb9;
    constexpr unsigned char smallHyphenMinus = 0xa3;
    constexpr unsigned char fullWidth = 0xbc;
    constexpr unsigned char fullWidthHyphenMinus = 0x8d;
    constexpr unsigned char fullWidthZero = 0x90;
    constexpr unsigned char fullWidthNine = 0x99;
    if (left < 3) {
        return false;
    }
    if (at[0] == punctuation) {
        return (at[1] == generalPunctuation && (at[2] == figureDash || at[2] == enDash)) ||
               (at[1] == mathematical && at[2] == minusSign);
    }
    if (at[0] == forms) {
        return (at[1] == smallForms && at[2] == smallHyphenMinus) ||
               (at[1] == fullWidth && (at[2] == fullWidthHyphenMinus ||
                                       (at[2] >= fullWidthZero && at[2] <= fullWidthNine)));
    }
    return false;
}

// Whether the quoted part of a token holds such a character.
bool holdsAForeignDigitOrMinus(const Token& token)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(token.quoted);
    const long long kept = token.length < quotedReach ? token.length : quotedReach;
    for (long long k = 0; k < kept && k < quotedLength; ++k) {
        if (looksLikeADigitOrAMinus(bytes + k, kept - k)) {
            return true;
        }
    }
    return false;
}

// The part of a token that its message quotes, and that its hints are
// judged by: the reader keeps no more of a bad token.
std::string_view quotedPart(const Token& token)
{
    return {token.quoted,
            static_cast<std::size_t>(std::min<long long>(token.length, quotedLength))};
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, an e and digits: a number in a calculator's notation, not a
// word, though it holds a letter.
bool isExponentForm(std::string_view text)
{
    const std::size_t e = text.find_first_of("eE");
    const auto digitsOnly = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), isAsciiDigit);
    };
    // Cut without substr, which may throw and so needs the C++ runtime.
    return e != std::string_view::npos && digitsOnly({text.data(), e}) &&
           digitsOnly({text.data() + e + 1, text.size() - e - 1});
}

// Letters and digits, a letter among them: most likely keys meant for
// --letters, or a key of --tags pasted back ("3a").
bool isWordOfLettersAndDigits(std::string_view text)
{
    const auto letterOrDigit = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); };
    return std::any_of(text.begin(), text.end(), isAsciiLetter) &&
           std::all_of(text.begin(), text.end(), letterOrDigit) && !isExponentForm(text);
}

// The first of the characters that lists are sometimes separated by and
// this reader does not read as a separator, in text that otherwise holds
// only digits and minus signs ("5;3;9", "|"); '\0' when there is none.
char foreignSeparator(std::string_view text)
{
    constexpr std::string_view foreign = ";:|";
    const std::size_t first = text.find_first_of(foreign);
    const bool onlyNumbers = text.find_first_not_of("0123456789-;:|") == std::string_view::npos;
    return first != std::string_view::npos && onlyNumbers ? text[first] : '\0';
}

// Whether the first bytes of a stream are the byte-order mark of UTF-16,
// little-endian (FF FE) or big-endian (FE FF).
bool isUtf16Mark(const Token& token)
{
    const auto first = static_cast<unsigned char>(token.quoted[0]);
    const auto second = static_cast<unsigned char>(token.quoted[1]);
    constexpr unsigned char ff = 0xff;
    constexpr unsigned char fe = 0xfe;
    return token.length >= 2 && ((first == ff && second == fe) || (first == fe && second == ff));
}

// What a token and where it stands say of the reason a bad token has.
struct TokenContext {
    const Token& token;
    const Place& place;
    bool startsInput; // its first byte is the first of standard input
    bool firstToken;  // no token came before it on standard input
};

// Why a token that is not a decimal integer is refused, with what most
// likely was meant when its text shows it: the first that applies.
Wrong notDecimal(const TokenContext& at)
{
    const std::string_view text = quotedPart(at.token);
    const char* hint = "";
    char separator[] = "numbers are separated by white space or commas, not \"?\"";
    if (holdsAForeignDigitOrMinus(at.token)) {
        hint = "only the ASCII digits 0-9 and the ASCII minus - are read";
    } else if (at.firstToken && isAsciiLetter(text[0])) {
        hint = std::all_of(text.begin(), text.end(), isAsciiLetter)
                   ? "leave out the heading line, or to sort letters, use --letters"
                   : "leave out the heading line";
    } else if (isWordOfLettersAndDigits(text)) {
        hint = "to sort letters, use --letters";
    } else if (const char c = foreignSeparator(text); c != '\0') {
        *std::strchr(separator, '?') = c;
        hint = separator;
    }
    Wrong wrong;
    const int plain = std::snprintf(wrong.text, sizeof wrong.text, "is not a decimal integer");
    if (*hint != '\0') {
        const auto used = static_cast<std::size_t>(plain);
        std::snprintf(wrong.text + used, sizeof wrong.text - used, ": %s", hint);
        wrong.hintAt = plain;
    }
    return wrong;
}

// Judges a whole token: adds its value to the list, or says what is wrong
// with it and returns false.
bool take(const TokenContext& at, KeyList& list, Refusal& refusal)
{
    const Token& token = at.token;
    const bool malformed = token.malformed || !token.hasDigit;
    Wrong wrong;
    if (malformed && at.startsInput && isUtf16Mark(token)) {
        std::snprintf(refusal.text,
                      sizeof refusal.text,
                      "standard input is UTF-16 (it begins with the bytes %02X %02X): save the "
                      "file as UTF-8",
                      static_cast<unsigned char>(token.quoted[0]),
                      static_cast<unsigned char>(token.quoted[1]));
        return false;
    }
    if (malformed) {
        wrong = notDecimal(at);
    } else if (outOfRange(token)) {
        std::snprintf(
            wrong.text, sizeof wrong.text, "is outside the int range, -2147483648 to 2147483647");
    } else if (list.count == maxNumbers) {
        std::snprintf(wrong.text,
                      sizeof wrong.text,
                      "is one number too many: a run sorts at most %d",
                      maxNumbers);
    } else {
        const long long value = token.negative ? -token.magnitude : token.magnitude;
        list.values[list.count++] = static_cast<int>(value);
        return true;
    }
    refuse(at.place, token, wrong, refusal);
    return false;
}

// Where a reading stands between one block of bytes and the next.
struct Reading {
    Place place;
    Token token;
    bool inToken = false;
    bool afterCarriageReturn = false;
    // For the block being read: whether it opens standard input.
    bool startOfInput = false;
    bool tokenStartsInput = false;
    // The list's count before the reading: while it holds, no token has
    // been read on standard input.
    int countBefore = 0;
};

// The token being read, in its place.
TokenContext contextOf(const Reading& reading, const KeyList& list)
{
    return {reading.token,
            reading.place,
            reading.tokenStartsInput,
            reading.place.standardInput && list.count == reading.countBefore};
}

// The most digits of a plain number: room for any int and leading zeros,
// too few to overflow.
constexpr std::size_t plainDigits = 18;

// Reads, from text on, separators and plain numbers: each an optional
// minus and one to plainDigits digits, ended by a separator, its value
// within the int range, with room for it in the list. Counts on standard
// input the lines the separators end: each CR and each LF, but the LF of a
// CR LF, which the caller discounts where a block cuts the pair. Returns
// where it stops: at the first token that is not plain, to be read a byte
// at a time, or at the sentinel after the bytes, which ends no token, so
// that a number it ends, which may go on in the next block, is not plain.
// What it counts is kept in locals, which the compiler can hold in
// registers, and stored once.
const char* readPlainNumbers(Reading& reading, const char* text, KeyList& list)
{
    long long lineEnds = 0;
    int count = list.count;
    // The separators after a number begin at the byte that ended it.
    for (ByteKind kind = kindOf(*text);;) {
        for (; kind != ByteKind::token; kind = kindOf(*++text)) {
            if (kind != ByteKind::separator) {
                lineEnds += kind == ByteKind::carriageReturn && text[1] == '\n' ? 0 : 1;
            }
        }
        if (count == maxNumbers) {
            break;
        }
        const bool negative = *text == '-';
        const char* const digits = negative ? text + 1 : text;
        const char* at = digits;
        // Wraps, harmlessly, in a run of digits too long to be plain.
        std::uint64_t magnitude = 0;
        for (auto digit = static_cast<unsigned char>(*at) - unsigned{'0'}; digit < decimalBase;
             digit = static_cast<unsigned char>(*++at) - unsigned{'0'}) {
            magnitude = magnitude * decimalBase + digit;
        }
        kind = kindOf(*at);
        // One compare for "no digit" and "too many".
        const auto length = static_cast<std::size_t>(at - digits);
        if (length - 1 >= plainDigits || kind == ByteKind::token ||
            magnitude > static_cast<std::uint64_t>(magnitudeLimit - (negative ? 0 : 1))) {
            break;
        }
        const auto value = static_cast<long long>(magnitude);
        list.values[count++] = static_cast<int>(negative ? -value : value);
        text = at;
    }
    list.count = count;
    if (reading.place.standardInput) {
        reading.place.number += lineEnds;
    }
    return text;
}

// Reads the bytes of a block from begin up to end, numbers separated by
// white space and commas, on from where the reading stands, and puts the
// sentinel, a byte that ends no token and is no digit, after them. Returns false after saying what
// was wrong, at the first bad token or the first number too many, or at a token cut off unread; a
// token still open at end waits for more bytes.
bool readBlock(Reading& reading, const char* begin, char* end, KeyList& list, Refusal& refusal)
{
    *end = '\0';
    const char* const start = begin;
    const char* text = start;
    const bool startsInput = reading.startOfInput;
    reading.startOfInput = false;
    // The LF of a CR LF that the end of the last block cut ends no line.
    if (reading.afterCarriageReturn && *text == '\n' && reading.place.standardInput) {
        --reading.place.number;
    }
    reading.afterCarriageReturn = end[-1] == '\r';
    for (;;) {
        if (!reading.inToken) {
            text = readPlainNumbers(reading, text, list);
            if (text == end) {
                return true;
            }
            reading.token = Token{};
            reading.inToken = true;
            reading.tokenStartsInput = startsInput && text == start;
        }
        for (; text < end && kindOf(*text) == ByteKind::token; ++text) {
            if (!extend(reading.token, *text)) {
                return take(contextOf(reading, list), list, refusal);
            }
        }
        if (text == end) {
            return true;
        }
        if (!take(contextOf(reading, list), list, refusal)) {
            return false;
        }
        reading.inToken = false;
    }
}

// The end of the input: judges the token it ends.
bool endReading(const Reading& reading, KeyList& list, Refusal& refusal)
{
    return !reading.inToken || take(contextOf(reading, list), list, refusal);
}

} // namespace

bool readArgument(const char* text, int position, KeyList& list, Refusal& refusal)
{
    // Read from the block as standard input is, a block at a time.
    Reading reading;
    reading.place = Place{false, position};
    const OneAtATime<Block> held = OneAtATime<Block>::take();
    Block& block = *held;
    for (std::size_t left = std::strlen(text); left > 0;) {
        const std::size_t length = std::min(left, Block::size);
        std::memcpy(block.bytes, text, length);
        if (!readBlock(reading, block.bytes, block.bytes + length, list, refusal)) {
            return false;
        }
        text += length;
        left -= length;
    }
    return endReading(reading, list, refusal);
}

bool readStream(int descriptor, KeyList& list, Refusal& refusal)
{
    Reading reading;
    reading.place = Place{true, 1};
    reading.countBefore = list.count;
    const OneAtATime<Block> block = OneAtATime<Block>::take();
    const StreamEnd end =
        readBlocks(descriptor, *block, [&](char* begin, char* blockEnd, bool opensStream) {
            reading.startOfInput = opensStream;
            return readBlock(reading, begin, blockEnd, list, refusal);
        });
    switch (end) {
    case StreamEnd::whole:
        return endReading(reading, list, refusal);
    case StreamEnd::stopped:
        return false;
    case StreamEnd::failed:
        break;
    }
    // A token cut short by the failure would be judged on part of its
    // text: the failure is what went wrong.
    refuseFailedRead(refusal);
    return false;
}
