// Giving the requested answers in order.
#include "answers/answers.h"

#include "answers/answer_output.h"

int giveAnswers(std::span<const AnswerRequest> requests, bool json, std::FILE* in, std::FILE* out, std::FILE* err) {
  AnswerContext context = {in, out, err, json};
  context.requests = requests.data();
  context.requestCount = static_cast<int>(requests.size());
  bool everyAnswer = true;
  for (const AnswerRequest& request : requests) {
    // Every answer option's row has its function: the table does not
    // compile without it.
    everyAnswer = request.option->answer.function(context, request) && everyAnswer;
    // Nothing is written after a failed write: the rest would be lost too,
    // and a script must not take half its answers for all.
    if (outputFailed(context, false)) return WriteFailed;
  }
  if (outputFailed(context, true)) return WriteFailed;
  return everyAnswer ? AnswerGiven : NothingMatches;
}
