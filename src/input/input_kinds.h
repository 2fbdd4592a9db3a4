#pragma once

// The lists insertion-sort-trace makes itself, for --input=KIND: the named
// kinds of input a lesson shows the best, the worst and the usual case
// with. A list is made in O(N) time (O(N + K) for nearly), in the caller's
// array, and the same kind, N, K, seed and order give the same list on
// every machine with the GNU C library, whose srand and rand draw it.
//
// The kinds, for N numbers and the run's target order:
//   random     N draws of rand() % N + 1 after srand(seed): at N = 12 the
//              very list of insertion-sort --seed S
//   sorted     1 to N in the target order: the best case
//   reversed   1 to N in the opposite order: the worst case
//   equal      N copies of 1
//   nearly=K   sorted, then K exchanges of neighbours, each at the place
//              rand() % (N - 1) after srand(seed): at most K inversions
//              (none when N is 1, which has no neighbours)
//   few=K      N draws of rand() % K + 1 after srand(seed)
//   organ      min(i, N - 1 - i) + 1 at position i: rising to the middle
//              and falling after it, the same in either order

#include "core/order.h"

enum class InputKind { Random, Sorted, Reversed, Equal, Nearly, Few, Organ };

// What --input=KIND names; k is the K of nearly=K or few=K, or noK when the
// kind's default is meant.
struct InputChoice {
    static constexpr int noK = -1;
    InputKind kind = InputKind::Random;
    int k = noK;
};

// The largest K a kind takes: as many as the longest list a run makes.
constexpr int largestK = 100000;

// The defaults: nearly's K is ceil(N / 10), few's is 3.
constexpr int fewDefaultK = 3;

enum class InputParse { Taken, UnknownKind, BadK };

// Reads KIND or KIND=K ("random", "nearly", "nearly=4", "few=2"). K is
// decimal digits from inputSmallestK(kind) to largestK, for nearly and few
// alone: a K on another kind is no kind at all. Sets choice when Taken, and
// only its kind when BadK, so that a refusal can say what K it takes.
InputParse parseInputKind(const char* text, InputChoice& choice);

// The smallest K of nearly (0) and few (1); noK for the other kinds.
int inputSmallestK(InputKind kind);

// "random", "nearly" and so on, as --input names the kind.
const char* inputKindName(InputKind kind);

// True for the kinds whose list depends on the seed: random, nearly, few.
bool inputKindDraws(InputKind kind);

// How --input writes the kind: its name, then "=K" when k is not noK.
struct KindText {
    // The longest name, "=" and the digits of largestK.
    static constexpr int room = 16;
    char text[room];
};
KindText kindText(InputKind kind, int k);

// The K a list of N numbers of this choice is made with: the one given, or
// the kind's default; 0 for a kind that takes none.
int inputK(const InputChoice& choice, int N);

// Fills a[0..N-1], N at least 1, with the list of the choice for a sort
// into order, drawn from seed when the kind draws; reseeds the C library's
// generator then.
void makeInput(const InputChoice& choice, int N, unsigned seed, Order order, int* a);
