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
  EXPECT_EQ(s.trimmedText(3), "Balanced:") << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), "C3H8 + 5 O2 → 3 CO2 + 4 H2O") << s.screenDump();
  EXPECT_EQ(s.text(7, 0, 33), padded(" Species                    g/mol").substr(0, 33));
  EXPECT_EQ(s.trimmedText(8), "C3H8                      44.0962");
  EXPECT_EQ(s.trimmedText(9), "O2                        31.9988");
  EXPECT_EQ(s.trimmedText(11), "H2O                       18.0153");
  EXPECT_EQ(s.text(21, 1, 9), "Quantity ");

  s.press(std::string("44.1 g C3H8") + Enter);
  EXPECT_EQ(s.trimmedText(7), "Species                    g/mol         mol           g") << s.screenDump();
  EXPECT_EQ(s.trimmedText(9), "O2                        31.9988       5.000       160.0") << s.screenDump();
  EXPECT_EQ(s.trimmedText(10), "CO2                       44.0098       3.000       132.0");

  s.press(std::string("4.0316 g C3H8; 1 mol O2") + Enter);
  EXPECT_EQ(s.trimmedText(23), "Limiting reagent: O2") << s.screenDump();
  EXPECT_EQ(s.text(8, 57, 22), "left 0.8000 mol 35.28 g") << s.screenDump();

  s.press(std::string("5 lb O2") + Enter);
  EXPECT_EQ(s.trimmedText(23), "\"lb\" is none of the units g, mg, kg, mol, mmol") << s.screenDump();

  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(BalanceScreen, WhatCannotBeBalancedIsSaidOnThePage) {
  BalanceSession s;
  s.press(std::string("H2 + O2 = H2O + H2O2") + Enter);
  EXPECT_EQ(s.trimmedText(3),
            "Not balanced: more than one independent way balances it: 2 H2 + O2 →")
      << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), "2 H2O; H2 + O2 → H2O2") << s.screenDump();
  s.press("x");
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(BalanceScreen, TheColonLineOpensItWithTheEquation) {
  BalanceSession s("");
  s.press(":");
  s.type("balance Fe + O2 = Fe2O3");
  s.press(Enter);
  EXPECT_EQ(s.trimmedText(4), "4 Fe + 3 O2 → 2 Fe2O3") << s.screenDump();
  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

}  // namespace
