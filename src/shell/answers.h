// Answers on the command line: what --element, --formula and --convert ask,
// written as plain text (or JSON with --json) for a pipe, without curses or
// a terminal. The answers are computed by the screens' own computing (the
// detail page's properties, the formula weigher, the unit converter's
// factors), so a screen and an answer never disagree.
#pragma once

#include <cstdio>

// Answers every --element, --formula and --convert of argv, in order, on
// `out`: one answer a line, or a block of "field: value" lines for an
// element or a formula, with a blank line between a block and the next
// answer; with --json anywhere, one JSON object per answer and line.
// "--formula -" weighs each line of `in`. Each error goes to `err` as one
// line naming what it is about, and the answers go on. Returns the exit
// status: 0 when every answer was given, 2 otherwise. The command line has
// been checked (applyStartOptions gave StartAction::Answer).
int giveAnswers(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);
