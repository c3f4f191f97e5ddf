// The --convert answer, as the command line gives it its two texts. The
// first byte chooses how the rest is read:
// - even: the quantity and the unit wanted, cut at the first NUL (as
//   arguments are); any text at all;
// - odd: a domain and two of its units by the next three bytes, then the
//   number: the quantity is "NUMBER NAME", the unit wanted a whole name.
// Properties: an answer is one line on standard output and nothing on
// standard error; a refusal is the reverse, every line "quillane: ...". A
// number given whole is answered exactly when it is a number as written by
// the rule below, typed again here from its description (digits with blanks
// in the integer part, a point and digits, then an exponent after E or e,
// or after blanks alone, with at most one sign), unless the two names are
// those of units of another domain too or the result is out of range, both
// said so; and the line is the number as typed, the two names, the value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "answers/answer_conversion.h"
#include "answers/answer_output.h"
#include "calc/unit_tables.h"
#include "fuzz_check.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool blank(char c) { return c == ' ' || c == '\t'; }
bool sign(char c) { return c == '+' || c == '-'; }

// [blanks][sign][blanks] (digit|blank)* ["." digit*] [blanks] ([eE] [blanks] [sign]) digit*
// with a digit before the exponent, a digit after an E, and nothing after.
bool writtenAsANumber(const std::string& text) {
  std::size_t at = 0;
  const auto skip = [&](bool (*what)(char)) {
    while (at < text.size() && what(text[at])) ++at;
  };
  skip(blank);
  if (at < text.size() && sign(text[at])) ++at;
  skip(blank);
  bool digits = false;
  while (at < text.size() && (digit(text[at]) || blank(text[at]))) digits |= digit(text[at++]);
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && digit(text[at])) digits = true, ++at;
  }
  if (!digits) return false;
  skip(blank);
  bool letter = false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    letter = true;
    ++at;
    skip(blank);
    if (at < text.size() && sign(text[at])) ++at;
  }
  const std::size_t exponentStart = at;
  skip(digit);
  if (letter && at == exponentStart) return false;
  skip(blank);
  return at == text.size();
}

struct Answered {
  bool answered;
  std::string out;
  std::string err;
};

Answered answer(const std::string& quantity, const std::string& target) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  AnswerContext context{nullptr, out, err, false};
  const bool answered = answerConversion(context, quantity.c_str(), target.c_str());
  std::fclose(out);
  std::fclose(err);
  Answered result{answered, std::string(outText, outSize), std::string(errText, errSize)};
  std::free(outText);
  std::free(errText);
  return result;
}

bool everyLineIsAnError(const std::string& err) {
  if (err.empty() || err.back() != '\n') return false;
  for (std::size_t at = 0; at < err.size();) {
    if (err.compare(at, 10, "quillane: ") != 0) return false;
    at = err.find('\n', at) + 1;
  }
  return true;
}

// Whether another domain than `domain` has units of both names.
bool namedInAnotherDomain(const ConversionDomain& domain, const std::string& source, const std::string& target) {
  for (const ConversionDomain& other : ConversionDomains) {
    if (&other == &domain) continue;
    bool hasSource = false;
    bool hasTarget = false;
    for (const UnitRecord& unit : other.units) {
      hasSource |= source == unit.name;
      hasTarget |= target == unit.name;
    }
    if (hasSource && hasTarget) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    const std::size_t cut = rest.find('\0');
    const std::string quantity = rest.substr(0, cut);
    const std::string target = cut == std::string::npos ? "" : std::string(rest.c_str() + cut + 1);
    const Answered a = answer(quantity, target);
    if (a.answered) {
      fuzzCheck(a.err.empty(), "an answer says nothing on standard error");
      fuzzCheck(!a.out.empty() && a.out.find('\n') == a.out.size() - 1, "an answer is one line");
    } else {
      fuzzCheck(a.out.empty(), "a refusal writes no answer");
      // A line end in a text quoted breaks a message's line; each message
      // still starts its own.
      const bool lineEnds = (quantity + target).find_first_of("\n\r") != std::string::npos;
      fuzzCheck(lineEnds ? a.err.compare(0, 10, "quillane: ") == 0 : everyLineIsAnError(a.err),
                "a refusal says why, each line its own");
    }
    return 0;
  }

  if (rest.size() < 3) return 0;
  const ConversionDomain& domain = ConversionDomains[static_cast<unsigned char>(rest[0]) % ConversionDomains.size()];
  if (domain.units.empty()) return 0;
  const std::string source = domain.units[static_cast<unsigned char>(rest[1]) % domain.units.size()].name;
  const std::string target = domain.units[static_cast<unsigned char>(rest[2]) % domain.units.size()].name;
  // The number: only what a number is made of, without blanks around it
  // (they would be the blanks between it and the unit).
  std::string number;
  for (const char c : rest.substr(3, 200))
    if (digit(c) || blank(c) || sign(c) || c == '.' || c == 'e' || c == 'E') number += c;
  while (!number.empty() && blank(number.back())) number.pop_back();
  while (!number.empty() && blank(number.front())) number.erase(0, 1);
  if (number.empty()) return 0;

  const Answered a = answer(number + " " + source, target);
  const bool writtenWell = writtenAsANumber(number);
  if (a.answered) {
    fuzzCheck(writtenWell, "only a number as written is answered");
    fuzzCheck(a.err.empty(), "an answer says nothing on standard error");
    // The answers spell the units right where the screen's names do not.
    const std::string start = number + " " + answerUnitName(source.c_str()) + " = ";
    const std::string end = " " + std::string(answerUnitName(target.c_str())) + "\n";
    fuzzCheck(a.out.size() > start.size() + end.size() && a.out.compare(0, start.size(), start) == 0 &&
                  a.out.compare(a.out.size() - end.size(), end.size(), end) == 0,
              "the line is the number as typed, the units' names and the value");
    const std::string value = a.out.substr(start.size(), a.out.size() - start.size() - end.size());
    char* stop = nullptr;
    const double read = std::strtod(value.c_str(), &stop);
    fuzzCheck(*stop == '\0' && std::isfinite(read), "the value is a finite number");
    return 0;
  }
  fuzzCheck(a.out.empty() && everyLineIsAnError(a.err), "a refusal writes no answer and says why");
  if (!writtenWell) {
    // A number the rule refuses may still split otherwise ("5e" then "e
    // meters"): it is refused either way.
    return 0;
  }
  const bool outOfRange = a.err.find("too large to show") != std::string::npos ||
                          a.err.find("too small to show") != std::string::npos ||
                          a.err.find("below absolute zero") != std::string::npos;
  const bool ambiguous = a.err.find("more than one domain") != std::string::npos;
  fuzzCheck(outOfRange || (ambiguous && namedInAnotherDomain(domain, source, target)),
            "a number as written with two names of one domain is answered, or out of range, or of two domains");
  return 0;
}
