#pragma once

// Untrusted text as a message on standard error shows it: quoted, cut
// short, and with every byte that a terminal could take as a command
// written out, so that a message never obeys what it quotes.

// How much of the text a message quotes: the characters that begin in its
// first quotedLength bytes, so that one of UTF-8 that begins there is quoted
// whole, and quote() may read up to quotedReach bytes.
constexpr int quotedLength = 40;
constexpr int quotedReach = quotedLength + 3;

// Text as a message shows it: in double quotes, '"' and '\' escaped with a
// backslash, printable ASCII as it is, and, when the locale is UTF-8 (see
// localeIsUtf8), a character of valid UTF-8 as it is too, so that "−5" or
// "５" reads as typed. Every other byte is written
// as \xHH: the control characters (C0, DEL and C1, the last in UTF-8 too),
// the invisible characters that could hide or reorder the text around them
// (every default-ignorable code point and format character, such as the
// byte-order mark, zero-width spaces, variation selectors, fillers, the
// bidirectional controls and the tags; and the line and paragraph
// separators), and every byte that is not part
// of valid UTF-8 (a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF). Only the characters that begin in the first
// quotedLength bytes are quoted, and "..." follows the closing quote when
// bytes are left after them.
struct Quoted {
    // Four characters a byte at the most, the rest of a character that
    // begins in the last byte, two quotes, "..." and the end.
    static constexpr int room = 4 * quotedLength + (quotedReach - quotedLength) + 6;
    char text[room];
};

Quoted quote(const char* text, long long length);

// Whether text[0..length) is not empty and a shell takes it as one word as
// it stands, nothing in it split, expanded or quoted: ASCII letters and
// digits and - _ . , : + / @ % only. Such text can be shown to be typed.
bool isShellWord(const char* text, long long length);

// Whether quote() would show every byte of text[0..length) as it is, were
// it not cut short: printable ASCII but '"' and '\', and, in a UTF-8
// locale, visible characters of valid UTF-8; nothing else.
bool showsAsItIs(const char* text, long long length);

// Whether the user's locale reads text as UTF-8, as the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty names it: only then may a
// message pass on characters past ASCII, since a terminal of another
// character set could take the bytes of one (0x80 to 0x9f) as C1 controls.
// None set is the C locale: ASCII only.
bool localeIsUtf8();
