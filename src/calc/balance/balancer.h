// Balancing a read equation in whole numbers: coefficients that conserve
// every element and the charge, the smallest with no common factor, found
// with exact integer arithmetic (a fraction-free elimination whose rows are
// kept in lowest terms). Products of two 64-bit numbers are taken in 128
// bits and every result must fit 64 bits again; where one does not, the
// equation is refused as too large, never balanced wrongly.
//
// The coefficients as written are checked first, 1 where none is written:
// an equation they balance is "balanced as written", with those
// coefficients.
#pragma once

#include <cstdint>

#include "calc/balance/equation.h"

using Coefficient = int64_t;

enum class BalanceOutcome {
  Balanced,
  OneSideOnly,     // an element stands on one side only
  NoWholeNumbers,  // no positive whole numbers conserve everything
  ManyWays,        // more than one independent way balances it
  TooLarge,        // the numbers of balancing it pass 64 bits
};

struct Balance {
  BalanceOutcome outcome;
  // Balanced: a coefficient for each species, in the equation's order.
  Coefficient coefficients[MaxEquationSpecies];
  bool balancedAsWritten;
  // OneSideOnly: the element and whether it is on the right.
  int element;
  int massNumber;  // of a named isotope, 0 for the element as found
  bool onRight;
  // NoWholeNumbers: a species that would take no part (0) or would have to
  // stand on the other side; -1 when only all zeros conserve everything.
  int species;
  bool crosses;
  // ManyWays: two independent ways, each a coefficient a species; one below
  // 0 puts its species on the other side, 0 leaves it out.
  Coefficient ways[2][MaxEquationSpecies];
};

Balance balanceEquation(const Equation& equation);

// Whether `coefficients` conserve every element and the charge of
// `equation` (reactants counted plus, products minus); false too where a sum
// would pass 128 bits.
bool conserves(const Equation& equation, const Coefficient* coefficients);

// The equation with `coefficients` ("4 Fe + 3 O2 → 2 Fe2O3"): a coefficient
// of 1 is not written, a species of 0 is left out, one below 0 stands on the
// other side. Returns the length written; `out` is always ended.
int writeBalancedEquation(const Equation& equation, const Coefficient* coefficients, char* out, int size);

// Why a balance failed, in one line ("more than one independent way
// balances it: 2 H2 + O2 → 2 H2O; H2 + O2 → H2O2"). Returns the length.
int describeBalanceFault(const Equation& equation, const Balance& balance, char* out, int size);
