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
// - The prompt is one line at the start of the line the cursor is on, where
//   the next row goes, since every row ends its line; a practice's hint is
//   a second line under it. Each is cut to one column less than the
//   terminal is wide when it is drawn (80 when the terminal says 0), so
//   that it never wraps, and drawn again at the new width when the window
//   changes size. The cursor waits at the prompt's start, so that erasing
//   it (to the end of the screen from there) leaves nothing behind, even
//   where the terminal has wrapped it anew on a narrower window.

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

// The width of the terminal, in columns, now; 80 when it says 0.
int terminalColumns();

// Shows text[0..length) as the prompt, in the place of the one shown
// before. Cut to the width, it keeps its start, or with keepEnd its end,
// where an answer being typed stands.
void showPrompt(const char* text, std::size_t length, bool keepEnd = false);

// The same, with hint[0..hintLength) on the line under the prompt, cut to
// the width alike (none when hintLength is 0); erasing the prompt takes it
// off too.
void showPromptAndHint(const char* text, std::size_t length, bool keepEnd, const char* hint,
                       std::size_t hintLength);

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
