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
