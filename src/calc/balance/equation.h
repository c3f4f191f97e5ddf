// Reading a chemical equation: two sides parted by an arrow ("=", "->",
// "→", "⟶", "<=>", "<->", "⇌" or "↔"), species on each side parted by a
// "+" with blanks on both sides. A species is an optional whole-number
// coefficient, a formula as the weigher reads it, an optional charge and an
// optional state label ("(aq)", "(s)"): 2 H2O(l), Fe^3+, MnO4{-}, Fe³⁺,
// [Cu(NH3)4]2+, Na+, Cl-. "e-" (or "e⁻", "e^-") is an electron, of a
// half-reaction. A charge after a digit with nothing to part them ("Fe3+",
// "SO42-") could be either count or charge, and is refused with the ways to
// write it. Anything else is refused with its place, as the weigher refuses.
//
// Nothing here balances or draws: the balancer and the screen read the
// Equation this makes.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/balance/reagent_formula.h"

inline constexpr int MaxEquationSpecies = 20;
// Twenty species of a formula line each, with their coefficients, charges
// and the "+" between them.
inline constexpr int MaxEquationBytes = 2048;
// Coefficients and charges a person writes are far below these.
inline constexpr int64_t MaxWrittenCoefficient = 1000000000;
inline constexpr int MaxCharge = 999;

struct Species {
  bool product;     // on the right of the arrow
  bool electron;    // "e-": a charge of -1 and no element
  int64_t written;  // the coefficient written before it; 0 when none was
  int charge;
  // The species as it is named in the answers: as written without its
  // coefficient ("Fe^3+(aq)"), and without its state label ("Fe^3+"); byte
  // offsets and lengths in the equation's text.
  int nameAt, nameLength;
  int bareLength;          // of the name without its state label
  SpeciesFormula formula;  // nothing for an electron
};

struct Equation {
  char text[MaxEquationBytes + 1];  // the equation as given, trimmed
  Species species[MaxEquationSpecies];
  int speciesCount;
  int reactantCount;         // species 0 to reactantCount - 1 are the reactants
  bool coefficientsWritten;  // a coefficient stands before at least one species
  // Why it cannot be read, "" when it can, and the character of the text
  // the reason is about, from 1 (0 for the whole).
  char refusal[SpeciesRefusalBytes + 64];
  int refusalAt;
};

// Reads `text` into `equation`; false with the refusal set when it cannot be
// read.
bool readEquation(std::string_view text, Equation& equation);

// The species' name, as written without coefficient.
std::string_view speciesName(const Equation& equation, int index);
// Its name without its state label: what a given quantity names.
std::string_view speciesBareName(const Equation& equation, int index);

// The electron's mass in grams a mole (CODATA 2018: 5.48579909065e-4).
inline constexpr double ElectronMolarMass = 5.48579909065e-4;
// A species' molar mass in grams a mole, as a double, for amounts.
double molarMass(const Species& species);
// Its molar mass as the weigher prints the formula's weight ("159.6922"),
// or the electron's; returns the length written.
int formatMolarMass(const Species& species, char* out, int size);
