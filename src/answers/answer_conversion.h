// --convert: a quantity in another unit of its domain.
#pragma once

#include "answers/answer_output.h"

// Writes the conversion, or reports why there is none; true when answered.
bool answerConversion(AnswerContext& context, const char* quantity, const char* target);
