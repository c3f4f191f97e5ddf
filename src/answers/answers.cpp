// Giving the requested answers in order.
#include "answers/answers.h"

#include <cstring>

#include "answers/answer_conversion.h"
#include "answers/answer_element.h"
#include "answers/answer_formula.h"
#include "answers/answer_output.h"

int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, json};
  bool everyAnswer = true;
  for (const AnswerRequest& request : requests) {
    bool answered = true;
    switch (request.kind) {
      case LongOptionKind::Element: answered = answerElement(context, request.values[0]); break;
      case LongOptionKind::Formula:
        answered = std::strcmp(request.values[0], "-") == 0 ? answerFormulaLines(context)
                                                            : answerFormula(context, request.values[0]);
        break;
      case LongOptionKind::Convert: answered = answerConversion(context, request.values[0], request.values[1]); break;
      default: break;
    }
    everyAnswer = everyAnswer && answered;
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    reportError(context, "the answers could not all be written");
    return 2;
  }
  return everyAnswer ? 0 : 2;
}
