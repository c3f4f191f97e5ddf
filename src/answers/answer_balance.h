// --balance: an equation balanced in whole numbers, with each species' molar
// mass; the --given options right after it add the amounts of every species
// (and the limiting reagent for two or more). "--balance -" balances one
// equation a line of standard input. A --given standing alone converts its
// quantity between grams and moles of its formula.
#pragma once

#include "answers/answer_output.h"
#include "answers/long_options.h"

bool answerBalance(AnswerContext& context, const AnswerRequest& request);
bool answerGiven(AnswerContext& context, const AnswerRequest& request);
