#pragma once

// The numbers of insertion-sort-trace, read from its arguments or from its
// standard input. The reader knows nothing of options, of the run or of its
// output: it fills a list or hands back the one message that says why not.
//
// Accepted: tokens separated by any mix of ' ', ',', '\t', '\n', '\r', '\v'
// and '\f', each an optional leading '-' and one or more decimal digits whose
// value is an int (leading zeros are fine, "-0" is 0), at most maxNumbers of
// them in one list, however many calls fill it.
//
// Refused, at the first bad token, with one of these messages:
//   PLACE: TEXT is not a decimal integer   (a byte out of place in one, or no digit)
//   PLACE: TEXT is not a decimal integer: HINT
//          (the same, with what was most likely meant, when the part of TEXT
//          that is quoted shows it; the first of these that applies:)
//     only the ASCII digits 0-9 and the ASCII minus - are read
//                                          (it holds a minus, dash or full-width digit of UTF-8)
//     leave out the heading line           (the first token of standard input, beginning
//                                          with an ASCII letter)
//     leave out the heading line, or to sort letters, use --letters
//                                          (the same, all ASCII letters)
//     to sort letters, use --letters       (ASCII letters and digits, a letter among them,
//                                          but not digits, an e and digits, as 1e3)
//     numbers are separated by white space or commas, not "C"
//                                          (digits, minus signs and C, the first of ; : and |
//                                          that it holds, as "5;3;9")
//   standard input is UTF-16 (it begins with the bytes FF FE): save the file as UTF-8
//                                          (a bad token that begins the stream with FF FE
//                                          or FE FF, UTF-16's byte-order marks)
//   PLACE: TEXT is outside the int range, -2147483648 to 2147483647
//   PLACE: TEXT is one number too many: a run sorts at most MAX (maxNumbers)
//   cannot read standard input: REASON     (the stream failed; REASON is strerror's)
// PLACE is "argument K", the position the caller gives, or "line L of
// standard input", where a CR, a LF and a CR LF each end one line. TEXT is the
// token as quote() shows it. The first reason that applies is given, and a
// token is judged whole however long it is, with one exception, so that an
// endless stream of digits is refused without being read to its end: a token
// whose first longestDigitRun + 1 bytes, not counting the zeros that lead its
// digits, are an optional minus and digits of a value outside the int range
// is refused as outside the range after them, whatever follows.
//
// A byte-order mark (EF BB BF) as the very first bytes of standard input
// is skipped, since spreadsheets begin the CSV files they save with one;
// anywhere else, and in an argument, its bytes are out of place as any
// other bytes are.
//
// Memory: besides the caller's list, a token's first quotedReach bytes, a
// few counters and one block of 64 KiB, whatever arrives.
// Cost: a stream is read in blocks of 64 KiB, one read(2) each, and each
// byte of a plain number and its separators is looked at once: some 11 to 15
// instructions a byte.

#include "input/key_list.h"

// How far a run of digits past the int range is read before it is refused:
// far beyond anything typed or pasted, and short of a stream that never ends.
constexpr long long longestDigitRun = 65536;

// Reads the numbers of one argument, text up to its '\0', into the list.
// False, with the refusal filled in, at the first bad token.
bool readArgument(const char* text, int position, KeyList& list, Refusal& refusal);

// Reads the numbers of an open file descriptor to its end into the list,
// naming it standard input in messages. False, with the refusal filled in,
// at the first bad token or when reading fails; it then stops reading.
bool readStream(int descriptor, KeyList& list, Refusal& refusal);
