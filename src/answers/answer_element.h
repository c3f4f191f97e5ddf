// --element: an element's data as its detail page shows it.
#pragma once

#include "answers/answer_output.h"

// Writes the element that `what` names, or reports why there is none; true
// when answered.
bool answerElement(AnswerContext& context, const char* what);
