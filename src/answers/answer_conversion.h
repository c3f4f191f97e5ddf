// --convert: a quantity in another unit of its domain.
#pragma once

#include "answers/answer_output.h"

// Writes the conversion, or reports why there is none; true when answered.
bool answerConversion(AnswerContext& context, const char* quantity, const char* target);

// A unit's name as the answers spell it: the converter screen's name, or
// its right spelling where the screen has always misspelt it ("celcius" is
// "celsius").
const char* answerUnitName(const char* screenName);
