// "--formula -": the batch reader on any bytes, NUL bytes, carriage returns
// and long lines among them; the input is given whole, never cut at its
// first NUL. The lines are split here on their own (LF, CRLF or a lone CR)
// and each is expected back: weighed, in order, as the same formula weighs
// alone; or refused on standard error by its number, always when it holds a
// NUL or more than 79 characters. The answer is true only when no line was
// refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "answers/answer_formula.h"
#include "calc/formula_weight.h"
#include "fuzz_check.h"

namespace {

std::vector<std::string> linesOf(const std::string& input) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string withoutBlanksAround(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

int charactersOf(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t bytes = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 1;
    if (i + bytes > text.size()) bytes = 1;
    for (std::size_t k = 1; k < bytes; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) bytes = 1;
    i += bytes;
  }
  return n;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  fuzzCheck(start == text.size(), "every line written ends with a newline");
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  char empty = '\0';
  std::FILE* in = size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "r") : fmemopen(&empty, 1, "r");
  if (size == 0) std::fgetc(in);  // an empty input: at its end from the start
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0, errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  AnswerContext context{in, out, err, false};
  const bool every = answerFormulaLines(context);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  const std::vector<std::string> answers = split(std::string(outText, outSize));
  const std::vector<std::string> messages = split(std::string(errText, errSize));
  std::free(outText);
  std::free(errText);

  // The lines the messages name: a refusal, or a note on a line answered.
  std::set<long> named;
  for (const std::string& m : messages) {
    const std::string lead = "quillane: --formula -: line ";
    fuzzCheck(m.compare(0, lead.size(), lead) == 0, "a message names its line");
    named.insert(std::strtol(m.c_str() + lead.size(), nullptr, 10));
  }

  std::size_t answered = 0;
  long number = 0;
  bool someRefused = false;
  for (const std::string& raw : linesOf(input)) {
    ++number;
    const std::string line = withoutBlanksAround(raw);
    if (line.empty()) {
      fuzzCheck(!named.contains(number), "a blank line asks nothing");
      continue;
    }
    const std::string answer = answered < answers.size() ? answers[answered] : "";
    const std::size_t tab = answer.rfind('\t');
    if (tab == std::string::npos || answer.compare(0, tab, line) != 0 || tab != line.size()) {
      fuzzCheck(named.contains(number), "a line not answered is refused by its number");
      someRefused = true;
      continue;
    }
    ++answered;
    fuzzCheck(line.find('\0') == std::string::npos, "a line holding a NUL is never weighed");
    fuzzCheck(charactersOf(line) <= FormulaLineLength, "a line past 79 characters is never weighed");
    static ParsedFormula formula;
    const FormulaMass mass = weighFormulaLine(line.c_str(), formula);
    char figure[64];
    formatWeightFigure(mass, figure, sizeof figure);
    fuzzCheck(answer.substr(tab + 1) == figure, "a line weighs as the same formula alone");
  }
  fuzzCheck(answered == answers.size(), "no answer without its line, and in order");
  fuzzCheck(every == !someRefused, "true only when no line was refused");
  return 0;
}
