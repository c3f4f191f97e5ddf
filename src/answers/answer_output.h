// What every answer on the command line shares: where it reads and writes,
// the blank line between blocks, the one-line error report, the exit
// statuses and the check that what was written reached its place. The
// answers use this unit; it knows none of them.
#pragma once

#include <cstdio>

struct AnswerRequest;

// The exit statuses, the same for every answer.
inline constexpr int AnswerGiven = 0;     // every answer given
inline constexpr int NothingMatches = 1;  // a value with no answer: no such element, term or unit; a formula refused
inline constexpr int BadUsage = 2;        // the command line refused: an unknown option, a missing value
inline constexpr int WriteFailed = 3;     // standard output could not be written: a closed pipe, a full disk

struct AnswerContext {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
  bool json;
  int answersGiven = 0;
  bool lastWasBlock = false;
  bool writeFailed = false;  // reported once; no answer is written after it
  // Every request of the command line, for an answer that reads the options
  // after its own (--balance its --given); none outside giveAnswers.
  const AnswerRequest* requests = nullptr;
  int requestCount = 0;
};

// Before an answer's first line: a blank line when it or the answer before
// it takes more than one line (never in JSON, one object a line).
void beginAnswer(AnswerContext& context, bool block);

// "quillane: " and the message, as one line on the error stream.
void reportError(const AnswerContext& context, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Whether a write to the answers' output has failed; the first time it is
// seen, says so on the error stream. The output is flushed first when
// `flush`, so that what was written has been tried.
bool outputFailed(AnswerContext& context, bool flush);

// Flushes `out` and returns AnswerGiven, or WriteFailed after saying on
// `err` why it could not be written (for --help and --version too).
int finishOutput(std::FILE* out, std::FILE* err);
