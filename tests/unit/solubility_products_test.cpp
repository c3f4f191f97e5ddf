// The solubility products: every entry's formula and figure as the screen's
// columns need them, the formula read by the formula reader and the figure
// read as a number; the list's order and its fit on the screen; and a sample
// of the values typed again from the CRC Handbook's table, to catch a slip in
// copying.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "reference/reference_screens.h"
#include "reference/solubility_products.h"
#include "ui/pager.h"

namespace {

// The figure stands this far on from the formula, under the heads'
// "Solubility".
constexpr std::size_t FormulaField = 11;
// A column is 27 places wide: an entry takes 26 at most and leaves a blank
// before the next.
constexpr std::size_t MaxWidth = 26;
constexpr int ScreenColumns = 80;

struct Entry {
  std::string formula;
  std::string mantissa;
  int exponent;
  double value;
};

bool isDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// The places an entry takes on the screen, the figure under its head.
std::size_t shownWidth(const SolubilityProduct& row) { return FormulaField + std::strlen(row.ksp); }

// An entry as {"PbBr2", "6.60 X 10 -6"}: a formula with no blank in it that
// leaves one blank at least before the figure's place; then a figure: a
// mantissa of digits, one digit only before its point where it has one,
// " X 10 " and a signed exponent. Anything else is no entry.
std::optional<Entry> readEntry(const SolubilityProduct& row) {
  const std::string_view formula = row.compound, figure = row.ksp;
  if (formula.empty() || formula.size() >= FormulaField || formula.find(' ') != std::string_view::npos)
    return std::nullopt;
  constexpr std::string_view Times = " X 10 ";
  const std::size_t times = figure.find(Times);
  if (times == std::string_view::npos) return std::nullopt;
  const std::string_view mantissa = figure.substr(0, times), exponent = figure.substr(times + Times.size());
  const std::size_t point = mantissa.find('.');
  if (point == std::string_view::npos
          ? !isDigits(mantissa)
          : point != 1 || !isDigits(mantissa.substr(0, 1)) || !isDigits(mantissa.substr(point + 1)))
    return std::nullopt;
  if (exponent.size() < 2 || (exponent[0] != '-' && exponent[0] != '+') || !isDigits(exponent.substr(1)))
    return std::nullopt;
  const std::string m(mantissa), e(exponent);
  const int power = std::atoi(e.c_str());
  return Entry{std::string(formula), m, power, std::strtod(m.c_str(), nullptr) * std::pow(10.0, power)};
}

std::map<std::string, Entry> entriesByFormula() {
  std::map<std::string, Entry> entries;
  for (const SolubilityProduct& row : SolubilityProducts)
    if (const std::optional<Entry> entry = readEntry(row)) entries.emplace(entry->formula, *entry);
  return entries;
}

TEST(SolubilityProducts, EveryEntryIsAFormulaAndAValue) {
  for (const SolubilityProduct& row : SolubilityProducts) {
    SCOPED_TRACE(std::string(row.compound) + " " + row.ksp);
    EXPECT_LE(shownWidth(row), MaxWidth);
    const std::optional<Entry> entry = readEntry(row);
    ASSERT_TRUE(entry.has_value()) << "not a formula of fewer than 11 places and \"m X 10 e\"";
    // Written in standard form, so the screen's exponents compare at a glance.
    const double mantissa = std::strtod(entry->mantissa.c_str(), nullptr);
    EXPECT_GE(mantissa, 1.0) << entry->mantissa;
    EXPECT_LT(mantissa, 10.0) << entry->mantissa;
    // Sparingly soluble salts: below 1, and none near the smallest figure a
    // table holds.
    EXPECT_GE(entry->exponent, -60);
    EXPECT_LE(entry->exponent, -1);
  }
}

TEST(SolubilityProducts, FormulasAreWholeElementsOnly) {
  for (const SolubilityProduct& row : SolubilityProducts) {
    const std::optional<Entry> entry = readEntry(row);
    ASSERT_TRUE(entry.has_value()) << row.compound;
    SCOPED_TRACE(entry->formula);
    for (const char c : entry->formula)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("().", c)) << "'" << c << "'";
    ParsedFormula formula = parseFormula(entry->formula.c_str());
    collectTerms(formula);
    EXPECT_FALSE(formula.tooLarge);
    EXPECT_EQ(formula.refusal, FormulaRefusal::None);
    ASSERT_GE(formula.termCount, 2) << "a salt has two elements at least";
    for (int t = 0; t < formula.termCount; ++t)
      EXPECT_NE(findElementBySymbol(formula.terms[t].symbol), nullptr) << formula.terms[t].symbol;
  }
}

// A few whose counts the reader must get right: groups, hydrate water after
// the ".", and a symbol met twice.
TEST(SolubilityProducts, ReaderCountsTheAtomsOfGroupsAndHydrates) {
  struct Count {
    const char* formula;
    std::map<std::string, AtomCount> atoms;
  };
  const Count counts[] = {
      {"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
      {"CaSO4.2H2O", {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
      {"AgCH3COO", {{"Ag", 1}, {"C", 2}, {"H", 3}, {"O", 2}}},
      {"CaC2O4.H2O", {{"Ca", 1}, {"C", 2}, {"O", 5}, {"H", 2}}},
  };
  const std::map<std::string, Entry> entries = entriesByFormula();
  for (const Count& count : counts) {
    SCOPED_TRACE(count.formula);
    ASSERT_EQ(entries.count(count.formula), 1u) << "not in the list";
    ParsedFormula formula = parseFormula(count.formula);
    collectTerms(formula);
    std::map<std::string, AtomCount> atoms;
    for (int t = 0; t < formula.termCount; ++t)
      if (formula.terms[t].count != 0) atoms[formula.terms[t].symbol] = formula.terms[t].count;
    EXPECT_EQ(atoms, count.atoms);
  }
}

// Alphabetical by formula, character by character as in ASCII (digits and
// "(" before letters, capitals before small ones), so each metal's salts
// stand together; strictly so, which also means no formula twice.
TEST(SolubilityProducts, AlphabeticalByFormulaEachOnce) {
  std::set<std::string> seen;
  std::string previous;
  for (const SolubilityProduct& row : SolubilityProducts) {
    const std::optional<Entry> entry = readEntry(row);
    ASSERT_TRUE(entry.has_value()) << row.compound;
    EXPECT_TRUE(seen.insert(entry->formula).second) << entry->formula << " twice";
    if (!previous.empty()) {
      EXPECT_LT(previous, entry->formula);
    }
    previous = entry->formula;
  }
}

// Each entry where the screen's pager puts it, page by page: one in the last
// column must end within the screen's 80 places, and the pager shows every
// entry of the list.
TEST(SolubilityProducts, EveryOneFitsWhereThePageSetsIt) {
  const Pager pager = solubilityProductsPager();
  ASSERT_EQ(pager.entryCount, static_cast<int>(std::size(SolubilityProducts)));
  for (int first = 0; first < pager.entryCount; first = pageEnd(pager, first))
    for (int entry = first; entry < pageEnd(pager, first); ++entry) {
      const SolubilityProduct& row = SolubilityProducts[entry];
      EXPECT_LE(entryPlace(pager, first, entry).column + static_cast<int>(shownWidth(row)), ScreenColumns)
          << row.compound;
    }
}

// Typed again from "Solubility Product Constants" in the CRC Handbook of
// Chemistry and Physics (25 C), spread over the list and its metals.
TEST(SolubilityProducts, SampleAgreesWithSecondTyping) {
  struct Typed {
    const char* formula;
    double ksp;
  };
  // clang-format off
  const Typed typed[] = {
      {"Ag2CrO4",    1.12e-12},
      {"AgCl",       1.77e-10},
      {"AgI",        8.52e-17},
      {"AlPO4",      9.84e-21},
      {"BaSO4",      1.08e-10},
      {"CaF2",       3.45e-11},
      {"CaSO4.2H2O", 3.14e-5},
      {"Cd(OH)2",    7.2e-15},
      {"CuI",        1.27e-12},
      {"Fe(OH)3",    2.79e-39},
      {"Hg2Cl2",     1.43e-18},
      {"Li2CO3",     8.15e-4},
      {"Mg(OH)2",    5.61e-12},
      {"Ni3(PO4)2",  4.74e-32},
      {"PbI2",       9.8e-9},
      {"PbSO4",      2.53e-8},
      {"SrSO4",      3.44e-7},
      {"ZnCO3",      1.46e-10},
  };
  // clang-format on
  const std::map<std::string, Entry> entries = entriesByFormula();
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.formula);
    const auto found = entries.find(t.formula);
    ASSERT_NE(found, entries.end()) << "not in the list";
    EXPECT_NEAR(found->second.value / t.ksp, 1.0, 1e-12)
        << found->second.mantissa << " X 10 " << found->second.exponent;
  }
}

}  // namespace
