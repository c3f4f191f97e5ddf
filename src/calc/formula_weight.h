// Formula weight: reading a molecular formula, multiplying, collecting,
// weighing and the mass percentages. Nothing here draws; the formula screen
// only places what these functions compute.
//
// A formula is read from its last character to its first, so a count is met
// before its symbol, a lower-case letter before its capital and a group's
// multiplier before the group. Parentheses, square brackets and braces open
// and close groups, nested in any order ([Fe(CN)6] is Fe, C6, N6). Blank,
// ".", "*", ":" and the dots "·" (UTF-8 or Latin-1), "•", "∙" and "⋅"
// separate parts, each with an optional leading multiplier (CuSO4.5H2O and
// CuSO4:5H2O weigh the same as CuSO4 5H2O). The subscript digits ₀ to ₉, as
// pasted from documents, are digits (H₂O is H2O). Any other character is
// passed over but ends a number: the digits after it belong to nothing, and
// never join those before it (SO4^2- weighs as SO4, not SO42).
//
// Before that reading, one pass from the first character to the last finds
// what is written but weighs nothing, and what cannot be weighed:
// - a state label, a parenthesised group of small letters only ((s), (aq)),
//   weighs nothing and lends no letter to a symbol;
// - an oxidation mark, a sign directly after a symbol and one digit
//   (Fe+3), is no count: the digits after it are (Fe+32 is two Fe);
// - the charge of a bracketed ion, digits and a sign after a closing bracket
//   at the end of a part ([Cu(H2O)6]2+), is no multiplier;
// - a substitution set, a group whose members are parted by commas
//   ((Mg,Fe)), weighs as its first member, and a count range (10-12H2O) as
//   its first number; both are noted (FormulaReading), so no answer hides
//   the choice;
// - a point between digits within a bracket, where no part can start, is a
//   decimal point: Na(Li1.5Al1.5)Al6... is weighed with 1.5 Li. Elsewhere a
//   number that can only be a decimal (a 0 before a point, Fe0.947O; a point
//   with no element after it in its part, O6.5) and a bracket left open,
//   closed by the wrong kind or closing nothing refuse the formula
//   (FormulaRefusal): it has no weight, as does one holding a vulgar
//   fraction (CaSO4·½H2O).
//
// Counts are 64-bit and every product and sum is checked: a formula whose
// numbers pass 64 bits is refused as a whole (tooLarge) rather than weighed
// wrongly. Weights are summed exactly, in billionths of an a.m.u. (no atomic
// weight text has more than nine decimals: phosphorus's of 2021 has nine),
// and rounded half up only when printed, so the printed digits are right
// even for very large counts. The weights are those of the table shown.
#pragma once

#include <cstdint>

// A formula holds at most 79 characters; a UTF-8 character (a subscript
// digit, a dot) takes up to four bytes of it.
inline constexpr int FormulaLineLength = 79;
inline constexpr int FormulaLineBytes = 4 * FormulaLineLength;

// Bytes of the UTF-8 character that starts at `text`, of which `available`
// may be read: 1 for ASCII and for a byte that starts no whole character.
int characterBytes(const char* text, int available);
// Bytes of the first FormulaLineLength characters of a NUL-terminated line
// (all of it when shorter): what the parser reads.
int formulaLineBytes(const char* line);
// Characters of a text of `length` bytes, each counted as characterBytes
// reads it.
int characterCount(const char* text, int length);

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
  AtomCount count;  // in 1/countUnit atoms of the formula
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

// Why a formula has no weight at all, whatever it holds.
enum class FormulaRefusal {
  None,
  DecimalCount,     // a number that can only be a decimal: counts are whole numbers
  FractionCount,    // a vulgar fraction (½, ⅓): counts are whole numbers
  UnclosedBracket,  // an opening bracket that nothing closes
  WrongBracket,     // a closing bracket of another kind than the open one
  UnopenedBracket,  // a closing bracket with no open one
};

// A choice the reading made that the answer must tell: a substitution set
// weighed as its first member, a count range as its first number. `chosen`
// and `whole` are byte offsets and lengths in the line: "Mg" of "(Mg,Fe)",
// "10" of "10-12".
enum class ReadingKind { EndMember, RangeStart };
struct FormulaReading {
  ReadingKind kind;
  int chosenAt, chosenLength;
  int wholeAt, wholeLength;
};
inline constexpr int MaxFormulaReadings = FormulaLineLength / 3;  // "1-2" is the shortest

struct ParsedFormula {
  FormulaTerm terms[MaxFormulaTerms];
  int termCount;
  FormulaGroup groups[MaxFormulaGroups];  // closed groups only: an unclosed ")" multiplies nothing
  int groupCount;
  FormulaPart parts[MaxFormulaParts];
  int partCount;
  bool tooLarge;     // a count, multiplier, product or total does not fit AtomCount
  char strayLetter;  // the first small letter that ends in no symbol ("c" of "Nacl", "a" of "N2a"), or '\0'
  FormulaRefusal refusal;
  int refusalAt;        // character of the refusal, from 1: the bracket, or the point of a decimal
  int openedAt;         // WrongBracket: character of the open bracket
  char refusalBracket;  // the bracket at refusalAt
  char openedBracket;   // WrongBracket: the open one
  FormulaReading readings[MaxFormulaReadings];
  int readingCount;
  // A count within a bracket may have decimals (Na(Li1.5Al1.5)...): every
  // count is then held in 1/countUnit atoms, countUnit being 10 to the
  // most decimals written. 1 when all counts are whole.
  int countDecimals;
  AtomCount countUnit;
};

// Bytes of the part separator that ends at line[i], 0 when none: blank, ".",
// "*", ":", the middle dot (byte B7 standing alone, Latin-1, or after C2,
// UTF-8; a B7 that ends another UTF-8 character, "÷" is C3 B7, is no
// separator), or the UTF-8 bullet, bullet operator or dot operator.
int separatorBytesEndingAt(const char* line, int i);
// Whether line[i] is the last byte of a part separator.
bool isPartSeparator(const char* line, int i);

// The UTF-8 subscript digits, U+2080 to U+2089: E2 82 80 to E2 82 89.
inline constexpr int SubscriptDigitBytes = 3;
// The value of the subscript digit whose bytes start at `bytes`, of which
// `available` may be read; -1 if there is none.
int subscriptDigit(const char* bytes, int available);

// Terms with their written counts, the groups and the parts, the readings
// and any refusal; no multiplying. Reads at most FormulaLineLength
// characters.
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
  ScaledMass total;  // billionths of an a.m.u. (MassScale)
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
// percentages. Nothing is weighed when the formula is refused or tooLarge.
// With decimal counts the weight is rounded half up to billionths.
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
// or only counts of 0); or a refused formula (its refusal says why).
enum class FormulaFault { None, Refused, UnknownSymbol, StrayLetter, TooLarge, NothingToWeigh };
struct FormulaCheck {
  FormulaFault fault;
  char text[4];
};
FormulaCheck checkFormula(const ParsedFormula& formula, const FormulaMass& mass);

// Why a refused formula has no weight, in one line for the screen and the
// answers ("counts are whole numbers: a decimal point at character 4").
// Returns the length written.
int describeRefusal(const ParsedFormula& formula, char* out, int size);

// The readings of the line, in one line ("end member Mg; count 10 of
// 10-12"), "" when there are none. Returns the length written.
int describeReadings(const ParsedFormula& formula, const char* line, char* out, int size);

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
// A term's count as written in the collected formula: whole, or with the
// decimals it needs (1.5) when the formula's counts have decimals.
void formatTermCount(const ParsedFormula& formula, AtomCount count, char* out, int size);
