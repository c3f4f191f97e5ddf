// --balance: an equation balanced in whole numbers, with each species' molar
// mass; the quantities of the --given options right after it add the
// amounts of every species (and the limiting reagent for two or more).
// "--balance -" balances one equation a line of standard input. A --given
// standing alone converts its quantity between grams and moles of its
// formula.
#pragma once

#include "answers/answer_output.h"

// Quantities one equation takes: one a species of the most an equation
// holds.
inline constexpr int MaxGivenQuantities = 20;

// `givens` are the texts of the --given options after it, `givenCount` of
// them.
bool answerBalance(AnswerContext& context, const char* equation, const char* const* givens, int givenCount);
bool answerGiven(AnswerContext& context, const char* quantity);
