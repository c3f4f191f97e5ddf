// Reading, multiplying, collecting and weighing a molecular formula.
#include "calc/formula_weight.h"

#include <cstdio>
#include <cstring>

#include "elements/element_record.h"
#include "text/characters.h"

namespace {

// Digits read so far, right to left. The place value may pass 64 bits while
// only zeros follow (leading zeros); a non-zero digit at such a place, or a
// sum that does not fit, makes the number too large to use.
struct PendingNumber {
  AtomCount value = 0;
  AtomCount place = 1;
  bool placeTooLarge = false;
  bool valueTooLarge = false;
  bool digitRead = false;

  void addDigit(int digit) {
    if (digitRead && !placeTooLarge && __builtin_mul_overflow(place, 10, &place)) placeTooLarge = true;
    digitRead = true;
    if (digit == 0 || valueTooLarge) return;
    AtomCount term = 0;
    if (placeTooLarge || __builtin_mul_overflow(place, static_cast<AtomCount>(digit), &term) ||
        __builtin_add_overflow(value, term, &value))
      valueTooLarge = true;
  }
  void restartPlace() {
    place = 1;
    placeTooLarge = false;
  }
  void clear() { *this = PendingNumber{}; }
};

struct Parser {
  explicit Parser(ParsedFormula& formula) : f(formula) {}

  ParsedFormula& f;
  PendingNumber number;
  char secondLetter = '\0';
  FormulaGroup open[MaxOpenGroups] = {};  // read ")" waiting for their "("
  int openCount = 0;

  // The pending number as a multiplier: its value if a digit was read, else 1.
  AtomCount multiplier() {
    if (!number.digitRead) return 1;
    if (number.valueTooLarge) f.tooLarge = true;
    return number.value;
  }

  void addTerm(char capital) {
    FormulaTerm& t = f.terms[f.termCount++];
    t.symbol[0] = capital;
    t.symbol[1] = secondLetter;
    t.symbol[2] = '\0';
    t.symbol[3] = '\0';
    if (number.valueTooLarge) f.tooLarge = true;
    t.count = number.value != 0 ? number.value : 1;
    number.clear();
    secondLetter = '\0';
  }

  void openGroup() {
    open[openCount++] = {f.termCount, -1, multiplier()};
    number.clear();
  }

  void closeGroup() {
    number.clear();
    if (openCount == 0) return;
    FormulaGroup g = open[--openCount];
    g.lastTerm = f.termCount - 1;
    f.groups[f.groupCount++] = g;
  }

  void endPart() {
    FormulaPart& p = f.parts[f.partCount - 1];
    p.multiplier = multiplier();
    p.lastTerm = f.termCount - 1;
    f.parts[f.partCount++] = {1, f.termCount, -1};
    number.clear();
  }

  void finish() {
    FormulaPart& p = f.parts[f.partCount - 1];
    p.multiplier = multiplier();
    p.lastTerm = f.termCount - 1;
  }
};

bool multiply(AtomCount& count, AtomCount by) { return !__builtin_mul_overflow(count, by, &count); }

void multiplyTerms(ParsedFormula& f, int first, int last, AtomCount by) {
  for (int i = first; i <= last; ++i)
    if (!multiply(f.terms[i].count, by)) f.tooLarge = true;
}

ScaledMass roundedTo(ScaledMass value, ScaledMass unit) { return (value + unit / 2) / unit; }

// Decimal digits of a non-negative value, without terminator; returns the
// number of digits written.
int writeDigits(ScaledMass value, char* out) {
  char reversed[48];
  int n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

// The value / 10^decimals as a decimal text with exactly `decimals` places.
int writeFixed(ScaledMass value, int decimals, char* out) {
  ScaledMass scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  int n = writeDigits(value / scale, out);
  if (decimals > 0) {
    out[n++] = '.';
    ScaledMass fraction = value % scale;
    for (int i = decimals - 1; i >= 0; --i) {
      out[n + i] = static_cast<char>('0' + static_cast<int>(fraction % 10));
      fraction /= 10;
    }
    n += decimals;
  }
  out[n] = '\0';
  return n;
}

// A mass too wide for its field, in exponent form with as many significant
// digits as the field holds, rounded half up from the exact billionths:
// 1.007900e+08.
void writeExponent(ScaledMass scaled, char* out) {
  constexpr int Significant = FormulaWeightWidth - 5;  // the rest is "." and "e+NN"
  char digits[48];
  const int count = writeDigits(scaled, digits);
  ScaledMass scale = 1;
  for (int i = Significant; i < count; ++i) scale *= 10;
  ScaledMass kept = roundedTo(scaled, scale);
  int exponent = count - 1 - MassDecimals;
  ScaledMass limit = 1;
  for (int i = 0; i < Significant; ++i) limit *= 10;
  if (kept >= limit) {  // 99999999.5 rounds up to one more digit
    kept /= 10;
    ++exponent;
  }
  char keptDigits[16];
  writeDigits(kept, keptDigits);
  std::snprintf(out, 32, "%c.%.*se%+03d", keptDigits[0], Significant - 1, keptDigits + 1, exponent);
}

}  // namespace

bool isPartSeparator(const char* line, int i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == ' ' || c == '.' || c == '*') return true;
  if (c != 0xB7) return false;
  if (i == 0) return true;
  const auto before = static_cast<unsigned char>(line[i - 1]);
  return before < 0x80 || before == 0xC2;
}

int subscriptDigit(const char* bytes, int available) {
  if (available < SubscriptDigitBytes) return -1;
  const auto last = static_cast<unsigned char>(bytes[2]);
  if (static_cast<unsigned char>(bytes[0]) != 0xE2 || static_cast<unsigned char>(bytes[1]) != 0x82 || last < 0x80 ||
      last > 0x89)
    return -1;
  return last - 0x80;
}

ParsedFormula parseFormula(const char* line) {
  ParsedFormula f{};
  f.parts[0] = {1, 0, -1};
  f.partCount = 1;
  Parser p(f);
  const int length = static_cast<int>(strnlen(line, FormulaLineLength));
  for (int i = length - 1; i >= 0; --i) {
    const auto c = static_cast<unsigned char>(line[i]);
    const int first = i - (SubscriptDigitBytes - 1);  // of a subscript digit that ends here
    const int subscript = first >= 0 ? subscriptDigit(line + first, SubscriptDigitBytes) : -1;
    if (isDigit(c)) {
      p.number.addDigit(digitValue(c));
    } else if (subscript >= 0) {
      p.number.addDigit(subscript);
      i = first;
    } else if (isLower(c)) {
      if (p.secondLetter != '\0') f.strayLetter = p.secondLetter;  // replaced: it ends in no symbol
      p.secondLetter = static_cast<char>(c);
      p.number.restartPlace();
    } else if (isUpper(c)) {
      p.addTerm(static_cast<char>(c));
    } else if (c == ')') {
      p.openGroup();
    } else if (c == '(') {
      p.closeGroup();
    } else if (isPartSeparator(line, i)) {
      p.endPart();
    } else {
      // Passed over, but the digits after it end here: a charge or a mark
      // must not join the count before it.
      p.number.clear();
    }
  }
  p.finish();
  if (p.secondLetter != '\0') f.strayLetter = p.secondLetter;  // no capital before it
  return f;
}

void applyMultipliers(ParsedFormula& f) {
  for (int g = 0; g < f.groupCount; ++g)
    multiplyTerms(f, f.groups[g].firstTerm, f.groups[g].lastTerm, f.groups[g].multiplier);
  for (int p = 0; p < f.partCount; ++p)
    multiplyTerms(f, f.parts[p].firstTerm, f.parts[p].lastTerm, f.parts[p].multiplier);
}

void collectTerms(ParsedFormula& f) {
  for (int i = f.termCount - 1; i >= 1; --i) {
    FormulaTerm& first = f.terms[i];
    if (first.count == 0) continue;
    for (int j = i - 1; j >= 0; --j) {
      FormulaTerm& later = f.terms[j];
      if (later.count == 0 || std::strcmp(later.symbol, first.symbol) != 0) continue;
      if (__builtin_add_overflow(first.count, later.count, &first.count)) f.tooLarge = true;
      later.count = 0;
    }
  }
}

int weightDecimals(const char* weightText) {
  const char* point = std::strchr(weightText, '.');
  return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

ScaledMass scaledWeight(const char* weightText) {
  ScaledMass whole = 0;
  ScaledMass fraction = 0;
  int decimals = 0;
  bool afterPoint = false;
  for (const char* p = weightText; *p != '\0'; ++p) {
    if (*p == '.') {
      afterPoint = true;
    } else if (afterPoint) {
      fraction = fraction * 10 + (*p - '0');
      ++decimals;
    } else {
      whole = whole * 10 + (*p - '0');
    }
  }
  for (; decimals < MassDecimals; ++decimals) fraction *= 10;
  return whole * MassScale + fraction;
}

FormulaMass weighTerms(const ParsedFormula& f) {
  FormulaMass mass{0, NoPrecision};
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0) continue;
    const ElementRecord* e = findElementBySymbol(t.symbol);
    if (!e) continue;
    mass.total += static_cast<ScaledMass>(t.count) * scaledWeight(shownWeightText(*e));
    const int decimals = weightDecimals(shownWeightText(*e));
    if (decimals < mass.precision) mass.precision = decimals;
  }
  return mass;
}

int computePercentages(const ParsedFormula& f, const FormulaMass& mass, PercentLine (&lines)[MaxFormulaTerms]) {
  int n = 0;
  if (mass.total <= 0) return 0;
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0) continue;
    const ElementRecord* e = findElementBySymbol(t.symbol);
    if (!e) continue;
    const ScaledMass part = static_cast<ScaledMass>(t.count) * scaledWeight(shownWeightText(*e));
    PercentLine& line = lines[n++];
    std::memcpy(line.symbol, t.symbol, sizeof line.symbol);
    line.hundredths = static_cast<int>((part * 20000 / mass.total + 1) / 2);
  }
  return n;
}

FormulaMass weighFormulaLine(const char* line, ParsedFormula& formula) {
  formula = parseFormula(line);
  if (formula.tooLarge) return {0, NoPrecision};
  applyMultipliers(formula);
  if (formula.tooLarge) return {0, NoPrecision};
  collectTerms(formula);
  if (formula.tooLarge) return {0, NoPrecision};
  return weighTerms(formula);
}

void weighFormula(const char* line, FormulaResult& r) {
  r.mass = weighFormulaLine(line, r.formula);
  r.percentCount = r.formula.tooLarge ? 0 : computePercentages(r.formula, r.mass, r.percents);
}

FormulaCheck checkFormula(const ParsedFormula& f, const FormulaMass& mass) {
  FormulaCheck check = {FormulaFault::None, {}};
  if (f.tooLarge) return {FormulaFault::TooLarge, {}};
  // In formula order, so the first unknown symbol written is the one named.
  for (int i = f.termCount - 1; i >= 0; --i)
    if (!findElementBySymbol(f.terms[i].symbol)) {
      check.fault = FormulaFault::UnknownSymbol;
      std::memcpy(check.text, f.terms[i].symbol, sizeof check.text);
      return check;
    }
  if (mass.precision == NoPrecision) return {FormulaFault::NothingToWeigh, {}};
  if (f.strayLetter != '\0') {
    check.fault = FormulaFault::StrayLetter;
    check.text[0] = f.strayLetter;
  }
  return check;
}

int formatWeightFigure(const FormulaMass& mass, char* out, int size) {
  const int decimals = mass.precision < MassDecimals ? mass.precision : MassDecimals;
  ScaledMass unit = 1;
  for (int i = decimals; i < MassDecimals; ++i) unit *= 10;
  char figure[64];
  const int length = writeFixed(roundedTo(mass.total, unit), decimals, figure);
  if (length >= size) {
    out[0] = '\0';
    return 0;
  }
  std::memcpy(out, figure, static_cast<std::size_t>(length) + 1);
  return length;
}

void formatFormulaWeight(const FormulaMass& mass, char* out, int size) {
  char figure[64];
  if (formatWeightFigure(mass, figure, sizeof figure) > FormulaWeightWidth) writeExponent(mass.total, figure);
  // Right-aligned in nine columns, and never touching the caption before it.
  std::snprintf(out, static_cast<std::size_t>(size), std::strlen(figure) <= 9 ? "%9s a.m.u." : " %s a.m.u.", figure);
}

void formatPercentLine(const PercentLine& line, char* out, int size) {
  std::snprintf(out, static_cast<std::size_t>(size), "%d.%02d %% %s by weight", line.hundredths / 100,
                line.hundredths % 100, line.symbol);
}

void formatCount(AtomCount count, char* out, int size) {
  std::snprintf(out, static_cast<std::size_t>(size), "%lld", static_cast<long long>(count));
}
