/*
 * Makes text fit for a one-line message: put in quotes, with quotes and backslashes escaped and
 * bytes outside printable ASCII in hex, so a newline shows as \x0a.
 */
#include "quote.h"

Quoted quote(const char* text, long long length)
{
    Quoted quoted{};
    char* at = quoted.text;
    *at++ = '"';
    for (long long k = 0; k < length && k < quotedLength; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte == '"' || byte == '\\') {
            *at++ = '\\';
            *at++ = static_cast<char>(byte);
        } else if (byte >= ' ' && byte <= '~') {
            *at++ = static_cast<char>(byte);
        } else {
            const char* const hex = "0123456789abcdef";
            constexpr unsigned hexBase = 16;
            *at++ = '\\';
            *at++ = 'x';
            *at++ = hex[byte / hexBase];
            *at++ = hex[byte % hexBase];
        }
    }
    *at++ = '"';
    // The dots follow the closing quote, so they cannot be taken for quoted text.
    if (length > quotedLength) {
        *at++ = '.';
        *at++ = '.';
        *at++ = '.';
    }
    *at = '\0';
    return quoted;
}
