// Reading the long options and giving their answers in order.
#include "shell/answers.h"

#include <cstdarg>
#include <cstring>

#include "shell/answer_parts.h"
#include "shell/start_options.h"

// A blank line goes only between answers, and only when one of the pair is a block. For example,
// two one-line answers get none, while a block followed by one line gets one. The first answer and
// all JSON output never get one.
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

// A first pass sets JSON before any answer is written, so a --json that comes after an answer
// still shapes it.
int giveAnswers(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, false};
  for (int i = 1; i < argc; ++i)
    if (isLongOption(argv[i]) && readLongOption(argc, argv, i).kind == LongOptionKind::Json) context.json = true;

  bool everyAnswer = true;
  for (int i = 1; i < argc; ++i) {
    if (!isLongOption(argv[i])) continue;  // letters: the screens' business
    const LongOption option = readLongOption(argc, argv, i);
    // Skips the arguments this option took, so its values are never read as options.
    i += option.argumentsUsed - 1;
    bool answered = true;
    switch (option.kind) {
      case LongOptionKind::Element: answered = answerElement(context, option.values[0]); break;
      case LongOptionKind::Formula:
        answered = std::strcmp(option.values[0], "-") == 0 ? answerFormulaLines(context)
                                                           : answerFormula(context, option.values[0]);
        break;
      case LongOptionKind::Convert: answered = answerConversion(context, option.values[0], option.values[1]); break;
      default: break;
    }
    // A failed answer does not stop the rest; only the exit status remembers it.
    everyAnswer = everyAnswer && answered;
  }
  // A failed write gives status 2 even when every answer was computed.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    reportError(context, "the answers could not all be written");
    return 2;
  }
  return everyAnswer ? 0 : 2;
}
