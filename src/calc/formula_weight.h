// Formula weight: reading a molecular formula, collecting, weighing and the
// mass percentages. Nothing here draws; the formula screen only places what
// these functions compute.
//
// A formula is read from its first character to its last by a grammar in
// which every character has a place; a character that has none refuses the
// formula with its place ("× at character 7"), never passed over.
// - An element is a capital and at most one small letter; D and T alone are
//   hydrogen-2 and hydrogen-3. A count follows it: digits (or the subscript
//   digits ₀ to ₉), a decimal (Fe0.947O), or one of the fractions 1/2, 3/2,
//   1/3, 2/3, 1/4, 3/4, ½, ⅓, ⅔, ¼, ¾. A count of 0 leaves nothing and is
//   refused.
// - Brackets of any kind group, nested in any order, with a count after the
//   closing one ([Fe(CN)6] is Fe, C6, N6). A bracket of small letters is a
//   state label that weighs nothing ((s), (aq), [aq]) or refused as a
//   ligand abbreviation ((en)); one of digits and a symbol names an isotope
//   ([13C], [2H]), as do superscript digits (¹³C) and a nuclide label after
//   a symbol (U-235); the isotope weighs its mass from the isotope table.
//   A group whose members are parted by commas ((Mg,Fe)) weighs as its first
//   member, and a count range (10-12H2O) as its first number; both are told.
// - Parts are parted by a blank, ".", "*", ":", ";", ",", "/", "_", "&",
//   "~", "#", "+" before a count, "x" or "×" before a count, and the dots
//   ·, •, ∙, ⋅, ·, ・, ․ and ‧. A number that starts a part, standing apart or
//   not, multiplies it (CuSO4 · 5 H2O); one that multiplies nothing is
//   refused. Within a bracket a separator parts only the bracket's content,
//   and a multiplier before the bracket reaches into all of it.
// - A point between digits is a decimal point unless the digits after it
//   start a whole part of two elements or more (a solvate: CuSO4.5H2O,
//   Al2O3.2SiO2), and the formula holds no decimal count before it and the
//   number before it is not 0. Where the part before is a single element
//   both readings are formulas, and the formula is refused with both named.
//   A comma between digits is a decimal comma and refused.
// - A charge weighs nothing: signs at the end of a part (OH-, Al+++), after
//   "^" (SO4^2-), in brackets ((2-), {-}), in superscripts (²⁻), a sign and
//   digits (CO3-2), or the oxidation mark of a symbol (Fe+3). Digits and a
//   sign at the end of a part read two ways, a count or a charge (Fe3+,
//   CO32-, [Fe(CN)6]3-): the reading taken is told (FormulaReading).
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
inline constexpr int MaxFormulaTerms = FormulaLineLength;  // every character a capital

using AtomCount = int64_t;
// Billionths of an atomic mass unit; wide enough for 79 counts of 2^63 atoms
// of the heaviest element (under 2^108), and for one of them times 20000
// when taking percentages (under 2^116).
using ScaledMass = __int128;
inline constexpr int MassDecimals = 9;
inline constexpr int64_t MassScale = 1000000000;

// One occurrence of a symbol, its count multiplied by every group and part
// it stands in. Terms are numbered from the end: term 0 is the last symbol
// of the formula.
inline constexpr int SymbolBytes = 8;  // "[235U]" and its terminator at most
struct FormulaTerm {
  char symbol[SymbolBytes];  // as the collected formula shows it: "Cu", "D", "[13C]"
  AtomCount count;           // in 1/countUnit atoms
  int element;               // atomic number on the table shown, 0 for no element
  int massNumber;            // of a named isotope, 0 for the element as found in nature
  const char* weightText;    // the atomic weight (or isotope mass) weighed, nullptr for no element
};

// Why a formula has no weight at all, whatever it holds.
enum class FormulaRefusal {
  None,
  UnknownCharacter,    // a character with no place in a formula (text)
  StrayLetter,         // a small letter that belongs to no symbol (text)
  ZeroCount,           // a count of 0 leaves nothing
  MultipliesNothing,   // a number standing where nothing follows it (text)
  DecimalComma,        // a comma between digits
  TwoReadings,         // a point that parts a hydrate or is a decimal point (text, other)
  FractionCount,       // a fraction other than the common ones
  UnclosedBracket,     // an opening bracket that nothing closes
  WrongBracket,        // a closing bracket of another kind than the open one
  UnopenedBracket,     // a closing bracket with no open one
  LigandAbbreviation,  // (en), Ph: text, and its formula in other
  NotAFormula,         // a bracket of small letters that is no state label (text)
  UnknownIsotope,      // a mass number the isotope table has no mass for (text: "C-14")
  LetterCase,          // D or T in capitals only, which could be part of a symbol (text, other)
  Locant,              // 3-(CH3)...: a position in a name, no count (text)
  BlankInFormula,      // a blank parting one element from the rest (text: the element)
  Misplaced,           // a charge, state label or sign where the formula goes on (text)
  MassOrCount,         // 13CO2, H218O: digits that may be a mass number (text), and the label to write (other)
};

// A choice the reading made that the answer must tell: a substitution set
// weighed as its first member, a count range as its first number, digits
// before a sign taken for a charge. `chosen` and `whole` are byte offsets
// and lengths in the line: "Mg" of "(Mg,Fe)", "10" of "10-12"; for a charge
// the formula weighed ("Fe(CN)6") and the charge ("3-"); for a multiplier
// of one element before more parts (2Na.C2H4O2), the multiplier and the
// element.
enum class ReadingKind { EndMember, RangeStart, Charge, PartMultiplier };
struct FormulaReading {
  ReadingKind kind;
  int chosenAt, chosenLength;
  int wholeAt, wholeLength;
};
inline constexpr int MaxFormulaReadings = FormulaLineLength / 3;  // "1-2" is the shortest

inline constexpr int RefusalTextBytes = 48;
struct ParsedFormula {
  FormulaTerm terms[MaxFormulaTerms];
  int termCount;
  bool tooLarge;  // a count, multiplier, product or total does not fit AtomCount
  FormulaRefusal refusal;
  int refusalAt;                        // character of the refusal, from 1
  int openedAt;                         // WrongBracket: character of the open bracket
  char refusalBracket;                  // the bracket at refusalAt
  char openedBracket;                   // WrongBracket: the open one
  char refusalText[RefusalTextBytes];   // what is refused, as typed
  char refusalOther[RefusalTextBytes];  // the second reading, or what to write instead
  FormulaReading readings[MaxFormulaReadings];
  int readingCount;
  // Counts with decimals (Fe0.947O) or fractions (1/2) are held in
  // 1/countUnit atoms, countUnit being the least common multiple of their
  // denominators; 1 when all counts are whole. countDecimals is the decimals
  // of countUnit when it is a power of ten, else -1.
  int countDecimals;
  AtomCount countUnit;
};

// Bytes of the part separator that ends at line[i], 0 when none: blank, ".",
// "*", ":", ";", "_", "&", "~", "#", the middle dot (byte B7 standing alone,
// Latin-1, or after C2, UTF-8; a B7 that ends another UTF-8 character, "÷"
// is C3 B7, is no separator), "×", or the UTF-8 bullet, bullet operator, dot
// operator, Greek ano teleia, katakana middle dot, one dot leader or
// hyphenation point. The "+", ",", "/" and "x" that part a formula only
// where a count follows are told by the grammar, not here.
int separatorBytesEndingAt(const char* line, int i);
// Whether line[i] is the last byte of a part separator.
bool isPartSeparator(const char* line, int i);

// The UTF-8 subscript digits, U+2080 to U+2089: E2 82 80 to E2 82 89.
inline constexpr int SubscriptDigitBytes = 3;
// The value of the subscript digit whose bytes start at `bytes`, of which
// `available` may be read; -1 if there is none.
int subscriptDigit(const char* bytes, int available);

// Terms with their counts multiplied, the readings and any refusal. Reads
// at most FormulaLineLength characters.
ParsedFormula parseFormula(const char* line);
void parseFormulaInto(const char* line, ParsedFormula& formula);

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
  char symbol[SymbolBytes];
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
// `text`), counts too large, or nothing to weigh (no symbol); or a refused
// formula (its refusal says why).
enum class FormulaFault { None, Refused, UnknownSymbol, TooLarge, NothingToWeigh };
struct FormulaCheck {
  FormulaFault fault;
  char text[SymbolBytes];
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

// What the equation balancer reads of a formula: each element, or named
// isotope, once, with its total count in 1/countUnit atoms (CuSO4·5H2O is
// Cu 1, S 1, O 9, H 10; D2O is hydrogen-2 2, oxygen 1). Element numbers are
// those of the table shown; massNumber 0 is the element as found in nature.
struct ElementAmount {
  int element;
  int massNumber;
  AtomCount count;
};
struct FormulaAmounts {
  ElementAmount amounts[MaxFormulaTerms];
  int amountCount;
  AtomCount countUnit;  // 1 when every count is whole
};
// The amounts of a line, in formula order. False, with no amounts, when the
// formula has no weight (refused, a symbol of no element, counts too large,
// nothing to weigh); `formula` then says why (checkFormula, describeRefusal).
bool formulaAmounts(const char* line, ParsedFormula& formula, FormulaAmounts& amounts);
