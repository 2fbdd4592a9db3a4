#pragma once

// What the number reader must make of any bytes, worked out again from what
// its header promises, in the plainest way and sharing nothing of its code:
// the input is cut into tokens whole, each token is judged by its text, and
// the readers' results, on both routes, are set beside it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "number_reader.h"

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

inline std::string quoted(std::string_view token)
{
    std::string text = "\"";
    for (std::size_t k = 0; k < token.size() && k < 40; ++k) {
        const auto byte = static_cast<unsigned char>(token[k]);
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += static_cast<char>(byte);
        } else if (byte < 0x20 || byte > 0x7e) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            text += hex;
        } else {
            text += static_cast<char>(byte);
        }
    }
    text += '"';
    if (token.size() > 40) {
        text += "...";
    }
    return text;
}

// The reason a token is refused, or nothing for a number that fits.
inline std::string fault(std::string_view token)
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
        return "is not a decimal integer";
    }
    if (!inIntRange(token)) {
        return "is outside the int range, -2147483648 to 2147483647";
    }
    return "";
}

// Takes the tokens of one text into the reading; place(offset) names where
// the token that starts at offset stands. False once refused.
template <typename PlaceOf> bool take(std::string_view text, PlaceOf place, Reading& reading)
{
    std::size_t at = 0;
    while ((at = text.find_first_not_of(separators, at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        const std::string_view token = text.substr(at, end - at);
        std::string wrong = fault(token);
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

// The whole of a stream: lines end at CR, LF and CR LF.
inline Reading ofStream(std::string_view input)
{
    Reading reading;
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
        reading);
    return reading;
}

// Arguments numbered from 1, read one after the other into one list.
inline Reading ofArguments(const std::vector<std::string>& arguments)
{
    Reading reading;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const auto place = [k](std::size_t) { return "argument " + std::to_string(k + 1); };
        if (!take(arguments[k], place, reading)) {
            break;
        }
    }
    return reading;
}

inline Reading fromReader(bool accepted, const NumberList& list, const Refusal& refusal)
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
// what each of them made of it.
inline std::string streamDivergence(const std::uint8_t* data, std::size_t size)
{
    // fmemopen needs room for one byte even when there is none to read.
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    std::FILE* in = fmemopen(bytes.data(), size == 0 ? 1 : size, "r");
    if (in == nullptr) {
        return "standard input: cannot open the bytes as a stream";
    }
    if (size == 0) {
        std::fgetc(in); // the one byte of room, used up
    }
    static NumberList list;
    list.count = 0;
    Refusal refusal;
    const bool accepted = readStream(in, list, refusal);
    std::fclose(in);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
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

    static NumberList list;
    list.count = 0;
    Refusal refusal;
    bool accepted = true;
    for (std::size_t k = 0; k < arguments.size() && accepted; ++k) {
        accepted = readArgument(arguments[k].c_str(), static_cast<int>(k + 1), list, refusal);
    }
    return divergence("arguments", fromReader(accepted, list, refusal), ofArguments(arguments));
}

} // namespace model
