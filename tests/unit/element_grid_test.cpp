// The element identities and the tables that place them on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "elements/element_record.h"
#include "support/table_edition.h"

namespace {

TEST(ElementGrid, EveryElementInExactlyOneCellAndBordersEmpty) {
  int seen[ModernElementCount + 1] = {};
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridColumns; ++c) {
      const int z = TableGrid[r][c];
      ASSERT_GE(z, 0);
      ASSERT_LE(z, ModernElementCount);
      if (r == 0 || c == 0 || r == 8) {
        EXPECT_EQ(z, 0) << r << "," << c;
      }
      if (z == 0) continue;
      ++seen[z];
      EXPECT_EQ(ScreenPosition[z].row, CellPosition[r][c].row);
      EXPECT_EQ(ScreenPosition[z].column, CellPosition[r][c].column);
    }
  for (int z = 1; z <= ModernElementCount; ++z) EXPECT_EQ(seen[z], 1) << "element " << z;
  // Period 7 runs on from Mt (column 9) to Og (column 18); the classic
  // table shows it to Mt only.
  for (int c = 10; c <= 18; ++c) {
    EXPECT_EQ(TableGrid[7][c], 100 + c);
    EXPECT_EQ(elementAt(7, c), 0) << c;
  }
  EXPECT_EQ(elementAt(7, 9), 109);
  const ShownTableEdition modern(TableEdition::Modern);
  for (int c = 1; c <= 18; ++c) EXPECT_EQ(elementAt(7, c), TableGrid[7][c]) << c;
  EXPECT_EQ(elementsOnTable(), 118);
}

TEST(ElementGrid, ScreenPlaces) {
  struct Place {
    int z, row, column;
  };
  const Place places[] = {{1, 4, 6}, {2, 4, 74}, {3, 6, 6}, {57, 14, 14}, {58, 20, 18}, {103, 22, 70}, {109, 16, 38}};
  for (const Place& p : places) {
    EXPECT_EQ(ScreenPosition[p.z].row, p.row) << p.z;
    EXPECT_EQ(ScreenPosition[p.z].column, p.column) << p.z;
  }
  EXPECT_EQ(CellPosition[0][0].row, 2);
  EXPECT_EQ(CellPosition[10][18].row, 22);
  EXPECT_EQ(CellPosition[10][18].column, 74);
  // Written by every empty cell; the last one is (10, 18).
  EXPECT_EQ(ScreenPosition[0].row, 22);
  EXPECT_EQ(ScreenPosition[0].column, 74);
}

TEST(ElementIdentities, RecordZeroIsBlank) {
  EXPECT_EQ(ElementTable[0].atomicNumber, 0);
  EXPECT_STREQ(ElementTable[0].symbol, "");
  EXPECT_STREQ(ElementTable[0].name, "");
  EXPECT_EQ(ElementTable[0].weight, 0.0);
}

TEST(ElementIdentities, TellingEntries) {
  struct Identity {
    int z;
    const char *symbol, *name, *weight;
  };
  // clang-format off
  const Identity identities[] = {
    {1, "H", "Hydrogen", "1.0079"},     // 1.00079 was a transcription error
    {2, "He", "Helium", "4.00260"},
    {13, "Al", "Aluminum", "26.98154"},
    {22, "Ti", "Titanium", "47.90"},
    {26, "Fe", "Iron", "55.847"},
    {31, "Ga", "Gallium", "69.72"},     // 65.735 was a transcription error
    {55, "Cs", "Cesium", "132.9054"},
    // The names of 1997 (not those proposed in 1994: Db over 104, Jl over
    // 105, Rf over 106, Hn over 108), with the mass numbers of the
    // longest-lived isotopes.
    {104, "Rf", "Rutherfordium", "267"},
    {105, "Db", "Dubnium", "268"},
    {106, "Sg", "Seaborgium", "269"},
    {107, "Bh", "Bohrium", "270"},
    {108, "Hs", "Hassium", "269"},
    {109, "Mt", "Meitnerium", "277"},
    {110, "Ds", "Darmstadtium", "282"},
    {113, "Nh", "Nihonium", "286"},
    {118, "Og", "Oganesson", "295"},
  };
  // clang-format on
  for (const Identity& id : identities) {
    const ElementRecord& e = ElementTable[id.z];
    EXPECT_EQ(e.atomicNumber, id.z);
    EXPECT_STREQ(e.symbol, id.symbol);
    EXPECT_STREQ(e.name, id.name);
    EXPECT_STREQ(e.weightText, id.weight);
  }
}

// The weights of 2021, typed again: the standard weight where it is one
// value, the conventional one where it is an interval (H, C, N, O, Cl), the
// abridged one where there is no conventional one (Ar, Pb).
TEST(ElementIdentities, WeightsOf2021) {
  struct Weight {
    int z;
    const char* text;
  };
  // clang-format off
  const Weight weights[] = {
    {1, "1.008"}, {6, "12.011"}, {7, "14.007"}, {8, "15.999"}, {9, "18.998403162"}, {11, "22.98976928"},
    {17, "35.45"}, {18, "39.95"}, {26, "55.845"}, {29, "63.546"}, {82, "207.2"}, {92, "238.02891"},
  };
  // clang-format on
  for (const Weight& w : weights) {
    EXPECT_STREQ(ElementTable[w.z].weightText2021, w.text) << w.z;
    EXPECT_FALSE(ElementTable[w.z].massNumber2021) << w.z;
  }
  EXPECT_STREQ(shownWeightText(ElementTable[1]), "1.0079");
  const ShownTableEdition modern(TableEdition::Modern);
  EXPECT_STREQ(shownWeightText(ElementTable[1]), "1.008");
}

// The 34 elements without a standard atomic weight: in the modern table the
// mass number of the longest-lived isotope by NUBASE2020 (the ground state
// with the longest measured half-life), typed again from the reference;
// the classic table keeps its figures (Tc 98.9062, Es 254.0, Lr 260.0).
TEST(ElementIdentities, ElementsWithoutAStandardWeightShowOneRuleOfMassNumbers) {
  const std::map<int, int> massNumbers = {
      {43, 97},   {61, 145},  {84, 209},  {85, 210},  {86, 222},  {87, 223},  {88, 226},  {89, 227},  {93, 237},
      {94, 244},  {95, 243},  {96, 247},  {97, 247},  {98, 251},  {99, 252},  {100, 257}, {101, 258}, {102, 259},
      {103, 266}, {104, 267}, {105, 268}, {106, 269}, {107, 270}, {108, 269}, {109, 277}, {110, 282}, {111, 282},
      {112, 285}, {113, 286}, {114, 290}, {115, 290}, {116, 293}, {117, 294}, {118, 295}};
  ASSERT_EQ(massNumbers.size(), 34u);
  for (int z = 1; z <= ModernElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    const auto found = massNumbers.find(z);
    EXPECT_EQ(e.massNumber2021, found != massNumbers.end()) << e.name;
    if (found == massNumbers.end()) continue;
    EXPECT_EQ(std::string(e.weightText2021), std::to_string(found->second)) << e.name;
    EXPECT_EQ(e.weight2021, found->second) << e.name;
    EXPECT_FALSE(shownWeightIsMassNumber(e)) << e.name;  // the classic table is shown
  }
  EXPECT_STREQ(ElementTable[43].weightText, "98.9062");
  EXPECT_STREQ(ElementTable[99].weightText, "254.0");
  EXPECT_STREQ(ElementTable[103].weightText, "260.0");
  EXPECT_STREQ(shownWeightText(ElementTable[99]), "254.0");
  const ShownTableEdition modern(TableEdition::Modern);
  EXPECT_STREQ(shownWeightText(ElementTable[99]), "252");
  EXPECT_TRUE(shownWeightIsMassNumber(ElementTable[99]));
  EXPECT_FALSE(shownWeightIsMassNumber(ElementTable[92]));  // uranium has a standard weight
}

TEST(ElementIdentities, EveryRecordIsWellFormed) {
  for (int z = 1; z <= ModernElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    EXPECT_EQ(e.atomicNumber, z);
    EXPECT_EQ(e.weight, std::strtod(e.weightText, nullptr)) << e.name;
    EXPECT_GT(e.weight, 0.0) << e.name;
    EXPECT_EQ(e.weight2021, std::strtod(e.weightText2021, nullptr)) << e.name;
    EXPECT_GT(e.weight2021, 0.0) << e.name;
    // Two evaluations of the same quantity: never further apart than the
    // revisions since the program's weights were written (Ge 72.59 to 72.630).
    // A mass number is no such evaluation.
    if (!e.massNumber2021) {
      EXPECT_NEAR(e.weight2021, e.weight, 0.05) << e.name;
    }
    const std::size_t n = std::strlen(e.symbol);
    ASSERT_TRUE(n == 1 || n == 2) << z;
    EXPECT_TRUE(e.symbol[0] >= 'A' && e.symbol[0] <= 'Z') << z;
    if (n == 2) {
      EXPECT_TRUE(e.symbol[1] >= 'a' && e.symbol[1] <= 'z') << z;
    }
    for (int other = 1; other < z; ++other) EXPECT_STRNE(ElementTable[other].symbol, e.symbol);
    // Written precision: none for the mass numbers of 104 on, one to six
    // decimals for the rest.
    const char* point = std::strchr(e.weightText, '.');
    if (z >= 104) {
      EXPECT_EQ(point, nullptr) << z;
      EXPECT_STREQ(e.weightText2021, e.weightText) << z;
    } else {
      ASSERT_NE(point, nullptr) << z;
      EXPECT_GE(std::strlen(point + 1), 1u);
      EXPECT_LE(std::strlen(point + 1), 6u);
    }
  }
}

TEST(ElementIdentities, LookupBySymbolIsExact) {
  ASSERT_NE(findElementBySymbol("Fe"), nullptr);
  EXPECT_EQ(findElementBySymbol("Fe")->atomicNumber, 26);
  EXPECT_EQ(findElementBySymbol("fe"), nullptr);
  EXPECT_EQ(findElementBySymbol("FE"), nullptr);
  EXPECT_EQ(findElementBySymbol(""), nullptr);
  EXPECT_EQ(findElementBySymbol("Mt")->atomicNumber, 109);
  EXPECT_EQ(findElementBySymbol("Rf")->atomicNumber, 104);
  EXPECT_EQ(findElementBySymbol("Jl"), nullptr);
  EXPECT_EQ(findElementBySymbol("Hn"), nullptr);
  // 110 on only on the modern table.
  EXPECT_EQ(findElementBySymbol("Ds"), nullptr);
  EXPECT_EQ(findElementBySymbol("Og"), nullptr);
  const ShownTableEdition modern(TableEdition::Modern);
  ASSERT_NE(findElementBySymbol("Og"), nullptr);
  EXPECT_EQ(findElementBySymbol("Og")->atomicNumber, 118);
  EXPECT_EQ(findElementBySymbol("Ds")->atomicNumber, 110);
}

// The record a scan of every symbol finds: what the lookup must agree with.
const ElementRecord* scanForSymbol(const char* symbol) {
  for (int z = 1; z <= elementsOnTable(); ++z)
    if (std::strcmp(ElementTable[z].symbol, symbol) == 0) return &ElementTable[z];
  return nullptr;
}

TEST(ElementIdentities, LookupAgreesWithAScanForEveryShortText) {
  for (int z = 1; z <= ElementCount; ++z) EXPECT_EQ(findElementBySymbol(ElementTable[z].symbol), &ElementTable[z]);
  // Every text of up to two bytes, any byte values, and a third byte after
  // each symbol's letters: only exact symbols are found.
  char text[4] = {};
  for (int first = 1; first < 256; ++first)
    for (int second = 0; second < 256; ++second) {
      text[0] = static_cast<char>(first);
      text[1] = static_cast<char>(second);
      text[2] = '\0';
      ASSERT_EQ(findElementBySymbol(text), scanForSymbol(text)) << first << " " << second;
      if (second == 0) continue;
      for (const char third : {'a', 'e', 'A', '1', ' ', '\xb7'}) {
        text[2] = third;
        ASSERT_EQ(findElementBySymbol(text), nullptr) << first << " " << second << " " << third;
      }
    }
}

}  // namespace
