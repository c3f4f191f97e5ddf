// The bond energy table read through its fields: every bond two element
// symbols and an energy that fit the places the screen gives them, no bond
// twice, the stronger bond for the higher order, and a sample typed again
// from Huheey's table to catch copying slips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "elements/element_record.h"
#include "reference/bond_energies.h"

namespace {

constexpr std::size_t BondField = 6;    // the energy is shown this far on from the bond
constexpr std::size_t EntryWidth = 15;  // the fourth column starts at 65 of 80

struct Bond {
  std::string first, second;
  char order;  // '-', '=' or '#'
  std::string energyText;
  double energy;
};

bool isDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return !whole.empty() && digits(whole) && digits(fraction) && (point == std::string_view::npos || !fraction.empty());
}

Bond bondOf(const BondEnergy& row) {
  return {row.first, row.second, row.order, row.energy, std::strtod(row.energy, nullptr)};
}

// The bond as the screen writes it: "C=O".
std::string nameOf(const BondEnergy& row) { return std::string(row.first) + row.order + row.second; }

std::vector<Bond> allBonds() {
  std::vector<Bond> bonds;
  for (const BondEnergy& row : BondEnergies) bonds.push_back(bondOf(row));
  return bonds;
}

// The same bond whichever atom is written first.
std::tuple<std::string, std::string, char> key(const Bond& b) {
  return {std::min(b.first, b.second), std::max(b.first, b.second), b.order};
}

TEST(BondEnergies, EveryEntryIsTwoElementsAndAnEnergy) {
  for (const BondEnergy& row : BondEnergies) {
    const std::string name = nameOf(row);
    SCOPED_TRACE(name + " " + row.energy);
    // A blank at least between the bond and its energy, and the whole within
    // its column.
    EXPECT_LT(name.size(), BondField);
    EXPECT_LE(BondField + std::string_view(row.energy).size(), EntryWidth);
    for (const char c : name + row.energy) EXPECT_TRUE(c > ' ' && c <= '~') << "not printable ASCII";
    EXPECT_NE(std::string_view("-=#").find(row.order), std::string_view::npos) << row.order;
    const Bond b = bondOf(row);
    EXPECT_NE(findElementBySymbol(b.first.c_str()), nullptr) << b.first;
    EXPECT_NE(findElementBySymbol(b.second.c_str()), nullptr) << b.second;
    EXPECT_TRUE(isDecimal(b.energyText)) << '"' << b.energyText << '"';
    EXPECT_GT(b.energy, 0);
    EXPECT_LT(b.energy, 1100);  // above the strongest bond known, that of CO
  }
}

TEST(BondEnergies, NoBondTwice) {
  std::set<std::tuple<std::string, std::string, char>> seen;
  for (const Bond& b : allBonds())
    EXPECT_TRUE(seen.insert(key(b)).second) << b.first << b.order << b.second << " is listed twice";
}

// A double bond is stronger than the single bond between the same atoms, and
// a triple stronger still: a slip that swaps two figures shows here.
TEST(BondEnergies, HigherOrderIsStronger) {
  std::map<std::pair<std::string, std::string>, std::map<int, double>> byPair;
  for (const Bond& b : allBonds()) {
    const auto [a, z, order] = key(b);
    byPair[{a, z}][order == '-' ? 1 : order == '=' ? 2 : 3] = b.energy;
  }
  int compared = 0;
  for (const auto& [pair, orders] : byPair) {
    double weaker = 0;
    for (const auto& [order, energy] : orders) {
      EXPECT_GT(energy, weaker) << pair.first << " and " << pair.second << ", order " << order;
      weaker = energy;
    }
    compared += orders.size() > 1;
  }
  EXPECT_GE(compared, 8);  // C-C, C-N, C-O, C-S, N-N, N-O, P-O, O-O, S-S, Se-Se
}

// A part of Huheey's table, from hydrogen's bonds to astatine's.
TEST(BondEnergies, FirstAndLast) {
  EXPECT_EQ(nameOf(BondEnergies[0]), "H-H");
  EXPECT_STREQ(BondEnergies[0].energy, "432.07");
  EXPECT_EQ(nameOf(BondEnergies[std::size(BondEnergies) - 1]), "At-At");
  EXPECT_STREQ(BondEnergies[std::size(BondEnergies) - 1].energy, "115.9");
}

// Hydrogen's bonds open the table, one for each element bonded to it.
TEST(BondEnergies, HydrogenBondsComeFirst) {
  const std::vector<Bond> bonds = allBonds();
  std::size_t i = 0;
  while (i < bonds.size() && bonds[i].first == "H") ++i;
  EXPECT_EQ(i, 17u);
  for (; i < bonds.size(); ++i) EXPECT_TRUE(bonds[i].first != "H" && bonds[i].second != "H") << nameOf(BondEnergies[i]);
}

TEST(BondEnergies, SampleTypedAgainFromHuheey) {
  struct Typed {
    const char* bond;
    const char* energy;
  };
  // clang-format off
  const Typed typed[] = {
      {"H-O",   "459"},  {"H-Cl",  "428"},  {"B-F",   "613"},  {"C-C",   "346"},
      {"C#N",   "887"},  {"C=O",   "799"},  {"C-Cl",  "327"},  {"Si-O",  "452"},
      {"Ge-Br", "276"},  {"Pb-I",  "142"},  {"N#N",   "942"},  {"P-Cl",  "326"},
      {"As-F",  "484"},  {"S-S",   "226"},  {"Br-Br", "190"},  {"Xe-F",  "130"},
  };
  // clang-format on
  std::map<std::string, std::string> shown;
  for (const BondEnergy& row : BondEnergies) shown[nameOf(row)] = row.energy;
  for (const Typed& row : typed) {
    ASSERT_TRUE(shown.count(row.bond)) << row.bond << " is missing";
    EXPECT_EQ(shown[row.bond], row.energy) << row.bond;
  }
}

}  // namespace
