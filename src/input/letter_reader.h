#pragma once

// The keys of insertion-sort-trace --letters, read from its arguments or
// from its standard input: every ASCII letter, A to Z and a to z, is one key,
// kept as its character code, so keys compare by that code and every
// capital comes before every small letter. White space and commas separate
// keys and may be left out: "SORTEXAMPLE", "S O R T" and "S, O, R, T" all
// read alike.
//
// Refused, at the first character that is none of those, or at the key one
// past maxNumbers:
//   PLACE, column C: CHAR is not a letter
//   PLACE, column C: CHAR is one letter too many: a run sorts at most MAX
//   standard input is UTF-16 (it begins with the bytes FF FE): save the file as UTF-8
//                                (FF FE or FE FF, UTF-16's byte-order marks, first)
//   cannot read standard input: REASON
// PLACE is "argument K" or "line L of standard input" (a CR, a LF and a
// CR LF each end one line), C counts bytes from 1 within the argument or the
// line, and CHAR is the character as quote() shows it: a byte, or the whole
// of a UTF-8 sequence. The list and the refusal are the number reader's
// too (key_list.h).
//
// Cost: standard input is read in blocks of 64 KiB, one read(2) each, and
// each byte of letters and separators is looked at once, by one look-up in
// a table of what bytes are: some 11 to 14 instructions a byte.

#include "input/key_list.h"

bool readLetterArgument(const char* text, int position, KeyList& list, Refusal& refusal);

// Reads an open file descriptor to its end, or to the first refusal, naming
// it standard input in messages. UTF-8's byte-order mark as its very first
// bytes is skipped, as the number reader skips it, and the column of the
// byte after it is 1.
bool readLetterStream(int descriptor, KeyList& list, Refusal& refusal);
