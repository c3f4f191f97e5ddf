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
  int digits = 0;
  int decimals = -1;  // digits after a decimal point, -1 for a whole number
  int pointAt = -1;   // the byte of that point

  void addPoint(int at) {
    if (decimals < 0) decimals = digits;
    pointAt = at;  // its first byte, in the end
  }

  void addDigit(int digit) {
    if (digitRead && !placeTooLarge && __builtin_mul_overflow(place, 10, &place)) placeTooLarge = true;
    digitRead = true;
    ++digits;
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

// What the first pass makes of a byte, for the reading from the end.
enum class ByteRole : unsigned char {
  Read,    // read as the characters of a formula are
  Passed,  // written but no part of the formula: an oxidation mark, a set's other members, a range's end
  Mark,    // weighs nothing and ends a number: a state label, an ion's charge
  Point,   // the decimal point of a count within a bracket (Li1.5)
};

// Counts with more decimals than this are too fine to be meant.
constexpr int MaxCountDecimals = 6;

constexpr bool isOpening(char c) { return c == '(' || c == '[' || c == '{'; }
constexpr bool isClosing(char c) { return c == ')' || c == ']' || c == '}'; }
constexpr char closingOf(char opening) { return opening == '(' ? ')' : opening == '[' ? ']' : '}'; }
constexpr bool isSign(char c) { return c == '+' || c == '-'; }
constexpr bool isLetter(char c) { return isUpper(c) || isLower(c); }

// The first pass, from the first character to the last: the roles of the
// bytes, the readings and the refusal.
class FirstPass {
 public:
  FirstPass(const char* line, int length, ParsedFormula& formula) : line_(line), length_(length), f_(formula) {
    // Most formulas hold none of the characters the passes look for: each
    // pass runs only when its characters are there.
    bool brackets = false, signs = false, points = false, wide = false;
    for (int i = 0; i < length; ++i) {
      role[i] = ByteRole::Read;
      const char c = line[i];
      brackets = brackets || isOpening(c) || isClosing(c);
      signs = signs || isSign(c);
      points = points || c == '.' || c == ',';
      wide = wide || static_cast<unsigned char>(c) >= 0x80;
    }
    if (brackets) {
      if (!matchBrackets()) return;
      markStateLabels();
      passOtherMembers();
    } else {
      for (int i = 0; i < length; ++i) depth_[i] = 0;
    }
    if (signs) {
      passOxidationMarks();
      if (brackets) markChargesOfIons();
      passRangeEnds();
    }
    if (wide) refuseFractions();
    if (points || wide) refuseDecimals();  // the middle dot too
  }

  ByteRole role[FormulaLineBytes];

 private:
  bool read(int i) const { return i >= 0 && i < length_ && role[i] == ByteRole::Read; }
  bool readDigit(int i) const { return read(i) && isDigit(line_[i]); }
  int characterAt(int i) const { return characterCount(line_, i) + 1; }

  void refuse(FormulaRefusal why, int at) {
    if (f_.refusal != FormulaRefusal::None) return;
    f_.refusal = why;
    f_.refusalAt = characterAt(at);
    f_.refusalBracket = line_[at];
  }

  void note(ReadingKind kind, int chosenAt, int chosenLength, int wholeAt, int wholeLength) {
    if (f_.readingCount == MaxFormulaReadings) return;
    f_.readings[f_.readingCount++] = {kind, chosenAt, chosenLength, wholeAt, wholeLength};
  }

  // Every bracket closed by its own kind; the partner and depth of each.
  bool matchBrackets() {
    int open[FormulaLineBytes];
    int openCount = 0;
    for (int i = 0; i < length_; ++i) {
      depth_[i] = openCount;
      partner_[i] = -1;
      if (isOpening(line_[i])) {
        open[openCount++] = i;
      } else if (isClosing(line_[i])) {
        if (openCount == 0) {
          refuse(FormulaRefusal::UnopenedBracket, i);
          return false;
        }
        const int o = open[--openCount];
        if (closingOf(line_[o]) != line_[i]) {
          refuse(FormulaRefusal::WrongBracket, i);
          f_.openedAt = characterAt(o);
          f_.openedBracket = line_[o];
          return false;
        }
        partner_[o] = i;
        partner_[i] = o;
        depth_[i] = openCount;
      }
    }
    if (openCount > 0) {
      refuse(FormulaRefusal::UnclosedBracket, open[0]);
      return false;
    }
    return true;
  }

  // (s), (l), (g), (aq), (cr): small letters only in parentheses.
  void markStateLabels() {
    for (int i = 0; i < length_; ++i) {
      if (line_[i] != '(' || partner_[i] <= i + 1) continue;
      const int close = partner_[i];
      bool label = true;
      for (int k = i + 1; k < close; ++k) label = label && isLower(line_[k]);
      if (!label) continue;
      for (int k = i; k <= close; ++k) role[k] = ByteRole::Mark;
      i = close;
    }
  }

  // A group with a comma among its own characters: its first member stands
  // for the set.
  void passOtherMembers() {
    for (int i = 0; i < length_; ++i) {
      if (!read(i) || !isOpening(line_[i])) continue;
      const int close = partner_[i];
      int comma = -1;
      for (int k = i + 1; k < close && comma < 0; ++k)
        if (line_[k] == ',' && depth_[k] == depth_[i] + 1) comma = k;
      if (comma < 0) continue;
      for (int k = comma; k < close; ++k) role[k] = ByteRole::Passed;
      note(ReadingKind::EndMember, i + 1, comma - i - 1, i, close - i + 1);
    }
  }

  // Fe+3: the sign after a symbol and its one digit.
  void passOxidationMarks() {
    for (int i = 1; i + 1 < length_; ++i)
      if (read(i) && isSign(line_[i]) && read(i - 1) && isLetter(line_[i - 1]) && readDigit(i + 1)) {
        role[i] = role[i + 1] = ByteRole::Passed;
        ++i;
      }
  }

  // [Cu(H2O)6]2+: digits and a sign after a closing bracket, at the end of
  // the line, before a part separator or before a state label.
  void markChargesOfIons() {
    for (int i = 0; i < length_; ++i) {
      if (!read(i) || !isClosing(line_[i])) continue;
      int j = i + 1;
      while (readDigit(j)) ++j;
      if (!read(j) || !isSign(line_[j])) continue;
      const int after = j + 1;
      if (after < length_ && separatorBytesStartingAt(after) == 0 && role[after] != ByteRole::Mark) continue;
      for (int k = i + 1; k <= j; ++k) role[k] = ByteRole::Mark;
    }
  }

  // 10-12H2O, Si7-8: a count or multiplier, a "-" and a second number.
  void passRangeEnds() {
    for (int i = 0; i < length_; ++i) {
      if (!readDigit(i) || readDigit(i - 1)) continue;
      const bool afterMark = i >= 2 && role[i - 1] == ByteRole::Passed && isSign(line_[i - 2]);  // Fe+32-3
      const bool counts = i == 0 || afterMark || (read(i - 1) && (isLetter(line_[i - 1]) || isClosing(line_[i - 1]))) ||
                          separatorBytesEndingAt(line_, i - 1) > 0;
      int dash = i;
      while (readDigit(dash)) ++dash;
      if (!counts || !read(dash) || line_[dash] != '-' || !readDigit(dash + 1)) {
        i = dash - 1;
        continue;
      }
      int end = dash + 1;
      while (readDigit(end)) ++end;
      // Si7-7.6: the end may have decimals where its point cannot part a
      // hydrate (Si7-8.5H2O is Si7-8 and 5H2O).
      if (read(end) && line_[end] == '.' && readDigit(end + 1) && (depth_[end] > 0 || !elementFollows(end + 1)))
        for (++end; readDigit(end);) ++end;
      for (int k = dash; k < end; ++k) role[k] = ByteRole::Passed;
      note(ReadingKind::RangeStart, i, dash - i, i, end - i);
      i = end - 1;
    }
  }

  // ¼ ½ ¾ (C2 BC to BE) and ⅐ to ⅞ (E2 85 90 to 9E): a count no whole
  // number can stand for, which the reading would pass over.
  void refuseFractions() {
    for (int i = 0; i + 1 < length_; ++i) {
      const auto lead = static_cast<unsigned char>(line_[i]);
      const auto second = static_cast<unsigned char>(line_[i + 1]);
      const auto third = i + 2 < length_ ? static_cast<unsigned char>(line_[i + 2]) : 0;
      if ((lead == 0xC2 && second >= 0xBC && second <= 0xBE) ||
          (lead == 0xE2 && second == 0x85 && third >= 0x90 && third <= 0x9E)) {
        refuse(FormulaRefusal::FractionCount, i);
        return;
      }
    }
  }

  // A point between digits within a bracket, where no part can start, is a
  // decimal point, and its count is weighed (Li1.5). Elsewhere a point that
  // can only be a decimal point refuses the formula: after a 0 (Fe0.947O,
  // ·0.5H2O), or before a part that holds no element (O6.5).
  void refuseDecimals() {
    for (int i = 1; i < length_; ++i) {
      const int point = pointBytesAt(i);
      if (point == 0 || !readDigit(i - 1) || !readDigit(i + point)) continue;
      if (depth_[i] > 0) {
        int decimals = 0;
        while (readDigit(i + point + decimals)) ++decimals;
        const int next = pointBytesAt(i + point + decimals);  // 1.5.5
        if (decimals > MaxCountDecimals || (next > 0 && readDigit(i + point + decimals + next))) {
          refuse(FormulaRefusal::DecimalCount, i);
          return;
        }
        for (int k = i; k < i + point; ++k) role[k] = ByteRole::Point;
        if (decimals > f_.countDecimals) f_.countDecimals = decimals;
        continue;
      }
      int first = i - 1;
      while (readDigit(first - 1)) --first;
      bool zero = true;
      for (int k = first; k < i; ++k) zero = zero && line_[k] == '0';
      if (zero) {
        refuse(FormulaRefusal::DecimalCount, i);
        return;
      }
    }
    // Only then the parts: in CaSO4·0.5H2O the point after the 0 is named,
    // not the dot before it, whose part holds no element up to that point.
    for (int i = 1; i < length_; ++i) {
      const int point = pointBytesAt(i);
      if (point == 0 || !readDigit(i - 1) || !readDigit(i + point)) continue;
      if (!elementFollows(i + point)) {
        refuse(FormulaRefusal::DecimalCount, i);
        return;
      }
    }
  }

  // ".", "," and the middle dot, which some write for a decimal point.
  int pointBytesAt(int i) const {
    if (!read(i)) return 0;
    if (line_[i] == '.' || line_[i] == ',') return 1;
    if (static_cast<unsigned char>(line_[i]) == 0xC2 && i + 1 < length_ &&
        static_cast<unsigned char>(line_[i + 1]) == 0xB7)
      return 2;
    return static_cast<unsigned char>(line_[i]) == 0xB7 && separatorBytesEndingAt(line_, i) == 1 ? 1 : 0;
  }

  // Whether a capital is read between `from` and the next part separator.
  bool elementFollows(int from) const {
    for (int k = from; k < length_ && separatorBytesStartingAt(k) == 0; ++k)
      if (read(k) && isUpper(line_[k])) return true;
    return false;
  }

  int separatorBytesStartingAt(int i) const {
    for (int n = 1; n <= 3 && i + n <= length_; ++n)
      if (separatorBytesEndingAt(line_, i + n - 1) == n) return n;
    return 0;
  }

  const char* line_;
  int length_;
  ParsedFormula& f_;
  int partner_[FormulaLineBytes];
  int depth_[FormulaLineBytes];
};

struct Parser {
  Parser(ParsedFormula& formula, const char* text) : f(formula), line(text) {}

  ParsedFormula& f;
  const char* line;
  PendingNumber number;
  char secondLetter = '\0';
  int secondLetterAt = -1;
  FormulaGroup open[MaxOpenGroups] = {};  // read ")" waiting for their "("
  int openCount = 0;

  // The pending number as a multiplier: its value if a digit was read, else 1.
  // A decimal that multiplies a group or a part, not a symbol.
  void refuseDecimal() {
    if (f.refusal != FormulaRefusal::None) return;
    f.refusal = FormulaRefusal::DecimalCount;
    f.refusalAt = characterCount(line, number.pointAt) + 1;
  }

  AtomCount multiplier() {
    if (!number.digitRead) return 1;
    if (number.decimals >= 0) refuseDecimal();
    if (number.valueTooLarge) f.tooLarge = true;
    return number.value;
  }

  void addTerm(char capital, int at) {
    // Only the screen lends a letter that stands apart (N2a as Na2): an
    // answer refuses it as a letter of no symbol.
    if (secondLetter != '\0' && secondLetterAt != at + 1) f.strayLetter = secondLetter;
    FormulaTerm& t = f.terms[f.termCount++];
    t.symbol[0] = capital;
    t.symbol[1] = secondLetter;
    t.symbol[2] = '\0';
    t.symbol[3] = '\0';
    if (number.valueTooLarge) f.tooLarge = true;
    // In 1/countUnit atoms: a count of 0 counts as 1, a decimal keeps its 0.
    t.count = number.decimals < 0 && number.value == 0 ? 1 : number.value;
    for (int d = number.decimals < 0 ? 0 : number.decimals; d < f.countDecimals; ++d)
      if (__builtin_mul_overflow(t.count, 10, &t.count)) f.tooLarge = true;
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

// Bytes of the UTF-8 character that `lead` starts, if whole; 1 for ASCII
// and for a byte that starts none.
int leadBytes(unsigned char lead) {
  return lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
}

// A text cut short by snprintf at `n` bytes loses the piece of a UTF-8
// character it may end with.
int withoutCutCharacter(char* out, int n) {
  int lead = n;
  while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead > 0 && lead - 1 + leadBytes(static_cast<unsigned char>(out[lead - 1])) > n) n = lead - 1;
  out[n] = '\0';
  return n;
}

}  // namespace

int characterBytes(const char* text, int available) {
  const int n = leadBytes(static_cast<unsigned char>(text[0]));
  if (n > available) return 1;
  for (int k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  return n;
}

int formulaLineBytes(const char* line) {
  const int available = static_cast<int>(strnlen(line, FormulaLineBytes));
  int bytes = 0;
  for (int characters = 0; characters < FormulaLineLength && bytes < available; ++characters)
    bytes += characterBytes(line + bytes, available - bytes);
  return bytes;
}

int characterCount(const char* text, int length) {
  int characters = 0;
  for (int i = 0; i < length; ++characters) i += characterBytes(text + i, length - i);
  return characters;
}

int separatorBytesEndingAt(const char* line, int i) {
  const auto c = static_cast<unsigned char>(line[i]);
  if (c == ' ' || c == '.' || c == '*' || c == ':') return 1;
  if (c == 0xB7) {
    if (i == 0) return 1;
    const auto before = static_cast<unsigned char>(line[i - 1]);
    if (before == 0xC2) return 2;
    return before < 0x80 ? 1 : 0;
  }
  if (i < 2 || static_cast<unsigned char>(line[i - 2]) != 0xE2) return 0;
  const auto second = static_cast<unsigned char>(line[i - 1]);
  // U+2022 bullet, U+2219 bullet operator, U+22C5 dot operator.
  if ((second == 0x80 && c == 0xA2) || (second == 0x88 && c == 0x99) || (second == 0x8B && c == 0x85)) return 3;
  return 0;
}

bool isPartSeparator(const char* line, int i) { return separatorBytesEndingAt(line, i) > 0; }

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
  Parser p(f, line);
  const int length = formulaLineBytes(line);
  const FirstPass first(line, length, f);
  f.countUnit = 1;
  for (int d = 0; d < f.countDecimals; ++d) f.countUnit *= 10;
  for (int i = length - 1; i >= 0; --i) {
    if (first.role[i] == ByteRole::Passed) continue;
    if (first.role[i] == ByteRole::Point) {
      p.number.addPoint(i);
      continue;
    }
    if (first.role[i] == ByteRole::Mark) {
      p.number.clear();
      continue;
    }
    const auto c = static_cast<unsigned char>(line[i]);
    const int lead = i - (SubscriptDigitBytes - 1);  // of a subscript digit that ends here
    const int subscript = lead >= 0 ? subscriptDigit(line + lead, SubscriptDigitBytes) : -1;
    int separator = 0;
    if (isDigit(c)) {
      p.number.addDigit(digitValue(c));
    } else if (subscript >= 0) {
      p.number.addDigit(subscript);
      i = lead;
    } else if (isLower(c)) {
      if (p.secondLetter != '\0') f.strayLetter = p.secondLetter;  // replaced: it ends in no symbol
      p.secondLetter = static_cast<char>(c);
      p.secondLetterAt = i;
      p.number.restartPlace();
    } else if (isUpper(c)) {
      p.addTerm(static_cast<char>(c), i);
    } else if (isClosing(static_cast<char>(c))) {
      p.openGroup();
    } else if (isOpening(static_cast<char>(c))) {
      p.closeGroup();
    } else if ((separator = separatorBytesEndingAt(line, i)) > 0) {
      p.endPart();
      i -= separator - 1;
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
  if (f.countUnit > 1) mass.total = roundedTo(mass.total, f.countUnit);  // counts of 1/countUnit atoms
  return mass;
}

int computePercentages(const ParsedFormula& f, const FormulaMass& mass, PercentLine (&lines)[MaxFormulaTerms]) {
  int n = 0;
  if (mass.total <= 0) return 0;
  ScaledMass total = mass.total;  // in the counts' own unit, so every share is exact
  if (f.countUnit > 1) {
    total = 0;
    for (int i = 0; i < f.termCount; ++i)
      if (const ElementRecord* e = findElementBySymbol(f.terms[i].symbol))
        total += static_cast<ScaledMass>(f.terms[i].count) * scaledWeight(shownWeightText(*e));
  }
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0) continue;
    const ElementRecord* e = findElementBySymbol(t.symbol);
    if (!e) continue;
    const ScaledMass part = static_cast<ScaledMass>(t.count) * scaledWeight(shownWeightText(*e));
    PercentLine& line = lines[n++];
    std::memcpy(line.symbol, t.symbol, sizeof line.symbol);
    line.hundredths = static_cast<int>((part * 20000 / total + 1) / 2);
  }
  return n;
}

FormulaMass weighFormulaLine(const char* line, ParsedFormula& formula) {
  formula = parseFormula(line);
  if (formula.refusal != FormulaRefusal::None || formula.tooLarge) return {0, NoPrecision};
  applyMultipliers(formula);
  if (formula.tooLarge) return {0, NoPrecision};
  collectTerms(formula);
  if (formula.tooLarge) return {0, NoPrecision};
  return weighTerms(formula);
}

void weighFormula(const char* line, FormulaResult& r) {
  r.mass = weighFormulaLine(line, r.formula);
  const bool weighed = r.formula.refusal == FormulaRefusal::None && !r.formula.tooLarge;
  r.percentCount = weighed ? computePercentages(r.formula, r.mass, r.percents) : 0;
}

FormulaCheck checkFormula(const ParsedFormula& f, const FormulaMass& mass) {
  FormulaCheck check = {FormulaFault::None, {}};
  if (f.refusal != FormulaRefusal::None) return {FormulaFault::Refused, {}};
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

int describeRefusal(const ParsedFormula& f, char* out, int size) {
  const auto room = static_cast<std::size_t>(size);
  int n = 0;
  switch (f.refusal) {
    case FormulaRefusal::None: n = std::snprintf(out, room, "%s", ""); break;
    case FormulaRefusal::DecimalCount:
      n = std::snprintf(out, room, "counts are whole numbers: a decimal point at character %d", f.refusalAt);
      break;
    case FormulaRefusal::FractionCount:
      n = std::snprintf(out, room, "counts are whole numbers: a fraction at character %d", f.refusalAt);
      break;
    case FormulaRefusal::UnclosedBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d is never closed", f.refusalBracket, f.refusalAt);
      break;
    case FormulaRefusal::WrongBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d closes the \"%c\" at character %d", f.refusalBracket,
                        f.refusalAt, f.openedBracket, f.openedAt);
      break;
    case FormulaRefusal::UnopenedBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d closes no bracket", f.refusalBracket, f.refusalAt);
      break;
  }
  return n < 0 ? 0 : n < size ? n : size - 1;
}

int describeReadings(const ParsedFormula& f, const char* line, char* out, int size) {
  const auto room = static_cast<std::size_t>(size);
  int n = 0;
  out[0] = '\0';
  auto add = [&](const char* format, int length, const char* text) {
    if (n >= size - 1) return;
    const int written = std::snprintf(out + n, room - static_cast<std::size_t>(n), format, length, text);
    n = written < 0 ? n : n + written < size ? n + written : size - 1;
  };
  int members = 0;
  for (int i = 0; i < f.readingCount; ++i) members += f.readings[i].kind == ReadingKind::EndMember;
  bool first = true;
  for (int i = 0; i < f.readingCount; ++i) {
    const FormulaReading& r = f.readings[i];
    if (r.kind != ReadingKind::EndMember) continue;
    add(first ? (members > 1 ? "end members %.*s" : "end member %.*s") : ", %.*s", r.chosenLength, line + r.chosenAt);
    first = false;
  }
  for (int i = 0; i < f.readingCount; ++i) {
    const FormulaReading& r = f.readings[i];
    if (r.kind != ReadingKind::RangeStart) continue;
    add(n > 0 ? "; count %.*s" : "count %.*s", r.chosenLength, line + r.chosenAt);
    add(" of %.*s", r.wholeLength, line + r.wholeAt);
  }
  return n == size - 1 ? withoutCutCharacter(out, n) : n;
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

void formatTermCount(const ParsedFormula& f, AtomCount count, char* out, int size) {
  if (f.countUnit <= 1) {
    formatCount(count, out, size);
    return;
  }
  int decimals = f.countDecimals;
  for (; decimals > 0 && count % 10 == 0; --decimals) count /= 10;  // 1.50 is written 1.5
  AtomCount unit = 1;
  for (int d = 0; d < decimals; ++d) unit *= 10;
  if (decimals == 0)
    std::snprintf(out, static_cast<std::size_t>(size), "%lld", static_cast<long long>(count));
  else
    std::snprintf(out, static_cast<std::size_t>(size), "%lld.%0*lld", static_cast<long long>(count / unit), decimals,
                  static_cast<long long>(count % unit));
}
