// What every answer on the command line shares: where it reads and writes,
// the blank line between blocks and the one-line error report. The answers
// use this unit; it knows none of them.
#pragma once

#include <cstdio>

struct AnswerContext {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
  bool json;
  int answersGiven = 0;
  bool lastWasBlock = false;
};

// Before an answer's first line: a blank line when it or the answer before
// it takes more than one line (never in JSON, one object a line).
void beginAnswer(AnswerContext& context, bool block);

// "quillane: " and the message, as one line on the error stream.
void reportError(const AnswerContext& context, const char* format, ...) __attribute__((format(printf, 2, 3)));
