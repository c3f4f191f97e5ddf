// --trend, --states and --known-by: the figures the maps of the table show,
// one line an element, from the trends' computing that the maps draw.
#pragma once

#include "answers/answer_output.h"

// Every element's value of the property `name` names (or the start of one),
// with its unit; "N.A." where there is none. False, with the names listed
// on the error stream, when it names none.
bool answerTrend(AnswerContext& context, const char* name);

// Every element's state at the temperature typed ("25C", "298.15K", "77F").
bool answerStates(AnswerContext& context, const char* temperature);

// How many elements were known by the end of a year, and which, with the
// year each was discovered.
bool answerKnownBy(AnswerContext& context, const char* year);
