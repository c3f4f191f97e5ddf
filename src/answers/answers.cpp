// Giving the requested answers in order.
#include "answers/answers.h"

#include "answers/answer_output.h"

int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, json};
  bool everyAnswer = true;
  for (const AnswerRequest& request : requests) {
    beginQuery(context, request.values, valuesTaken(*request.option));
    // Every answer option's row has its function: the table does not
    // compile without it.
    const bool answered = request.option->answer.function(context, request);
    endQuery(context, answered);
    everyAnswer = answered && everyAnswer;
    // Nothing is written after a failed write: the rest would be lost too,
    // and a script must not take half its answers for all.
    if (outputFailed(context, false)) return WriteFailed;
  }
  if (outputFailed(context, true)) return WriteFailed;
  if (context.inputFailed) return BadUsage;
  return everyAnswer ? AnswerGiven : NothingMatches;
}
