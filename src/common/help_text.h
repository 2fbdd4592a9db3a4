#pragma once

// A line of --help made at compile time from words and the constants it
// names, so that a limit is written once, where it is defined, and the help
// cannot fall behind it:
//
//   constexpr HelpText<80> countHelp{"1 to ", maxNumbers, " numbers"};
//   ... countHelp.text ...

#include <cstddef>

template <std::size_t Room> struct HelpText {
    template <typename... Pieces> constexpr explicit HelpText(const Pieces&... pieces)
    {
        (add(pieces), ...);
        text[used] = '\0';
    }

    char text[Room] = {};
    std::size_t used = 0;

private:
    constexpr void add(const char* words)
    {
        while (*words != '\0') {
            put(*words++);
        }
    }

    constexpr void add(long long value)
    {
        if (value < 0) {
            put('-');
        }
        // The digits from the most significant on; a long long has at most 19.
        char digits[20] = {};
        int count = 0;
        for (unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
             count == 0 || rest != 0;
             rest /= 10) {
            digits[count++] = static_cast<char>('0' + rest % 10);
        }
        while (count > 0) {
            put(digits[--count]);
        }
    }

    constexpr void add(int value)
    {
        add(static_cast<long long>(value));
    }

    constexpr void add(unsigned long long value)
    {
        add(static_cast<long long>(value));
    }

    constexpr void add(unsigned value)
    {
        add(static_cast<long long>(value));
    }

    // A help line too long for its room does not compile: the index is out
    // of bounds in a constant expression.
    constexpr void put(char c)
    {
        text[used++] = c;
    }
};
