#pragma once

// The terminal of a lesson (--step, --play, --quiz, --practice): the run's
// controlling terminal, which is also its standard output, so that the
// table, the prompt and the keys share one screen and nothing else writes
// there.
//
// - Keys are read from the terminal itself (/dev/tty), so the numbers can
//   still come from standard input. From the first read on, the terminal
//   neither echoes nor edits lines; its signal keys still work. Its settings
//   are put back exactly as they were when it was opened: when the run
//   exits (keys typed ahead and not read are dropped then, rather than left
//   to the shell) and, the prompt erased, when SIGINT, SIGTERM, SIGHUP,
//   SIGQUIT or SIGPIPE ends the run, which then dies of that signal as it
//   would have. Ctrl-Z puts them back while the run is stopped; whenever
//   the run is continued (after Ctrl-Z, or a SIGSTOP that no handler sees,
//   while the shell had the terminal in its own settings) they are taken
//   up again, with the prompt.
// - The prompt stands at the start of the line the cursor is on, where the
//   next row goes, since every row ends its line; a practice's hint is on
//   the lines under it. Both are laid out in lines of one column less than
//   the terminal is wide when they are drawn (80 when the terminal says
//   0), broken between words, so that none wraps, and drawn again at the
//   new width when the window changes size. The cursor waits at the
//   prompt's start, so that erasing it (to the end of the screen from
//   there) leaves nothing behind, even where the terminal has wrapped it
//   anew on a narrower window.

#include <cstddef>

enum class TerminalCheck {
    open,              // the lesson can run
    none,              // the run has no controlling terminal
    notStandardOutput, // standard output goes elsewhere
};

// Opens the controlling terminal, takes note of its settings and sees to
// their return at exit, if standard output is that terminal (or closed, so
// that the run fails as it would without a lesson). Otherwise writes
// nothing and changes nothing.
TerminalCheck openLessonTerminal();

// The width of the terminal, in columns, now; 80 when it says 0. And its
// height, in lines; 24 when it says 0.
int terminalColumns();
int terminalLines();

// A blank in a prompt's text that no line breaks at, drawn as a blank:
// "pass 4 of 11" or "q quit" stays whole on one line.
constexpr char keptBlank = '\x1f';

// Shows text[0..length), printable ASCII and kept blanks, as the prompt, in
// the place of the one shown before.
void showPrompt(const char* text, std::size_t length);

// The same, with hint[0..hintLength) on the lines under the prompt, laid
// out alike (none when hintLength is 0); erasing the prompt takes it off
// too.
void showPromptAndHint(const char* text, std::size_t length, const char* hint,
                       std::size_t hintLength);

// The most lines a prompt and its hint have taken since the terminal was
// opened, at least 1: the screen can have scrolled by one less than that
// under them.
int tallestPrompt();

// How many times the window has changed size since the terminal was
// opened.
int windowChanges();

// Erases the prompt, if one is shown.
void erasePrompt();

// Erases the prompt and the `lines` lines above it: the cursor goes up as
// far as the screen lets it.
void takeLinesOff(int lines);

// The next byte typed at the terminal, waiting at most `milliseconds` (-1:
// for as long as it takes); noKey when the time ran out, endOfInput when
// the terminal's input has come to its end. A change of the window's size
// redraws the prompt and goes on waiting.
constexpr int noKey = -1;
constexpr int endOfInput = -2;
int readKeyByte(int milliseconds);

// The terminal's own end-of-file byte (VEOF), Ctrl-D unless it was changed.
char endOfFileByte();

// A clock for waits: milliseconds from some fixed moment, never going back.
long long monotonicMilliseconds();
