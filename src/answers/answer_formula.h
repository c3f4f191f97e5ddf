// --formula: a formula's weight, empirical formula and percentages.
#pragma once

#include "answers/answer_output.h"

// Each writes its answer, or reports why there is none; true when answered.
bool answerFormula(AnswerContext& context, const char* formula);
// One answer per formula line of `context.in`; true when every line was
// answered.
bool answerFormulaLines(AnswerContext& context);
