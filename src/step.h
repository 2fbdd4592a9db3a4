#pragma once

// The step mode of insertion-sort-trace: before each pass row the run waits
// for a key from its controlling terminal, so that a lesson can take the
// table one pass at a time, wherever the numbers come from and wherever the
// table goes.
//
// - Enter lets the next row be written. Ctrl-D (the terminal's end-of-file
//   key), or the terminal's input coming to an end, lets all the rest be
//   written without waiting. Other keys are read and ignored.
// - While it waits, a prompt of one line, never wider than the terminal,
//   stands at the start of the line the cursor is on: where the next row
//   goes when standard output is that terminal, since every row before it
//   ended its line. It is erased ("\r", then "\x1b[K") before the wait
//   returns, so the screen is left as a run without the step mode leaves it.
//   When standard output is a pipe, the prompt waits until the reader has
//   taken what is in it (for at most two seconds) and a moment more, so
//   that rows passed on to the terminal by tee or cat come out before it.
// - From the first wait on, the terminal neither echoes nor edits lines,
//   so Enter adds nothing to the screen; its signal keys still work. Its
//   settings are put back exactly as they were when it was opened: after
//   Ctrl-D, when the run exits (keys typed ahead and not read are dropped
//   then, rather than left to the shell), and, the prompt erased, when
//   SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE (a reader of the table gone
//   away) ends the run, which then dies of that signal as it would have.
//   Ctrl-Z puts them back while the run is stopped and takes them up again
//   when it is continued.

// Opens the controlling terminal (/dev/tty), takes note of its settings and
// sees to their return at exit. False, having written nothing and changed
// nothing, when the run has none.
bool openStepTerminal();

// Waits as described above; meant to be TableStyle::beforePassRow. Returns
// at once when no terminal is open or after Ctrl-D.
void waitBeforePassRow();
