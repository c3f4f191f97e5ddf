// The kinds of answers on the command line, each in a file of its own;
// answers.cpp reads the options and calls them in turn.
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

// Each writes its answer, or reports why there is none; true when answered.
bool answerElement(AnswerContext& context, const char* what);
bool answerFormula(AnswerContext& context, const char* formula);
// One answer per formula line of `context.in`; true when every line was
// answered.
bool answerFormulaLines(AnswerContext& context);
bool answerConversion(AnswerContext& context, const char* quantity, const char* target);
