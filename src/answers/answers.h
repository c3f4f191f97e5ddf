// Answers on the command line: what --element, --formula and --convert ask,
// written as plain text (or JSON with --json) for a pipe, without curses or
// a terminal. The answers are computed by the models the screens draw (the
// detail page's properties, the formula weigher, the unit converter's
// factors), so a screen and an answer never disagree.
#pragma once

#include <cstdio>
#include <span>

#include "answers/long_options.h"

// Gives every answer of `requests`, in order, on `out`: one answer a line,
// or a block of "field: value" lines for an element or a formula, with a
// blank line between a block and the next answer; with `json`, one JSON
// object per answer and line. "--formula -" weighs each line of `in`. Each
// error goes to `err` as one line naming what it is about, and the answers
// go on. The first write that fails stops the answers. Returns the exit
// status (answer_output.h): AnswerGiven, NothingMatches when a value had no
// answer, WriteFailed when standard output could not be written.
int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err);
