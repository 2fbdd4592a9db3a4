#pragma once

// The keys of a lesson at the terminal, as they arrive from it byte by byte
// with the terminal in its raw mode: a printable key is its own byte, the
// arrow, Home and End keys come as escape sequences (CSI or SS3, as
// terminals in their normal or application mode send them), and the rest
// are control bytes. What each key does is the lesson's to say; here a key
// is only told from the others.

enum class Key {
    none,  // no key yet: the middle of a sequence, or one of no meaning
    enter, // Enter (CR or LF)
    space,
    right, // →
    left,  // ←
    down,  // ↓
    home,
    end,
    backspace, // Backspace (DEL or Ctrl-H)
    endOfFile, // Ctrl-D, or the terminal's own end-of-file key
    character, // any other printable byte: KeyDecoder::character() says which
    timeUp,    // no key came within the wait
};

// How long, in milliseconds, the rest of a sequence may take to come once
// it has begun, as terminals' own escape timeouts: a terminal sends a
// key's sequence at once, so one left unfinished for longer was typed (Esc,
// or Alt and a key) and is given up.
constexpr int sequenceWait = 50;

// Turns the bytes of the terminal into keys. A sequence it does not know is
// swallowed whole, so that no part of it is taken for a key of its own; a
// lone Esc is forgotten when the next byte is no sequence's. A sequence
// still unfinished when sequenceWait is over is given up, so that the key
// after it is taken as itself.
class KeyDecoder {
public:
    // endOfFile is the terminal's end-of-file byte (VEOF), or 0 for none.
    explicit KeyDecoder(char endOfFile = '\0') : endOfFile_(endOfFile)
    {
    }

    Key feed(char byte);

    // Whether a sequence has begun and not ended: the next byte may be
    // part of it.
    [[nodiscard]] bool pending() const
    {
        return state_ != State::plain;
    }

    // The sequence begun is forgotten; the next byte starts afresh.
    void giveUp()
    {
        state_ = State::plain;
    }

    // The printable byte of the last Key::character.
    [[nodiscard]] char character() const
    {
        return character_;
    }

private:
    Key plain(char byte);
    [[nodiscard]] Key sequenceEnd(char byte) const;

    enum class State { plain, escape, csi, ss3 };
    State state_ = State::plain;
    int parameter_ = 0; // the first number of a CSI sequence, as in "ESC [ 1 ~"
    char endOfFile_;
    char character_ = '\0';
};

// The next key typed at the lesson's terminal (lesson_terminal.h), waiting
// at most `milliseconds` (-1: for as long as it takes), and no longer than
// sequenceWait once a sequence has begun: Key::none for a byte that ends
// no key and for a sequence given up, Key::endOfFile at the end of the
// terminal's input, Key::timeUp when the wait ran out between keys.
Key readKey(KeyDecoder& keys, int milliseconds);
