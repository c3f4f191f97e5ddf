// Formula weight: reading a molecular formula, multiplying, collecting,
// weighing and the mass percentages. Nothing here draws; the formula screen
// only places what these functions compute.
//
// A formula is read from its last character to its first, so a count is met
// before its symbol, a lower-case letter before its capital and a group's
// multiplier before the group. Blank, ".", "*" and the middle dot (UTF-8 or
// Latin-1) separate parts, each with an optional leading multiplier
// (CuSO4.5H2O weighs the same as CuSO4 5H2O). The subscript digits ₀ to ₉,
// as pasted from documents, are digits (H₂O is H2O). Any other character is
// passed over but ends a number: the digits after it belong to nothing, and
// never join those before it (SO4^2- weighs as SO4, not SO42).
//
// Counts are 64-bit and every product and sum is checked: a formula whose
// numbers pass 64 bits is refused as a whole (tooLarge) rather than weighed
// wrongly. Weights are summed exactly, in billionths of an a.m.u. (no atomic
// weight text has more than nine decimals: phosphorus's of 2021 has nine),
// and rounded half up only when printed, so the printed digits are right
// even for very large counts. The weights are those of the table shown.
#pragma once

#include <cstdint>

inline constexpr int FormulaLineLength = 79;

// The lists hold everything the longest line can ask for, so no formula that
// can be typed is cut short.
inline constexpr int MaxFormulaTerms = FormulaLineLength;       // every character a capital
inline constexpr int MaxFormulaGroups = FormulaLineLength / 2;  // a closed group takes "(" and ")"
inline constexpr int MaxOpenGroups = FormulaLineLength;         // every character a ")"
inline constexpr int MaxFormulaParts = FormulaLineLength + 1;   // every character a separator

using AtomCount = int64_t;
// Billionths of an atomic mass unit; wide enough for 79 counts of 2^63 atoms
// of the heaviest element (under 2^108), and for one of them times 20000
// when taking percentages (under 2^116).
using ScaledMass = __int128;
inline constexpr int MassDecimals = 9;
inline constexpr int64_t MassScale = 1000000000;

// One occurrence of a symbol. Terms are numbered in reading order: term 0 is
// the last symbol of the formula.
struct FormulaTerm {
  char symbol[4];
  AtomCount count;
};

struct FormulaGroup {
  int firstTerm;
  int lastTerm;
  AtomCount multiplier;
};

struct FormulaPart {
  AtomCount multiplier;
  int firstTerm;
  int lastTerm;
};

struct ParsedFormula {
  FormulaTerm terms[MaxFormulaTerms];
  int termCount;
  FormulaGroup groups[MaxFormulaGroups];  // closed groups only: an unclosed ")" multiplies nothing
  int groupCount;
  FormulaPart parts[MaxFormulaParts];
  int partCount;
  bool tooLarge;     // a count, multiplier, product or total does not fit AtomCount
  char strayLetter;  // the first small letter that ends in no symbol ("c" of "Nacl"), or '\0'
};

// Whether line[i] separates parts: blank, ".", "*", or the middle dot. The
// middle dot is byte B7 standing alone (Latin-1) or after C2 (UTF-8); a B7
// that ends another UTF-8 character ("÷" is C3 B7) is no separator.
bool isPartSeparator(const char* line, int i);

// The UTF-8 subscript digits, U+2080 to U+2089: E2 82 80 to E2 82 89.
inline constexpr int SubscriptDigitBytes = 3;
// The value of the subscript digit whose bytes start at `bytes`, of which
// `available` may be read; -1 if there is none.
int subscriptDigit(const char* bytes, int available);

// Terms with their written counts, the groups and the parts; no multiplying.
// Reads at most FormulaLineLength characters.
ParsedFormula parseFormula(const char* line);

// Groups, then parts, multiply the counts of their terms. Sets tooLarge on
// overflow.
void applyMultipliers(ParsedFormula& formula);

// Each distinct symbol ends with its total in the term of its first
// occurrence in the formula; the other occurrences drop to count 0. Sets
// tooLarge on overflow.
void collectTerms(ParsedFormula& formula);

inline constexpr int NoPrecision = 100;  // no symbol of the formula is an element

struct FormulaMass {
  ScaledMass total;  // millionths of an a.m.u.
  int precision;     // decimals the least precise atomic weight allows, or NoPrecision
};

// Decimals of an atomic weight text: the characters after its first ".".
int weightDecimals(const char* weightText);
// An atomic weight text in billionths ("1.0079" is 1007900000).
ScaledMass scaledWeight(const char* weightText);

// Weight and precision of the terms with non-zero counts; unknown symbols add
// nothing.
FormulaMass weighTerms(const ParsedFormula& formula);

struct PercentLine {
  char symbol[4];
  int hundredths;  // percentage by mass times 100, rounded half up
};

// One line per term with a non-zero count whose symbol is an element, in
// formula order (highest term number first). Returns the number of lines.
int computePercentages(const ParsedFormula& formula, const FormulaMass& mass, PercentLine (&lines)[MaxFormulaTerms]);

// Parses, multiplies, collects and weighs a line: everything but the
// percentages. Nothing is weighed when the formula is tooLarge.
FormulaMass weighFormulaLine(const char* line, ParsedFormula& formula);

// Everything the result screen shows, from the typed line.
struct FormulaResult {
  ParsedFormula formula;  // after multiplying and collecting
  FormulaMass mass;
  PercentLine percents[MaxFormulaTerms];
  int percentCount;
};
void weighFormula(const char* line, FormulaResult& result);

// What keeps a weighed formula from being an answer outside the screen,
// which shows what it could weigh: a symbol that is no element (named in
// `text`), a small letter that ends in no symbol (the "e" of "Uue", the "c"
// of "Nacl"; in `text`), counts too large, or nothing to weigh (no symbol,
// or only counts of 0).
enum class FormulaFault { None, UnknownSymbol, StrayLetter, TooLarge, NothingToWeigh };
struct FormulaCheck {
  FormulaFault fault;
  char text[4];
};
FormulaCheck checkFormula(const ParsedFormula& formula, const FormulaMass& mass);

// The weight figure alone: the exact mass rounded half up to its precision
// (at most MassDecimals decimals) in fixed notation, whatever its size
// ("249.677"). `out` holds at least 64 bytes; returns the figure's length.
int formatWeightFigure(const FormulaMass& mass, char* out, int size);

// "%9.<precision>f a.m.u." of the exact mass, rounded half up; precision 0 to
// MassDecimals. A figure wider than FormulaWeightWidth, which would run off
// its row, is written in exponent form with seven significant digits
// instead; a figure wider than nine characters gets one blank before it.
// `out` holds at least 64 bytes.
inline constexpr int FormulaWeightWidth = 12;  // columns 61 to 79 less " a.m.u.": a blank after the caption
void formatFormulaWeight(const FormulaMass& mass, char* out, int size);
// "%2.2f %% %s by weight" of a percentage line.
void formatPercentLine(const PercentLine& line, char* out, int size);
// Decimal digits of a count ("%d" of it).
void formatCount(AtomCount count, char* out, int size);
