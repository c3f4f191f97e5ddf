// --plot: a property against atomic number, as the plot screen draws it.
#pragma once

#include "answers/answer_output.h"

// Writes the plot of the property `name` names as text, 80 columns wide and
// without colour (braille dots where the locale writes UTF-8, "*"
// elsewhere), or with --json one object: the property, its unit and scale,
// the range of the axis and a record an element with its value and where
// its point stands. Reports a name that names no
// property, with the names there are; true when answered.
bool answerPlot(AnswerContext& context, const char* name);
