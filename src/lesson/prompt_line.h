#pragma once

// A prompt of a lesson being made: text and numbers put together in a
// buffer of a fixed size, which cuts what does not fit rather than grow.
// Words that must stay on one line of the prompt have their blanks kept
// (lesson_terminal's keptBlank).

#include "common/decimal.h"
#include "core/keys.h"
#include "lesson/lesson_terminal.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>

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

    // Words appended with the blanks between them kept.
    PromptLine& kept(const char* words)
    {
        const std::size_t from = length_;
        *this << words;
        keepBlanksFrom(from);
        return *this;
    }

    // Groups of words, a blank between each two, the blanks inside each
    // kept: a line of the prompt breaks only between groups.
    PromptLine& groups(std::initializer_list<const char*> words)
    {
        bool first = true;
        for (const char* group : words) {
            if (!first) {
                *this << " ";
            }
            kept(group);
            first = false;
        }
        return *this;
    }

    // Every blank from text()[from] on kept.
    void keepBlanksFrom(std::size_t from)
    {
        std::replace(text_ + std::min(from, length_), text_ + length_, ' ', keptBlank);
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
