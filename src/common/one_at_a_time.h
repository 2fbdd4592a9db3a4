#pragma once

// Memory too large for a stack, of which a run needs one at a time: the
// record of its sort, the rows replayed from it, a table's cells, a block
// of input. Each kind is one T in static storage, set up at compile time
// (T is all zeros to begin with, so that no guard of the C++ runtime is
// needed); an object of this class holds it while it lives, and taking it
// while another object holds it is a fault of the caller's, which stops the
// run rather than let two users share one buffer.

#include <cstdlib>

template <typename T> class OneAtATime {
public:
    // Holds nothing.
    OneAtATime() = default;

    // The one T, as its last holder left it.
    static OneAtATime take()
    {
        if (held) {
            std::abort();
        }
        held = true;
        OneAtATime holder;
        holder.value_ = &storage;
        return holder;
    }

    OneAtATime(const OneAtATime&) = delete;
    OneAtATime& operator=(const OneAtATime&) = delete;
    OneAtATime(OneAtATime&& other) noexcept : value_(other.value_)
    {
        other.value_ = nullptr;
    }
    OneAtATime& operator=(OneAtATime&& other) noexcept
    {
        if (this != &other) {
            release();
            value_ = other.value_;
            other.value_ = nullptr;
        }
        return *this;
    }
    ~OneAtATime()
    {
        release();
    }

    // Whether this object holds the T.
    [[nodiscard]] bool holds() const
    {
        return value_ != nullptr;
    }

    T& operator*() const
    {
        return *value_;
    }
    T* operator->() const
    {
        return value_;
    }

private:
    void release()
    {
        if (value_ != nullptr) {
            held = false;
            value_ = nullptr;
        }
    }

    static inline T storage{};
    static inline bool held = false;
    T* value_ = nullptr;
};
