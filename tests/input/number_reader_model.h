#pragma once

// What the number reader must make of any bytes, worked out again from what
// its header promises, in the plainest way and sharing nothing of its code:
// the input is cut into tokens whole, each token is judged by its text, and
// the readers' results, on both routes, are set beside it.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include "input/number_reader.h"

namespace model {

struct Reading {
    bool accepted = true;
    std::vector<int> numbers; // all the numbers taken, up to the refusal
    std::string message;      // empty when accepted
};

inline bool operator==(const Reading& a, const Reading& b)
{
    return a.accepted == b.accepted && a.numbers == b.numbers && a.message == b.message;
}

const std::string_view separators(" ,\t\n\r\v\f", 7);

inline bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An optional minus, then digits only, at least one.
inline bool isDecimal(std::string_view token)
{
    return allDigits(token.starts_with('-') ? token.substr(1) : token);
}

// Compared as text: no digit count or digit string can overflow anything.
inline bool inIntRange(std::string_view decimal)
{
    const bool negative = decimal.starts_with('-');
    std::string_view digits = negative ? decimal.substr(1) : decimal;
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

// The well-formed UTF-8 sequences, byte by byte, as the Unicode standard
// tables them: each row gives the range of each byte of the sequence.
struct WellFormed {
    int length;
    unsigned char low[4];
    unsigned char high[4];
};
constexpr WellFormed wellFormed[] = {
    {2, {0xc2, 0x80}, {0xdf, 0xbf}},
    {3, {0xe0, 0xa0, 0x80}, {0xe0, 0xbf, 0xbf}},
    {3, {0xe1, 0x80, 0x80}, {0xec, 0xbf, 0xbf}},
    {3, {0xed, 0x80, 0x80}, {0xed, 0x9f, 0xbf}},
    {3, {0xee, 0x80, 0x80}, {0xef, 0xbf, 0xbf}},
    {4, {0xf0, 0x90, 0x80, 0x80}, {0xf0, 0xbf, 0xbf, 0xbf}},
    {4, {0xf1, 0x80, 0x80, 0x80}, {0xf3, 0xbf, 0xbf, 0xbf}},
    {4, {0xf4, 0x80, 0x80, 0x80}, {0xf4, 0x8f, 0xbf, 0xbf}},
};

// The length of the well-formed sequence at the start of text, or 0.
inline std::size_t sequenceAt(std::string_view text)
{
    for (const WellFormed& form : wellFormed) {
        const auto n = static_cast<std::size_t>(form.length);
        bool fits = text.size() >= n;
        for (std::size_t k = 0; fits && k < n; ++k) {
            const auto byte = static_cast<unsigned char>(text[k]);
            fits = byte >= form.low[k] && byte <= form.high[k];
        }
        if (fits) {
            return n;
        }
    }
    return 0;
}

// The characters drawn as nothing that a message must not pass on as they
// are, as the first and last of each run of them in UTF-8: the C1
// controls, Unicode's default-ignorable code points and format characters,
// and the line and paragraph separators.
constexpr std::string_view hidden[][2] = {
    {"\u0080", "\u009f"},         {"\u00ad", "\u00ad"},         {"\u034f", "\u034f"},
    {"\u0600", "\u0605"},         {"\u061c", "\u061c"},         {"\u06dd", "\u06dd"},
    {"\u070f", "\u070f"},         {"\u0890", "\u0891"},         {"\u08e2", "\u08e2"},
    {"\u115f", "\u1160"},         {"\u17b4", "\u17b5"},         {"\u180b", "\u180f"},
    {"\u200b", "\u200f"},         {"\u2028", "\u202e"},         {"\u2060", "\u206f"},
    {"\u3164", "\u3164"},         {"\ufe00", "\ufe0f"},         {"\ufeff", "\ufeff"},
    {"\uffa0", "\uffa0"},         {"\ufff0", "\ufffb"},         {"\U000110bd", "\U000110bd"},
    {"\U000110cd", "\U000110cd"}, {"\U00013430", "\U0001343f"}, {"\U0001bca0", "\U0001bca3"},
    {"\U0001d173", "\U0001d17a"}, {"\U000e0000", "\U000e0fff"},
};

// UTF-8 of one length sorts as its code points do.
inline bool isHidden(std::string_view character)
{
    return std::any_of(std::begin(hidden), std::end(hidden), [character](const auto& run) {
        return character.size() == run[0].size() && character >= run[0] && character <= run[1];
    });
}

// Whether a message may show characters past ASCII: when the first of
// LC_ALL, LC_CTYPE and LANG that is set and not empty names UTF-8.
inline bool utf8Locale()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* const value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            std::string lower(value);
            std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            });
            return lower.find("utf-8") != std::string::npos ||
                   lower.find("utf8") != std::string::npos;
        }
    }
    return false;
}

inline std::string hex(unsigned char byte)
{
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// The characters that begin in the token's first 40 bytes: a visible one of
// UTF-8 whole in a UTF-8 locale, printable ASCII as it is but '"' and '\',
// and any other byte as \xHH; "..." when bytes are left after them.
inline std::string quoted(std::string_view token)
{
    const bool utf8 = utf8Locale();
    std::string text = "\"";
    std::size_t k = 0;
    while (k < token.size() && k < 40) {
        const auto byte = static_cast<unsigned char>(token[k]);
        const std::size_t n = sequenceAt(token.substr(k));
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += static_cast<char>(byte);
            ++k;
        } else if (byte >= 0x20 && byte <= 0x7e) {
            text += static_cast<char>(byte);
            ++k;
        } else if (utf8 && n > 0 && !isHidden(token.substr(k, n))) {
            text += token.substr(k, n);
            k += n;
        } else {
            text += hex(byte);
            ++k;
        }
    }
    text += '"';
    if (k < token.size()) {
        text += "...";
    }
    return text;
}

// Whether a character that passes for a minus or a digit, and is none of
// ASCII's, begins in the token's first 40 bytes.
inline bool foreignDigitOrMinus(std::string_view token)
{
    const std::string_view lookalikes[] = {"\u2012",
                                           "\u2013",
                                           "\u2212",
                                           "\ufe63",
                                           "\uff0d",
                                           "\uff10",
                                           "\uff11",
                                           "\uff12",
                                           "\uff13",
                                           "\uff14",
                                           "\uff15",
                                           "\uff16",
                                           "\uff17",
                                           "\uff18",
                                           "\uff19"};
    for (std::size_t k = 0; k < token.size() && k < 40; ++k) {
        for (const std::string_view lookalike : lookalikes) {
            if (token.substr(k).starts_with(lookalike)) {
                return true;
            }
        }
    }
    return false;
}

inline bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What the hints of a token that is not a decimal integer are judged by:
// its first 40 bytes, as its message quotes them.
inline std::string hintOf(std::string_view token, bool firstOfStandardInput)
{
    const std::string_view head = token.substr(0, 40);
    const bool letters =
        std::all_of(head.begin(), head.end(), [](char c) { return isAsciiLetter(c); });
    const bool lettersAndDigits = std::all_of(head.begin(), head.end(), [](char c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9');
    });
    const bool aLetter =
        std::any_of(head.begin(), head.end(), [](char c) { return isAsciiLetter(c); });
    const std::size_t e = head.find_first_of("eE");
    const bool exponent = e != std::string_view::npos && allDigits(head.substr(0, e)) &&
                          allDigits(head.substr(e + 1));
    if (foreignDigitOrMinus(token)) {
        return "only the ASCII digits 0-9 and the ASCII minus - are read";
    }
    if (firstOfStandardInput && isAsciiLetter(head[0])) {
        return letters ? "leave out the heading line, or to sort letters, use --letters"
                       : "leave out the heading line";
    }
    if (aLetter && lettersAndDigits && !exponent) {
        return "to sort letters, use --letters";
    }
    const std::size_t separator = head.find_first_of(";:|");
    if (separator != std::string_view::npos &&
        head.find_first_not_of("0123456789-;:|") == std::string_view::npos) {
        return std::string("numbers are separated by white space or commas, not \"") +
               head[separator] + "\"";
    }
    return "";
}

// The reason a token is refused, or nothing for a number that fits.
inline std::string fault(std::string_view token, bool firstOfStandardInput)
{
    // An endless run of digits past the range is cut off after 65,537 bytes,
    // the zeros that lead its digits not counted.
    const std::size_t sign = token.starts_with('-') ? 1 : 0;
    std::size_t zeros = 0;
    while (sign + zeros < token.size() && token[sign + zeros] == '0') {
        ++zeros;
    }
    const std::string_view head = token.substr(0, 65537 + zeros);
    if (token.size() > head.size() && isDecimal(head) && !inIntRange(head)) {
        return "is outside the int range, -2147483648 to 2147483647";
    }
    if (!isDecimal(token)) {
        const std::string hint = hintOf(token, firstOfStandardInput);
        return "is not a decimal integer" + (hint.empty() ? "" : ": " + hint);
    }
    if (!inIntRange(token)) {
        return "is outside the int range, -2147483648 to 2147483647";
    }
    return "";
}

// Takes the tokens of one text into the reading; place(offset) names where
// the token that starts at offset stands, standardInput says whether the
// text is all of standard input. False once refused.
template <typename PlaceOf>
bool take(std::string_view text, PlaceOf place, bool standardInput, Reading& reading)
{
    std::size_t at = 0;
    while ((at = text.find_first_not_of(separators, at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        const std::string_view token = text.substr(at, end - at);
        std::string wrong = fault(token, standardInput && reading.numbers.empty());
        if (wrong.empty() && reading.numbers.size() == 10000) {
            wrong = "is one number too many: a run sorts at most 10000";
        }
        if (!wrong.empty()) {
            reading.accepted = false;
            reading.message = place(at) + ": " + quoted(token) + " " + wrong;
            return false;
        }
        reading.numbers.push_back(std::stoi(std::string(token)));
        at = end;
    }
    return true;
}

// The whole of a stream: lines end at CR, LF and CR LF, and a byte-order
// mark at its very start is not read.
inline Reading ofStream(std::string_view whole)
{
    const std::string_view input = whole.starts_with("\xef\xbb\xbf") ? whole.substr(3) : whole;
    Reading reading;
    // UTF-16's byte-order marks, little- and big-endian, begin a bad token.
    for (const std::string_view mark : {"\xff\xfe", "\xfe\xff"}) {
        if (whole.starts_with(mark)) {
            reading.accepted = false;
            reading.message = "standard input is UTF-16 (it begins with the bytes " +
                              std::string(mark == "\xff\xfe" ? "FF FE" : "FE FF") +
                              "): save the file as UTF-8";
            return reading;
        }
    }
    // Tokens come in order, so the line ends are counted on from the last.
    long long line = 1;
    std::size_t counted = 0;
    take(
        input,
        [input, &line, &counted](std::size_t offset) {
            for (; counted < offset; ++counted) {
                const char c = input[counted];
                const bool crBeforeLf =
                    c == '\r' && counted + 1 < input.size() && input[counted + 1] == '\n';
                line += (c == '\n' || c == '\r') && !crBeforeLf ? 1 : 0;
            }
            return "line " + std::to_string(line) + " of standard input";
        },
        true,
        reading);
    return reading;
}

// Arguments numbered from 1, read one after the other into one list.
inline Reading ofArguments(const std::vector<std::string>& arguments)
{
    Reading reading;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const auto place = [k](std::size_t) { return "argument " + std::to_string(k + 1); };
        if (!take(arguments[k], place, false, reading)) {
            break;
        }
    }
    return reading;
}

inline Reading fromReader(bool accepted, const KeyList& list, const Refusal& refusal)
{
    return {accepted, std::vector<int>(list.values, list.values + list.count), refusal.text};
}

inline std::string describe(const Reading& reading)
{
    std::string text = reading.accepted ? "accepted " : "refused ";
    text += std::to_string(reading.numbers.size()) + " numbers";
    const std::size_t shown = std::min<std::size_t>(reading.numbers.size(), 8);
    for (std::size_t k = 0; k < shown; ++k) {
        text += (k == 0 ? " (" : ", ") + std::to_string(reading.numbers[k]);
    }
    text += shown < reading.numbers.size() ? ", ...)" : shown > 0 ? ")" : "";
    if (!reading.accepted) {
        text += ": " + reading.message;
    }
    return text;
}

inline std::string divergence(const char* route, const Reading& read, const Reading& expected)
{
    if (read == expected) {
        return "";
    }
    return std::string(route) + ": the reader " + describe(read) + "\n  the model  " +
           describe(expected);
}

// The bytes as a stream: empty when the reader agrees with the model, else
// what each of them made of it. The reader reads them from a file in
// memory, as it reads a file on standard input.
inline std::string streamDivergence(const std::uint8_t* data, std::size_t size)
{
    const int in = memfd_create("number-reader-input", 0);
    if (in < 0) {
        return "standard input: cannot make a file of the bytes";
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t put = write(in, data + written, size - written);
        if (put <= 0) {
            close(in);
            return "standard input: cannot write the bytes to a file";
        }
        written += static_cast<std::size_t>(put);
    }
    lseek(in, 0, SEEK_SET);
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    const bool accepted = readStream(in, list, refusal);
    close(in);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return divergence("standard input", fromReader(accepted, list, refusal), ofStream(input));
}

// The bytes as a stream whose every read(2) returns one of the pieces, in
// order, as a pipe or a terminal may hand them over: empty when the reader
// agrees with the model on the pieces joined, else what each made of them.
// Each piece is one packet of a sequenced-packet socket, which a read takes
// whole.
inline std::string piecewiseDivergence(const std::vector<std::string>& pieces)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) {
        return "standard input: cannot make a socket pair";
    }
    std::string input;
    for (const std::string& piece : pieces) {
        if (!piece.empty() &&
            write(ends[1], piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) {
            close(ends[0]);
            close(ends[1]);
            return "standard input: cannot send a piece";
        }
        input += piece;
    }
    shutdown(ends[1], SHUT_WR);
    static KeyList list;
    list.count = 0;
    Refusal refusal;
    const bool accepted = readStream(ends[0], list, refusal);
    close(ends[0]);
    close(ends[1]);
    return divergence("standard input", fromReader(accepted, list, refusal), ofStream(input));
}

// The bytes as an argument list, one argument for each piece between NUL
// bytes, as the kernel hands them to a program: empty when the reader agrees
// with the model, else what each of them made of it.
inline std::string argumentsDivergence(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t begin = 0;
    for (std::size_t nul = input.find('\0'); nul != std::string_view::npos;
         nul = input.find('\0', begin)) {
        arguments.emplace_back(input.substr(begin, nul - begin));
        begin = nul + 1;
    }
    arguments.emplace_back(input.substr(begin));

    static KeyList list;
    list.count = 0;
    Refusal refusal;
    bool accepted = true;
    for (std::size_t k = 0; k < arguments.size() && accepted; ++k) {
        accepted = readArgument(arguments[k].c_str(), static_cast<int>(k + 1), list, refusal);
    }
    return divergence("arguments", fromReader(accepted, list, refusal), ofArguments(arguments));
}

} // namespace model
