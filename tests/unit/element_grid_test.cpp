// The element identities and the tables that place them on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "elements/element_record.h"

namespace {

TEST(ElementGrid, EveryElementInExactlyOneCellAndBordersEmpty) {
  int seen[ElementCount + 1] = {};
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridColumns; ++c) {
      const int z = TableGrid[r][c];
      ASSERT_GE(z, 0);
      ASSERT_LE(z, ElementCount);
      if (r == 0 || c == 0 || r == 8) {
        EXPECT_EQ(z, 0) << r << "," << c;
      }
      if (z == 0) continue;
      ++seen[z];
      EXPECT_EQ(ScreenPosition[z].row, CellPosition[r][c].row);
      EXPECT_EQ(ScreenPosition[z].column, CellPosition[r][c].column);
    }
  for (int z = 1; z <= ElementCount; ++z) EXPECT_EQ(seen[z], 1) << "element " << z;
  for (int c = 10; c <= 18; ++c) EXPECT_EQ(TableGrid[7][c], 0);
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
    {104, "Db", "Dubnium", "260.0"},
    {105, "Jl", "Joliotium", "260.0"},
    {106, "Rf", "Rutherfordium", "266"},
    {107, "Bh", "Bohrium", "261"},
    {108, "Hn", "Hahnium", "264"},
    {109, "Mt", "Meitnerium", "266"},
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

TEST(ElementIdentities, EveryRecordIsWellFormed) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    EXPECT_EQ(e.atomicNumber, z);
    EXPECT_EQ(e.weight, std::strtod(e.weightText, nullptr)) << e.name;
    EXPECT_GT(e.weight, 0.0) << e.name;
    const std::size_t n = std::strlen(e.symbol);
    ASSERT_TRUE(n == 1 || n == 2) << z;
    EXPECT_TRUE(e.symbol[0] >= 'A' && e.symbol[0] <= 'Z') << z;
    if (n == 2) {
      EXPECT_TRUE(e.symbol[1] >= 'a' && e.symbol[1] <= 'z') << z;
    }
    for (int other = 1; other < z; ++other) EXPECT_STRNE(ElementTable[other].symbol, e.symbol);
    // Written precision: none for 106 to 109, one to six decimals for the rest.
    const char* point = std::strchr(e.weightText, '.');
    if (z >= 106) {
      EXPECT_EQ(point, nullptr) << z;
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
}

// The record a scan of every symbol finds: what the lookup must agree with.
const ElementRecord* scanForSymbol(const char* symbol) {
  for (int z = 1; z <= ElementCount; ++z)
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
