// The electrochemical series checked by computing: every line's reaction and
// figure as the screen's columns need them, every reaction weighed atom by
// atom with the formula reader and counted charge by charge, the order worked
// out from the figures, and a sample of the figures typed again from the
// Handbook.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "reference/electrochemical_series.h"

namespace {

constexpr std::size_t MaxReaction = 66;  // two blanks at least before the potentials' six places

struct Line {
  std::string reaction;
  std::string potentialText;  // as shown
  double potential;
  bool marked;
};

Line lineOf(const HalfReaction& row) {
  return {row.reaction, row.potential, std::strtod(row.potential, nullptr), row.secondSource};
}

std::vector<Line> allLines() {
  std::vector<Line> lines;
  for (const HalfReaction& row : ElectrochemicalSeries) lines.push_back(lineOf(row));
  return lines;
}

// "-0.763", "1.229", "1.92": a sign only when negative, one digit before the
// point, so that the points of all rows line up in the six places, one to
// three digits after it.
bool isPotentialText(const std::string& text) {
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  if (text.size() < sign + 3 || !std::isdigit(static_cast<unsigned char>(text[sign])) || text[sign + 1] != '.')
    return false;
  const std::size_t decimals = text.size() - sign - 2;
  for (std::size_t i = sign + 2; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return decimals >= 1 && decimals <= 3;
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// One species as written: a leading coefficient, the formula, then either a
// charge "(2+)", "(-)" or a state "(s)", "(l)", "(g)" ("(aq)" only where a
// couple stands twice, dissolved and pure); or electrons "2e".
struct Species {
  bool electrons = false;
  int coefficient = 1;
  std::string formula;
  int charge = 0;
  std::string fault;  // why the text is no well-formed species, if it is not
};

Species readSpecies(const std::string& text) {
  Species s;
  std::size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i > 0) {
    if (text[0] == '0' || i == text.size()) s.fault = "bad coefficient";
    s.coefficient = std::atoi(text.substr(0, i).c_str());
  }
  std::string rest = text.substr(i);
  if (rest == "e") {
    s.electrons = true;
    if (i > 0 && s.coefficient < 2) s.fault = "one electron is written \"e\"";
    return s;
  }
  if (i > 0 && s.coefficient < 2) s.fault = "a coefficient of 1 is not written";
  if (rest.size() > 3 && rest.back() == ')') {
    const std::size_t open = rest.rfind('(');
    const std::string inside = rest.substr(open + 1, rest.size() - open - 2);
    if (inside == "s" || inside == "l" || inside == "g" || inside == "aq") {
      rest.resize(open);
    } else if (!inside.empty() && (inside.back() == '+' || inside.back() == '-')) {
      const std::string digits = inside.substr(0, inside.size() - 1);
      const bool valid = digits.empty() || (digits.size() == 1 && digits[0] >= '2' && digits[0] <= '4');
      if (!valid) s.fault = "bad charge (" + inside + ")";
      const int size = digits.empty() ? 1 : std::atoi(digits.c_str());
      s.charge = inside.back() == '+' ? size : -size;
      rest.resize(open);
    }
  }
  s.formula = rest;
  if (rest.empty()) s.fault = "no formula";
  for (char c : rest)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '(' && c != ')') s.fault = "stray character in formula";
  return s;
}

// Atoms of one side, each formula read by the formula reader and multiplied
// by its coefficient; its charge; its electrons. Faults are collected, not
// thrown, so a test can show them all.
struct Side {
  std::map<std::string, long long> atoms;
  int charge = 0;
  int electrons = 0;
  std::vector<std::string> faults;
};

Side weighSide(const std::string& side) {
  Side result;
  for (const std::string& text : split(side, " + ")) {
    const Species s = readSpecies(text);
    if (!s.fault.empty()) result.faults.push_back(text + ": " + s.fault);
    if (s.electrons) {
      result.electrons += s.coefficient;
      result.charge -= s.coefficient;
      continue;
    }
    result.charge += s.coefficient * s.charge;
    ParsedFormula f = parseFormula(s.formula.c_str());
    collectTerms(f);
    if (f.tooLarge || f.refusal != FormulaRefusal::None || f.termCount == 0)
      result.faults.push_back(text + ": formula unread");
    for (int t = 0; t < f.termCount; ++t) {
      if (findElementBySymbol(f.terms[t].symbol) == nullptr)
        result.faults.push_back(text + ": " + f.terms[t].symbol + " is no element");
      if (f.terms[t].count != 0) result.atoms[f.terms[t].symbol] += s.coefficient * f.terms[t].count;
    }
  }
  return result;
}

// Empty when the reaction is a balanced reduction, else what is wrong.
std::vector<std::string> reactionFaults(const std::string& reaction) {
  const std::vector<std::string> sides = split(reaction, " <=> ");
  if (sides.size() != 2) return {"not two sides"};
  const Side left = weighSide(sides[0]), right = weighSide(sides[1]);
  std::vector<std::string> faults = left.faults;
  faults.insert(faults.end(), right.faults.begin(), right.faults.end());
  if (left.electrons == 0 || right.electrons != 0) faults.push_back("electrons not taken up on the left");
  if (left.atoms != right.atoms) faults.push_back("atoms unbalanced");
  if (left.charge != right.charge)
    faults.push_back("charge " + std::to_string(left.charge) + " against " + std::to_string(right.charge));
  return faults;
}

std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += (text.empty() ? "" : "; ") + f;
  return text;
}

TEST(ElectrochemicalSeries, ReactionsAndFiguresFitTheirColumns) {
  for (std::size_t i = 0; i < std::size(ElectrochemicalSeries); ++i) {
    const Line line = lineOf(ElectrochemicalSeries[i]);
    SCOPED_TRACE("line " + std::to_string(i) + ": " + line.reaction + " " + line.potentialText);
    EXPECT_FALSE(line.reaction.empty());
    EXPECT_LE(line.reaction.size(), MaxReaction);
    EXPECT_EQ(line.reaction.find("  "), std::string::npos) << "padding inside the reaction";
    EXPECT_NE(line.reaction[0], ' ');
    EXPECT_NE(line.reaction.back(), ' ');
    EXPECT_TRUE(isPotentialText(line.potentialText)) << "\"" << line.potentialText << "\"";
    for (char c : line.reaction + line.potentialText) EXPECT_TRUE(c >= ' ' && c <= '~') << "not printable ASCII";
  }
}

TEST(ElectrochemicalSeries, EveryReactionBalancesInAtomsAndCharge) {
  for (const Line& line : allLines()) EXPECT_EQ(joined(reactionFaults(line.reaction)), "") << line.reaction;
}

// The checker itself must see the faults a slip of typing makes.
TEST(ElectrochemicalSeries, BalanceCheckerCatchesSlips) {
  struct Case {
    const char* reaction;
    const char* fault;
  };
  // clang-format off
  const Case cases[] = {
      {"Fe(3+) + 2e <=> Fe(2+)",                        "charge 1 against 2"},
      {"Cr2O7(2-) + 14H(+) + 6e <=> Cr(3+) + 7H2O(l)",  "atoms unbalanced; charge 6 against 3"},
      {"O2(g) + 4H(+) + 4e <=> H2O(l)",                 "atoms unbalanced"},
      {"Fe(2+) <=> Fe(s)",                              "electrons not taken up on the left; charge 2 against 0"},
      {"Cu(2+) + 2e = Cu(s)",                           "not two sides"},
      {"Na(+) + 1e <=> Na(s)",                          "1e: one electron is written \"e\""},
      {"Zn(2+) + 2e <=> Zn(s) + 1H2O(l) + H2O(l)",      "1H2O(l): a coefficient of 1 is not written; atoms unbalanced"},
      {"Xx(2+) + 2e <=> Xx(s)",                         "Xx(2+): Xx is no element; Xx(s): Xx is no element"},
      {"Ca(+2) + 2e <=> Ca(s)",                         "Ca(+2): stray character in formula; charge -2 against 0"},
      {"Cl(1-) + e <=> Cl(2-)",                         "Cl(1-): bad charge (1-)"},
      {"Ag(+)(s) + e <=> Ag(s)",                        "Ag(+)(s): stray character in formula; charge -1 against 0"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(joined(reactionFaults(c.reaction)), c.fault) << c.reaction;
}

TEST(ElectrochemicalSeries, PotentialsRunFromMostPositiveDown) {
  const std::vector<Line> lines = allLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_GE(lines[i].potential, -3.1) << lines[i].reaction;
    EXPECT_LE(lines[i].potential, 3.1) << lines[i].reaction;
    if (i > 0) {
      EXPECT_LE(lines[i].potential, lines[i - 1].potential) << lines[i].reaction << " under a lower one";
    }
  }
  // The hydrogen electrode is the zero of the scale.
  int zeros = 0;
  for (const Line& line : lines)
    if (line.reaction == "2H(+) + 2e <=> H2(g)") {
      EXPECT_EQ(line.potentialText, "0.000");
      ++zeros;
    }
  EXPECT_EQ(zeros, 1);
}

TEST(ElectrochemicalSeries, NoReactionTwice) {
  std::set<std::string> seen;
  for (const Line& line : allLines()) EXPECT_TRUE(seen.insert(line.reaction).second) << line.reaction;
}

TEST(ElectrochemicalSeries, NoLineMarkedAndTheZincLine) {
  int marked = 0;
  for (const Line& line : allLines()) marked += line.marked;
  // No figure is yet credited to the second reference: each line's comes from
  // the Handbook.
  EXPECT_EQ(marked, 0);
  // The line the screen has always shown, kept as it was, although the
  // Handbook's table now gives -0.7618.
  int zinc = 0;
  for (const HalfReaction& row : ElectrochemicalSeries)
    zinc += std::string_view(row.reaction) == "Zn(2+) + 2e <=> Zn(s)" && std::string_view(row.potential) == "-0.763";
  EXPECT_EQ(zinc, 1);
}

// A sample typed again from Vanysek's table with the digits it prints; the
// line's figure must be that, rounded in its last shown digit.
TEST(ElectrochemicalSeries, SampleAgreesWithTheHandbook) {
  struct Figure {
    const char* reaction;
    double volts;
  };
  // clang-format off
  const Figure handbook[] = {
      {"F2(g) + 2e <=> 2F(-)",                            2.866},
      {"H2O2 + 2H(+) + 2e <=> 2H2O(l)",                   1.776},
      {"MnO4(-) + 8H(+) + 5e <=> Mn(2+) + 4H2O(l)",       1.507},
      {"Cl2(g) + 2e <=> 2Cl(-)",                          1.35827},
      {"Cr2O7(2-) + 14H(+) + 6e <=> 2Cr(3+) + 7H2O(l)",   1.232},
      {"O2(g) + 4H(+) + 4e <=> 2H2O(l)",                  1.229},
      {"Br2(l) + 2e <=> 2Br(-)",                          1.066},
      {"Ag(+) + e <=> Ag(s)",                             0.7996},
      {"Fe(3+) + e <=> Fe(2+)",                           0.771},
      {"I2(s) + 2e <=> 2I(-)",                            0.5355},
      {"Cu(2+) + 2e <=> Cu(s)",                           0.3419},
      {"Hg2Cl2(s) + 2e <=> 2Hg(l) + 2Cl(-)",              0.26808},
      {"AgCl(s) + e <=> Ag(s) + Cl(-)",                   0.22233},
      {"2H(+) + 2e <=> H2(g)",                            0.0},
      {"Pb(2+) + 2e <=> Pb(s)",                          -0.1262},
      {"PbSO4(s) + 2e <=> Pb(s) + SO4(2-)",              -0.3588},
      {"Fe(2+) + 2e <=> Fe(s)",                          -0.447},
      {"2H2O(l) + 2e <=> H2(g) + 2OH(-)",                -0.8277},
      {"Al(3+) + 3e <=> Al(s)",                          -1.662},
      {"Mg(2+) + 2e <=> Mg(s)",                          -2.372},
      {"Na(+) + e <=> Na(s)",                            -2.71},
      {"K(+) + e <=> K(s)",                              -2.931},
      {"Li(+) + e <=> Li(s)",                            -3.0401},
  };
  // clang-format on
  std::map<std::string, Line> byReaction;
  for (const Line& line : allLines()) byReaction[line.reaction] = line;
  for (const Figure& f : handbook) {
    SCOPED_TRACE(f.reaction);
    const auto found = byReaction.find(f.reaction);
    ASSERT_NE(found, byReaction.end()) << "missing";
    const std::string& shown = found->second.potentialText;
    const int decimals = static_cast<int>(shown.size() - shown.find('.') - 1);
    EXPECT_LE(std::fabs(found->second.potential - f.volts), 0.5 * std::pow(10.0, -decimals) + 1e-9) << shown;
  }
}

}  // namespace
