// What every answer on the command line shares: where it reads and writes,
// the blank line between blocks, the one-line error report, the exit
// statuses and the check that what was written reached its place. The
// answers use this unit; it knows none of them.
#pragma once

#include <cstdio>
#include <string_view>

struct AnswerRequest;

// The exit statuses, the same for every answer.
inline constexpr int AnswerGiven = 0;     // every answer given
inline constexpr int NothingMatches = 1;  // a value with no answer: no such element, term or unit; a formula refused
inline constexpr int BadUsage = 2;        // the command line refused, or standard input could not be read
inline constexpr int WriteFailed = 3;     // standard output could not be written: a closed pipe, a full disk

// The longest error message kept for a JSON error record.
inline constexpr int ErrorNoteCapacity = 512;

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
  bool inputFailed = false;  // standard input could not be read: a usage error, not a value unanswered
  // The value asked that is answered now, which every JSON record names as
  // its "query": one value, or two for an option that takes two.
  std::string_view query[2] = {};
  int queryValues = 0;   // 0: a question of no value (--list)
  int givenAtQuery = 0;  // answersGiven when the query began
  // The first error reported about the query, for its JSON error record.
  // Mutable: reporting an error writes no answer, and the reports take the
  // context as they find it.
  mutable bool errorNoted = false;
  mutable char errorNote[ErrorNoteCapacity] = {};
};

// Begins a query of `count` values (0 to 2): what its records name.
void beginQuery(AnswerContext& context, const char* const* values, int count);
void beginQuery(AnswerContext& context, std::string_view value);

// Ends a query: with --json, a query that gave no record gets one record of
// its own, {"query": ..., "error": "..."}, so that a script reads one
// record a value, in order.
void endQuery(AnswerContext& context, bool answered);

class JsonWriter;
// Opens a JSON record and names its query first.
void beginJsonRecord(JsonWriter& json, const AnswerContext& context);

// An input as a message quotes it: at most QuotedCharacters characters, then
// "...", with each control byte, and each byte that is part of no UTF-8
// character, shown escaped ("\x1b"), so that what a message quotes cannot
// move the terminal, set its title or fill the screen.
inline constexpr int QuotedCharacters = 79;
struct QuotedInput {
  char text[QuotedCharacters * 16 + 4];
};
QuotedInput quoteInput(std::string_view input);
// Writes `text` with its control bytes and stray bytes escaped as
// quoteInput does, however long.
void writeEscaped(std::FILE* out, std::string_view text);

// Before an answer's first line: a blank line when it or the answer before
// it takes more than one line (never in JSON, one object a line).
void beginAnswer(AnswerContext& context, bool block);

// "quillane: " and the message, as one line on the error stream, its
// control bytes escaped.
void reportError(const AnswerContext& context, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Whether a write to the answers' output has failed; the first time it is
// seen, says so on the error stream, unless the reader has gone (a closed
// pipe, as "| head -1" leaves): then the answers stop quietly. The output is flushed first when
// `flush`, so that what was written has been tried.
bool outputFailed(AnswerContext& context, bool flush);

// Flushes `out` and returns AnswerGiven, or WriteFailed after saying on
// `err` why it could not be written (for --help and --version too).
int finishOutput(std::FILE* out, std::FILE* err);
