// The blank lines between answers, the error report and the write check.
#include "answers/answer_output.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

void beginAnswer(AnswerContext& context, bool block) {
  if (!context.json && context.answersGiven > 0 && (block || context.lastWasBlock)) std::fputc('\n', context.out);
  ++context.answersGiven;
  context.lastWasBlock = block;
}

void reportError(const AnswerContext& context, const char* format, ...) {
  std::fputs("quillane: ", context.err);
  std::va_list arguments;
  va_start(arguments, format);
  std::vfprintf(context.err, format, arguments);
  va_end(arguments);
  std::fputc('\n', context.err);
}

bool outputFailed(AnswerContext& context, bool flush) {
  if (context.writeFailed) return true;
  // errno is read only when a write has failed: the failed call set it, and
  // the calls after it that succeeded left it alone.
  if (flush) std::fflush(context.out);
  if (!std::ferror(context.out)) return false;
  context.writeFailed = true;
  reportError(context, "standard output could not be written: %s",
              errno != 0 ? std::strerror(errno) : "a write failed");
  return true;
}

int finishOutput(std::FILE* out, std::FILE* err) {
  AnswerContext context = {nullptr, out, err, false};
  return outputFailed(context, true) ? WriteFailed : AnswerGiven;
}
