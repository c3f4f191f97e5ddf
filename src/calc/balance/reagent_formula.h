// The one door from the equation balancer to the formula reader: a species'
// formula text in, its elements with their counts and its molar mass out,
// or why the formula cannot take part in an equation. Whatever the reader
// becomes, only this unit follows it.
#pragma once

#include <string_view>

#include "calc/formula_weight.h"

// The most bytes of a species' formula: a formula line's.
inline constexpr int SpeciesFormulaBytes = FormulaLineBytes;

// Distinct elements one formula of FormulaLineLength characters can hold:
// the 14 one-letter symbols once each, the rest two letters a symbol.
inline constexpr int MaxSpeciesElements = 48;

// An element as found in nature (massNumber 0), or one named isotope of it
// (D is hydrogen-2): an equation conserves each apart, so H2 + D2 = 2 HD
// balances and H = D does not.
struct SpeciesElement {
  int atomicNumber;
  int massNumber;
  AtomCount count;
};

inline constexpr int SpeciesRefusalBytes = 120;

struct SpeciesFormula {
  SpeciesElement elements[MaxSpeciesElements];  // in the order the formula first names them
  int elementCount;
  double molarMass;        // grams a mole, for amounts
  char molarMassText[64];  // as the weigher prints the formula's weight ("159.692")
  // Why it cannot be balanced, "" when it can; `refusalAt` is the character
  // of the formula it is about, from 1, or 0 for the formula as a whole.
  char refusal[SpeciesRefusalBytes];
  int refusalAt;
};

// Reads `text` (a formula alone: no coefficient, charge or state label) as
// the weigher reads it. False, with `refusal` set, for a formula the weigher
// refuses or would weigh with something left out or chosen (an unknown
// symbol, a stray small letter, a substitution set, a decimal count), and
// for one longer than a formula line.
bool readSpeciesFormula(std::string_view text, SpeciesFormula& species);

// Bytes of the character at `text` (of which `available` may be read) when
// the reader reads it as part of a formula: a letter, a digit, a bracket, a
// part separator, a subscript digit; 0 for any other, which it would pass
// over. `line` is the whole text, which a separator may need to look back
// in, and `text` a place in it.
int formulaCharacterBytes(const char* line, const char* text, int available);
// Whether the character at `text` is the subscript digit 0 (U+2080), and
// whether one is a subscript digit at all.
bool isSubscriptZero(const char* text, int available);
bool isSubscriptDigit(const char* text, int available);
