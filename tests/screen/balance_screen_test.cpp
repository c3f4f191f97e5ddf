// The equation balancer as a person sees it: the equation line, the
// balanced equation with each species' molar mass, a quantity typed for the
// amounts and the limiting reagent, the reasons shown on the page, and the
// way back to the table.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

TEST(BalanceScreen, BalancesATypedEquationAndShowsTheAmounts) {
  BalanceSession s;
  ASSERT_TRUE(s.onEquationLine()) << s.screenDump();
  s.press(std::string("C3H8 + O2 = CO2 + H2O") + Enter);
  // Enter on the equation line balances it at once; rows 3 and 4 carry the heading and the
  // balanced equation, with a coefficient of 1 left unwritten (C3H8).
  EXPECT_EQ(s.trimmedText(3), " Balanced:") << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), " C3H8 + 5 O2 → 3 CO2 + 4 H2O");
  // Each species' molar mass as the formula weigher weighs it.
  EXPECT_EQ(s.trimmedText(7), " Species                   g/mol");
  EXPECT_EQ(s.trimmedText(8), " C3H8                     44.096");
  EXPECT_EQ(s.trimmedText(9), " O2                      31.9988");
  EXPECT_EQ(s.trimmedText(10), " CO2                      44.010");
  EXPECT_EQ(s.trimmedText(11), " H2O                     18.0152");
  EXPECT_EQ(s.trimmedText(21), " Quantity (10 g Fe, 0.5 mol O2; g mg kg mol mmol), empty to leave:");

  // 44.1 g over 44.096 g/mol is 1.000 mol of C3H8, and the coefficients scale the rest: 5 ×
  // 31.9988 = 160.0 g of O2, and 4 × 18.0152 × 1.0001 = 72.07 g of H2O.
  s.press(std::string("44.1 g C3H8") + Enter);
  EXPECT_EQ(s.trimmedText(7), " Species                   g/mol         mol           g") << s.screenDump();
  EXPECT_EQ(s.trimmedText(8), " C3H8                     44.096       1.000       44.10");
  EXPECT_EQ(s.trimmedText(9), " O2                      31.9988       5.000       160.0");
  EXPECT_EQ(s.trimmedText(10), " CO2                      44.010       3.000       132.0");
  EXPECT_EQ(s.trimmedText(11), " H2O                     18.0152       4.000       72.07");
  // With a single reactant quantity there is no limiting reagent, so the message row stays empty.
  EXPECT_EQ(s.trimmedText(23), "");

  // Two reactants: the limiting one, and what is left of the other.
  s.press(std::string("44.1 g C3H8; 3 mol O2") + Enter);
  EXPECT_EQ(s.trimmedText(23), " Limiting reagent: O2") << s.screenDump();
  EXPECT_EQ(s.trimmedText(8), " C3H8                     44.096      0.6000       26.46 left 0.4001 mol 17.64 g")
      << s.screenDump();
  EXPECT_EQ(s.trimmedText(9), " O2                      31.9988       3.000       96.00");

  // A unit outside the list is refused on row 23, and the amount columns drop back to g/mol alone.
  s.press(std::string("5 lb O2") + Enter);
  EXPECT_EQ(s.trimmedText(23), " \"lb\" is none of the units g, mg, kg, mol, mmol") << s.screenDump();
  EXPECT_EQ(s.trimmedText(7), " Species                   g/mol");

  // An empty quantity line leaves for the table, as the prompt says.
  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(BalanceScreen, WhatCannotBeBalancedIsSaidOnThePage) {
  BalanceSession s;
  s.press(std::string("H2 + O2 = H2O + H2O2") + Enter);
  // Two independent balances are each written out under the reason, indented to its text.
  EXPECT_EQ(s.trimmedText(3), " Not balanced: more than one independent way balances it, as") << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), "               2 H2 + O2 → 2 H2O");
  EXPECT_EQ(s.trimmedText(5), "               H2 + O2 → H2O2");
  EXPECT_EQ(s.trimmedText(21), " Press Any Key to Return to the Periodic Table");
  s.press("x");
  EXPECT_TRUE(s.onTable()) << s.screenDump();

  // From the table, "=" opens the equation line again for the next case.
  s.press("=");
  s.press(std::string("Na + Cl2 = KCl") + Enter);
  EXPECT_EQ(s.trimmedText(3), " Not balanced: Sodium (Na) stands on the left side only") << s.screenDump();
  s.press("x");

  s.press("=");
  s.press(std::string("Fe3+ + e- = Fe2+") + Enter);
  EXPECT_EQ(s.trimmedText(3), " Not balanced: \"Fe3+\" at character 1: a count or a charge? Write Fe3^+ for a")
      << s.screenDump();
  s.press("x");
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(BalanceScreen, TheColonLineOpensItWithTheEquation) {
  BalanceSession s("");
  s.press(":");
  // The words after "balance" are the colon line's argument: they fill the equation line on row 2
  // and are balanced without a further Enter.
  s.type("balance Fe + O2 = Fe2O3");
  s.press(Enter);
  EXPECT_EQ(s.trimmedText(2), " Fe + O2 = Fe2O3") << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), " 4 Fe + 3 O2 → 2 Fe2O3") << s.screenDump();
  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

}  // namespace
