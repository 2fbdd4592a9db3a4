/*
 * Turns the text of an --input choice into a kind and a K, and makes the list that choice stands
 * for. One constant table answers the questions about a kind's name, seed and smallest K, so
 * parsing, printing and list making agree on them. A K left out stays noK through parsing and is
 * settled by inputK once N is known. The only state beyond the caller's array and choice is the C
 * library's generator, which makeInput seeds before the kinds that draw.
 */
#include "input/input_kinds.h"

#include "common/decimal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// One row a kind, in the order of InputKind: how --input names it, whether
// its list depends on the seed, and the smallest K it takes (noK for a kind
// that takes none).
struct KindRow {
    const char* name;
    InputKind kind;
    bool draws;
    int smallestK;
};

// A new kind needs its row here at its enumerator's place, since rowOf indexes by the enumerator's
// value, and a case of its own in makeInput.
constexpr KindRow kindRows[] = {
    {"random", InputKind::Random, true, InputChoice::noK},
    {"sorted", InputKind::Sorted, false, InputChoice::noK},
    {"reversed", InputKind::Reversed, false, InputChoice::noK},
    {"equal", InputKind::Equal, false, InputChoice::noK},
    {"nearly", InputKind::Nearly, true, 0},
    {"few", InputKind::Few, true, 1},
    {"organ", InputKind::Organ, false, InputChoice::noK},
};

const KindRow& rowOf(InputKind kind)
{
    return kindRows[static_cast<int>(kind)];
}

// rowOf finds a kind's row by its place.
constexpr bool rowsInKindOrder()
{
    int place = 0;
    for (const KindRow& row : kindRows) {
        if (static_cast<int>(row.kind) != place++) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInKindOrder(), "kindRows lists the kinds in the order of InputKind");

// 1 to N in the target order.
void fillSorted(int N, Order order, int* a)
{
    for (int p = 0; p < N; ++p) {
        // For N = 3 this gives 1 2 3 ascending and 3 2 1 descending.
        a[p] = order == Order::ascending ? p + 1 : N - p;
    }
}

Order opposite(Order order)
{
    return order == Order::ascending ? Order::descending : Order::ascending;
}

// K exchanges of neighbours; each undoes or adds one inversion.
void exchangeNeighbours(int N, int exchanges, int* a)
{
    // With N = 1 the remainder below would divide by zero.
    if (N < 2) {
        return;
    }
    for (int e = 0; e < exchanges; ++e) {
        // p is at most N - 2, so p + 1 stays inside the list. The same place drawn twice in a row
        // puts the pair back.
        const int p = std::rand() % (N - 1);
        const int kept = a[p];
        a[p] = a[p + 1];
        a[p + 1] = kept;
    }
}

// N draws from 1 to top, as the demonstration draws its twelve.
void draw(int N, int top, int* a)
{
    for (int p = 0; p < N; ++p) {
        a[p] = std::rand() % top + 1;
    }
}

} // namespace

InputParse parseInputKind(const char* text, InputChoice& choice)
{
    const char* const equals = std::strchr(text, '=');
    const std::size_t nameLength =
        equals == nullptr ? std::strlen(text) : static_cast<std::size_t>(equals - text);
    for (const KindRow& row : kindRows) {
        // Equal lengths are required first, so a mere beginning such as "near" does not match; the
        // comparison is bounded because the name in text may end at '=' rather than at '\0'.
        if (std::strlen(row.name) != nameLength || std::strncmp(row.name, text, nameLength) != 0) {
            continue;
        }
        if (equals != nullptr && row.smallestK == InputChoice::noK) {
            return InputParse::UnknownKind;
        }
        unsigned long long k = 0;
        // For a kind without K this wraps to a huge number, but it is read only after an '=',
        // which such a kind has already been refused for.
        const auto smallest = static_cast<unsigned long long>(row.smallestK);
        if (equals != nullptr && !readDecimal(equals + 1, smallest, largestK, k)) {
            choice.kind = row.kind;
            return InputParse::BadK;
        }
        choice.kind = row.kind;
        // Nearly's default depends on N, which is not known here, so noK is kept rather than a
        // number.
        choice.k = equals == nullptr ? InputChoice::noK : static_cast<int>(k);
        return InputParse::Taken;
    }
    return InputParse::UnknownKind;
}

const char* inputKindName(InputKind kind)
{
    return rowOf(kind).name;
}

bool inputKindDraws(InputKind kind)
{
    return rowOf(kind).draws;
}

int inputSmallestK(InputKind kind)
{
    return rowOf(kind).smallestK;
}

KindText kindText(InputKind kind, int k)
{
    // Zero filled, so a name copied without its '\0' still ends properly when no K follows.
    KindText written{};
    const char* const name = inputKindName(kind);
    const std::size_t length = std::strlen(name);
    std::memcpy(written.text, name, length);
    if (k != InputChoice::noK) {
        written.text[length] = '=';
        *putDecimal(written.text + length + 1, k) = '\0';
    }
    return written;
}

int inputK(const InputChoice& choice, int N)
{
    constexpr int tenth = 10;
    if (inputSmallestK(choice.kind) == InputChoice::noK) {
        return 0;
    }
    if (choice.k != InputChoice::noK) {
        return choice.k;
    }
    // Rounds up in integers: N = 12 gives 21 / 10 = 2, and N = 10 gives 19 / 10 = 1.
    return choice.kind == InputKind::Nearly ? (N + tenth - 1) / tenth : fewDefaultK;
}

void makeInput(const InputChoice& choice, int N, unsigned seed, Order order, int* a)
{
    if (inputKindDraws(choice.kind)) {
        std::srand(seed);
    }
    switch (choice.kind) {
    case InputKind::Random:
        draw(N, N, a);
        break;
    case InputKind::Sorted:
        fillSorted(N, order, a);
        break;
    case InputKind::Reversed:
        fillSorted(N, opposite(order), a);
        break;
    case InputKind::Equal:
        for (int p = 0; p < N; ++p) {
            a[p] = 1;
        }
        break;
    case InputKind::Nearly:
        // Filling draws nothing, so the exchanges use the first numbers after the seed.
        fillSorted(N, order, a);
        exchangeNeighbours(N, inputK(choice, N), a);
        break;
    case InputKind::Few:
        // A choice made by hand may hold a K of 0, which would leave no
        // value to draw.
        draw(N, std::max(inputK(choice, N), 1), a);
        break;
    case InputKind::Organ:
        for (int p = 0; p < N; ++p) {
            // The distance to the nearer end, plus one: N = 5 gives 1 2 3 2 1, and N = 4 gives 1 2
            // 2 1.
            a[p] = (p < N - 1 - p ? p : N - 1 - p) + 1;
        }
        break;
    }
}
