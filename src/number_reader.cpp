// The reading of numbers: a byte at a time, into a token that keeps only what
// its message quotes, judged when it ends.

#include "number_reader.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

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

bool isSeparator(int c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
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

// The message of a refused token: its place, its text, what is wrong.
void refuse(const Place& place, const Token& token, const char* wrong, Refusal& refusal)
{
    const Quoted quoted = quote(token.quoted, token.length);
    if (place.standardInput) {
        std::snprintf(refusal.text,
                      sizeof refusal.text,
                      "line %lld of standard input: %s %s",
                      place.number,
                      quoted.text,
                      wrong);
    } else {
        std::snprintf(refusal.text,
                      sizeof refusal.text,
                      "argument %lld: %s %s",
                      place.number,
                      quoted.text,
                      wrong);
    }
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

// The three bytes of U+FEFF in UTF-8, which spreadsheets put before a CSV.
bool isByteOrderMark(const Token& token)
{
    return token.length == 3 && std::memcmp(token.quoted, "\xef\xbb\xbf", 3) == 0;
}

// Judges a whole token: adds its value to the list, or says what is wrong
// with it and returns false.
bool take(const Token& token, const Place& place, NumberList& list, Refusal& refusal)
{
    const bool malformed = token.malformed || !token.hasDigit;
    const char* wrong = nullptr;
    // The words and the digits of maxNumbers.
    constexpr std::size_t tooManyRoom = 64;
    char tooMany[tooManyRoom];
    if (malformed && holdsAForeignDigitOrMinus(token)) {
        wrong = "is not a decimal integer: only the ASCII digits 0-9 and the ASCII minus - are "
                "read";
    } else if (malformed) {
        wrong = "is not a decimal integer";
    } else if (outOfRange(token)) {
        wrong = "is outside the int range, -2147483648 to 2147483647";
    } else if (list.count == maxNumbers) {
        std::snprintf(
            tooMany, sizeof tooMany, "is one number too many: a run sorts at most %d", maxNumbers);
        wrong = tooMany;
    } else {
        const long long value = token.negative ? -token.magnitude : token.magnitude;
        list.values[list.count++] = static_cast<int>(value);
        return true;
    }
    refuse(place, token, wrong, refusal);
    return false;
}

// Reads numbers separated by white space and commas, a character a call of
// next() until it returns EOF, into the list. Returns false after saying
// what was wrong, at the first bad token or the first number too many. On
// standard input a CR, a LF or a CR LF ends one line, and a byte-order mark
// as its very first bytes is skipped.
template <typename NextChar>
bool readNumbers(NextChar next, Place place, NumberList& list, Refusal& refusal)
{
    Token token;
    bool inToken = false;
    bool afterCarriageReturn = false;
    bool startOfInput = place.standardInput;
    for (;;) {
        const int c = next();
        if (c == EOF || isSeparator(c)) {
            if (inToken && !take(token, place, list, refusal)) {
                return false;
            }
            inToken = false;
            startOfInput = false;
            if (c == EOF) {
                return true;
            }
            const bool endsLine = c == '\r' || (c == '\n' && !afterCarriageReturn);
            if (endsLine && place.standardInput) {
                ++place.number;
            }
            afterCarriageReturn = c == '\r';
            continue;
        }
        afterCarriageReturn = false;
        if (!inToken) {
            token = Token{};
            inToken = true;
        }
        if (!extend(token, static_cast<char>(c))) {
            return take(token, place, list, refusal);
        }
        if (startOfInput && isByteOrderMark(token)) {
            inToken = false;
        }
        startOfInput = startOfInput && inToken && token.length < 3;
    }
}

} // namespace

bool readArgument(const char* text, int position, NumberList& list, Refusal& refusal)
{
    return readNumbers(
        [&text] {
            return *text == '\0' ? EOF : static_cast<int>(static_cast<unsigned char>(*text++));
        },
        Place{false, position},
        list,
        refusal);
}

bool readStream(std::FILE* in, NumberList& list, Refusal& refusal)
{
    // The cause of a failed read, taken where it happens: judging the token
    // that the failure cut short may call into the C library.
    int readError = 0;
    const bool read = readNumbers(
        [in, &readError] {
            const int c = std::getc(in);
            if (c == EOF && std::ferror(in) != 0) {
                readError = errno;
            }
            return c;
        },
        Place{true, 1},
        list,
        refusal);
    // A token cut short by the failure was judged on part of its text: the
    // failure is what went wrong.
    if (std::ferror(in) != 0) {
        std::snprintf(refusal.text,
                      sizeof refusal.text,
                      "cannot read standard input: %s",
                      std::strerror(readError));
        return false;
    }
    return read;
}
