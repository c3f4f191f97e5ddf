// --balance and --given on the command line, as a script runs them: the
// balanced equation and the molar masses, the amounts, the reasons of the
// refusals on standard error with status 1, one equation a line, and JSON
// that parses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_parser.h"
#include "run_program.h"

#ifndef QUILLANE_BINARY
// Unless the build defines QUILLANE_BINARY, the binary is the relative path build/quillane, so the
// tests must run from the directory that holds build.
#define QUILLANE_BINARY "build/quillane"
#endif

namespace {

// Every run sets TERM to dumb, and input, when given, goes to the program's standard input;
// output, errors and exit status come back apart in ProgramRun.
ProgramRun quillaneWith(const std::vector<std::string>& args, const std::string& input = "") {
  return runProgram(QUILLANE_BINARY, args, input, {{"TERM", "dumb"}});
}

// Fe2O3 weighs 2 × 55.847 + 3 × 15.9994 = 159.6922, shown as 159.692, and O2 weighs 2 × 15.9994 =
// 31.9988. The molar masses follow the equation's species from left to right.
TEST(BalanceAnswers, TheEquationComesFirstThenEachMolarMass) {
  const ProgramRun run = quillaneWith({"--balance", "Fe + O2 = Fe2O3"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.output, "4 Fe + 3 O2 → 2 Fe2O3\nFe: 55.847 g/mol\nO2: 31.9988 g/mol\nFe2O3: 159.692 g/mol\n");
  // The charges balance as well. On the left −1 + 5 × 2 + 8 × 1 = 17, and on the right 2 + 5 × 3 =
  // 17.
  const ProgramRun redox = quillaneWith({"--balance", "MnO4^- + Fe^2+ + H^+ = Mn^2+ + Fe^3+ + H2O"});
  // Stops the test on empty output, so the index below never reads past the end.
  ASSERT_FALSE(linesOf(redox.output).empty());
  EXPECT_EQ(linesOf(redox.output)[0], "MnO4^- + 5 Fe^2+ + 8 H^+ → Mn^2+ + 5 Fe^3+ + 4 H2O");
}

// 44.1 g of C3H8 at 3 × 12.011 + 8 × 1.0079 = 44.0962 g/mol is 1.000 mol. The balance C3H8 + 5 O2
// → 3 CO2 + 4 H2O then calls for 5 mol O2, or 5 × 31.9988 ≈ 160.0 g, and gives 4 mol H2O, about
// 72.07 g.
TEST(BalanceAnswers, AGivenQuantityGivesEveryAmount) {
  const ProgramRun run = quillaneWith({"--balance", "C3H8 + O2 = CO2 + H2O", "--given", "44.1 g C3H8"});
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> lines = linesOf(run.output);
  // The last five lines are the given line and one line for each of the four species; the equation
  // and the molar masses above them are checked elsewhere.
  const std::vector<std::string> amounts(lines.end() - 5, lines.end());
  EXPECT_EQ(amounts, (std::vector<std::string>{
                         "given: 44.1 g C3H8",
                         "C3H8: 1.000 mol, 44.10 g react",
                         "O2: 5.000 mol, 160.0 g react",
                         "CO2: 3.000 mol, 132.0 g form",
                         "H2O: 4.000 mol, 72.07 g form",
                     }))
      << run.output;
}

// 4.0316 g of H2 is 2 mol, and with 2 H2 + O2 it uses 1 mol of the 2 mol O2 given, so H2 limits
// and 1 mol O2 is left. The typed coefficients already balance, hence "balanced as written".
TEST(BalanceAnswers, TwoReactantsNameTheLimitingReagent) {
  const ProgramRun run =
      quillaneWith({"--balance", "2 H2 + O2 = 2 H2O", "--given", "4.0316 g H2", "--given", "2 mol O2"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("balanced as written\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("O2: 1.000 mol, 32.00 g react; 1.000 mol, 32.00 g left\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("limiting reagent: H2\n"), std::string::npos) << run.output;
}

// Each refusal must give status 1, nothing on standard output and exactly the message shown. The
// last case refuses --given together with --balance -.
TEST(BalanceAnswers, WhatCannotBeBalancedIsAnErrorWithItsReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--balance", "H2 + O2 = H2O + H2O2"},
       "quillane: --balance \"H2 + O2 = H2O + H2O2\": more than one independent way balances it: 2 H2 + O2 → 2 "
       "H2O; H2 + O2 → H2O2\n"},
      {{"--balance", "Na + Cl2 = KCl"},
       "quillane: --balance \"Na + Cl2 = KCl\": Sodium (Na) stands on the left side only\n"},
      {{"--balance", "H2 + O2"},
       "quillane: --balance \"H2 + O2\": no arrow: the two sides are parted by =, ->, →, <=> or ⇌\n"},
      {{"--balance", "H2 + O2 = H2O", "--given", "5 g N2"},
       "quillane: --given \"5 g N2\": \"N2\" is no species of the equation\n"},
      {{"--balance", "-", "--given", "5 g H2"}, "quillane: --given goes with one equation, not with --balance -\n"},
  };
  // Every failure is tagged with the case's second argument, the equation or "-", so the broken
  // case is named.
  for (const Case& c : cases) {
    const ProgramRun run = quillaneWith(c.args);
    EXPECT_EQ(run.status, 1) << c.args[1];
    EXPECT_EQ(run.output, "") << c.args[1];
    EXPECT_EQ(run.errors, c.error) << c.args[1];
  }
}

TEST(BalanceAnswers, OneEquationALine) {
  const ProgramRun run = quillaneWith({"--balance", "-"}, "H2 + O2 = H2O\r\n\nNa + Cl2 = KCl\nN2 + H2 <=> NH3");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "H2 + O2 = H2O\t2 H2 + O2 → 2 H2O\nN2 + H2 <=> NH3\tN2 + 3 H2 → 2 NH3\n");
  EXPECT_EQ(run.errors,
            "quillane: --balance -: line 3: \"Na + Cl2 = KCl\": Sodium (Na) stands on the left side only\n");
}

// 6.355 g of Cu is 0.1 mol. The balance 3 Cu : 8 H^+ needs 0.1 × 8/3 = 0.2667 mol of the 1 mol H^+
// given and leaves 0.7333 mol, so Cu limits. Amount index 2 is H^+, the third reactant.
TEST(BalanceAnswers, JsonNamesTheSpeciesAndTheAmounts) {
  const ProgramRun run = quillaneWith(
      {"--json", "--balance", "Cu + NO3^- + H^+ = Cu^2+ + NO + H2O", "--given", "6.355 g Cu", "--given", "1 mol H^+"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // Only the first output line is parsed, since the record must fit on one line.
  const auto parsed = JsonParser::parse(run.output.substr(0, run.output.find('\n')));
  ASSERT_TRUE(parsed) << run.output;
  const JsonValue& v = *parsed;
  EXPECT_EQ(v["query"].text, "Cu + NO3^- + H^+ = Cu^2+ + NO + H2O");
  EXPECT_EQ(v["equation"].text, "3 Cu + 2 NO3^- + 8 H^+ → 3 Cu^2+ + 2 NO + 4 H2O");
  ASSERT_EQ(v["reactants"].items.size(), 3u);
  ASSERT_EQ(v["products"].items.size(), 3u);
  EXPECT_EQ(v["reactants"].items[1]["species"].text, "NO3^-");
  EXPECT_EQ(v["reactants"].items[1]["coefficient"].number, 2);
  EXPECT_EQ(v["reactants"].items[1]["charge"].number, -1);
  EXPECT_NEAR(v["reactants"].items[1]["molar_mass"].number, 62.005, 0.01);
  EXPECT_EQ(v["balanced_as_written"].kind, JsonValue::Kind::Bool);
  EXPECT_FALSE(v["balanced_as_written"].boolean);
  EXPECT_EQ(v["limiting_reagent"].text, "Cu");
  ASSERT_EQ(v["amounts"].items.size(), 6u);
  EXPECT_NEAR(v["amounts"].items[2]["moles"].number, 0.2667, 0.0001);
  EXPECT_NEAR(v["amounts"].items[2]["left_moles"].number, 0.7333, 0.0001);
}

// The molar masses and the amounts follow the table shown.
TEST(BalanceAnswers, TheModernTableWeighsWithTheWeightsOf2021) {
  // The modern Fe2O3 figure less three oxygens at 15.999 gives (159.687 − 47.997) / 2 = 55.845 per
  // Fe. Then 10 g / 55.845 = 0.1791 mol.
  const ProgramRun classic = quillaneWith({"--balance", "Fe + O2 = Fe2O3", "--given", "10 g Fe"});
  const ProgramRun modern = quillaneWith({"--modern", "--balance", "Fe + O2 = Fe2O3", "--given", "10 g Fe"});
  EXPECT_NE(classic.output.find("Fe2O3: 159.692 g/mol\n"), std::string::npos) << classic.output;
  EXPECT_NE(modern.output.find("Fe2O3: 159.687 g/mol\n"), std::string::npos) << modern.output;
  EXPECT_NE(modern.output.find("Fe: 0.1791 mol, 10.00 g react\n"), std::string::npos) << modern.output;
}

TEST(BalanceAnswers, OneEquationALineAsJson) {
  // The first equation needs coefficients and the second already balances. With no --given,
  // amounts is null, not an empty array.
  const ProgramRun run = quillaneWith({"--json", "--balance", "-"}, "Fe + O2 = Fe2O3\nNaOH + HCl = NaCl + H2O\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> lines = linesOf(run.output);
  ASSERT_EQ(lines.size(), 2u) << run.output;
  const auto first = JsonParser::parse(lines[0]);
  const auto second = JsonParser::parse(lines[1]);
  ASSERT_TRUE(first && second) << run.output;
  EXPECT_EQ((*first)["equation"].text, "4 Fe + 3 O2 → 2 Fe2O3");
  EXPECT_FALSE((*first)["balanced_as_written"].boolean);
  EXPECT_TRUE((*second)["balanced_as_written"].boolean);
  EXPECT_EQ((*second)["amounts"].kind, JsonValue::Kind::Null);
}

// Without --balance, each --given weighs only its own formula: 0.5 mol × 31.9988 = 15.9994 g,
// shown as 16.00, and 18.0153 g / 18.0152 g/mol rounds to 1.000 mol.
TEST(BalanceAnswers, AGivenAloneWeighsItsFormula) {
  const ProgramRun run = quillaneWith({"--given", "0.5 mol O2", "--given", "18.0153 g H2O"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "0.5 mol O2: 0.5000 mol, 16.00 g (31.9988 g/mol)\n18.0153 g H2O: 1.000 mol, 18.02 g (18.0152 g/mol)\n");
}

}  // namespace
