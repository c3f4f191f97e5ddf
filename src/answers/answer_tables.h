// The tables of the screens as answers on the command line, each as plain
// text or one JSON object a line: the elements (--list), the glossary, the
// named groups, the minerals, the physical constants, the common ions, the
// bond energies, the electrochemical series and the solubility products.
// Each reads the very data (or row model) its screen draws.
#pragma once

#include <string_view>

#include "answers/answer_output.h"

bool answerElementList(AnswerContext& context);
bool answerGlossary(AnswerContext& context, const char* term);
bool answerGroup(AnswerContext& context, const char* name);
bool answerMineral(AnswerContext& context, const char* name);
bool answerConstant(AnswerContext& context, const char* name);
bool answerIon(AnswerContext& context, const char* name);
bool answerBond(AnswerContext& context, const char* bond);
bool answerPotential(AnswerContext& context, const char* species);
bool answerSolubilityProduct(AnswerContext& context, const char* compound);

// The next term of a half reaction as written ("2Cl(-) + 2e"), taken off the
// front of `reaction`, without its count: "Cl(-)", then "+", then "e". What
// --potential looks a species up in, and the completions offer.
std::string_view takeReactionTerm(std::string_view& reaction);
