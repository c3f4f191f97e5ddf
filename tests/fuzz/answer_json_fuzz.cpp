// The JSON writer of the answers, on any bytes as a text and any double and
// integer. Properties: every output parses as strict JSON; the text reads
// back as written, each byte of no UTF-8 character as U+FFFD (decoded here
// by the C library, not by the writer's own rule); a finite double reads
// back as the same double and any other as null; an integer as its digits.
// And the formula answer on the same bytes: the formula its JSON names
// weighs what the answer weighed.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "answers/answer_formula.h"
#include "answers/answer_json.h"
#include "answers/answer_output.h"
#include "calc/formula_weight.h"
#include "cli/json_parser.h"
#include "fuzz_check.h"

namespace {

// `text` as a JSON parser should read it back: valid UTF-8 as it is, each
// other byte U+FFFD.
std::string readBackOf(const std::string& text) {
  std::string out;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += text[i++];
      continue;
    }
    wchar_t wide = 0;
    const std::size_t length = std::mbrtowc(&wide, text.data() + i, text.size() - i, &state);
    const bool valid = length != static_cast<std::size_t>(-1) && length != static_cast<std::size_t>(-2) &&
                       length != 0 && !(wide >= 0xD800 && wide <= 0xDFFF) && wide <= 0x10FFFF;
    if (!valid) {
      state = {};
      out += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
  return out;
}

// What `write` writes to a stream, as a string.
template <typename Write>
std::string writtenBy(Write write) {
  char* buffer = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&buffer, &length);
  write(out);
  std::fclose(out);
  std::string text(buffer, length);
  std::free(buffer);
  return text;
}

std::FILE* nowhere() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16) return 0;
  double number = 0;
  long long integer = 0;
  std::memcpy(&number, data, sizeof number);
  std::memcpy(&integer, data + 8, sizeof integer);
  const std::string text(reinterpret_cast<const char*>(data + 16), size - 16);

  const std::string json = writtenBy([&](std::FILE* out) {
    JsonWriter w(out);
    w.beginObject();
    w.key("text");
    w.string(text);
    w.key("number");
    w.number(number);
    w.key("integer");
    w.integer(integer);
    w.key("list");
    w.beginArray();
    w.boolean(integer % 2 == 0);
    w.null();
    w.beginObject();
    w.endObject();
    w.endArray();
    w.endObject();
  });
  const auto value = JsonParser::parse(json);
  fuzzCheck(value.has_value(), "the output parses as JSON");
  fuzzCheck((*value)["text"].text == readBackOf(text), "the text reads back as written");
  if (std::isfinite(number)) {
    fuzzCheck((*value)["number"].kind == JsonValue::Kind::Number, "a finite double is a number");
    fuzzCheck((*value)["number"].number == number, "a double reads back the same");
  } else {
    fuzzCheck((*value)["number"].kind == JsonValue::Kind::Null, "no finite double is null");
  }
  fuzzCheck((*value)["integer"].numberText == std::to_string(integer), "an integer reads back as its digits");
  fuzzCheck((*value)["list"].items.size() == 3, "the list holds what was written");

  // The formula answer, on a formula that the command line could carry.
  if (text.find('\0') != std::string::npos) return 0;
  AnswerContext context = {nullptr, nullptr, nowhere(), true};
  bool answered = false;
  const std::string answer = writtenBy([&](std::FILE* out) {
    context.out = out;
    answered = answerFormula(context, text.c_str());
  });
  if (!answered) return 0;
  const auto formula = JsonParser::parse(answer.substr(0, answer.find('\n')));
  fuzzCheck(formula.has_value(), "the formula answer parses as JSON");
  // The weigher reads a line of FormulaLineLength bytes; a JSON formula
  // longer than that (three bytes for each stray byte) would be cut before
  // it is weighed again.
  if ((*formula)["formula"].text.size() > static_cast<std::size_t>(FormulaLineLength)) return 0;
  static ParsedFormula parsed;
  char figure[64];
  formatWeightFigure(weighFormulaLine((*formula)["formula"].text.c_str(), parsed), figure, sizeof figure);
  fuzzCheck((*formula)["formula_weight"].numberText == figure, "the formula the JSON names weighs what was weighed");
  return 0;
}
