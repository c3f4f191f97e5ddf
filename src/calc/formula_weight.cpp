// Reading, collecting and weighing a molecular formula.
#include "calc/formula_weight.h"

#include <cstdio>
#include <cstring>

#include "elements/element_record.h"
#include "text/characters.h"

namespace {

// What a character is to the grammar. Every character of a formula is one of
// these; Other refuses the formula.
enum class Kind : unsigned char {
  Other,
  Upper,
  Lower,
  Digit,     // 0 to 9 and the subscript digits
  SupDigit,  // superscript digits: a mass number before a symbol, or a charge
  SupPlus,   // superscript signs: a charge
  SupMinus,
  Open,
  Close,
  Blank,      // space, tab, no-break space, ideographic space
  Separator,  // a character that always parts a formula (·, *, ×, ...)
  Point,      // "." parts a formula or is a decimal point
  Comma,      // parts a formula, a substitution set or a decimal comma
  Plus,
  Minus,
  Caret,     // "^" before a charge
  Slash,     // parts a formula, or the bar of a fraction
  Fraction,  // ½ ⅓ ⅔ ¼ ¾
};

struct Character {
  Kind kind;
  unsigned char value;  // a digit's value; a fraction's numerator * 16 + denominator
  unsigned char at;     // first byte in the line
  unsigned char bytes;
};

constexpr int MaxCharacters = FormulaLineLength + 1;  // and an end mark

// The code point of the UTF-8 character of `bytes` bytes at `text`.
char32_t codePoint(const char* text, int bytes) {
  const auto b = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>(text[k])); };
  if (bytes == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (bytes == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  if (bytes == 4) return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  return b(0);  // ASCII, or a byte of no UTF-8 character: Latin-1
}

constexpr Character classify(char32_t c) {
  Character k{Kind::Other, 0, 0, 0};
  if (c < 0x80) {
    const auto a = static_cast<unsigned char>(c);
    if (isUpper(a)) {
      k.kind = Kind::Upper;
    } else if (isLower(a)) {
      k.kind = Kind::Lower;
    } else if (isDigit(a)) {
      k = {Kind::Digit, static_cast<unsigned char>(digitValue(a)), 0, 0};
    } else {
      switch (a) {
        case '(':
        case '[':
        case '{': k.kind = Kind::Open; break;
        case ')':
        case ']':
        case '}': k.kind = Kind::Close; break;
        case ' ':
        case '\t': k.kind = Kind::Blank; break;
        case '*':
        case ':':
        case ';':
        case '_':
        case '&':
        case '~':
        case '#': k.kind = Kind::Separator; break;
        case '.': k.kind = Kind::Point; break;
        case ',': k.kind = Kind::Comma; break;
        case '+': k.kind = Kind::Plus; break;
        case '-': k.kind = Kind::Minus; break;
        case '^': k.kind = Kind::Caret; break;
        case '/': k.kind = Kind::Slash; break;
        default: break;
      }
    }
    return k;
  }
  if (c >= 0x2080 && c <= 0x2089) return {Kind::Digit, static_cast<unsigned char>(c - 0x2080), 0, 0};
  if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079))
    return {Kind::SupDigit, static_cast<unsigned char>(c - 0x2070), 0, 0};
  switch (c) {
    case 0xB9: return {Kind::SupDigit, 1, 0, 0};
    case 0xB2: return {Kind::SupDigit, 2, 0, 0};
    case 0xB3: return {Kind::SupDigit, 3, 0, 0};
    case 0x207A: k.kind = Kind::SupPlus; break;
    case 0x207B: k.kind = Kind::SupMinus; break;
    case 0x2212: k.kind = Kind::Minus; break;  // the minus sign
    case 0xA0:
    case 0x3000: k.kind = Kind::Blank; break;
    // The middle dot, the multiplication sign, the bullet, the bullet
    // operator, the dot operator, the Greek ano teleia, the katakana middle
    // dot, the one dot leader and the hyphenation point: all part hydrates.
    case 0xB7:
    case 0xD7:
    case 0x2022:
    case 0x2219:
    case 0x22C5:
    case 0x0387:
    case 0x30FB:
    case 0x2024:
    case 0x2027: k.kind = Kind::Separator; break;
    case 0xBD: return {Kind::Fraction, 1 * 16 + 2, 0, 0};
    case 0xBC: return {Kind::Fraction, 1 * 16 + 4, 0, 0};
    case 0xBE: return {Kind::Fraction, 3 * 16 + 4, 0, 0};
    case 0x2153: return {Kind::Fraction, 1 * 16 + 3, 0, 0};
    case 0x2154: return {Kind::Fraction, 2 * 16 + 3, 0, 0};
    default: break;
  }
  return k;
}

// The ASCII characters' kinds, looked up rather than worked out: most
// formulas are ASCII only.
struct AsciiKindTable {
  Character kinds[128];
};
constexpr AsciiKindTable asciiKindTable() {
  AsciiKindTable t{};
  for (char32_t c = 0; c < 128; ++c) t.kinds[c] = classify(c);
  return t;
}
constexpr AsciiKindTable AsciiKinds = asciiKindTable();

// A count as a fraction: num / den, den > 0.
struct Ratio {
  AtomCount num;
  AtomCount den;
};

AtomCount greatestDivisor(AtomCount a, AtomCount b) {
  while (b != 0) {
    const AtomCount r = a % b;
    a = b;
    b = r;
  }
  return a < 0 ? -a : a;
}

struct Atom {
  char symbol[SymbolBytes];
  int element;
  int massNumber;
  const char* weightText;
  Ratio count;
};

// State labels, which weigh nothing; compared with letter case aside.
constexpr const char* StateLabels[] = {"s", "l", "g", "aq", "cr", "am", "c", "sln", "s,l", "aq."};

// Common ligand abbreviations and the formulas they stand for (the neutral
// ligand, or the anion where the ligand binds as one), after the IUPAC
// Recommendations on inorganic nomenclature (2005), Table VII.
struct Ligand {
  const char* abbreviation;
  const char* formula;
};
constexpr Ligand Ligands[] = {
    {"en", "C2H8N2"},    {"acac", "C5H7O2"}, {"py", "C5H5N"},        {"bipy", "C10H8N2"}, {"bpy", "C10H8N2"},
    {"phen", "C12H8N2"}, {"ox", "C2O4"},     {"edta", "C10H12N2O8"}, {"dien", "C4H13N3"}, {"tren", "C6H18N4"},
    {"gly", "C2H4NO2"},  {"Ph", "C6H5"},     {"Me", "CH3"},          {"Et", "C2H5"},
};

const char* ligandFormula(const char* text, int length) {
  for (const Ligand& l : Ligands)
    if (static_cast<int>(std::strlen(l.abbreviation)) == length && std::memcmp(l.abbreviation, text, length) == 0)
      return l.formula;
  return nullptr;
}

// The mass text of an isotope of element z with mass number a, from the
// isotope table the detail page shows; nullptr when it has none, or gives
// only the mass number (235 for uranium-235), which would weigh wrong.
const char* isotopeMass(int z, int a) {
  const ElementRecord& e = ElementTable[z];
  for (int i = 0; i < listedInGroup(e.isotopeCount); ++i) {
    const char* mass = e.isotopeMass[i];
    int whole = 0;
    const char* p = mass;
    for (; isDigit(*p); ++p) whole = whole * 10 + digitValue(*p);
    if (*p != '.') continue;
    const int rounded = isDigit(p[1]) && p[1] >= '5' ? whole + 1 : whole;
    if (rounded == a) return mass;
  }
  return nullptr;
}

// An isotope's symbol as the collected formula shows it: its mass number
// (at most three digits: it has a mass in the isotope table) before the
// element's symbol, in square brackets so no count reads it: "[13C]".
void nameIsotope(Atom& a) {
  char symbol[SymbolBytes] = {'['};
  int n = 1;
  for (int place = 100; place > 0; place /= 10)
    if (a.massNumber >= place || n > 1) symbol[n++] = static_cast<char>('0' + a.massNumber / place % 10);
  symbol[n++] = a.symbol[0];
  if (a.symbol[1] != '\0') symbol[n++] = a.symbol[1];
  symbol[n] = ']';
  std::memcpy(a.symbol, symbol, SymbolBytes);
}

// Whether the element has the oxidation state, as its record lists them.
bool hasOxidationState(int z, int state) {
  if (z <= 0) return false;
  const ElementRecord& e = ElementTable[z];
  for (int k = 0; k < listedInGroup(e.oxidationStateCount); ++k)
    if (e.oxidationStates[k] == state) return true;
  return false;
}

// Whether a number before a symbol could be the mass number of that
// element (13C, 14C, 15N, 18O, 235U): from 1.5 under its atomic weight to 3
// over it, or a fortieth of it either way for the heavy elements; 10CO2 is
// ten of CO2.
bool couldBeMassNumber(AtomCount number, const char* symbolText, int length) {
  if (number < 10) return false;
  char symbol[3] = {symbolText[0], length > 1 ? symbolText[1] : '\0', '\0'};
  const ElementRecord* e = findElementBySymbol(symbol);
  if (e == nullptr) return false;
  const double weight = e->weight;
  const double below = weight / 40 > 1.5 ? weight / 40 : 1.5;
  const double above = weight / 40 > 3 ? weight / 40 : 3;
  const auto n = static_cast<double>(number);
  return n >= weight - below && n <= weight + above;
}

class Reader {
 public:
  Reader(const char* line, ParsedFormula& f) : line_(line), f_(f) {}

  void read() {
    decode();
    int from = 0, to = n_;
    while (from < to && c_[from].kind == Kind::Blank) ++from;
    while (to > from && c_[to - 1].kind == Kind::Blank) --to;
    if (!matchBrackets(from, to)) return;
    sequence(from, to);
    if (failed()) return;
    finish();
  }

 private:
  bool failed() const { return f_.refusal != FormulaRefusal::None || f_.tooLarge; }
  Kind kind(int i) const { return i >= 0 && i < n_ ? c_[i].kind : Kind::Other; }
  bool is(int i, Kind k) const { return kind(i) == k; }
  char ascii(int i) const { return i >= 0 && i < n_ && c_[i].bytes == 1 ? line_[c_[i].at] : '\0'; }
  int byteAt(int i) const { return i < n_ ? c_[i].at : length_; }
  int characterAt(int i) const { return i + 1; }

  // The first FormulaLineLength characters of the line, as formulaLineBytes
  // counts them.
  void decode() {
    const int available = static_cast<int>(strnlen(line_, FormulaLineBytes));
    n_ = 0;
    int at = 0;
    while (at < available && n_ < FormulaLineLength) {
      const auto lead = static_cast<unsigned char>(line_[at]);
      Character c;
      int bytes = 1;
      if (lead < 0x80) {
        c = AsciiKinds.kinds[lead];
      } else {
        bytes = characterBytes(line_ + at, available - at);
        // A byte of no UTF-8 character has no place, but for the Latin-1
        // middle dot, which some terminals still send for "·".
        c = bytes == 1 && lead != 0xB7 ? Character{Kind::Other, 0, 0, 0} : classify(codePoint(line_ + at, bytes));
      }
      c.at = static_cast<unsigned char>(at);
      c.bytes = static_cast<unsigned char>(bytes);
      c_[n_++] = c;
      smallLetters_ = smallLetters_ || c.kind == Kind::Lower;
      brackets_ = brackets_ || c.kind == Kind::Open || c.kind == Kind::Close;
      at += bytes;
    }
    length_ = at;
  }

  // The text of characters [from, to) into `out`, cut at a whole character.
  void copyText(int from, int to, char* out, int size) const {
    int used = 0;
    for (int i = from; i < to && used + c_[i].bytes < size; ++i) {
      std::memcpy(out + used, line_ + c_[i].at, c_[i].bytes);
      used += c_[i].bytes;
    }
    out[used] = '\0';
  }

  void refuse(FormulaRefusal why, int at, int textFrom = -1, int textTo = -1, const char* other = "") {
    if (f_.refusal != FormulaRefusal::None) return;
    f_.refusal = why;
    f_.refusalAt = characterAt(at);
    if (textFrom < 0) {
      textFrom = at;
      textTo = at + 1;
    }
    copyText(textFrom, textTo, f_.refusalText, RefusalTextBytes);
    std::snprintf(f_.refusalOther, RefusalTextBytes, "%s", other);
  }

  // What stands at a place where the formula cannot go on, refused.
  void refuseAt(int i) {
    if (failed()) return;
    switch (kind(i)) {
      case Kind::Lower: refuse(FormulaRefusal::StrayLetter, i); break;
      case Kind::Plus:
      case Kind::Minus:
      case Kind::Caret:
      case Kind::SupPlus:
      case Kind::SupMinus:
      case Kind::SupDigit:
      case Kind::Digit:
      case Kind::Fraction:
      case Kind::Open:
      case Kind::Close: refuse(FormulaRefusal::Misplaced, i); break;
      default: refuse(FormulaRefusal::UnknownCharacter, i); break;
    }
  }

  void note(ReadingKind kind, int chosenFrom, int chosenTo, int wholeFrom, int wholeTo) {
    if (f_.readingCount == MaxFormulaReadings) return;
    f_.readings[f_.readingCount++] = {kind, byteAt(chosenFrom), byteAt(chosenTo) - byteAt(chosenFrom),
                                      byteAt(wholeFrom), byteAt(wholeTo) - byteAt(wholeFrom)};
  }

  bool matchBrackets(int from, int to) {
    if (!brackets_) return true;
    int open[MaxCharacters];
    int openCount = 0;
    for (int i = from; i < to; ++i) {
      partner_[i] = -1;
      if (c_[i].kind == Kind::Open) {
        open[openCount++] = i;
      } else if (c_[i].kind == Kind::Close) {
        const char close = ascii(i);
        if (openCount == 0) {
          refuse(FormulaRefusal::UnopenedBracket, i);
          f_.refusalBracket = close;
          return false;
        }
        const int o = open[--openCount];
        const char opening = ascii(o);
        if ((opening == '(' ? ')' : opening == '[' ? ']' : '}') != close) {
          refuse(FormulaRefusal::WrongBracket, i);
          f_.refusalBracket = close;
          f_.openedAt = characterAt(o);
          f_.openedBracket = opening;
          return false;
        }
        partner_[o] = i;
        partner_[i] = o;
      }
    }
    if (openCount > 0) {
      refuse(FormulaRefusal::UnclosedBracket, open[0]);
      f_.refusalBracket = ascii(open[0]);
      return false;
    }
    return true;
  }

  // ----- what follows a place

  int skipBlanks(int i, int to) const {
    while (i < to && c_[i].kind == Kind::Blank) ++i;
    return i;
  }
  int digitsEnd(int i, int to) const {
    while (i < to && c_[i].kind == Kind::Digit) ++i;
    return i;
  }
  // The whole number of digits [from, to); false past 64 bits.
  bool wholeNumber(int from, int to, AtomCount& value) const {
    value = 0;
    for (int i = from; i < to; ++i)
      if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c_[i].value, &value)) return false;
    return true;
  }

  // Whether the bracket at i holds a state label.
  bool stateLabelAt(int i) const {
    if (kind(i) != Kind::Open) return false;
    const int close = partner_[i];
    // The labels are one to three letters, and "s,l" and "aq.": (s) to (aq.).
    if (close - i < 2 || close - i > 4) return false;
    const char first = lowerCase(ascii(i + 1));
    if (first != 's' && first != 'l' && first != 'g' && first != 'a' && first != 'c') return false;
    // In small letters, or in capitals where no symbols could be meant
    // ((AQ), but (C) is carbon and (S) sulfur).
    char text[8];
    int length = 0, capitals = 0;
    for (int k = i + 1; k < close; ++k) {
      const char c = ascii(k);
      if (c == '\0' || length == 7) return false;
      capitals += isUpper(c);
      text[length++] = lowerCase(c);
    }
    text[length] = '\0';
    if (capitals > 0 && (capitals != length || length < 2)) return false;
    for (const char* label : StateLabels)
      if (std::strcmp(label, text) == 0) return true;
    return false;
  }

  // Whether the part separator, multiplying x or "+" at i parts here.
  int separatorAt(int i, int to) const {
    if (i >= to) return 0;
    switch (c_[i].kind) {
      case Kind::Separator:
      case Kind::Point:
      case Kind::Comma:
      case Kind::Slash: return 1;
      case Kind::Plus: {
        // CuSO4+5H2O, CuSO4 + H2O: a count after it, or blanks on both sides.
        const int next = skipBlanks(i + 1, to);
        if (is(next, Kind::Digit)) return 1;
        return is(i - 1, Kind::Blank) && next > i + 1 && next < to ? 1 : 0;
      }
      case Kind::Lower: {
        if (ascii(i) != 'x') return 0;
        if (is(i - 1, Kind::Blank) && is(i + 1, Kind::Blank)) return 1;  // CuSO4 x H2O
        const int next = skipBlanks(i + 1, to);
        return is(next, Kind::Digit) && (is(i - 1, Kind::Digit) || is(i - 1, Kind::Close) || is(i - 1, Kind::Blank))
                   ? 1
                   : 0;
      }
      default: return 0;
    }
  }

  // Whether a part ends at i: the end, a blank, a separator, a state label.
  bool partEndsAt(int i, int to) const {
    return i >= to || c_[i].kind == Kind::Blank || c_[i].kind == Kind::Close || separatorAt(i, to) > 0 ||
           stateLabelAt(i);
  }

  // Where the part that goes on at i ends: a blank, a separator or the end.
  int partEnd(int i, int to) const {
    while (i < to && c_[i].kind != Kind::Blank && c_[i].kind != Kind::Close && separatorAt(i, to) == 0) {
      if (c_[i].kind == Kind::Open) i = partner_[i];
      ++i;
    }
    return i;
  }

  // Elements written from i to the end of the part, and whether the part
  // holds a decimal point between digits: what a point before i would start.
  void partAhead(int i, int to, int& symbols, bool& decimals) const {
    symbols = 0;
    decimals = false;
    bool counting = true;
    for (; i < to; ++i) {
      const Kind k = c_[i].kind;
      if (k == Kind::Open && stateLabelAt(i)) {  // a label weighs nothing
        i = partner_[i];
        continue;
      }
      if (counting && (k == Kind::Upper || k == Kind::Open)) ++symbols;
      if (k == Kind::Open) {
        i = partner_[i];
      } else if (k == Kind::Point && is(i - 1, Kind::Digit) && is(i + 1, Kind::Digit)) {
        // Sr0.15: a point after a 0 is a decimal point; any other may part.
        int first = i - 1;
        while (is(first - 1, Kind::Digit)) --first;
        bool zero = true;
        for (int d = first; d < i; ++d) zero = zero && c_[d].value == 0;
        counting = counting && zero;  // the symbols of the part end at a point that may part
        decimals = decimals || zero;
      } else if (k == Kind::Blank || k == Kind::Separator || k == Kind::Comma || k == Kind::Slash || k == Kind::Point) {
        return;
      }
    }
  }

  // ----- the grammar

  // Parts from `from` to `to`.
  void sequence(int from, int to) {
    int i = from;
    bool previousBare = false, previousFormula = false;
    bool first = true;
    // A part of one element with a multiplier (2Na): the multiplier and the
    // element, told when another part follows.
    int multipliedElement = -1, multiplierEnd = 0, elementBody = 0, elementEnd = 0;
    while (i < to && !failed()) {
      bool separated = false, onlyBlanks = true;
      for (;;) {
        if (i < to && c_[i].kind == Kind::Blank) {
          separated = true;
          ++i;
        } else if (const int s = separatorAt(i, to); s > 0) {
          separated = true;
          onlyBlanks = false;
          i += s;
        } else {
          break;
        }
      }
      if (i >= to) break;
      if (!first && !separated) {
        refuseAt(i);
        return;
      }
      bool bare = false;
      const int partStart = i;
      const bool formula = part(i, to, bare);
      if (failed()) return;
      if (i == partStart) {
        refuseAt(i);
        return;
      }
      if (formula && previousFormula && onlyBlanks && ((bare && !multiplied_) || previousBare)) {
        refuse(FormulaRefusal::BlankInFormula, partStart);
        return;
      }
      if (formula && previousFormula && multipliedElement >= 0) {
        // 2Na.C2H4O2: the 2 multiplies its own part only, which is told.
        note(ReadingKind::PartMultiplier, multipliedElement, multiplierEnd, elementBody, elementEnd);
        multipliedElement = -1;
      }
      if (formula) {
        previousBare = bare && !multiplied_;
        previousFormula = true;
        multipliedElement = bare && multiplied_ ? partStart : -1;
        multiplierEnd = lastMultiplierEnd_;
        elementBody = lastBodyStart_;
        elementEnd = i;
      }
      first = false;
    }
  }

  // A number at i: digits, a decimal, a fraction or a fraction character.
  // Returns its end, or i when there is none.
  int number(int i, int to, Ratio& value, bool& range) {
    range = false;
    value = {1, 1};
    if (is(i, Kind::Fraction)) {
      value = {c_[i].value >> 4, c_[i].value & 15};
      return i + 1;
    }
    const int end = digitsEnd(i, to);
    if (end == i) return i;
    if (!wholeNumber(i, end, value.num)) {
      f_.tooLarge = true;
      return end;
    }
    if (is(end, Kind::Point) && is(end + 1, Kind::Digit)) {  // 0.5H2O, 1.5H2O
      const int decimalsEnd = digitsEnd(end + 1, to);
      return decimal(i, end, decimalsEnd, value);
    }
    if (is(end, Kind::Slash) && is(end + 1, Kind::Digit)) {
      const int denominatorEnd = digitsEnd(end + 1, to);
      if (fraction(i, end, denominatorEnd, value)) return denominatorEnd;
      return end;
    }
    if (is(end, Kind::Minus) && is(end + 1, Kind::Digit)) {  // 10-12H2O
      const int last = digitsEnd(end + 1, to);
      AtomCount second = 0;
      if (wholeNumber(end + 1, last, second) && second > value.num) {
        range = true;
        note(ReadingKind::RangeStart, i, end, i, last);
        return last;
      }
    }
    return end;
  }

  // Digits [from, point) "." digits [point + 1, end) as a count.
  int decimal(int from, int point, int end, Ratio& value) {
    constexpr int MaxDecimals = 9;
    if (end - point - 1 > MaxDecimals) {
      f_.tooLarge = true;
      return end;
    }
    AtomCount whole = 0, fraction = 0, unit = 1;
    wholeNumber(from, point, whole);
    wholeNumber(point + 1, end, fraction);
    for (int k = point + 1; k < end; ++k) unit *= 10;
    if (__builtin_mul_overflow(whole, unit, &whole) || __builtin_add_overflow(whole, fraction, &whole)) {
      f_.tooLarge = true;
      return end;
    }
    value = {whole, unit};
    decimals_ = true;
    return end;
  }

  // 1/2, 3/2, 1/3, 2/3, 1/4, 3/4: the fractions that chemists write as
  // counts; any other "/" parts a formula (CuSO4/5H2O).
  bool fraction(int from, int bar, int end, Ratio& value) const {
    if (bar - from != 1 || end - bar != 2) return false;
    const int num = c_[from].value, den = c_[bar + 1].value;
    if (!((den == 2 && (num == 1 || num == 3)) || (den == 3 && (num == 1 || num == 2)) ||
          (den == 4 && (num == 1 || num == 3))))
      return false;
    value = {num, den};
    return true;
  }

  // One part: an optional multiplier, then elements, groups and isotopes,
  // then an optional charge and state label. Returns whether it holds a
  // formula; `bare` when that is one element with no bracket or multiplier.
  bool part(int& i, int to, bool& bare) {
    bare = false;
    const int start = i;
    Ratio multiplier{1, 1};
    bool multiplied = false;
    int multiplierEnd = i;
    if (is(i, Kind::Digit) || is(i, Kind::Fraction)) {
      bool range = false;
      const int end = number(i, to, multiplier, range);
      if (failed()) return false;
      // CO3 2-: a part that is a charge, told as one.
      const int signs = signRun(end, to);
      if (signs > end && partEndsAt(signs, to)) {
        note(ReadingKind::Charge, chargeBodyFrom_, chargeBodyTo_, i, signs);
        i = signs;
        return false;
      }
      if (is(end, Kind::Minus) && (is(end + 1, Kind::Open) || is(end + 1, Kind::Upper) || is(end + 1, Kind::Comma))) {
        refuse(FormulaRefusal::Locant, i, i, end + 1);
        return false;
      }
      if (multiplier.num == 0) {
        refuse(FormulaRefusal::ZeroCount, i, i, end);
        return false;
      }
      multiplied = true;
      multiplierEnd = end;
      if (!range && end > i && is(end, Kind::Upper) && digitsEnd(i, to) == end && massNumberBefore(i, end))
        return false;
      const int body = skipBlanks(end, to);
      const Kind k = kind(body);
      if (body >= to || !(k == Kind::Upper || k == Kind::Open || k == Kind::SupDigit)) {
        refuse(FormulaRefusal::MultipliesNothing, i, i, end);
        return false;
      }
      i = body;
    } else if (is(i, Kind::Plus) || is(i, Kind::Minus)) {
      // Br -: a part that is a charge alone.
      const int signs = signRun(i, to);
      if (partEndsAt(signs, to)) {
        i = signs;
        return false;
      }
    } else if (stateLabelAt(i)) {
      i = partner_[i] + 1;
      return false;
    }
    const int atomStart = atomCount_;
    const int bodyStart = i;
    int symbols = 0;
    bool grouped = false;
    while (i < to && !failed()) {
      const Kind k = c_[i].kind;
      if (k == Kind::Upper) {
        element(i, to, bodyStart, 0);
        ++symbols;
      } else if (k == Kind::Open) {
        if (stateLabelAt(i)) {
          const int open = i;
          i = partner_[i] + 1;
          if (!partEndsAt(i, to)) refuse(FormulaRefusal::Misplaced, open, open, i);
          break;
        }
        grouped = bracket(i, to, bodyStart) || grouped;
        ++symbols;
      } else if (k == Kind::SupDigit) {
        int end = i;
        while (is(end, Kind::SupDigit)) ++end;
        if (is(end, Kind::Upper)) {
          AtomCount mass = 0;
          for (int d = i; d < end; ++d) mass = mass * 10 + c_[d].value;
          i = end;
          element(i, to, bodyStart, mass > 999 ? 1000 : static_cast<int>(mass));
          ++symbols;
        } else if (is(end, Kind::SupPlus) || is(end, Kind::SupMinus)) {
          const int charge = i;
          i = end + 1;
          if (!partEndsAt(i, to)) refuse(FormulaRefusal::Misplaced, charge, charge, i);
          break;
        } else {
          refuse(FormulaRefusal::Misplaced, i, i, end);
        }
      } else if (k == Kind::SupPlus || k == Kind::SupMinus) {
        const int charge = i;
        while (is(i, Kind::SupPlus) || is(i, Kind::SupMinus)) ++i;
        if (!partEndsAt(i, to)) refuse(FormulaRefusal::Misplaced, charge, charge, i);
        break;
      } else if (k == Kind::Caret) {
        caretCharge(i, to);
        break;
      } else if (k == Kind::Plus || k == Kind::Minus) {
        // OH-, Al+++, [Ag(NH3)2]+, [Fe(CN)6]-4: signs, or a sign and
        // digits, at the end of a part.
        const int signs = signRun(i, to);
        const int digits = signs == i + 1 ? digitsEnd(signs, to) : signs;
        if (partEndsAt(signs, to))
          i = signs;
        else if (digits > signs && partEndsAt(digits, to))
          i = digits;
        break;  // else a "+" that parts, or a misplaced sign
      } else if (k == Kind::Point && (is(i - 1, Kind::Upper) || is(i - 1, Kind::Lower)) && is(i + 1, Kind::Digit)) {
        // Th.75PO4: a decimal with no 0 before it, or a part of 75 PO4?
        // Only a hydrate of a compound (NaCl.2H2O) reads one way.
        const int digits = digitsEnd(i + 1, to);
        int ahead = 0;
        bool decimals = false;
        partAhead(skipBlanks(digits, to), to, ahead, decimals);
        if (symbols < 2 || ahead < 2 || decimals) {
          char other[RefusalTextBytes];
          copyText(i + 1, partEnd(digits, to), other, sizeof other);
          refuse(FormulaRefusal::TwoReadings, i, i, digits, other);
        }
        break;
      } else {
        break;
      }
    }
    if (failed()) return false;
    if (stateLabelAt(i)) i = partner_[i] + 1;  // OH-(aq): a label after a charge
    if (multiplied && atomCount_ == atomStart) {
      refuse(FormulaRefusal::MultipliesNothing, start, start, bodyStart);
      return false;
    }
    if (multiplied) multiplyAtoms(atomStart, multiplier);
    chargeBodyFrom_ = bodyStart;
    chargeBodyTo_ = i;
    while (chargeBodyTo_ > bodyStart && is(chargeBodyTo_ - 1, Kind::Blank)) --chargeBodyTo_;
    bare = symbols == 1 && !grouped;
    multiplied_ = multiplied;
    lastMultiplierEnd_ = multiplierEnd;
    lastBodyStart_ = bodyStart;
    return atomCount_ > atomStart;
  }

  // Signs of one kind from i: "-", "--", "+++". Returns their end, i when none.
  int signRun(int i, int to) const {
    if (!is(i, Kind::Plus) && !is(i, Kind::Minus)) return i;
    const Kind sign = c_[i].kind;
    int end = i;
    while (end < to && c_[end].kind == sign) ++end;
    return end;
  }

  // ^2-, ^-, ^-2, ^{2-}: a charge that ends the part.
  void caretCharge(int& i, int to) {
    const int caret = i;
    int k = i + 1;
    const bool brace = ascii(k) == '{';
    if (brace) ++k;
    const int digits = digitsEnd(k, to);
    int signs = signRun(digits, to);
    if (signs == digits) {
      refuse(FormulaRefusal::Misplaced, caret);
      return;
    }
    if (digits == k) signs = digitsEnd(signs, to);  // ^-2
    if (brace) {
      if (ascii(signs) != '}') {
        refuse(FormulaRefusal::Misplaced, caret);
        return;
      }
      ++signs;
    }
    i = signs;
    if (!partEndsAt(i, to)) refuse(FormulaRefusal::Misplaced, caret, caret, i);
  }

  // Whether digits [from, end) before the symbol at `end` read two ways, a
  // mass number or a count (13CO2, H218O): refused with both named.
  bool massNumberBefore(int from, int end) {
    AtomCount number = 0;
    if (!wholeNumber(from, end, number)) return false;
    const char symbol[2] = {ascii(end), is(end + 1, Kind::Lower) ? ascii(end + 1) : '\0'};
    if (!couldBeMassNumber(number, symbol, symbol[1] != '\0' ? 2 : 1)) return false;
    const int symbolEnd = symbol[1] != '\0' ? end + 2 : end + 1;
    char isotope[16];
    copyText(from, symbolEnd, isotope, sizeof isotope);
    refuse(FormulaRefusal::MassOrCount, from, from, symbolEnd);
    std::snprintf(f_.refusalOther, RefusalTextBytes, "[%s]", isotope);
    return true;
  }

  // A symbol at i, with what may follow it: a nuclide label, an oxidation
  // mark, a count. `mass` is the mass number of an isotope label before it.
  void element(int& i, int to, int bodyStart, int mass) {
    const int capital = i;
    Atom a;
    a.element = 0;
    a.massNumber = 0;
    a.weightText = nullptr;
    a.symbol[0] = ascii(i);
    int length = 1;
    ++i;
    if (is(i, Kind::Lower) && separatorAt(i, to) == 0) {
      a.symbol[length++] = ascii(i);
      ++i;
    }
    if (is(i, Kind::Lower) && separatorAt(i, to) == 0) {
      refuse(FormulaRefusal::StrayLetter, i);
      return;
    }
    a.symbol[length] = '\0';
    if (length == 1 && (a.symbol[0] == 'D' || a.symbol[0] == 'T') && mass == 0) {
      hydrogenIsotope(capital, a);
      if (failed()) return;
    } else if (const ElementRecord* e = findElementBySymbol(a.symbol)) {
      a.element = e->atomicNumber;
      a.weightText = shownWeightText(*e);
    } else if (const char* formula = ligandFormula(a.symbol, length)) {
      refuse(FormulaRefusal::LigandAbbreviation, capital, capital, i, formula);
      return;
    }
    // U-235, C-14: a nuclide label names the isotope.
    if (is(i, Kind::Minus) && mass == 0) {
      const int end = digitsEnd(i + 1, to);
      if (end - i - 1 >= 2 && end - i - 1 <= 3 && partEndsAt(end, to) && !is(i - 1, Kind::Digit)) {
        AtomCount number = 0;
        wholeNumber(i + 1, end, number);
        i = end;
        mass = static_cast<int>(number);
      }
    }
    if (mass != 0) {
      if (a.element == 0 || (a.weightText = isotopeMass(a.element, mass)) == nullptr) {
        char name[RefusalTextBytes];
        std::snprintf(name, sizeof name, "%s-%d", a.symbol, mass);
        refuse(FormulaRefusal::UnknownIsotope, capital);
        std::snprintf(f_.refusalText, RefusalTextBytes, "%s", name);
        return;
      }
      a.massNumber = mass;
      nameIsotope(a);
    }
    // Fe+3: an oxidation mark, a sign and one digit after a symbol (Fe+32
    // is the mark, then the count 2), where the element has that oxidation
    // state; S+9H2O is S and 9H2O.
    if ((is(i, Kind::Plus) || is(i, Kind::Minus)) && is(i + 1, Kind::Digit) && mass == 0 &&
        hasOxidationState(a.element, (is(i, Kind::Plus) ? 1 : -1) * c_[i + 1].value))
      i += 2;
    a.count = count(i, to, bodyStart, false, capital);
    push(a);
  }

  // D and T alone are hydrogen-2 and hydrogen-3, unless the formula is in
  // capitals only and the letter could be part of a symbol (ND3: Nd?).
  void hydrogenIsotope(int at, Atom& a) {
    if (!smallLetters_) {
      char pair[3] = {};
      if (is(at - 1, Kind::Upper)) {
        pair[0] = ascii(at - 1);
        pair[1] = lowerCase(a.symbol[0]);
        if (findElementBySymbol(pair)) {
          refuse(FormulaRefusal::LetterCase, at, at, at + 1, pair);
          return;
        }
      }
      if (is(at + 1, Kind::Upper)) {
        pair[0] = a.symbol[0];
        pair[1] = lowerCase(ascii(at + 1));
        if (findElementBySymbol(pair)) {
          refuse(FormulaRefusal::LetterCase, at, at, at + 1, pair);
          return;
        }
      }
    }
    const int mass = a.symbol[0] == 'D' ? 2 : 3;
    a.element = 1;
    a.massNumber = mass;
    a.weightText = isotopeMass(1, mass);
    if (a.weightText == nullptr) refuse(FormulaRefusal::UnknownIsotope, at, at, at + 1);
    if (a.weightText == nullptr) std::snprintf(f_.refusalText, RefusalTextBytes, "%s (H-%d)", a.symbol, mass);
  }

  // The count after a symbol or a closing bracket at i, 1 when none. Digits
  // and a sign that end the part read as a count or a charge: the reading
  // taken is told. `owner` is the symbol or bracket the count follows.
  Ratio count(int& i, int to, int bodyStart, bool afterBracket, int owner) {
    if (is(i, Kind::Fraction)) {
      const Ratio r{c_[i].value >> 4, c_[i].value & 15};
      ++i;
      return r;
    }
    const int from = i;
    const int end = digitsEnd(i, to);
    if (end == from) return {1, 1};
    const int signs = signRun(end, to);
    if (signs > end && (partEndsAt(signs, to) || (afterBracket && (is(signs, Kind::Upper) || is(signs, Kind::Open))))) {
      // Fe3+, CO32-, [Fe(CN)6]3-: the last digit is the charge where there
      // are more than one, after a square bracket or brace (the brackets of
      // a complex ion) or after the only symbol of the part; otherwise
      // (NO3-, Al(OH)4-) the digits are the count and the signs the charge.
      const bool lone = !afterBracket && owner == bodyStart;
      const bool complex = afterBracket && ascii(end - (end - from) - 1) != ')';
      const int split = end - from > 1 || complex || lone ? end - 1 : end;
      note(ReadingKind::Charge, bodyStart, split, split, signs);
      i = signs;
      if (split == from) return {1, 1};
      Ratio r{0, 1};
      if (!wholeNumber(from, split, r.num)) f_.tooLarge = true;
      if (r.num == 0) refuse(FormulaRefusal::ZeroCount, from, from, split);
      return r;
    }
    Ratio r{0, 1};
    if (!wholeNumber(from, end, r.num)) {
      f_.tooLarge = true;
      i = end;
      return r;
    }
    i = end;
    // H218O: the last two digits of a count of three may be a mass number,
    // where one digit stands before them and the symbol after them has a
    // count of one digit at most (Tb167Cu833 is an alloy's counts).
    if (end - from == 3 && is(end, Kind::Upper)) {
      const int symbolEnd = is(end + 1, Kind::Lower) ? end + 2 : end + 1;
      if (digitsEnd(symbolEnd, to) - symbolEnd <= 1 && massNumberBefore(end - 2, end)) return r;
    }
    if ((is(end, Kind::Minus) || is(end, Kind::Plus)) && is(end + 1, Kind::Digit)) {
      const int last = digitsEnd(end + 1, to);
      AtomCount second = 0;
      wholeNumber(end + 1, last, second);
      const bool decimalEnd = is(last, Kind::Point) && is(last + 1, Kind::Digit);
      if (is(end, Kind::Minus) && (second > r.num || (second == r.num && decimalEnd))) {
        // Si7-8, Si7-7.6: a range, weighed as its first number. Its end
        // has decimals unless the point parts a hydrate (Si7-8.5H2O).
        int whole = last;
        if (decimalEnd) {
          int symbols = 0;
          bool decimals = false;
          partAhead(digitsEnd(last + 1, to), to, symbols, decimals);
          if (symbols < 2) whole = digitsEnd(last + 1, to);
        }
        note(ReadingKind::RangeStart, from, end, from, whole);
        i = whole;
      } else if (partEndsAt(last, to)) {  // CO3-2, UO2+2: a charge after the count
        i = last;
      }
    } else if (is(end, Kind::Point) && is(end + 1, Kind::Digit)) {
      if (afterPointIsDecimal(from, end, to)) {
        const int decimalsEnd = digitsEnd(end + 1, to);
        i = decimal(from, end, decimalsEnd, r);
        if (r.num == 0) refuse(FormulaRefusal::ZeroCount, from, from, decimalsEnd);
        return r;
      }
    } else if (is(end, Kind::Comma) && is(end + 1, Kind::Digit)) {
      int symbols = 0;
      bool decimals = false;
      partAhead(digitsEnd(end + 1, to), to, symbols, decimals);
      if (symbols < 2 || decimals || inBracket_ > 0) {
        refuse(FormulaRefusal::DecimalComma, end, from, digitsEnd(end + 1, to));
        return r;
      }
    } else if (is(end, Kind::Slash) && is(end + 1, Kind::Digit)) {
      const int denominatorEnd = digitsEnd(end + 1, to);
      if (fraction(from, end, denominatorEnd, r)) i = denominatorEnd;
    }
    if (r.num == 0) refuse(FormulaRefusal::ZeroCount, from, from, end);
    return r;
  }

  // Whether the point at `point`, between digits after a count, is a
  // decimal point: not where the digits after it start a part of two
  // elements or more (CuSO4.5H2O, Al2O3.2SiO2), unless the count before it
  // is 0, a decimal came before, or a decimal follows in that part.
  bool afterPointIsDecimal(int first, int point, int to) {
    bool zero = true;
    for (int k = first; k < point; ++k) zero = zero && c_[k].value == 0;
    if (zero || decimals_) return true;
    const int digits = digitsEnd(point + 1, to);
    if (is(digits, Kind::Point) && is(digits + 1, Kind::Digit)) return false;  // 3.1.5H2O: 3, then 1.5H2O
    if (is(digits, Kind::Slash) && is(digits + 1, Kind::Digit)) return false;  // 4.1/2H2O: 4, then 1/2H2O
    int symbols = 0;
    bool decimals = false;
    partAhead(skipBlanks(digits, to), to, symbols, decimals);  // CuSO4.5 H2O
    if (symbols < 2 || decimals) return true;
    // Both readings are formulas where the part before is one element.
    int before = 0;
    for (int k = first - 1; k >= 0; --k) {
      const Kind kk = c_[k].kind;
      if (kk == Kind::Close) {
        ++before;
        k = partner_[k];
      } else if (kk == Kind::Upper) {
        ++before;
      } else if (kk != Kind::Digit && kk != Kind::Lower && kk != Kind::Plus && kk != Kind::Minus) {
        break;
      }
    }
    if (before <= 1) {
      char other[RefusalTextBytes];
      copyText(point + 1, partEnd(digits, to), other, sizeof other);
      refuse(FormulaRefusal::TwoReadings, point, first, digits, other);
      return true;
    }
    return false;
  }

  // A bracket at i: a group with its count, an isotope label, a charge or a
  // refused small-letter group. Returns whether it was a group.
  bool bracket(int& i, int to, int bodyStart) {
    const int open = i;
    const int close = partner_[i];
    // (2-), [+], {-}: a charge that ends the part.
    {
      int k = digitsEnd(open + 1, close);
      int signs = signRun(k, close);
      if (signs > k && k == open + 1) signs = digitsEnd(signs, close);
      if (signs > k && signs == close) {
        i = close + 1;
        if (!partEndsAt(i, to)) refuse(FormulaRefusal::Misplaced, open, open, i);
        return false;
      }
    }
    // [13C], [2H]: an isotope label.
    if (is(open + 1, Kind::Digit)) {
      const int digits = digitsEnd(open + 1, close);
      int symbolEnd = digits + 1;
      if (is(symbolEnd, Kind::Lower)) ++symbolEnd;
      if (is(digits, Kind::Upper) && symbolEnd == close) {
        AtomCount mass = 0;
        if (!wholeNumber(open + 1, digits, mass) || mass > 999) mass = 1000;
        int k = digits;
        Atom a{};
        a.symbol[0] = ascii(k);
        a.symbol[1] = symbolEnd - k == 2 ? ascii(k + 1) : '\0';
        const ElementRecord* e = findElementBySymbol(a.symbol);
        a.element = e ? e->atomicNumber : 0;
        a.weightText = e ? isotopeMass(a.element, static_cast<int>(mass)) : nullptr;
        if (a.weightText == nullptr) {
          refuse(FormulaRefusal::UnknownIsotope, open);
          std::snprintf(f_.refusalText, RefusalTextBytes, "%s-%d", a.symbol, static_cast<int>(mass));
          return false;
        }
        a.massNumber = static_cast<int>(mass);
        nameIsotope(a);
        i = close + 1;
        a.count = count(i, to, bodyStart, true, open);
        push(a);
        return false;
      }
    }
    if (is(open + 1, Kind::Lower)) {
      int end = open + 1;
      while (end < close && (is(end, Kind::Lower) || is(end, Kind::Upper))) ++end;
      char text[RefusalTextBytes];
      copyText(open + 1, close, text, sizeof text);
      const char* formula = end == close ? ligandFormula(text, static_cast<int>(std::strlen(text))) : nullptr;
      if (formula)
        refuse(FormulaRefusal::LigandAbbreviation, open + 1, open + 1, close, formula);
      else
        refuse(FormulaRefusal::NotAFormula, open, open, close + 1);
      return false;
    }
    if (is(open + 1, Kind::Blank) || is(close - 1, Kind::Blank)) {
      refuse(FormulaRefusal::BlankInFormula, open + 1);
      return false;
    }
    if (close == open + 1) {
      refuse(FormulaRefusal::NotAFormula, open, open, close + 1);
      return false;
    }
    // A group. A comma among its own characters parts a substitution set,
    // weighed as its first member; between digits it is a decimal comma.
    int end = close;
    for (int k = open + 1; k < close; ++k) {
      if (is(k, Kind::Open)) {
        k = partner_[k];
      } else if (is(k, Kind::Comma)) {
        if (is(k - 1, Kind::Digit) && is(k + 1, Kind::Digit)) {
          int first = k - 1;
          while (is(first - 1, Kind::Digit)) --first;
          refuse(FormulaRefusal::DecimalComma, k, first, digitsEnd(k + 1, close));
          return false;
        }
        end = k;
        break;
      }
    }
    const int atomStart = atomCount_;
    ++inBracket_;
    sequence(open + 1, end);
    --inBracket_;
    if (failed()) return true;
    if (end != close) note(ReadingKind::EndMember, open + 1, end, open, close + 1);
    i = close + 1;
    const Ratio multiplier = count(i, to, bodyStart, true, open);
    multiplyAtoms(atomStart, multiplier);
    return true;
  }

  void push(const Atom& a) {
    if (atomCount_ == MaxFormulaTerms) return;  // cannot happen: each atom takes a capital
    atoms_[atomCount_++] = a;
  }

  void multiplyAtoms(int from, Ratio by) {
    if (by.num == 1 && by.den == 1) return;
    for (int k = from; k < atomCount_; ++k) {
      Ratio& c = atoms_[k].count;
      if (__builtin_mul_overflow(c.num, by.num, &c.num) || __builtin_mul_overflow(c.den, by.den, &c.den)) {
        f_.tooLarge = true;
        return;
      }
      if (c.den != 1) {
        const AtomCount g = greatestDivisor(c.num, c.den);
        c.num /= g;
        c.den /= g;
      }
    }
  }

  // The atoms as terms, the last first, in a common unit.
  void finish() {
    AtomCount unit = 1;
    for (int k = 0; k < atomCount_; ++k) {
      const AtomCount den = atoms_[k].count.den;
      if (unit % den == 0) continue;
      if (__builtin_mul_overflow(unit / greatestDivisor(unit, den), den, &unit)) {
        f_.tooLarge = true;
        return;
      }
    }
    f_.countUnit = unit;
    f_.countDecimals = 0;
    for (AtomCount u = unit; u > 1; u /= 10) {
      if (u % 10 != 0) {
        f_.countDecimals = -1;
        break;
      }
      ++f_.countDecimals;
    }
    f_.termCount = atomCount_;
    for (int k = 0; k < atomCount_; ++k) {
      const Atom& a = atoms_[k];
      FormulaTerm& t = f_.terms[atomCount_ - 1 - k];
      std::memcpy(t.symbol, a.symbol, SymbolBytes);
      t.element = a.element;
      t.massNumber = a.massNumber;
      t.weightText = a.weightText;
      if (__builtin_mul_overflow(a.count.num, unit / a.count.den, &t.count)) f_.tooLarge = true;
    }
  }

  const char* line_;
  ParsedFormula& f_;
  int length_ = 0;
  int n_ = 0;
  Character c_[MaxCharacters];
  int partner_[MaxCharacters];
  Atom atoms_[MaxFormulaTerms];
  int atomCount_ = 0;
  int inBracket_ = 0;
  bool smallLetters_ = false;
  bool brackets_ = false;
  bool decimals_ = false;      // a decimal count was read: later points are decimal too
  bool multiplied_ = false;    // the last part read had a multiplier
  int lastMultiplierEnd_ = 0;  // which ended here
  int lastBodyStart_ = 0;      // and its body started here
  int chargeBodyFrom_ = 0;     // the last part read, for a charge standing apart after it
  int chargeBodyTo_ = 0;
};

// Divisions of 128 bits are calls to a slow helper: a value that fits in
// 64 bits is divided as one.
constexpr ScaledMass Fits64 = ScaledMass{1} << 63;

ScaledMass roundedTo(ScaledMass value, ScaledMass unit) {
  const ScaledMass sum = value + unit / 2;
  if (sum >= 0 && sum < Fits64 && unit < Fits64) return static_cast<int64_t>(sum) / static_cast<int64_t>(unit);
  return sum / unit;
}

// Decimal digits of a non-negative value, without terminator; returns the
// number of digits written.
int writeDigits(ScaledMass value, char* out) {
  char reversed[48];
  int n = 0;
  if (value >= 0 && value < Fits64) {
    auto small = static_cast<uint64_t>(value);
    do {
      reversed[n++] = static_cast<char>('0' + small % 10);
      small /= 10;
    } while (small != 0);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
  }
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
  const bool small = value >= 0 && value < Fits64;
  const auto value64 = static_cast<int64_t>(small ? value : 0), scale64 = static_cast<int64_t>(scale);
  int n = writeDigits(small ? value64 / scale64 : value / scale, out);
  if (decimals > 0) {
    out[n++] = '.';
    int64_t fraction = static_cast<int64_t>(small ? value64 % scale64 : value % scale);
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
  switch (c) {
    case ' ':
    case '.':
    case '*':
    case ':':
    case ';':
    case '_':
    case '&':
    case '~':
    case '#': return 1;
    default: break;
  }
  if (c < 0x80) return 0;
  // The character that holds byte i, read from the line's start as the
  // weigher reads it, so a B7 is the Latin-1 middle dot exactly where the
  // weigher takes it for one.
  const int available = static_cast<int>(strnlen(line, FormulaLineBytes));
  int at = 0, bytes = 1;
  while (at <= i && at < available) {
    bytes = characterBytes(line + at, available - at);
    if (at + bytes > i) break;
    at += bytes;
  }
  if (at + bytes - 1 != i) return 0;
  if (bytes == 1) return c == 0xB7 ? 1 : 0;
  return classify(codePoint(line + at, bytes)).kind == Kind::Separator ? bytes : 0;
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

void parseFormulaInto(const char* line, ParsedFormula& f) {
  f.termCount = 0;
  f.tooLarge = false;
  f.refusal = FormulaRefusal::None;
  f.refusalAt = 0;
  f.openedAt = 0;
  f.refusalBracket = '\0';
  f.openedBracket = '\0';
  f.refusalText[0] = '\0';
  f.refusalOther[0] = '\0';
  f.readingCount = 0;
  f.countDecimals = 0;
  f.countUnit = 1;
  Reader(line, f).read();
}

ParsedFormula parseFormula(const char* line) {
  ParsedFormula f;
  parseFormulaInto(line, f);
  return f;
}

void collectTerms(ParsedFormula& f) {
  // An element as found in nature is collected by its number, from the
  // term of its first occurrence; named isotopes and symbols of no element
  // by their text.
  int firstOf[ModernElementCount + 1];
  for (int& k : firstOf) k = -1;
  for (int i = f.termCount - 1; i >= 0; --i) {
    FormulaTerm& t = f.terms[i];
    if (t.count == 0) continue;
    if (t.element != 0 && t.massNumber == 0) {
      int& first = firstOf[t.element];
      if (first < 0) {
        first = i;
      } else {
        if (__builtin_add_overflow(f.terms[first].count, t.count, &f.terms[first].count)) f.tooLarge = true;
        t.count = 0;
      }
      continue;
    }
    for (int j = f.termCount - 1; j > i; --j) {
      FormulaTerm& earlier = f.terms[j];
      if (earlier.count == 0 || std::strcmp(earlier.symbol, t.symbol) != 0) continue;
      if (__builtin_add_overflow(earlier.count, t.count, &earlier.count)) f.tooLarge = true;
      t.count = 0;
      break;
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
  // An element's weight text read once, and again only when the table shown
  // gives another.
  static const char* readText[ModernElementCount + 1];
  static ScaledMass readWeight[ModernElementCount + 1];
  static int readDecimals[ModernElementCount + 1];
  FormulaMass mass{0, NoPrecision};
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0 || t.weightText == nullptr) continue;
    ScaledMass weight = 0;
    int decimals = 0;
    if (t.massNumber == 0 && t.element > 0 && t.element <= ModernElementCount) {
      if (readText[t.element] != t.weightText) {
        readWeight[t.element] = scaledWeight(t.weightText);
        readDecimals[t.element] = weightDecimals(t.weightText);
        readText[t.element] = t.weightText;
      }
      weight = readWeight[t.element];
      decimals = readDecimals[t.element];
    } else {
      weight = scaledWeight(t.weightText);
      decimals = weightDecimals(t.weightText);
    }
    mass.total += static_cast<ScaledMass>(t.count) * weight;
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
      if (f.terms[i].weightText != nullptr)
        total += static_cast<ScaledMass>(f.terms[i].count) * scaledWeight(f.terms[i].weightText);
  }
  for (int i = f.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = f.terms[i];
    if (t.count == 0 || t.weightText == nullptr) continue;
    const ScaledMass part = static_cast<ScaledMass>(t.count) * scaledWeight(t.weightText);
    PercentLine& line = lines[n++];
    std::memcpy(line.symbol, t.symbol, sizeof line.symbol);
    line.hundredths = static_cast<int>((part * 20000 / total + 1) / 2);
  }
  return n;
}

FormulaMass weighFormulaLine(const char* line, ParsedFormula& formula) {
  parseFormulaInto(line, formula);
  if (formula.refusal != FormulaRefusal::None || formula.tooLarge) return {0, NoPrecision};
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
    if (f.terms[i].weightText == nullptr) {
      check.fault = FormulaFault::UnknownSymbol;
      std::memcpy(check.text, f.terms[i].symbol, sizeof check.text);
      return check;
    }
  if (mass.precision == NoPrecision) return {FormulaFault::NothingToWeigh, {}};
  return check;
}

bool formulaAmounts(const char* line, ParsedFormula& formula, FormulaAmounts& amounts) {
  amounts.amountCount = 0;
  amounts.countUnit = 1;
  const FormulaMass mass = weighFormulaLine(line, formula);
  if (checkFormula(formula, mass).fault != FormulaFault::None) return false;
  amounts.countUnit = formula.countUnit;
  for (int i = formula.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = formula.terms[i];
    if (t.count != 0) amounts.amounts[amounts.amountCount++] = {t.element, t.massNumber, t.count};
  }
  return true;
}

int describeRefusal(const ParsedFormula& f, char* out, int size) {
  const auto room = static_cast<std::size_t>(size);
  const char* text = f.refusalText;
  const char* other = f.refusalOther;
  const int at = f.refusalAt;
  int n = 0;
  switch (f.refusal) {
    case FormulaRefusal::None: n = std::snprintf(out, room, "%s", ""); break;
    case FormulaRefusal::UnknownCharacter:
      n = std::snprintf(out, room, "\"%s\" at character %d is no part of a formula", text, at);
      break;
    case FormulaRefusal::StrayLetter:
      n = std::snprintf(out, room, "the small letter \"%s\" at character %d belongs to no symbol", text, at);
      break;
    case FormulaRefusal::ZeroCount:
      n = std::snprintf(out, room, "a count of 0 leaves nothing: \"%s\" at character %d", text, at);
      break;
    case FormulaRefusal::MultipliesNothing:
      n = std::snprintf(out, room, "the number \"%s\" at character %d multiplies nothing", text, at);
      break;
    case FormulaRefusal::DecimalComma:
      n = std::snprintf(out, room, "\"%s\" at character %d: write a decimal count with a point", text, at);
      break;
    case FormulaRefusal::TwoReadings:
      n = std::snprintf(out, room, "\"%s\" at character %d reads two ways: a decimal count, or a part %s", text, at,
                        other);
      break;
    case FormulaRefusal::FractionCount:
      n = std::snprintf(out, room, "\"%s\" at character %d is no count", text, at);
      break;
    case FormulaRefusal::UnclosedBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d is never closed", f.refusalBracket, at);
      break;
    case FormulaRefusal::WrongBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d closes the \"%c\" at character %d", f.refusalBracket, at,
                        f.openedBracket, f.openedAt);
      break;
    case FormulaRefusal::UnopenedBracket:
      n = std::snprintf(out, room, "the \"%c\" at character %d closes no bracket", f.refusalBracket, at);
      break;
    case FormulaRefusal::LigandAbbreviation:
      n = std::snprintf(out, room, "ligand abbreviation \"%s\" is not a formula: write it out (%s)", text, other);
      break;
    case FormulaRefusal::NotAFormula:
      n = std::snprintf(out, room, "\"%s\" at character %d is not a formula", text, at);
      break;
    case FormulaRefusal::UnknownIsotope:
      n = std::snprintf(out, room, "the isotope table has no mass for %s (character %d)", text, at);
      break;
    case FormulaRefusal::LetterCase:
      n = std::snprintf(out, room, "\"%s\" at character %d reads two ways in capitals: a hydrogen isotope, or %s", text,
                        at, other);
      break;
    case FormulaRefusal::Locant:
      n = std::snprintf(out, room, "\"%s\" at character %d is a locant, no part of a formula", text, at);
      break;
    case FormulaRefusal::BlankInFormula:
      n = std::snprintf(out, room, "a blank at character %d parts one element from the rest: write it without", at - 1);
      break;
    case FormulaRefusal::MassOrCount:
      n = std::snprintf(out, room,
                        "\"%s\" at character %d reads two ways, a mass number or a count: write %s for the isotope",
                        text, at, other);
      break;
    case FormulaRefusal::Misplaced:
      n = std::snprintf(out, room, "\"%s\" at character %d stands where the formula goes on", text, at);
      break;
  }
  return n < 0 ? 0 : n < size ? n : withoutCutCharacter(out, size - 1);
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
  for (int i = 0; i < f.readingCount; ++i) {
    const FormulaReading& r = f.readings[i];
    if (r.kind != ReadingKind::PartMultiplier) continue;
    add(n > 0 ? "; %.*s" : "%.*s", r.chosenLength, line + r.chosenAt);
    add(" multiplies %.*s only", r.wholeLength, line + r.wholeAt);
  }
  for (int i = 0; i < f.readingCount; ++i) {
    const FormulaReading& r = f.readings[i];
    if (r.kind != ReadingKind::Charge) continue;
    add(n > 0 ? "; %.*s" : "%.*s", r.chosenLength, line + r.chosenAt);
    add(", charge %.*s", r.wholeLength, line + r.wholeAt);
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
  const auto room = static_cast<std::size_t>(size);
  AtomCount unit = f.countUnit <= 1 ? 1 : f.countUnit;
  const AtomCount common = greatestDivisor(count, unit);
  if (common > 1) {
    count /= common;
    unit /= common;
  }
  if (unit == 1) {
    formatCount(count, out, size);
    return;
  }
  // A unit of twos and fives only is written with decimals (4.5, 0.947);
  // any other as a fraction (1/3).
  AtomCount rest = unit;
  int twos = 0, fives = 0;
  for (; rest % 2 == 0; rest /= 2) ++twos;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  if (rest != 1) {
    std::snprintf(out, room, "%lld/%lld", static_cast<long long>(count), static_cast<long long>(unit));
    return;
  }
  const int decimals = twos > fives ? twos : fives;
  AtomCount scaled = count;
  constexpr int MostDecimals = 18;
  if (decimals > MostDecimals) {
    std::snprintf(out, room, "%lld/%lld", static_cast<long long>(count), static_cast<long long>(unit));
    return;
  }
  AtomCount power = 1;
  for (int d = 0; d < decimals; ++d) power *= 10;
  if (__builtin_mul_overflow(count, power / unit, &scaled)) {
    std::snprintf(out, room, "%lld/%lld", static_cast<long long>(count), static_cast<long long>(unit));
    return;
  }
  char digits[24];
  AtomCount fraction = scaled % power;
  for (int d = decimals - 1; d >= 0; --d, fraction /= 10) digits[d] = static_cast<char>('0' + fraction % 10);
  digits[decimals] = '\0';
  std::snprintf(out, room, "%lld.%s", static_cast<long long>(scaled / power), digits);
}
