// The blank lines between answers and the error report.
#include "answers/answer_output.h"

#include <cstdarg>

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
