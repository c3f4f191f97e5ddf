// The equation reader and balancer against a count made apart from them:
// the input is either an equation as typed (any bytes), or, with its first
// byte odd, the choices of one built here from symbols, counts, brackets,
// hydrate dots, coefficients and charges in each way they are written.
// Properties: reading never passes its text and a refusal names a place
// within it; what is balanced has positive coefficients and conserves each
// element and the charge, counted by an expansion written apart from the
// balancer (support/equation_expansion.h); so do both ways shown when there
// are many.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/balance/balancer.h"
#include "elements/element_record.h"
#include "fuzz_check.h"
#include "support/equation_expansion.h"

namespace {

class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int next(int bound) { return at_ < size_ ? data_[at_++] % bound : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A few elements, so that built equations often balance.
const char* const Symbols[] = {"H", "O", "C", "N", "Fe", "Cl", "Na", "S", "Mn", "Cu"};

std::string formulaOf(Choices& in, int depth) {
  std::string text;
  const int terms = 1 + in.next(3);
  for (int t = 0; t < terms; ++t) {
    if (depth < 2 && in.next(5) == 0) {
      const char* brackets[] = {"()", "[]", "{}"};
      const char* pair = brackets[in.next(3)];
      text += pair[0] + formulaOf(in, depth + 1) + pair[1];
    } else {
      text += Symbols[in.next(static_cast<int>(std::size(Symbols)))];
    }
    const int count = in.next(5);
    if (count > 1) text += std::to_string(count);
  }
  if (depth == 0 && in.next(8) == 0) text += "·" + std::to_string(1 + in.next(9)) + "H2O";
  return text;
}

std::string chargeOf(Choices& in) {
  const int magnitude = in.next(4);
  if (magnitude == 0) return "";
  const char sign = in.next(2) ? '+' : '-';
  const std::string digits = magnitude > 1 ? std::to_string(magnitude) : "";
  switch (in.next(3)) {
    case 0: return "^" + digits + sign;
    case 1: return "{" + digits + sign + "}";
    default: {
      static const char* const Supers[] = {"⁰", "¹", "²", "³"};
      return (magnitude > 1 ? std::string(Supers[magnitude]) : "") + (sign == '+' ? "⁺" : "⁻");
    }
  }
}

std::string builtEquation(Choices& in) {
  const int count = 2 + in.next(7);
  const int split = 1 + in.next(count - 1);
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += i == split ? (in.next(2) ? " = " : " → ") : " + ";
    if (in.next(6) == 0) text += std::to_string(1 + in.next(5)) + " ";
    if (in.next(10) == 0) {
      text += "e-";
      continue;
    }
    text += formulaOf(in, 0) + chargeOf(in);
  }
  return text;
}

Equation equation;
char written[MaxEquationSpecies * (SpeciesFormulaBytes + 16) + 8];

void checkConserved(const Coefficient* coefficients, bool built) {
  writeBalancedEquation(equation, coefficients, written, sizeof written);
  fuzzCheck(conserves(equation, coefficients), "the coefficients conserve the equation's own counts");
  // The expansion knows the hydrate's dot of the built equations; the part
  // separators of raw text, with the weigher's rules for decimal points and
  // counts around them, are the weigher's own tests' to check.
  if (!built && std::string_view(written).find_first_of(".*") != std::string_view::npos) return;
  const expansion::Expanded expanded = expansion::expandEquation(written);
  if (!expanded.read) {
    fuzzCheck(!built, "a built equation's balanced form is read by the expansion");
    return;
  }
  fuzzCheck(expansion::conservesEverything(expanded), "the balanced equation conserves elements and charge");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text;
  const bool built = size > 0 && (data[0] & 1) != 0;
  if (built) {
    Choices in(data + 1, size - 1);
    text = builtEquation(in);
  } else {
    text.assign(reinterpret_cast<const char*>(data), size);
  }
  if (!readEquation(text, equation)) {
    const int characters = characterCount(text.data(), static_cast<int>(text.size()));
    fuzzCheck(equation.refusalAt >= 0 && equation.refusalAt <= characters + 1, "a refusal's place is in the text");
    fuzzCheck(equation.refusal[0] != '\0', "a refusal says why");
    return 0;
  }
  fuzzCheck(equation.speciesCount >= 2 && equation.speciesCount <= MaxEquationSpecies, "two to twenty species");
  fuzzCheck(equation.reactantCount >= 1 && equation.reactantCount < equation.speciesCount, "two sides");
  const Balance b = balanceEquation(equation);
  if (b.outcome == BalanceOutcome::Balanced) {
    for (int s = 0; s < equation.speciesCount; ++s) fuzzCheck(b.coefficients[s] > 0, "coefficients are positive");
    checkConserved(b.coefficients, built);
  } else if (b.outcome == BalanceOutcome::ManyWays) {
    checkConserved(b.ways[0], built);
    checkConserved(b.ways[1], built);
  }
  return 0;
}
