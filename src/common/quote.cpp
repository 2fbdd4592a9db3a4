#include "common/quote.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char firstHigh = 0x80; // the first byte that is not ASCII
constexpr unsigned char continuationMask = 0xc0;
constexpr unsigned char continuationBits = 0x80; // 10xxxxxx

// The length of the UTF-8 sequence that lead begins, 0 when no valid
// sequence begins with it (a continuation byte, C0, C1 and F5 to FF).
int sequenceLength(unsigned char lead)
{
    constexpr unsigned char twoFrom = 0xc2; // C0 and C1 could only be overlong
    constexpr unsigned char threeFrom = 0xe0;
    constexpr unsigned char fourFrom = 0xf0;
    constexpr unsigned char fourTo = 0xf4; // F4 8F BF BF is U+10FFFF
    if (lead < twoFrom) {
        return 0;
    }
    if (lead < threeFrom) {
        return 2;
    }
    if (lead < fourFrom) {
        return 3;
    }
    return lead <= fourTo ? 4 : 0;
}

// The code point of the n bytes at s, or -1 when they are not valid UTF-8:
// a byte that is no continuation, an overlong form, a surrogate, or a code
// point past U+10FFFF.
long decode(const unsigned char* s, int n)
{
    constexpr unsigned char leadBits[] = {0, 0, 0x1f, 0x0f, 0x07};
    constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr long surrogatesFrom = 0xd800;
    constexpr long surrogatesTo = 0xdfff;
    constexpr long largest = 0x10ffff;
    constexpr int bitsPerContinuation = 6;
    constexpr unsigned char payload = 0x3f;
    long point = s[0] & leadBits[n];
    for (int k = 1; k < n; ++k) {
        if ((s[k] & continuationMask) != continuationBits) {
            return -1;
        }
        point = (point << bitsPerContinuation) | (s[k] & payload);
    }
    if (point < smallest[n] || (point >= surrogatesFrom && point <= surrogatesTo) ||
        point > largest) {
        return -1;
    }
    return point;
}

// C1 controls, and the characters that draw nothing yet can hide, join or
// reorder the text around them: every default-ignorable code point and
// every format character (Unicode 15's Default_Ignorable_Code_Point and
// Cf, assigned or reserved), and the line and paragraph separators.
bool isHidden(long point)
{
    struct Range {
        long from;
        long to;
    };
    constexpr Range hidden[] = {
        {0x80, 0x9f},       // C1 controls
        {0xad, 0xad},       // soft hyphen
        {0x34f, 0x34f},     // combining grapheme joiner
        {0x600, 0x605},     // Arabic number signs
        {0x61c, 0x61c},     // Arabic letter mark
        {0x6dd, 0x6dd},     // Arabic end of ayah
        {0x70f, 0x70f},     // Syriac abbreviation mark
        {0x890, 0x891},     // Arabic pound and piastre marks above
        {0x8e2, 0x8e2},     // Arabic disputed end of ayah
        {0x115f, 0x1160},   // Hangul choseong and jungseong fillers
        {0x17b4, 0x17b5},   // Khmer inherent vowels
        {0x180b, 0x180f},   // Mongolian variation selectors and vowel separator
        {0x200b, 0x200f},   // zero-width spaces and joiners, LRM, RLM
        {0x2028, 0x202e},   // line and paragraph separators, bidi embeddings
        {0x2060, 0x206f},   // word joiner, invisible operators, bidi isolates
        {0x3164, 0x3164},   // Hangul filler
        {0xfe00, 0xfe0f},   // variation selectors
        {0xfeff, 0xfeff},   // byte-order mark
        {0xffa0, 0xffa0},   // halfwidth Hangul filler
        {0xfff0, 0xfffb},   // reserved, and the interlinear annotation
        {0x110bd, 0x110bd}, // Kaithi number sign
        {0x110cd, 0x110cd}, // Kaithi number sign above
        {0x13430, 0x1343f}, // Egyptian hieroglyph format controls
        {0x1bca0, 0x1bca3}, // shorthand format controls
        {0x1d173, 0x1d17a}, // musical symbol beams, ties and phrases
        {0xe0000, 0xe0fff}, // tags, variation selectors supplement, reserved
    };
    return std::ranges::any_of(
        hidden, [point](const Range& range) { return point >= range.from && point <= range.to; });
}

// How many bytes at text[k] form one character that is shown as it is:
// 1 for printable ASCII, the sequence's length for a visible character of
// valid UTF-8 whole within the text's length when the locale is UTF-8, and
// 0 for a byte written as \xHH.
int shownAsItIs(const unsigned char* text, long long k, long long length, bool utf8)
{
    const unsigned char lead = text[k];
    if (lead < firstHigh) {
        return lead >= ' ' && lead <= '~' ? 1 : 0;
    }
    const int n = utf8 ? sequenceLength(lead) : 0;
    if (n == 0 || k + n > length) {
        return 0;
    }
    const long point = decode(text + k, n);
    return point < 0 || isHidden(point) ? 0 : n;
}

// Whether a locale's name says its characters are UTF-8: "C.UTF-8",
// "en_GB.utf8", in any case, the dash or not.
bool namesUtf8(const char* locale)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (const char* at = locale; *at != '\0'; ++at) {
        if (lower(at[0]) != 'u' || lower(at[1]) != 't' || lower(at[2]) != 'f') {
            continue;
        }
        const char* const rest = at[3] == '-' ? at + 4 : at + 3;
        if (rest[0] == '8') {
            return true;
        }
    }
    return false;
}

char* writeHex(char* at, unsigned char byte)
{
    const char* const hex = "0123456789abcdef";
    constexpr unsigned hexBase = 16;
    *at++ = '\\';
    *at++ = 'x';
    *at++ = hex[byte / hexBase];
    *at++ = hex[byte % hexBase];
    return at;
}

} // namespace

Quoted quote(const char* text, long long length)
{
    Quoted quoted{};
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text);
    const long long readable = length < quotedReach ? length : quotedReach;
    const bool utf8 = localeIsUtf8();
    char* at = quoted.text;
    *at++ = '"';
    long long k = 0;
    while (k < length && k < quotedLength) {
        const unsigned char byte = bytes[k];
        const int whole = shownAsItIs(bytes, k, readable, utf8);
        if (byte == '"' || byte == '\\') {
            *at++ = '\\';
            *at++ = static_cast<char>(byte);
            ++k;
        } else if (whole == 0) {
            at = writeHex(at, byte);
            ++k;
        } else {
            for (int m = 0; m < whole; ++m) {
                *at++ = static_cast<char>(bytes[k++]);
            }
        }
    }
    *at++ = '"';
    if (k < length) {
        *at++ = '.';
        *at++ = '.';
        *at++ = '.';
    }
    *at = '\0';
    return quoted;
}

bool isShellWord(const char* text, long long length)
{
    constexpr char punctuation[] = "-_.,:+/@%";
    for (long long k = 0; k < length; ++k) {
        const char c = text[k];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           (c != '\0' && std::strchr(punctuation, c) != nullptr);
        if (!plain) {
            return false;
        }
    }
    return length > 0;
}

bool showsAsItIs(const char* text, long long length)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text);
    const bool utf8 = localeIsUtf8();
    for (long long k = 0; k < length;) {
        const int whole = shownAsItIs(bytes, k, length, utf8);
        if (whole == 0 || bytes[k] == '"' || bytes[k] == '\\') {
            return false;
        }
        k += whole;
    }
    return true;
}

bool localeIsUtf8()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* const value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return namesUtf8(value);
        }
    }
    return false;
}
