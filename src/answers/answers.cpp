// Giving the requested answers in order.
#include "answers/answers.h"

#include <cstring>

#include "answers/answer_output.h"

namespace {

// The longest line of standard input read as a value, terminator aside.
constexpr int ValueLineCapacity = 4096;

// Answers `request` with its value at `place` taken from each line of
// standard input in turn, each line its own query. Blank lines ask nothing;
// a line holding a NUL byte, or too long to be any name, is refused.
bool answerLines(AnswerContext& context, const AnswerRequest& request, int place) {
  static char line[ValueLineCapacity + 1];
  bool every = true;
  long number = 0;
  for (;;) {
    std::size_t length = 0;
    bool nul = false;
    bool tooLong = false;
    int c = std::getc(context.in);
    if (c == EOF) break;
    for (; c != EOF && c != '\n' && c != '\r'; c = std::getc(context.in)) {
      nul = nul || c == '\0';
      if (length < ValueLineCapacity)
        line[length++] = static_cast<char>(c);
      else
        tooLong = true;
    }
    // A line ends at LF, CRLF or a lone CR.
    if (c == '\r') {
      const int next = std::getc(context.in);
      if (next != '\n' && next != EOF) std::ungetc(next, context.in);
    }
    line[length] = '\0';
    ++number;
    bool blank = true;
    for (std::size_t i = 0; i < length; ++i) blank = blank && (line[i] == ' ' || line[i] == '\t');
    if (blank && !nul) continue;
    AnswerRequest asked = request;
    asked.values[place] = line;
    beginQuery(context, std::string_view(line, length));
    bool answered = false;
    if (nul)
      reportError(context, "--%s -: line %ld: holds a NUL byte", request.option->name, number);
    else if (tooLong)
      reportError(context, "--%s -: line %ld: longer than %d bytes", request.option->name, number, ValueLineCapacity);
    else
      answered = request.option->answer.function(context, asked);
    endQuery(context, answered);
    every = answered && every;
    if (outputFailed(context, false)) return false;
  }
  if (std::ferror(context.in)) {
    reportError(context, "--%s -: standard input could not be read", request.option->name);
    context.inputFailed = true;
    return false;
  }
  return every;
}

// The place of the value "-" that asks for standard input's lines, or -1.
int placeOfLines(const AnswerRequest& request) {
  if (request.option->readsOwnLines) return -1;
  for (int i = 0; i < valuesTaken(*request.option); ++i)
    if (std::strcmp(request.values[i], "-") == 0) return i;
  return -1;
}

}  // namespace

int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, json};
  context.requests = requests.data();
  context.requestCount = static_cast<int>(requests.size());
  bool everyAnswer = true;
  for (const AnswerRequest& request : requests) {
    const int lines = placeOfLines(request);
    if (lines >= 0) {
      everyAnswer = answerLines(context, request, lines) && everyAnswer;
      if (outputFailed(context, false)) return WriteFailed;
      continue;
    }
    beginQuery(context, request.values, valuesTaken(*request.option));
    // Every answer option's row has its function: the table does not
    // compile without it.
    const bool answered = request.option->answer.function(context, request);
    endQuery(context, answered);
    everyAnswer = answered && everyAnswer;
    // Nothing is written after a failed write: the rest would be lost too,
    // and a script must not take half its answers for all.
    if (outputFailed(context, false)) return WriteFailed;
  }
  if (outputFailed(context, true)) return WriteFailed;
  if (context.inputFailed) return BadUsage;
  return everyAnswer ? AnswerGiven : NothingMatches;
}
