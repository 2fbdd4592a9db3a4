/*
 * Spells the keys of a list as numbers or letters, with tags that tell equal keys apart, and
 * writes them in one line or folded to a width. tagKeys numbers equal keys by position; if the
 * tags then travel with their keys through a sort, tagsInInputOrder can tell whether equal keys
 * kept their order.
 */
#include "core/keys.h"

#include "common/decimal.h"
#include "common/output.h"

#include <algorithm>

namespace {

constexpr int lettersInTheAlphabet = 26;

// Tag n >= 1 as small letters counted like spreadsheet columns: a..z, then
// aa..az, ba.., so that the 27th equal is "aa". Returns the end.
char* writeLetterTag(char* at, int n)
{
    char reversed[keyTextRoom];
    int length = 0;
    while (n > 0) {
        // Stepping down first leaves no zero digit: 28 becomes 27, giving 'b' and then 1, which
        // becomes 0 and gives 'a', so reversed reads "ab".
        --n;
        reversed[length++] = static_cast<char>('a' + n % lettersInTheAlphabet);
        n /= lettersInTheAlphabet;
    }
    while (length > 0) {
        *at++ = reversed[--length];
    }
    return at;
}

} // namespace

const char* keysNoun(KeyStyle style, long long count)
{
    return style.letters ? plural(count, "letter", "letters") : plural(count, "number", "numbers");
}

KeyText keyText(int value, int tag, KeyStyle style)
{
    KeyText key{};
    char* at = key.text;
    if (style.letters) {
        *at++ = static_cast<char>(value);
    } else {
        at = putDecimal(at, value);
    }
    if (tag > 0) {
        // The tag uses the other kind of character, so it can't be read as part of the key: "5b"
        // but "A2".
        at = style.letters ? putDecimal(at, tag) : writeLetterTag(at, tag);
    }
    key.length = static_cast<int>(at - key.text);
    return key;
}

void tagKeys(const int* a, int N, int* tags, int* scratch)
{
    for (int k = 0; k < N; ++k) {
        scratch[k] = k;
    }
    // Equal keys in input order: by key, then by position.
    std::sort(
        scratch, scratch + N, [a](int x, int y) { return a[x] < a[y] || (a[x] == a[y] && x < y); });
    // Each round takes one group of equal keys: for 5, 3, 5 scratch is 1, 0, 2 and the tags become
    // 1, 0, 2, where 0 marks a key without an equal.
    for (int first = 0; first < N;) {
        int last = first + 1;
        while (last < N && a[scratch[last]] == a[scratch[first]]) {
            ++last;
        }
        for (int k = first; k < last; ++k) {
            tags[scratch[k]] = last - first == 1 ? 0 : k - first + 1;
        }
        first = last;
    }
}

// Looks at neighbours only, which is enough once equal keys stand together, as in a sorted list.
bool tagsInInputOrder(const int* a, const int* tags, int N)
{
    for (int k = 0; k + 1 < N; ++k) {
        if (a[k] == a[k + 1] && tags[k] > tags[k + 1]) {
            return false;
        }
    }
    return true;
}

void printKeys(const int* a, const int* tags, int N, KeyStyle style)
{
    if (!style.letters && tags == nullptr) {
        writeEach(a, N, ", ");
        endLine();
        return;
    }
    for (int k = 0; k < N; ++k) {
        const KeyText key = keyText(a[k], tags == nullptr ? 0 : tags[k], style);
        writeBytes(key.text, static_cast<std::size_t>(key.length));
        writeBytes(", ", 2);
    }
    endLine();
}

void printKeysWithin(const int* a, const int* tags, int N, KeyStyle style, int width)
{
    if (width <= 0) {
        printKeys(a, tags, N, style);
        return;
    }
    // The lines leave with one write, as a folded row's do.
    beginRow();
    int column = 0;
    for (int k = 0; k < N; ++k) {
        const KeyText key = keyText(a[k], tags == nullptr ? 0 : tags[k], style);
        const int taken = key.length + 2;
        // The separator counts towards the width, and a key too wide for it still gets a line,
        // with no empty one before it.
        if (column > 0 && column + taken > width) {
            endLine();
            column = 0;
        }
        writeBytes(key.text, static_cast<std::size_t>(key.length));
        writeBytes(", ", 2);
        column += taken;
    }
    endLine();
    endRow();
}
