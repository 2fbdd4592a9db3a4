#pragma once

// A prompt of a lesson being made: text and numbers put together in a
// buffer of a fixed size, which cuts what does not fit rather than grow.

#include "common/decimal.h"
#include "core/keys.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

class PromptLine {
public:
    PromptLine& operator<<(const char* text)
    {
        return append(text, std::strlen(text));
    }

    PromptLine& operator<<(long long value)
    {
        const DecimalText digits = decimalText(value);
        return append(digits.text, static_cast<std::size_t>(digits.length));
    }

    PromptLine& operator<<(int value)
    {
        return *this << static_cast<long long>(value);
    }

    PromptLine& operator<<(const KeyText& key)
    {
        return append(key.text, static_cast<std::size_t>(key.length));
    }

    PromptLine& append(const char* bytes, std::size_t length)
    {
        const std::size_t taken = std::min(length, room - length_);
        std::memcpy(text_ + length_, bytes, taken);
        length_ += taken;
        return *this;
    }

    [[nodiscard]] const char* text() const
    {
        return text_;
    }
    [[nodiscard]] std::size_t length() const
    {
        return length_;
    }

private:
    static constexpr std::size_t room = 480;
    char text_[room] = {};
    std::size_t length_ = 0;
};
