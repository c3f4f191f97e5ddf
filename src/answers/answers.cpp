// Giving the requested answers in order.
#include "answers/answers.h"

#include <cstring>

#include "answers/answer_conversion.h"
#include "answers/answer_element.h"
#include "answers/answer_formula.h"
#include "answers/answer_output.h"
#include "answers/answer_tables.h"

namespace {

bool answer(AnswerContext& context, const AnswerRequest& request) {
  const char* value = request.values[0];
  switch (request.kind) {
    case LongOptionKind::Element: return answerElement(context, value);
    case LongOptionKind::Formula:
      return std::strcmp(value, "-") == 0 ? answerFormulaLines(context) : answerFormula(context, value);
    case LongOptionKind::Convert: return answerConversion(context, value, request.values[1]);
    case LongOptionKind::List: return answerElementList(context);
    case LongOptionKind::Glossary: return answerGlossary(context, value);
    case LongOptionKind::Group: return answerGroup(context, value);
    case LongOptionKind::Mineral: return answerMineral(context, value);
    case LongOptionKind::Constant: return answerConstant(context, value);
    case LongOptionKind::Ion: return answerIon(context, value);
    case LongOptionKind::Bond: return answerBond(context, value);
    case LongOptionKind::Potential: return answerPotential(context, value);
    case LongOptionKind::Ksp: return answerSolubilityProduct(context, value);
    default: return true;  // no answer option
  }
}

}  // namespace

int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, json};
  bool everyAnswer = true;
  for (const AnswerRequest& request : requests) {
    everyAnswer = answer(context, request) && everyAnswer;
    // Nothing is written after a failed write: the rest would be lost too,
    // and a script must not take half its answers for all.
    if (outputFailed(context, false)) return WriteFailed;
  }
  if (outputFailed(context, true)) return WriteFailed;
  return everyAnswer ? AnswerGiven : NothingMatches;
}
