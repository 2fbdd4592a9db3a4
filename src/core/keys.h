#pragma once

// How insertion-sort-trace shows a key. A key is an int: a number, shown in
// decimal, or with --letters the code of an ASCII letter, shown as that
// letter. With --tags every key that occurs more than once carries a tag
// that says which of its equals it is, counted in input order: small
// letters after a number (3a, 3b, ... 3z, 3aa, 3ab, ...), digits after a
// letter (E1, E2, ...). A key that occurs once has no tag. The tags move
// with their keys, pass by pass, as the sort moved them; read off the
// sorted list they show whether equal keys kept their input order.

// What --letters and --tags ask for.
struct KeyStyle {
    bool letters = false;
    bool tagged = false;
};

// What the keys are called, as count of them would be: "number" or
// "numbers", "letter" or "letters".
const char* keysNoun(KeyStyle style, long long count);

// The most bytes a key's text takes: an int with its sign and the tag of
// the last of 10,000 equals.
constexpr int keyTextRoom = 16;

struct KeyText {
    char text[keyTextRoom];
    int length;
};

// The text of the key value with its tag; tag 0 is none.
KeyText keyText(int value, int tag, KeyStyle style);

// tags[k] for a[0..N-1]: 0 where a[k] occurs once, else 1 for the first of
// its equals, 2 for the next, and so on in input order. scratch holds N ints
// and nothing of use afterwards. O(N log N) steps.
void tagKeys(const int* a, int N, int* tags, int* scratch);

// True when, in the sorted a[0..N-1], every run of equal keys holds its tags
// in rising order: the sort kept equal keys in their input order.
bool tagsInInputOrder(const int* a, const int* tags, int N);

// The keys of a list as the transcript lists them: each key's text then
// ", ", the last one included, on one line. tags may be null.
void printKeys(const int* a, const int* tags, int N, KeyStyle style);

// The same in lines of at most width columns (one line for 0), each broken
// after a key's ", " and never inside a key, so that a narrow window does
// not wrap a number in two; a key wider than the width has a line of its
// own.
void printKeysWithin(const int* a, const int* tags, int N, KeyStyle style, int width);
