/*
 * Turns terminal bytes into keys through a small state machine: ordinary bytes are decoded at
 * once, while an escape byte opens a sequence whose last byte names the key. The state outlives
 * each call, so one decoder must see the bytes in order. Reading adds a time limit, which tells a
 * sequence left unfinished from a quiet keyboard.
 */
#include "lesson/lesson_keys.h"

#include "lesson/lesson_terminal.h"

#include <algorithm>

Key KeyDecoder::feed(char byte)
{
    switch (state_) {
    case State::plain:
        return plain(byte);
    case State::escape:
        if (byte == '[') {
            state_ = State::csi;
            parameter_ = 0;
            return Key::none;
        }
        if (byte == 'O') {
            state_ = State::ss3;
            return Key::none;
        }
        // Leaving the sequence first lets this byte count as itself: Esc then "q" gives "q", and a
        // second Esc begins a new sequence.
        state_ = State::plain;
        return plain(byte);
    case State::csi:
        if (byte >= '0' && byte <= '9') {
            constexpr int longest = 1000; // no key's number is longer
            // Bounds the number at 9999 (999 can still take one digit), so endless digits cannot
            // overflow the int.
            if (parameter_ < longest) {
                constexpr int decimal = 10;
                parameter_ = parameter_ * decimal + (byte - '0');
            }
            return Key::none;
        }
        if (byte == ';' || byte == '?') {
            return Key::none;
        }
        state_ = State::plain;
        return sequenceEnd(byte);
    case State::ss3:
        state_ = State::plain;
        return sequenceEnd(byte);
    }
    return Key::none;
}

Key KeyDecoder::plain(char byte)
{
    constexpr char escape = '\x1b';
    constexpr char ctrlD = '\x04';
    constexpr char ctrlH = '\x08';
    constexpr char del = '\x7f';
    if (byte == escape) {
        state_ = State::escape;
        return Key::none;
    }
    if (byte == '\r' || byte == '\n') {
        return Key::enter;
    }
    if (byte == ' ') {
        return Key::space;
    }
    // Tested before the printable range, so a printable end-of-file byte still ends the input.
    if (byte == ctrlD || (endOfFile_ != '\0' && byte == endOfFile_)) {
        return Key::endOfFile;
    }
    if (byte == del || byte == ctrlH) {
        return Key::backspace;
    }
    // Bytes above 0x7f fail this test whether char is signed or not.
    if (byte > ' ' && byte < del) {
        character_ = byte;
        return Key::character;
    }
    return Key::none;
}

// The final byte of a sequence: "C", "D" and "B" are the arrows, "H" and "F",
// or "1~" / "7~" and "4~" / "8~", Home and End.
Key KeyDecoder::sequenceEnd(char byte) const
{
    switch (byte) {
    case 'C':
        return Key::right;
    case 'D':
        return Key::left;
    case 'B':
        return Key::down;
    case 'H':
        return Key::home;
    case 'F':
        return Key::end;
    case '~': {
        constexpr int home = 1;
        constexpr int end = 4;
        constexpr int rxvtHome = 7;
        constexpr int rxvtEnd = 8;
        if (parameter_ == home || parameter_ == rxvtHome) {
            return Key::home;
        }
        if (parameter_ == end || parameter_ == rxvtEnd) {
            return Key::end;
        }
        return Key::none;
    }
    default:
        return Key::none;
    }
}

Key readKey(KeyDecoder& keys, int milliseconds)
{
    const bool pending = keys.pending();
    int wait = milliseconds;
    if (pending) {
        // A negative wait needs its own case: min(-1, 50) would stay -1 and wait forever.
        wait = milliseconds < 0 ? sequenceWait : std::min(milliseconds, sequenceWait);
    }
    const int byte = readKeyByte(wait);
    if (byte == endOfInput) {
        return Key::endOfFile;
    }
    if (byte != noKey) {
        return keys.feed(static_cast<char>(byte));
    }
    keys.giveUp();
    // Silence inside a sequence only drops it; the caller's time is up only between keys.
    return pending ? Key::none : Key::timeUp;
}
