// The amounts a balanced equation implies: from a quantity of one species
// ("10 g Fe", "0.5 mol O2"; g, mg, kg, mol or mmol) the moles and grams of
// every other; from quantities of two or more reactants, the limiting
// reagent, what it makes and what is left of each other reagent given.
// Masses are weighed with the table shown. Amounts are measured numbers,
// so they are computed in floating point and shown to four significant
// figures; only the balancing is exact.
#pragma once

#include <string_view>

#include "calc/balance/balancer.h"

enum class AmountUnit { Gram, Milligram, Kilogram, Mole, Millimole };

struct GivenQuantity {
  double value;
  AmountUnit unit;
  int species;  // of the equation
};

inline constexpr int AmountRefusalBytes = 160;

// "QUANTITY UNIT SPECIES" taken apart: the number, above 0; the unit; the
// species' text, not yet looked for.
struct AmountText {
  double value;
  AmountUnit unit;
  std::string_view species;
};
bool readAmountText(std::string_view text, AmountText& quantity, char* why, int size);

// The quantity in grams, or in moles, for a unit of either.
bool isMassUnit(AmountUnit unit);
double inGramsOrMoles(double value, AmountUnit unit);

// Reads "QUANTITY UNIT SPECIES" against the species of `equation`: the
// species named as written (with or without its state label), or by its
// formula's elements when one species alone has them. False with `why` set
// when it cannot.
bool readGivenQuantity(const Equation& equation, std::string_view text, GivenQuantity& given, char* why, int size);

struct AmountRow {
  double moles;  // that react, for a reactant; that form, for a product
  double grams;
  bool given;
  bool leftOver;  // a reactant given in excess: what is left of it
  double leftMoles;
  double leftGrams;
};

struct Amounts {
  AmountRow rows[MaxEquationSpecies];
  int limiting;  // the limiting reagent with two or more given, -1 with one
};

// The amounts of every species for `givens` (at least one) under
// `coefficients`. False with `why` set when the quantities cannot be read
// together: the same species twice, or with more than one quantity, one of
// a product.
bool computeAmounts(const Equation& equation, const Coefficient* coefficients, const GivenQuantity* givens,
                    int givenCount, Amounts& amounts, char* why, int size);

// An amount to four significant figures: "5.000", "160.0", "0.02500",
// "1.234e+07". `out` holds at least 24 bytes; returns the length.
int formatAmount(double value, char* out, int size);
