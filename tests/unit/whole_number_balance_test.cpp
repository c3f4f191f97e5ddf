// The equation balancer: textbook equations with their coefficients typed
// from the books, the refusals and their reasons, conservation counted by
// an expansion written apart from the balancer, and the amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/balance/amounts.h"
#include "calc/balance/balance_layout.h"
#include "calc/balance/balancer.h"
#include "support/equation_expansion.h"
#include "support/table_edition.h"

namespace {

// Shared by every test in this file: balanced() reads into it and written() writes from it, so
// written(b) is only right while `b` came from balancing the equation it still holds, with no
// other readEquation in between.
Equation balancedEquation;  // large: kept off the stack

// One equation as typed, with the coefficients expected from balancing it.
struct TextbookCase {
  const char* equation;
  // One per species in the order the species are written, left side first; its size is checked
  // against speciesCount before any entry is compared.
  std::vector<Coefficient> coefficients;
};
// clang-format off
const TextbookCase TextbookCases[] = {
    // Combustions.
    {"CH4 + O2 = CO2 + H2O", {1, 2, 1, 2}},
    {"C3H8 + O2 = CO2 + H2O", {1, 5, 3, 4}},
    {"C8H18 + O2 -> CO2 + H2O", {2, 25, 16, 18}},
    {"C2H5OH + O2 = CO2 + H2O", {1, 3, 2, 3}},
    {"C6H12O6 + O2 = CO2 + H2O", {1, 6, 6, 6}},
    {"H2 + O2 = H2O", {2, 1, 2}},
    {"Fe + O2 = Fe2O3", {4, 3, 2}},
    // Isotopes are conserved apart from their element: heavy water, and
    // hydrogen deuteride from its two gases.
    {"D2 + O2 = D2O", {2, 1, 2}},
    {"H2 + D2 = HD", {1, 1, 2}},
    {"Al + O2 → Al2O3", {4, 3, 2}},
    {"C2H2 + O2 = CO2 + H2O", {2, 5, 4, 2}},
    {"NH3 + O2 = NO + H2O", {4, 5, 4, 6}},
    {"FeS2 + O2 = Fe2O3 + SO2", {4, 11, 2, 8}},
    // Precipitations.
    {"AgNO3 + NaCl = AgCl + NaNO3", {1, 1, 1, 1}},
    {"Pb(NO3)2 + KI = PbI2 + KNO3", {1, 2, 1, 2}},
    {"BaCl2 + Na2SO4 = BaSO4 + NaCl", {1, 1, 1, 2}},
    {"Ag^+ + Cl^- = AgCl(s)", {1, 1, 1}},
    {"Ca^2+(aq) + PO4^3-(aq) = Ca3(PO4)2(s)", {3, 2, 1}},
    {"FeCl3 + NaOH = Fe(OH)3 + NaCl", {1, 3, 1, 3}},
    // Acids and bases.
    {"H2SO4 + NaOH = Na2SO4 + H2O", {1, 2, 1, 2}},
    {"H3PO4 + Ca(OH)2 = Ca3(PO4)2 + H2O", {2, 3, 1, 6}},
    {"HCl + CaCO3 = CaCl2 + H2O + CO2", {2, 1, 1, 1, 1}},
    {"NH3 + H+ = NH4{+}", {1, 1, 1}},
    {"CO3^2- + H3O+ = H2O + CO2", {1, 2, 3, 1}},
    // Redox in acid.
    {"MnO4^- + Fe^2+ + H^+ = Mn^2+ + Fe^3+ + H2O", {1, 5, 8, 1, 5, 4}},
    {"Cr2O7^2- + Fe^2+ + H^+ = Cr^3+ + Fe^3+ + H2O", {1, 6, 14, 2, 6, 7}},
    {"Cu + NO3^- + H^+ = Cu^2+ + NO + H2O", {3, 2, 8, 3, 2, 4}},
    {"MnO4^- + C2O4^2- + H^+ = Mn^2+ + CO2 + H2O", {2, 5, 16, 2, 10, 8}},
    {"KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2", {2, 16, 2, 2, 8, 5}},
    {"H2O2 + I^- + H^+ = I2 + H2O", {1, 2, 2, 1, 2}},
    {"K4[Fe(CN)6] + KMnO4 + H2SO4 = KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
     {10, 122, 299, 162, 5, 122, 60, 60, 188}},
    // Redox in base.
    {"MnO4^- + I^- + H2O = MnO2 + I2 + OH^-", {2, 6, 4, 2, 3, 8}},
    {"Cr(OH)3 + ClO3^- + OH^- = CrO4^2- + Cl^- + H2O", {2, 1, 4, 2, 1, 5}},
    {"Al + OH^- + H2O = Al(OH)4^- + H2", {2, 2, 6, 2, 3}},
    {"MnO4^- + SO3^2- + H2O = MnO2 + SO4^2- + OH^-", {2, 3, 1, 2, 3, 2}},
    // Half-reactions.
    {"Fe^3+ + e- = Fe^2+", {1, 1, 1}},
    {"Fe³⁺ + e⁻ → Fe²⁺", {1, 1, 1}},
    {"MnO₄⁻ + H⁺ + e⁻ ⟶ Mn²⁺ + H₂O", {1, 8, 5, 1, 4}},
    {"Cr2O7{2-} + H{+} + e- = Cr{3+} + H2O", {1, 14, 6, 2, 7}},
    {"O2 + H2O + e- = OH-", {1, 2, 4, 4}},
    {"Zn = Zn^2+ + e-", {1, 1, 2}},
    // Complexes.
    {"Cu^2+ + NH3 = [Cu(NH3)4]^2+", {1, 4, 1}},
    {"Fe^3+ + SCN^- = [Fe(SCN)]2+", {1, 1, 1}},
    {"AgCl + NH3 = [Ag(NH3)2]+ + Cl-", {1, 2, 1, 1}},
    // Hydrates losing their water.
    {"CuSO4·5H2O = CuSO4 + H2O", {1, 1, 5}},
    {"CoCl2.6H2O = CoCl2 + H2O(g)", {1, 1, 6}},
    {"Na2CO3*10H2O = Na2CO3 + H2O", {1, 1, 10}},
    // Equilibria.
    {"N2 + H2 <=> NH3", {1, 3, 2}},
    {"CO2 + H2O ⇌ C6H12O6 + O2", {6, 6, 1, 6}},
    {"Cu{2+} + Zn <-> Cu + Zn{2+}", {1, 1, 1, 1}},
};
// clang-format on

Balance balanced(const char* text) {
  // EXPECT rather than ASSERT: a refused equation is reported with its refusal, and whatever the
  // equation then holds is still balanced and returned.
  EXPECT_TRUE(readEquation(text, balancedEquation)) << text << ": " << balancedEquation.refusal;
  return balanceEquation(balancedEquation);
}

// Writes the shared equation with `b`'s coefficients into a 4096-byte buffer and returns it as a
// string, so `b` must come from balancing that same equation.
std::string written(const Balance& b) {
  char out[4096];
  writeBalancedEquation(balancedEquation, b.coefficients, out, sizeof out);
  return out;
}

TEST(Balance, TextbookEquationsTakeTheirBooksCoefficients) {
  // Declared first, so it lives until the test ends, across every case in the loop below.
  ShownTableEdition table(TableEdition::Classic);
  for (const TextbookCase& c : TextbookCases) {
    const Balance b = balanced(c.equation);
    ASSERT_EQ(b.outcome, BalanceOutcome::Balanced) << c.equation;
    // Stops the case before the loop below indexes c.coefficients by species, so a count mismatch
    // never reads past the vector.
    ASSERT_EQ(static_cast<std::size_t>(balancedEquation.speciesCount), c.coefficients.size()) << c.equation;
    for (int s = 0; s < balancedEquation.speciesCount; ++s)
      EXPECT_EQ(b.coefficients[s], c.coefficients[static_cast<std::size_t>(s)]) << c.equation << ", species " << s;
    // Written without coefficients, it is balanced as written where each is 1.
    const bool ones = std::all_of(c.coefficients.begin(), c.coefficients.end(), [](Coefficient n) { return n == 1; });
    // None of these texts carries coefficients, so e.g. "AgNO3 + NaCl = AgCl + NaNO3" {1, 1, 1, 1}
    // is balanced as written, while "CH4 + O2 = CO2 + H2O" {1, 2, 1, 2} is not.
    EXPECT_EQ(b.balancedAsWritten, ones) << c.equation;
    // The written text is expanded again by code apart from the balancer, so a conservation error
    // cannot hide behind the balancer's own counting.
    EXPECT_TRUE(expansion::conservesEverything(expansion::expandEquation(written(b)))) << written(b);
  }
}

TEST(Balance, TheEquationIsWrittenWithTheArrowAndNoCoefficientOfOne) {
  // The arrow becomes "→", a coefficient of 1 is left out, states such as "(g)" are kept, and the
  // written "2" is replaced by the balanced coefficients.
  EXPECT_EQ(written(balanced("Fe + O2 = Fe2O3")), "4 Fe + 3 O2 → 2 Fe2O3");
  EXPECT_EQ(written(balanced("2 H2(g) + O2(g) -> H2O(l)")), "2 H2(g) + O2(g) → 2 H2O(l)");
}

TEST(Balance, WrittenCoefficientsAreChecked) {
  struct Case {
    const char* equation;
    bool asWritten;
    const char* shown;
  };
  // "shown" is "" only where readEquation refuses the equation. The last case is balanced as
  // written: H 6 = 4 + 2 and O 4 = 2 + 2.
  const Case cases[] = {
      {"2 H2 + O2 = 2 H2O", true, "2 H2 + O2 → 2 H2O"},
      {"4 H2 + 2 O2 = 4 H2O", true, "4 H2 + 2 O2 → 4 H2O"},  // not the smallest, but balanced
      {"2 H2 + O2 = H2O", false, "2 H2 + O2 → 2 H2O"},
      {"H2 + O2 = 2 H2O", false, "2 H2 + O2 → 2 H2O"},
      // Written coefficients pick one of the ways where there are many.
      {"2 H2 + O2 = 2 H2O + 0H2O2", false, ""},
      {"3 H2 + 2 O2 = 2 H2O + H2O2", true, "3 H2 + 2 O2 → 2 H2O + H2O2"},
  };
  for (const Case& c : cases) {
    Equation& e = balancedEquation;
    // A refused equation must be one whose expected text is "", as with the coefficient of 0 on
    // H2O2.
    if (!readEquation(c.equation, e)) {
      EXPECT_STREQ(c.shown, "") << c.equation << ": " << e.refusal;
      continue;
    }
    const Balance b = balanceEquation(e);
    // Balanced even where the bare equation has many ways, because the written coefficients chose
    // one.
    ASSERT_EQ(b.outcome, BalanceOutcome::Balanced) << c.equation;
    EXPECT_EQ(b.balancedAsWritten, c.asWritten) << c.equation;
    EXPECT_EQ(written(b), c.shown) << c.equation;
  }
}

// Shared by both refusal tests below.
struct Refusal {
  const char* equation;
  // Matched as a substring of the message, so the expected text may be only a part of it.
  const char* reason;  // a part of the message
  int at;              // the character it names, 0 for none
};

TEST(Balance, WhatCannotBeReadIsRefusedWithItsPlace) {
  // clang-format off
  const Refusal cases[] = {
      {"H2 + O2", "no arrow", 0},
      {"H2 + O2 = H2O = H2", "a second arrow at character 15", 15},
      {" = H2O", "nothing on the left side", 0},
      {"H2 + O2 = ", "nothing on the right side", 0},
      {"H2 +  + O2 = H2O", "no species before the \"+\" at character 7", 7},
      {"H2+O2 = H2O", "the \"+\" at character 3", 3},
      {"Fe3+ + e- = Fe2+", "a count or a charge? Write Fe3^+ for a count of 3, or Fe^3+ for a charge", 3},
      {"1.5 O2 + H2 = H2O", "coefficients are whole numbers", 2},
      {"0 O2 + H2 = H2O", "a coefficient of 0", 1},
      {"H2 + Fe(CN = H2O", "\"Fe(CN\" (from character 6): the \"(\" at character 3 is never closed", 8},
      {"Xx + O2 = XxO", "no element has the symbol \"Xx\"", 1},
      {"Nacl = Na + Cl2", "the small letter \"c\" at character 3 belongs to no symbol", 3},
      {"H2 + O2 = H2O#", "the \"#\" at character 14 belongs to no formula", 14},
      {"Fe0.947O + O2 = Fe2O3", "counts are whole numbers", 4},
      {"H = 3  37703  37.H", "a second number at character 8", 8},
      // The weigher counts a count of 0 as 1; an equation refuses it.
      {"H2 + O3 = H0O O2", "a count of 0 at character 12", 12},
      {"H2 + O2 = H2O + (OH)00", "a count of 0 at character 21", 21},
      {"H₂ + O₂ = H₀O", "a count of 0 at character 12", 12},
      {"(Mg,Fe)2SiO4 = MgO + SiO2", "names no one formula", 1},
      {"Fe^x = Fe", "the charge at character 3 is written as", 3},
      {"e = Fe", "the electron", 1},
      {"e^2- + Fe = Fe", "the electron", 1},
      {"A + B + C + D + E + F + G + H + I + J + K = L + M + N + O + P + Q + R + S + T + U", "more than 20 species", 0},
  };
  // clang-format on
  for (const Refusal& c : cases) {
    Equation& e = balancedEquation;
    // ASSERT ends the test at the first case that is read when it should be refused.
    ASSERT_FALSE(readEquation(c.equation, e)) << c.equation;
    EXPECT_NE(std::string(e.refusal).find(c.reason), std::string::npos) << c.equation << ": " << e.refusal;
    // Characters count from 1: in "H2+O2 = H2O" the "+" is character 3. A case with 0 leaves
    // refusalAt unchecked, as with "no arrow".
    if (c.at > 0) {
      EXPECT_EQ(e.refusalAt, c.at) << c.equation << ": " << e.refusal;
    }
  }
}

TEST(Balance, WhatCannotBeBalancedSaysWhy) {
  // clang-format off
  const Refusal cases[] = {
      {"Na + Cl2 = KCl", "Sodium (Na) stands on the left side only", 0},
      {"H2 = D2", "Hydrogen (H) stands on the left side only", 0},
      {"D2 = [13C]", "Hydrogen-2 stands on the left side only", 0},
      {"H2O = H2 + O2 + N2", "Nitrogen (N) stands on the right side only", 0},
      {"H2 + O2 = H2O + H2O2", "more than one independent way balances it: 2 H2 + O2 → 2 H2O; H2 + O2 → H2O2", 0},
      {"C + O2 = CO + CO2", "more than one independent way balances it", 0},
      {"Fe^2+ = Fe^3+", "no whole numbers balance it", 0},
      {"H2O2 + O2 = H2O", "no whole numbers balance it: O2 would have to stand on the other side", 0},
      {"H2 + O2 = H2O + O3", "more than one independent way", 0},
      {"NaCl + H2O = NaOH + HCl + H2O", "", 0},
  };
  // clang-format on
  for (const Refusal& c : cases) {
    // Each equation must read, and balanced() reports it otherwise, so these refusals come from
    // balancing, not from reading.
    const Balance b = balanced(c.equation);
    char why[4096];
    describeBalanceFault(balancedEquation, b, why, sizeof why);
    // A case with no reason only runs describeBalanceFault and checks nothing else; here H2O
    // stands on both sides.
    if (c.reason[0] == '\0') continue;
    EXPECT_NE(b.outcome, BalanceOutcome::Balanced) << c.equation;
    EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << c.equation << ": " << why;
  }
}

// Coefficients past 64 bits are refused, never cut: H + C = H(2^40) +
// C(2^40 - 1) needs 2^80 of HC.
TEST(Balance, NumbersPast64BitsAreRefused) {
  // HC would need 2^40 · (2^40 − 1), about 2^80, which no 64-bit coefficient holds.
  const Balance b = balanced("HC = H1099511627776 + C1099511627775");
  EXPECT_EQ(b.outcome, BalanceOutcome::TooLarge);
  // With C1 the coefficients are 2^40 HC → H(2^40) + 2^40 C, which fit; the first coefficient is
  // 2^40.
  const Balance fits = balanced("HC = H1099511627776 + C1");
  ASSERT_EQ(fits.outcome, BalanceOutcome::Balanced);
  EXPECT_EQ(fits.coefficients[0], 1099511627776);
  // Counts near 2^63 meet in 128 bits and divide back.
  const Balance wide = balanced("H9223372036854775806 = H2");
  ASSERT_EQ(wide.outcome, BalanceOutcome::Balanced);
  EXPECT_EQ(wide.coefficients[1], 4611686018427387903);
}

// Random equations from common species: whatever the balancer balances
// conserves every element and the charge, as counted apart from it.
TEST(Balance, EveryBalancedEquationConservesElementsAndCharge) {
  // Every entry must read on its own, since the loop ASSERTs that every equation built from them
  // reads.
  const char* const pool[] = {
      "H2",    "O2",      "H2O",           "CO2",    "CH4",    "Fe",         "Fe2O3", "FeO",   "Fe^2+",  "Fe^3+",
      "e-",    "H^+",     "OH^-",          "MnO4^-", "Mn^2+",  "Cl2",        "Cl^-",  "NaCl",  "Na",     "KMnO4",
      "HCl",   "KCl",     "MnCl2",         "NO3^-",  "NO",     "NO2",        "Cu",    "Cu^2+", "SO4^2-", "H2SO4",
      "SO2",   "C2H6",    "NH3",           "N2",     "NH4{+}", "CuSO4·5H2O", "CuSO4", "Al",    "Al2O3",  "Cr2O7^2-",
      "Cr^3+", "C6H12O6", "[Cu(NH3)4]^2+", "H2O2",   "O3",     "Ca(OH)2",    "CaCO3", "CaO"};
  // A fixed seed gives the same 20000 equations on each run, so a failure repeats.
  std::mt19937 random(42);
  int balancedCount = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    // Two to six species.
    const int count = 2 + static_cast<int>(random() % 5);
    // The arrow goes before species `split`, from 1 to count − 1, so each side has at least one:
    // with count 2, random() % 1 is 0 and split is 1, giving "A = B".
    const int split = 1 + static_cast<int>(random() % static_cast<unsigned>(count - 1));
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += i == split ? " = " : " + ";
      text += pool[random() % std::size(pool)];
    }
    ASSERT_TRUE(readEquation(text, balancedEquation)) << text << ": " << balancedEquation.refusal;
    const Balance b = balanceEquation(balancedEquation);
    // An equation with several independent ways is not Balanced, but each of its ways must still
    // conserve everything.
    if (b.outcome == BalanceOutcome::ManyWays) {
      for (const auto& way : b.ways) {
        char out[4096];
        writeBalancedEquation(balancedEquation, way, out, sizeof out);
        EXPECT_TRUE(expansion::conservesEverything(expansion::expandEquation(out))) << text << ": " << out;
      }
    }
    if (b.outcome != BalanceOutcome::Balanced) continue;
    ++balancedCount;
    // Balanced means every species has a coefficient above 0, none dropped.
    for (int s = 0; s < balancedEquation.speciesCount; ++s) EXPECT_GT(b.coefficients[s], 0) << text;
    EXPECT_TRUE(expansion::conservesEverything(expansion::expandEquation(written(b)))) << text << ": " << written(b);
  }
  // At least 50 of the 20000 must balance, so the checks above are not met only vacuously.
  EXPECT_GT(balancedCount, 50);
}

// Rows are indexed by species in the order written.
double gramsOf(const Amounts& a, int species) { return a.rows[species].grams; }

TEST(Balance, AGivenQuantityGivesEveryAmount) {
  ShownTableEdition table(TableEdition::Classic);
  Equation& e = balancedEquation;
  ASSERT_TRUE(readEquation("C3H8 + O2 = CO2 + H2O", e));
  const Balance b = balanceEquation(e);
  GivenQuantity given;
  char why[AmountRefusalBytes];
  // About 1 mol of C3H8; with 1, 5, 3, 4 that gives 5 mol O2 ≈ 160 g, 3 mol CO2 ≈ 132 g and 4 mol
  // H2O ≈ 72.1 g.
  ASSERT_TRUE(readGivenQuantity(e, "44.1 g C3H8", given, why, sizeof why)) << why;
  Amounts amounts;
  ASSERT_TRUE(computeAmounts(e, b.coefficients, &given, 1, amounts, why, sizeof why)) << why;
  EXPECT_NEAR(gramsOf(amounts, 1), 160.0, 0.5);
  EXPECT_NEAR(gramsOf(amounts, 2), 132.0, 0.5);
  EXPECT_NEAR(gramsOf(amounts, 3), 72.1, 0.5);
  // A single given quantity names no limiting reagent.
  EXPECT_EQ(amounts.limiting, -1);
  // The units and a product given.
  struct Case {
    const char* given;
    int species;
    // Expected moles of C3H8, row 0, in each case.
    double moles;  // of C3H8
  };
  // Each unit scales to moles before the coefficients: 0.5 mol O2 / 5 = 0.1 mol C3H8, and 3 mol
  // CO2 / 3 = 1 mol.
  const Case cases[] = {
      {"0.5 mol O2", 1, 0.1},    {"500 mmol O2", 1, 0.1}, {"0.0441 kg C3H8", 0, 1.0},
      {"44100 mg C3H8", 0, 1.0}, {"3 mol CO2", 2, 1.0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(readGivenQuantity(e, c.given, given, why, sizeof why)) << c.given << ": " << why;
    EXPECT_EQ(given.species, c.species) << c.given;
    ASSERT_TRUE(computeAmounts(e, b.coefficients, &given, 1, amounts, why, sizeof why));
    EXPECT_NEAR(amounts.rows[0].moles, c.moles, 0.001) << c.given;
  }
}

TEST(Balance, TwoReactantsGiveTheLimitingReagentAndWhatIsLeft) {
  ShownTableEdition table(TableEdition::Classic);
  Equation& e = balancedEquation;
  ASSERT_TRUE(readEquation("H2 + O2 = H2O", e));
  const Balance b = balanceEquation(e);
  GivenQuantity givens[2];
  char why[AmountRefusalBytes];
  // With 2 H2 + O2 → 2 H2O, 2 mol H2 needs only 1 mol O2, so H2 (species 0) limits, 2 mol H2O form
  // and 1 mol O2, 31.9988 g, is left.
  ASSERT_TRUE(readGivenQuantity(e, "4.032 g H2", givens[0], why, sizeof why));  // 2 mol
  ASSERT_TRUE(readGivenQuantity(e, "2 mol O2", givens[1], why, sizeof why));
  Amounts a;
  ASSERT_TRUE(computeAmounts(e, b.coefficients, givens, 2, a, why, sizeof why)) << why;
  EXPECT_EQ(a.limiting, 0);
  EXPECT_NEAR(a.rows[2].moles, 2.0, 0.001);
  EXPECT_TRUE(a.rows[1].leftOver);
  EXPECT_NEAR(a.rows[1].leftMoles, 1.0, 0.001);
  EXPECT_NEAR(a.rows[1].leftGrams, 31.9988, 0.01);
  // The limiting reagent is used up, so nothing of it is left.
  EXPECT_FALSE(a.rows[0].leftOver);
}

TEST(Balance, QuantitiesThatCannotBeUsedAreRefused) {
  Equation& e = balancedEquation;
  ASSERT_TRUE(readEquation("H2 + O2 = H2O", e));
  const Balance b = balanceEquation(e);
  struct Case {
    const char* given;
    const char* reason;
  };
  const Case unread[] = {
      {"10 lb H2", "none of the units"},
      {"g H2", "a quantity is a number"},
      {"0 g H2", "no quantity above 0"},
      {"10 g", "names its species"},
      {"10 g N2", "is no species of the equation"},
  };
  // Each text fails before any amount is computed, and `why` holds the reason.
  for (const Case& c : unread) {
    GivenQuantity given;
    char why[AmountRefusalBytes];
    EXPECT_FALSE(readGivenQuantity(e, c.given, given, why, sizeof why)) << c.given;
    EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << c.given << ": " << why;
  }
  GivenQuantity givens[2];
  char why[AmountRefusalBytes];
  Amounts a;
  ASSERT_TRUE(readGivenQuantity(e, "1 g H2", givens[0], why, sizeof why));
  ASSERT_TRUE(readGivenQuantity(e, "1 g H2O", givens[1], why, sizeof why));
  // A product given alongside a reactant is refused.
  EXPECT_FALSE(computeAmounts(e, b.coefficients, givens, 2, a, why, sizeof why));
  EXPECT_NE(std::string(why).find("is a product"), std::string::npos) << why;
  // The same species given twice is refused.
  givens[1] = givens[0];
  EXPECT_FALSE(computeAmounts(e, b.coefficients, givens, 2, a, why, sizeof why));
  EXPECT_NE(std::string(why).find("given twice"), std::string::npos) << why;
}

TEST(Balance, AmountsAreShownToFourSignificantFigures) {
  // Four significant figures, except that a whole number of more than four digits up to 12345678
  // keeps every digit, 1.5e10 and 1.2e-7 take an exponent, 5.4858e-4 stays fixed as "0.0005486",
  // and 9.99996 rounds up to "10.00".
  const std::pair<double, const char*> cases[] = {
      {5.0, "5.000"},           {160.02, "160.0"},     {72.068, "72.07"},        {0.025, "0.02500"},
      {1234.4, "1234"},         {9.99996, "10.00"},    {12345678.0, "12345678"}, {1.5e10, "1.500e+10"},
      {5.4858e-4, "0.0005486"}, {1.2e-7, "1.200e-07"},
  };
  for (const auto& [value, text] : cases) {
    char out[32];
    formatAmount(value, out, sizeof out);
    EXPECT_STREQ(out, text) << value;
  }
}

}  // namespace

namespace {

// The page's texts on `row`, by column.
std::map<int, std::string> textsOn(const PlacedText* texts, int count, int row) {
  // Keyed by column, so a later text at the same row and column replaces an earlier one.
  std::map<int, std::string> on;
  for (int i = 0; i < count; ++i)
    if (texts[i].row == row) on[texts[i].column] = texts[i].text;
  return on;
}

// Filled by composeBalancePage, which returns how many of its entries it used.
PlacedText balancePage[MaxBalanceTexts];

TEST(BalancePage, ASpeciesARowAndTwoColumnsPastThirteen) {
  ShownTableEdition table(TableEdition::Classic);
  Equation& e = balancedEquation;
  ASSERT_TRUE(readEquation("H2 + O2 = H2O", e));
  Balance b = balanceEquation(e);
  // Only the balance is given; the other two arguments are null.
  int n = composeBalancePage(e, &b, nullptr, nullptr, balancePage);
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow + 1), (std::map<int, std::string>{{1, "2 H2 + O2 → 2 H2O"}}));
  // The third species, H2O, stands on the third table row with its molar mass in the same row.
  EXPECT_EQ(textsOn(balancePage, n, BalanceTableRow + 3), (std::map<int, std::string>{{1, "H2O"}, {25, "18.0152"}}));

  // Fifteen species, balanced as written: two columns of the table.
  ASSERT_TRUE(readEquation("H2 + H2 + O2 + Na + Na + Cl2 + C + O2 + Fe + S = H2O + H2O + NaCl + NaCl + CO2 + FeS", e));
  b = balanceEquation(e);
  // Needed for the result row to read "Balanced as written:".
  ASSERT_TRUE(b.balancedAsWritten);
  n = composeBalancePage(e, &b, nullptr, nullptr, balancePage);
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow), (std::map<int, std::string>{{1, "Balanced as written:"}}));
  // The second column of the table begins at column 41; molar masses are right-aligned, so
  // "2.0158" at 15, "31.9988" at 14 and "g/mol" at 16 all end at the same column.
  EXPECT_EQ(textsOn(balancePage, n, BalanceTableRow),
            (std::map<int, std::string>{{1, "Species"}, {16, "g/mol"}, {41, "Species"}, {56, "g/mol"}}));
  EXPECT_EQ(textsOn(balancePage, n, BalanceTableRow + 1),
            (std::map<int, std::string>{{1, "H2"}, {15, "2.0158"}, {41, "NaCl"}, {55, "58.443"}}));
  EXPECT_EQ(textsOn(balancePage, n, BalanceTableRow + 3),
            (std::map<int, std::string>{{1, "O2"}, {14, "31.9988"}, {41, "FeS"}, {56, "87.91"}}));
  // The second column has already ended, so only the first column's species and mass stand here.
  EXPECT_TRUE(textsOn(balancePage, n, BalanceTableRow + 4).size() == 2);
}

TEST(BalancePage, AReasonWrapsAtBlanksAndTwoWaysStandOnRowsOfTheirOwn) {
  Equation& e = balancedEquation;
  ASSERT_TRUE(readEquation("H2 + O2 = H2O + H2O2", e));
  const Balance b = balanceEquation(e);
  // With two independent ways, each is written at column 15 on a row of its own.
  int n = composeBalancePage(e, &b, "unused", nullptr, balancePage);
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow + 1), (std::map<int, std::string>{{15, "2 H2 + O2 → 2 H2O"}}));
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow + 2), (std::map<int, std::string>{{15, "H2 + O2 → H2O2"}}));
  const std::string why(100, 'x');
  // With no balance the reason alone is shown: its words fit on the first row at column 15, and
  // the 100 x's, which hold no blank, are cut at 64 characters onto the next row.
  n = composeBalancePage(e, nullptr, ("a reason of many words " + why).c_str(), nullptr, balancePage);
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow),
            (std::map<int, std::string>{{1, "Not balanced:"}, {15, "a reason of many words"}}));
  EXPECT_EQ(textsOn(balancePage, n, BalanceResultRow + 1), (std::map<int, std::string>{{15, std::string(64, 'x')}}));
}

}  // namespace
