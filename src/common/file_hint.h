#pragma once

// The hint both programs add when an argument that they refuse names a
// file: most likely the learner meant the numbers in it, which
// insertion-sort-trace reads from its standard input.

#include <cstddef>

// When arg names a file that exists and is not a folder, ends message (of
// room bytes) with "; to read numbers from a file, use insertion-sort-trace
// < ARG" (with letters, "; to read letters from a file, use
// insertion-sort-trace --letters < ARG"), ARG as a shell reads it back: as
// it is when a shell takes it as one word, else in single quotes. A name
// that cannot be shown so safely (a single quote, a control character, a
// byte that quote() would write out, or longer than 120 bytes) gets no hint.
// When arg names nothing but reads as a file's name all the same (it ends
// in a dot and the ending of a list's file, such as .csv or .txt, or holds a
// slash and a letter or a dot), message ends with "; ARG: no such file (to
// read numbers from a file, use insertion-sort-trace < FILE)", the same
// with letters, ARG shown as above.
void hintAtAFileName(const char* arg, char* message, std::size_t room, bool letters);
