#pragma once

// The order a sort puts its list into. Descending is the demonstration's;
// ascending is the order nearly every textbook draws. Either way equal keys
// keep their input order.
enum class Order { descending, ascending };

// The order's word, as the transcript and the picture say it.
constexpr const char* orderWord(Order order)
{
    return order == Order::descending ? "descending" : "ascending";
}

// How a sentence says that a key goes before its neighbour in the order, or
// does not: "is greater" / "is not greater" into descending order, "is
// smaller" / "is not smaller" into ascending; letters "come after" or
// "before" one another in the alphabet.
struct OrderWords {
    const char* before;
    const char* notBefore;
};

constexpr OrderWords orderWords(Order order, bool letters)
{
    if (letters) {
        return order == Order::descending ? OrderWords{"comes after", "does not come after"}
                                          : OrderWords{"comes before", "does not come before"};
    }
    return order == Order::descending ? OrderWords{"is greater", "is not greater"}
                                      : OrderWords{"is smaller", "is not smaller"};
}
