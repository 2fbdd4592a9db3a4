#pragma once

// Untrusted text as a message on standard error shows it: quoted, cut
// short, and with every byte that a terminal could take as a command
// written out, so that a message never obeys what it quotes.

// How much of the text a message quotes.
constexpr int quotedLength = 40;

// Text as a message shows it: in double quotes, '"' and '\' escaped with a
// backslash, every other byte that is not printable ASCII written as \xHH,
// only the first quotedLength bytes, and "..." after the closing quote when
// there were more.
struct Quoted {
    // Four characters a byte at the most, two quotes, "..." and the end.
    static constexpr int room = 4 * quotedLength + 6;
    char text[room];
};

Quoted quote(const char* text, long long length);
