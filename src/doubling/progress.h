#pragma once

// A line of progress on standard error, for long work: shown only when
// standard error is a terminal, and only once the work has run for a tenth
// of a second, so that a quick run never flickers; each new text takes the
// place of the last, and endProgress erases it, leaving the screen as a
// run without it would; so does SIGINT, SIGTERM or SIGHUP while the work
// runs, before the run dies of it as it would have. Nothing of it reaches
// a pipe or a file.

// Notes the time the work begins, whether standard error is a terminal,
// and the program that does it, which must outlive the work.
void startProgress(const char* program);

// "PROGRAM: TEXT" in place of the line shown before, once the work has run
// long enough.
void showProgress(const char* text);

// Erases the line, if one was shown.
void endProgress();
