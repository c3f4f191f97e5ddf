// --formula: a formula's weight, empirical formula and percentages by
// weight, as the formula weight calculator shows them; and "--formula -",
// one formula a line from standard input, written back with its weight.
//
// A formula that the calculator would show with something left out is an
// error here, never a smaller weight: a symbol that is no element, counts
// too large to hold; and so is one the calculator refuses too (a character
// with no place in a formula, a count of 0, a bracket left open). What the
// weigher chose where a formula reads two ways (a substitution set, a count
// range, a count or a charge) is said, and in the JSON as "weighed_as".
//
// Lines of standard input end at LF, CRLF or a lone CR; a line holding a
// NUL byte is refused, never weighed up to the NUL. Lengths are counted in
// characters, and a message never cuts a character.
#include "answers/answer_formula.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "answers/answer_json.h"
#include "calc/formula_weight.h"
#include "text/characters.h"

namespace {

constexpr int FigureCapacity = 64;

// Why the formula has no answer, on the error stream; `where` names the
// option, and the line of standard input.
void reportFault(const AnswerContext& context, const char* where, const char* formula, const ParsedFormula& parsed,
                 const FormulaCheck& check) {
  switch (check.fault) {
    case FormulaFault::Refused: {
      char why[160];
      describeRefusal(parsed, why, sizeof why);
      reportError(context, "%s\"%s\": %s", where, formula, why);
      break;
    }
    case FormulaFault::UnknownSymbol:
      reportError(context, "%s\"%s\": no element has the symbol \"%s\"", where, formula, check.text);
      break;
    case FormulaFault::TooLarge:
      reportError(context, "%s\"%s\": a count passes 9223372036854775807", where, formula);
      break;
    case FormulaFault::NothingToWeigh:
      reportError(context, "%s\"%s\": nothing to weigh: no element symbol (one starts with a capital)", where, formula);
      break;
    case FormulaFault::None: break;
  }
}

// Bytes of the first `characters` characters of a text of `length` bytes.
int leadingBytes(const char* text, std::size_t length, int characters) {
  std::size_t bytes = 0;
  for (int n = 0; n < characters && bytes < length; ++n)
    bytes += static_cast<std::size_t>(characterBytes(text + bytes, static_cast<int>(length - bytes)));
  return static_cast<int>(bytes);
}

bool longerThanALine(const char* text, std::size_t length) {
  if (length <= static_cast<std::size_t>(FormulaLineLength)) return false;  // no more characters than bytes
  return length > static_cast<std::size_t>(FormulaLineBytes) ||
         characterCount(text, static_cast<int>(length)) > FormulaLineLength;
}

void reportTooLong(const AnswerContext& context, const char* where, const char* formula, std::size_t length) {
  reportError(context, "%s\"%.*s...\": longer than %d characters", where,
              leadingBytes(formula, length, FormulaLineLength), formula, FormulaLineLength);
}

// The collected formula as one text: each symbol once, in the order of its
// first occurrence, with its count unless that is 1 ("CuSO9H10").
void writeEmpirical(const ParsedFormula& f, char* out, std::size_t size) {
  std::size_t used = 0;
  out[0] = '\0';
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0) continue;
    char count[24] = "";
    if (t.count != f.countUnit) formatTermCount(f, t.count, count, sizeof count);
    const int written = std::snprintf(out + used, size - used, "%s%s", t.symbol, count);
    if (written < 0 || static_cast<std::size_t>(written) >= size - used) return;
    used += static_cast<std::size_t>(written);
  }
}

void formatPercent(const PercentLine& line, char* out, std::size_t size) {
  std::snprintf(out, size, "%d.%02d", line.hundredths / 100, line.hundredths % 100);
}

// The formula without blanks around it.
void trimBlanks(const char*& text, std::size_t& length) {
  const std::string_view kept = withoutBlanks({text, length});
  text = kept.data();
  length = kept.size();
}

// The formula as the JSON names it: a lone Latin-1 middle dot that the
// weigher took for the part separator becomes the UTF-8 middle dot, which
// it also takes for one; any other byte of no UTF-8 character refuses the
// formula, so none reaches an answer. So the formula the JSON names weighs
// what was weighed.
constexpr int JsonFormulaCapacity = 2 * FormulaLineLength + 1;
void formulaForJson(const char* line, char (&out)[JsonFormulaCapacity]) {
  int used = 0;
  for (int i = 0; line[i] != '\0' && used < JsonFormulaCapacity - 2; ++i) {
    const bool latinDot = static_cast<unsigned char>(line[i]) == 0xB7 && isPartSeparator(line, i) &&
                          (i == 0 || static_cast<unsigned char>(line[i - 1]) != 0xC2);
    if (latinDot) out[used++] = static_cast<char>(0xC2);
    out[used++] = line[i];
  }
  out[used] = '\0';
}

FormulaResult result;  // 8 KB: kept off the stack
bool inputFailed = false;

}  // namespace

bool answerFormula(AnswerContext& context, const char* formula) {
  std::size_t length = std::strlen(formula);
  trimBlanks(formula, length);
  if (longerThanALine(formula, length)) {
    reportTooLong(context, "--formula: ", formula, length);
    return false;
  }
  char line[FormulaLineBytes + 1];
  std::memcpy(line, formula, length);
  line[length] = '\0';

  weighFormula(line, result);
  const FormulaCheck check = checkFormula(result.formula, result.mass);
  if (check.fault != FormulaFault::None) {
    reportFault(context, "--formula: ", line, result.formula, check);
    return false;
  }
  char readings[FormulaLineBytes * 2];
  describeReadings(result.formula, line, readings, sizeof readings);
  char figure[FigureCapacity];
  formatWeightFigure(result.mass, figure, sizeof figure);
  char empirical[MaxFormulaTerms * 24];
  writeEmpirical(result.formula, empirical, sizeof empirical);

  beginAnswer(context, !context.json);
  std::FILE* out = context.out;
  if (!context.json) {
    std::fprintf(out, "formula: %s\nformula weight: %s a.m.u.\nempirical formula: %s\n", line, figure, empirical);
    if (readings[0] != '\0') std::fprintf(out, "weighed as: %s\n", readings);
    for (int i = 0; i < result.percentCount; ++i) {
      char percent[16];
      formatPercent(result.percents[i], percent, sizeof percent);
      std::fprintf(out, "%s: %s %% by weight\n", result.percents[i].symbol, percent);
    }
    return true;
  }
  JsonWriter json(out);
  beginJsonRecord(json, context);
  json.key("formula");
  char named[JsonFormulaCapacity];
  formulaForJson(line, named);
  json.string(named);
  json.key("formula_weight");
  json.number(figure);
  json.key("unit");
  json.string("a.m.u.");
  json.key("empirical_formula");
  json.string(empirical);
  if (readings[0] != '\0') {
    json.key("weighed_as");
    json.string(readings);
  }
  json.key("percent_by_weight");
  json.beginObject();
  for (int i = 0; i < result.percentCount; ++i) {
    char percent[16];
    formatPercent(result.percents[i], percent, sizeof percent);
    json.key(result.percents[i].symbol);
    json.number(percent);
  }
  json.endObject();
  json.key("units");
  json.beginObject();
  json.key("formula_weight");
  json.string("a.m.u.");
  json.key("percent_by_weight");
  json.string("%");
  json.endObject();
  json.endObject();
  std::fputc('\n', out);
  return true;
}

namespace {

// Answers written a block at a time: a list of a million formulas costs one
// write per 64 KB, not one per line.
class LineOutput {
 public:
  explicit LineOutput(std::FILE* out) : out_(out) {}
  ~LineOutput() { flush(); }
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;

  // Room for one answer line: a formula, a tab, a figure and a newline.
  static constexpr std::size_t LineRoom = FormulaLineBytes + FigureCapacity + 2;

  char* reserve() {
    if (used_ + LineRoom > sizeof buffer_) flush();
    return buffer_ + used_;
  }
  void commit(std::size_t length) { used_ += length; }
  void flush() {
    if (used_ > 0) std::fwrite(buffer_, 1, used_, out_);
    used_ = 0;
  }

 private:
  std::FILE* out_;
  std::size_t used_ = 0;
  static inline char buffer_[1 << 16];
};

// One line of standard input, not blank: its answer, or the reason there is
// none.
bool weighLine(AnswerContext& context, LineOutput& output, long number, const char* text, std::size_t length) {
  // The line's place, written only when something is said of it: for
  // every line it took a tenth of the time of answering one.
  char where[48] = "";
  const auto located = [&]() -> const char* {
    if (where[0] == '\0') std::snprintf(where, sizeof where, "--formula -: line %ld: ", number);
    return where;
  };
  if (std::memchr(text, '\0', length) != nullptr) {
    // Weighed up to the NUL it would give a weight of another formula.
    reportError(context, "%sholds a NUL byte", located());
    return false;
  }
  if (longerThanALine(text, length)) {
    reportTooLong(context, located(), text, length);
    return false;
  }
  char line[FormulaLineBytes + 1];
  std::memcpy(line, text, length);
  line[length] = '\0';

  static ParsedFormula formula;  // 4 KB: kept off the stack
  const FormulaMass mass = weighFormulaLine(line, formula);
  const FormulaCheck check = checkFormula(formula, mass);
  if (check.fault != FormulaFault::None) {
    reportFault(context, located(), line, formula, check);
    return false;
  }
  char readings[FormulaLineBytes * 2];
  const bool read = describeReadings(formula, line, readings, sizeof readings) > 0;
  if (read) {
    output.flush();  // the note stands after the lines answered before it
    std::fflush(context.out);
    reportError(context, "%s\"%s\": weighed as %s", located(), line, readings);
  }
  beginAnswer(context, false);
  if (context.json) {
    char figure[FigureCapacity];
    formatWeightFigure(mass, figure, sizeof figure);
    output.flush();
    JsonWriter json(context.out);
    beginJsonRecord(json, context);
    json.key("formula");
    char named[JsonFormulaCapacity];
    formulaForJson(line, named);
    json.string(named);
    json.key("formula_weight");
    json.number(figure);
    if (read) {
      json.key("weighed_as");
      json.string(readings);
    }
    json.endObject();
    std::fputc('\n', context.out);
    return true;
  }
  char* out = output.reserve();
  std::memcpy(out, line, length);
  out[length] = '\t';
  const int figure = formatWeightFigure(mass, out + length + 1, FigureCapacity);
  out[length + 1 + static_cast<std::size_t>(figure)] = '\n';
  output.commit(length + static_cast<std::size_t>(figure) + 2);
  return true;
}

// One line of standard input, its own query: a refused line has its JSON
// error record.
bool answerLine(AnswerContext& context, LineOutput& output, long number, const char* text, std::size_t length) {
  trimBlanks(text, length);
  if (length == 0) return true;  // a blank line asks nothing
  beginQuery(context, std::string_view(text, length));
  const bool answered = weighLine(context, output, number, text, length);
  endQuery(context, answered);
  return answered;
}

// What the input has now, up to `size` bytes, without waiting for more: a
// formula typed or piped in a line at a time is answered before the next
// comes. 0 at the end of the input or on an error.
std::size_t readSome(std::FILE* in, char* buffer, std::size_t size) {
  const int fd = fileno(in);
  if (fd < 0) return std::fread(buffer, 1, size, in);  // a stream of no file: all at once
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      inputFailed = true;
      return 0;
    }
  }
}

// The first line end in `size` bytes: LF, or CR, alone or before an LF.
const char* findLineEnd(const char* from, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (from[i] == '\n' || from[i] == '\r') return from + i;
  return nullptr;
}

}  // namespace

bool answerFormulaLines(AnswerContext& context) {
  static char input[1 << 16];
  std::size_t start = 0;  // the unread part of input
  std::size_t end = 0;
  bool atEnd = false;
  bool everyLine = true;
  long number = 0;
  bool inLongLine = false;   // the rest of a line too long for the buffer is passed over
  bool afterReturn = false;  // the last line ended at a CR: an LF next to it ends no other line
  LineOutput output(context.out);
  for (;;) {
    if (afterReturn && start < end) {
      if (input[start] == '\n') ++start;
      afterReturn = false;
    }
    const char* found = findLineEnd(input + start, end - start);
    if (found) {
      const auto lineEnd = static_cast<std::size_t>(found - input);
      if (!inLongLine) everyLine = answerLine(context, output, ++number, input + start, lineEnd - start) && everyLine;
      inLongLine = false;
      afterReturn = *found == '\r';
      start = lineEnd + 1;
      continue;
    }
    if (atEnd) {
      if (start < end && !inLongLine)
        everyLine = answerLine(context, output, ++number, input + start, end - start) && everyLine;
      break;
    }
    std::memmove(input, input + start, end - start);
    end -= start;
    start = 0;
    if (end == sizeof input) {
      // A line longer than the buffer: far past the longest formula.
      if (!inLongLine) everyLine = answerLine(context, output, ++number, input, end) && everyLine;
      inLongLine = true;
      end = 0;
    }
    // Whoever waits for the answers so far gets them before we wait.
    output.flush();
    // A reader that has gone or a full disk ends the answers here, not at
    // the end of an input that may never end.
    if (outputFailed(context, true)) return false;
    const std::size_t read = readSome(context.in, input + end, sizeof input - end);
    end += read;
    if (read == 0) atEnd = true;
  }
  if (inputFailed || std::ferror(context.in)) {
    reportError(context, "--formula -: standard input could not be read");
    context.inputFailed = true;
    return false;
  }
  return everyLine;
}
