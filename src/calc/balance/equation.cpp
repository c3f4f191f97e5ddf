// Reading an equation into its species.
#include "calc/balance/equation.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "text/characters.h"

namespace {

// An arrow's bytes and its length in bytes; the Unicode arrows are 3 bytes each in UTF-8.
struct Arrow {
  const char* bytes;
  int length;
};
// Longest first, so "<=>" is not read as "=" between stray characters.
constexpr Arrow Arrows[] = {
    {"<=>", 3}, {"<->", 3}, {"->", 2}, {"\u2192", 3}, {"\u27F6", 3}, {"\u21CC", 3}, {"\u2194", 3}, {"=", 1},
};

// Bytes of the arrow that starts at text[i], 0 when none does.
int arrowAt(const char* text, int length, int i) {
  // Returns the first match in table order.
  for (const Arrow& arrow : Arrows)
    if (i + arrow.length <= length && std::memcmp(text + i, arrow.bytes, static_cast<std::size_t>(arrow.length)) == 0)
      return arrow.length;
  return 0;
}

// The superscripts a charge is written in: Fe³⁺, MnO₄⁻.
constexpr const char* SuperscriptDigits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                             "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr const char* SuperscriptPlus = "\u207A";
constexpr const char* SuperscriptMinus = "\u207B";

// Compares bytes, not characters: true when [from, to) ends with `tail`.
bool endsWith(const char* text, int from, int to, const char* tail) {
  const int n = static_cast<int>(std::strlen(tail));
  return to - from >= n && std::memcmp(text + to - n, tail, static_cast<std::size_t>(n)) == 0;
}

// Works on equation.text by byte offsets. read finds the arrow and reads each side; readSide
// splits a side at " + "; readSpecies reads a coefficient, state label, charge and formula,
// appending each species to the equation in order. Every step returns false after refuse has
// filled the refusal.
class Reader {
 public:
  explicit Reader(Equation& equation) : e_(equation), text_(equation.text) {}

  bool read();

 private:
  // The character number, from 1, of the byte at `at`.
  int characterAt(int at) const { return characterCount(text_, at) + 1; }

  // Always returns false, so a caller can write `return refuse(...)`. A negative `at` gives
  // refusalAt 0, meaning no position.
  bool refuse(int at, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list list;
    va_start(list, format);
    std::vsnprintf(e_.refusal, sizeof e_.refusal, format, list);
    va_end(list);
    e_.refusalAt = at < 0 ? 0 : characterAt(at);
    return false;
  }

  bool readSide(int from, int to, bool product);
  bool readSpecies(int from, int to, bool product);
  bool readCoefficient(int& from, int to, Species& s);
  bool readCharge(int from, int& to, Species& s);
  bool readSignedCount(int from, int to, int at, int& charge);
  bool checkFormulaCharacters(int from, int to);

  Equation& e_;
  const char* text_;
};

bool Reader::read() {
  const int length = static_cast<int>(std::strlen(text_));
  int arrowFrom = -1, arrowLength = 0;
  for (int i = 0; i < length; ++i) {
    const int n = arrowAt(text_, length, i);
    if (n == 0) continue;
    if (arrowFrom >= 0) return refuse(i, "a second arrow at character %d: an equation has two sides", characterAt(i));
    arrowFrom = i;
    arrowLength = n;
    // Skipping the rest of the arrow keeps the "=" inside "<=>" from counting as a second arrow.
    i += n - 1;
  }
  if (arrowFrom < 0) return refuse(-1, "no arrow: the two sides are parted by =, ->, \u2192, <=> or \u21CC");
  // Counted before any is read, so that too many is the reason given.
  int species = 2;
  // Counts "+" with blanks on both sides, the same rule readSide uses. For example, "A + B = C +
  // D" gives 2 + 2 = 4.
  for (int i = 1; i + 1 < length; ++i)
    species += text_[i] == '+' && isBlank(text_[i - 1]) && isBlank(text_[i + 1]) ? 1 : 0;
  if (species > MaxEquationSpecies) return refuse(-1, "more than %d species", MaxEquationSpecies);
  if (!readSide(0, arrowFrom, false)) return false;
  // Every species read before the arrow is a reactant.
  e_.reactantCount = e_.speciesCount;
  return readSide(arrowFrom + arrowLength, length, true);
}

bool Reader::readSide(int from, int to, bool product) {
  const char* side = product ? "right" : "left";
  int start = from;
  // i runs up to `to` itself, so the last piece is read at the end without a closing "+".
  for (int i = from; i <= to; ++i) {
    const bool parting =
        i < to && text_[i] == '+' && i > from && isBlank(text_[i - 1]) && i + 1 < to && isBlank(text_[i + 1]);
    if (i < to && !parting) continue;
    const std::string_view piece = withoutBlanks({text_ + start, static_cast<std::size_t>(i - start)});
    if (piece.empty()) {
      // An empty first and only piece means the whole side is empty; any other empty piece lies
      // next to a "+".
      if (i == to && start == from) return refuse(from, "nothing on the %s side of the arrow", side);
      return refuse(i < to ? i : start, "no species before the \"+\" at character %d", characterAt(i < to ? i : start));
    }
    // The offset of the piece, after blanks are dropped, within the text.
    const int pieceFrom = static_cast<int>(piece.data() - text_);
    if (!readSpecies(pieceFrom, pieceFrom + static_cast<int>(piece.size()), product)) return false;
    start = i + 1;
  }
  return true;
}

bool Reader::readCoefficient(int& from, int to, Species& s) {
  if (!isDigit(text_[from])) return true;
  const int at = from;
  // Checked after each digit, so reading stops as soon as the value passes MaxWrittenCoefficient.
  int64_t value = 0;
  for (; from < to && isDigit(text_[from]); ++from) {
    value = value * 10 + digitValue(text_[from]);
    if (value > MaxWrittenCoefficient)
      return refuse(at, "the coefficient at character %d passes %lld", characterAt(at),
                    static_cast<long long>(MaxWrittenCoefficient));
  }
  // "1.5 H2", "1,5 H2" and "1/2 O2" are refused.
  if (from + 1 < to && (text_[from] == '.' || text_[from] == ',' || text_[from] == '/') && isDigit(text_[from + 1]))
    return refuse(from, "coefficients are whole numbers: the \"%c\" at character %d", text_[from], characterAt(from));
  if (value == 0) return refuse(at, "a coefficient of 0 at character %d", characterAt(at));
  while (from < to && isBlank(text_[from])) ++from;
  if (from == to) return refuse(at, "the coefficient at character %d has no formula after it", characterAt(at));
  // "2 5H2O" would be written back as a species "5H2O" whose number reads as
  // its coefficient: one number stands before a species.
  if (isDigit(text_[from]))
    return refuse(from, "a second number at character %d: one coefficient stands before a species", characterAt(from));
  s.written = value;
  return true;
}

// A charge's count and sign, from `from` to `to`: "2+", "+", "+2", "-".
bool Reader::readSignedCount(int from, int to, int at, int& charge) {
  // signFirst records whether the sign came before any digit; digits after a sign are taken only
  // then. So "2+" and "+2" both read 2, but "2+3" is refused.
  int sign = 0, magnitude = 0, digits = 0, signs = 0;
  bool signFirst = false;
  for (int i = from; i < to; ++i) {
    const char c = text_[i];
    if (c == '+' || c == '-') {
      sign = c == '+' ? 1 : -1;
      signFirst = digits == 0;
      ++signs;
    } else if (isDigit(c) && (signs == 0 || signFirst)) {
      magnitude = magnitude * 10 + digitValue(c);
      ++digits;
      if (magnitude > MaxCharge) return refuse(at, "the charge at character %d passes %d", characterAt(at), MaxCharge);
    } else {
      return refuse(at, "the charge at character %d is written as 2+, +, 3- or -", characterAt(at));
    }
  }
  // No sign, or two signs as in "+-", is refused.
  if (signs != 1) return refuse(at, "the charge at character %d is written as 2+, +, 3- or -", characterAt(at));
  if (digits > 0 && magnitude == 0) return refuse(at, "a charge of 0 at character %d", characterAt(at));
  // A sign alone means a charge of 1.
  charge = sign * (digits > 0 ? magnitude : 1);
  return true;
}

// The charge at the end of [from, to), if any; `to` is moved before it.
bool Reader::readCharge(int from, int& to, Species& s) {
  // Superscripts: digits then a sign.
  const bool plus = endsWith(text_, from, to, SuperscriptPlus);
  if (plus || endsWith(text_, from, to, SuperscriptMinus)) {
    // Both superscript signs are 3 bytes in UTF-8, so the digits end 3 bytes before `to`.
    int end = to - 3;
    int magnitude = 0, place = 1, digits = 0;
    // Superscript digits are read right to left, units first, at most four of them. Their byte
    // lengths differ ("¹" is 2 bytes), hence strlen. For example, "³⁺" gives 3.
    for (bool more = true; more;) {
      more = false;
      for (int d = 0; d < 10; ++d)
        if (endsWith(text_, from, end, SuperscriptDigits[d])) {
          end -= static_cast<int>(std::strlen(SuperscriptDigits[d]));
          magnitude += d * place;
          place *= 10;
          ++digits;
          more = digits < 4;
          break;
        }
    }
    // "⁰⁺" is refused as a charge of 0.
    if (digits > 0 && magnitude == 0) return refuse(end, "a charge of 0 at character %d", characterAt(end));
    if (magnitude > MaxCharge) return refuse(end, "the charge at character %d passes %d", characterAt(end), MaxCharge);
    s.charge = (plus ? 1 : -1) * (digits > 0 ? magnitude : 1);
    to = end;
    return true;
  }
  // "^2+" to the end.
  for (int i = from; i < to; ++i)
    if (text_[i] == '^') {
      // Everything after the first "^" up to the end is the charge.
      if (!readSignedCount(i + 1, to, i, s.charge)) return false;
      to = i;
      return true;
    }
  // "{3+}" at the end: a brace group holding a sign is a charge.
  if (text_[to - 1] == '}') {
    // Scans back to the nearest "{".
    int open = to - 1;
    while (open > from && text_[open] != '{') --open;
    // A brace group with no sign in it is a formula group, left for the weigher.
    if (text_[open] == '{' && std::memchr(text_ + open, '+', static_cast<std::size_t>(to - open)) == nullptr &&
        std::memchr(text_ + open, '-', static_cast<std::size_t>(to - open)) == nullptr)
      return true;  // a group, no charge
    if (text_[open] == '{') {
      if (!readSignedCount(open + 1, to - 1, open, s.charge)) return false;
      to = open;
      return true;
    }
    // With no "{" before it, the "}" is left for the formula reading.
    return true;
  }
  // A sign at the very end: Na+, Cl-, OH-, e-, and [Cu(NH3)4]2+.
  const char last = text_[to - 1];
  if (last != '+' && last != '-') return true;
  // Backs over the digits before the sign.
  int digitsFrom = to - 1;
  while (digitsFrom > from && isDigit(text_[digitsFrom - 1])) --digitsFrom;
  // "2+" with nothing before it is refused.
  if (digitsFrom == from) return refuse(to - 1, "a charge with no formula at character %d", characterAt(to - 1));
  const char before = text_[digitsFrom - 1];
  // Digits before a sign are ambiguous except after "]". For example, "Fe3+" is refused and the
  // message suggests Fe3^+ or Fe^3+. "[Cu(NH3)4]2+" reads a charge of 2+.
  if (digitsFrom < to - 1 && before != ']') {
    const int formula = digitsFrom - from, digits = to - 1 - digitsFrom;
    return refuse(digitsFrom,
                  "\"%.*s\" at character %d: a count or a charge? Write %.*s^%c for a count of %.*s, or %.*s^%.*s%c "
                  "for a charge",
                  to - from, text_ + from, characterAt(from), to - 1 - from, text_ + from, last, digits,
                  text_ + digitsFrom, formula, text_ + from, digits, text_ + digitsFrom, last);
  }
  // The sign must follow a letter or a closing bracket, as in "Na+" or "(OH)-".
  if (!isUpper(before) && !isLower(before) && before != ')' && before != ']')
    return refuse(to - 1, "the \"%c\" at character %d ends no formula", last, characterAt(to - 1));
  if (!readSignedCount(digitsFrom, to, digitsFrom, s.charge)) return false;
  to = digitsFrom;
  return true;
}

// What the weigher reads, and nothing it would pass over: letters, digits,
// brackets, the separators of a hydrate's parts and the subscript digits.
bool Reader::checkFormulaCharacters(int from, int to) {
  // A count of 0, which the weigher counts as 1 as it always has, says
  // nothing a balanced equation can keep: it is refused. A 0 before a
  // decimal point is the weigher's to refuse.
  for (int i = from; i < to; ++i) {
    // Only the first digit of each run starts a check.
    if (!isDigit(text_[i]) || (i > from && isDigit(text_[i - 1]))) continue;
    int end = i;
    bool zero = true;
    for (; end < to && isDigit(text_[end]); ++end) zero = zero && text_[end] == '0';
    // A 0 before a decimal point, as in "0.5", is left for the weigher.
    const bool decimal = end + 1 < to && (text_[end] == '.' || text_[end] == ',') && isDigit(text_[end + 1]);
    if (zero && !decimal) return refuse(i, "a count of 0 at character %d", characterAt(i));
  }
  for (int i = from; i < to;) {
    // A subscript zero with no subscript digit just before or after it is a count of 0. "₁₀"
    // passes. Subscript digits are 3 bytes each in UTF-8, hence the offsets of 3.
    if (isSubscriptZero(text_ + i, to - i) && (i < from + 3 || !isSubscriptDigit(text_ + i - 3, 3)) &&
        (i + 3 >= to || !isSubscriptDigit(text_ + i + 3, to - i - 3)))
      return refuse(i, "a count of 0 at character %d", characterAt(i));
    const auto c = static_cast<unsigned char>(text_[i]);
    const int bytes = characterBytes(text_ + i, to - i);
    const bool known = formulaCharacterBytes(text_, text_ + i, to - i) > 0;
    if (!known) {
      // A "+" or "-" without blanks, as in "H2+O2", reaches here inside a single species.
      if (c == '+' || c == '-')
        return refuse(i,
                      "the \"%c\" at character %d: species are parted by a \"+\" with blanks on both sides, "
                      "and a charge ends its species",
                      c, characterAt(i));
      return refuse(i, "the \"%.*s\" at character %d belongs to no formula", bytes, text_ + i, characterAt(i));
    }
    i += bytes;
  }
  return true;
}

bool Reader::readSpecies(int from, int to, bool product) {
  // Checked again per species, apart from the count made in read.
  if (e_.speciesCount == MaxEquationSpecies) return refuse(from, "more than %d species", MaxEquationSpecies);
  Species& s = e_.species[e_.speciesCount];
  s = Species{};
  s.product = product;
  if (!readCoefficient(from, to, s)) return false;
  // Records whether any species had a coefficient written.
  e_.coefficientsWritten = e_.coefficientsWritten || s.written > 0;
  // The name starts after the coefficient and keeps the state label and the charge.
  s.nameAt = from;
  s.nameLength = to - from;
  // A state label at the end: a bracket of small letters only.
  if (text_[to - 1] == ')') {
    int open = to - 2;
    while (open > from && isLower(text_[open])) --open;
    if (open > from && open < to - 2 && text_[open] == '(') to = open;
    while (to > from && isBlank(text_[to - 1])) --to;
  }
  // The bare name drops the state label but keeps the charge.
  s.bareLength = to - from;
  if (!readCharge(from, to, s)) return false;
  while (to > from && isBlank(text_[to - 1])) --to;
  if (to == from) return refuse(from, "a charge with no formula at character %d", characterAt(from));
  // "e-" is an electron: no formula is read, and the charge must be -1.
  if (to - from == 1 && text_[from] == 'e') {
    if (s.charge != -1)
      return refuse(from, "the electron at character %d has the charge 1-: e-, e\u207B", characterAt(from));
    s.electron = true;
    ++e_.speciesCount;
    return true;
  }
  if (!checkFormulaCharacters(from, to)) return false;
  // The weigher counts its refusalAt in characters from 1 within the formula, so stepping that
  // many characters from `from` finds the position in the equation.
  if (!readSpeciesFormula({text_ + from, static_cast<std::size_t>(to - from)}, s.formula)) {
    refuse(from, "\"%.*s\" (from character %d): %s", to - from, text_ + from, characterAt(from), s.formula.refusal);
    if (s.formula.refusalAt > 0) {
      // The character of the equation, counted on from the formula's first.
      int byte = from;
      for (int n = 1; n < s.formula.refusalAt && byte < to; ++n) byte += characterBytes(text_ + byte, to - byte);
      e_.refusalAt = characterAt(byte);
    }
    return false;
  }
  ++e_.speciesCount;
  return true;
}

}  // namespace

bool readEquation(std::string_view text, Equation& equation) {
  equation.speciesCount = 0;
  equation.reactantCount = 0;
  equation.coefficientsWritten = false;
  equation.refusal[0] = '\0';
  equation.refusalAt = 0;
  // The length limit is applied to the text after withoutBlanks.
  const std::string_view kept = withoutBlanks(text);
  if (kept.size() > static_cast<std::size_t>(MaxEquationBytes)) {
    equation.text[0] = '\0';
    std::snprintf(equation.refusal, sizeof equation.refusal, "longer than %d bytes", MaxEquationBytes);
    return false;
  }
  std::memcpy(equation.text, kept.data(), kept.size());
  equation.text[kept.size()] = '\0';
  // Reader measures the text with strlen, so an embedded NUL would cut it short; such text is
  // refused.
  if (std::memchr(kept.data(), '\0', kept.size()) != nullptr) {
    std::snprintf(equation.refusal, sizeof equation.refusal, "holds a NUL byte");
    return false;
  }
  if (kept.empty()) {
    std::snprintf(equation.refusal, sizeof equation.refusal, "no equation");
    return false;
  }
  Reader reader(equation);
  return reader.read();
}

std::string_view speciesName(const Equation& e, int index) {
  const Species& s = e.species[index];
  return {e.text + s.nameAt, static_cast<std::size_t>(s.nameLength)};
}

std::string_view speciesBareName(const Equation& e, int index) {
  const Species& s = e.species[index];
  return {e.text + s.nameAt, static_cast<std::size_t>(s.bareLength)};
}

double molarMass(const Species& s) {
  if (s.electron) return ElectronMolarMass;
  return s.formula.molarMass;
}

int formatMolarMass(const Species& s, char* out, int size) {
  if (s.electron) {
    const int n = std::snprintf(out, static_cast<std::size_t>(size), "%.9f", ElectronMolarMass);
    // Clamped the same way as clampedLength in the balancer: a negative return gives 0, truncation
    // gives size - 1.
    return n < 0 ? 0 : n < size ? n : size - 1;
  }
  const int n = std::snprintf(out, static_cast<std::size_t>(size), "%s", s.formula.molarMassText);
  return n < 0 ? 0 : n < size ? n : size - 1;
}
