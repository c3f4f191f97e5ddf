// Finding an element from what a person types, and the cursor put on it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "elements/element_lookup.h"
#include "elements/element_record.h"
#include "support/table_edition.h"
#include "table/cursor.h"

namespace {

struct LookupCase {
  const char* typed;
  int atomicNumber;  // 0: none
};

// clang-format off
const LookupCase LookupCases[] = {
  // atomic numbers: digits only, 1 to 109
  {"26", 26},        {"1", 1},           {"109", 109},       {"026", 26},
  {"0", 0},          {"110", 0},         {"99999999999999999999", 0},
  {"26a", 0},        {"2 6", 0},         {"-26", 0},         {"+26", 0},
  // symbols in any case
  {"Fe", 26},        {"fe", 26},         {"FE", 26},         {"fE", 26},
  {"H", 1},          {"h", 1},           {"W", 74},          {"Mt", 109},
  // a symbol wins over a name it starts: cobalt, not copper; argon, not arsenic
  {"co", 27},        {"ar", 18},         {"ne", 10},         {"b", 5},
  // names in any case
  {"iron", 26},      {"IRON", 26},       {"Meitnerium", 109}, {"tin", 50},
  // the start of a name: unique, or the first in atomic-number order
  {"mag", 12},       {"ma", 12},         {"mang", 25},       {"pl", 78},
  {"x", 54},         {"hydro", 1},       {"Rutherf", 104},   {"pra", 59},
  // British spellings and the Latin names of symbols, in any case
  {"aluminium", 13}, {"Caesium", 55},      {"SULPHUR", 16},    {"natrium", 11},
  {"kalium", 19},    {"ferrum", 26},       {"cuprum", 29},     {"argentum", 47},
  {"aurum", 79},     {"plumbum", 82},      {"stannum", 50},    {"hydrargyrum", 80},
  {"stibium", 51},   {"wolfram", 74},      {" Ferrum ", 26},   {"ferrumx", 0},
  // their starts, after the table's names: "arg" argon, "plu" plutonium
  {"caes", 55},      {"sulph", 16},        {"stann", 50},      {"wolf", 74},
  {"aur", 79},       {"cupr", 29},         {"plumb", 82},      {"sti", 51},
  {"arg", 18},       {"plu", 94},          {"hydr", 1},        {"st", 38},
  // blanks around do not count, inside they do
  {"  fe  ", 26},    {"\tiron", 26},     {"ir on", 0},
  // nothing
  {"", 0},           {"   ", 0},          {"xyz", 0},         {"ironx", 0},
  {"Q", 0},          {"é", 0},           {"fe\x01", 0},
};
// clang-format on

TEST(ElementLookup, NumberSymbolNameOrTheStartOfAName) {
  for (const LookupCase& c : LookupCases) EXPECT_EQ(lookUpElement(c.typed), c.atomicNumber) << '"' << c.typed << '"';
}

// The names of 1997 and since, on the table that shows them: 110 to 118 on
// the modern one only; the names proposed in 1994 and withdrawn on neither.
TEST(ElementLookup, TodaysNamesOnTheTableShown) {
  struct EditionCase {
    const char* typed;
    int classic;
    int modern;
  };
  // clang-format off
  const EditionCase cases[] = {
    {"Rf", 104, 104},        {"rutherfordium", 104, 104}, {"Db", 105, 105},   {"dubnium", 105, 105},
    {"Sg", 106, 106},        {"seaborgium", 106, 106},    {"Hs", 108, 108},   {"hassium", 108, 108},
    {"Jl", 0, 0},            {"joliotium", 0, 0},         {"Hn", 0, 0},       {"hahnium", 0, 0},
    {"109", 109, 109},       {"110", 0, 110},             {"118", 0, 118},    {"119", 0, 0},
    {"Og", 0, 118},          {"oganesson", 0, 118},       {"ogan", 0, 118},   {"Ds", 0, 110},
    {"nihonium", 0, 113},    {"ten", 0, 117},             {"cop", 29, 29},    {"Cn", 0, 112},
  };
  // clang-format on
  for (const EditionCase& c : cases) EXPECT_EQ(lookUpElement(c.typed), c.classic) << '"' << c.typed << '"';
  const ShownTableEdition modern(TableEdition::Modern);
  for (const EditionCase& c : cases) EXPECT_EQ(lookUpElement(c.typed), c.modern) << '"' << c.typed << "\" modern";
}

// Every element is found by its own number, symbol and name, whatever the
// case: no name or symbol hides another.
TEST(ElementLookup, EveryElementByItsOwnNumberSymbolAndName) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    std::string lower = e.name, upper = e.name, symbol = e.symbol;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : symbol) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lookUpElement(std::to_string(z)), z);
    EXPECT_EQ(lookUpElement(e.symbol), z) << e.symbol;
    EXPECT_EQ(lookUpElement(symbol), z) << symbol;
    EXPECT_EQ(lookUpElement(e.name), z) << e.name;
    EXPECT_EQ(lookUpElement(lower), z) << lower;
    EXPECT_EQ(lookUpElement(upper), z) << upper;
  }
}

TEST(ElementLookup, TheCursorGoesOnTheElementsCell) {
  for (int z = 1; z <= ElementCount; ++z) {
    placeCursorOn(z);
    EXPECT_EQ(TableGrid[CursorCell.row][CursorCell.column], z);
    EXPECT_EQ(selectedElement(), z);
    EXPECT_EQ(gridCellOf(z), CursorCell);
  }
  placeCursorOn(1);
  EXPECT_EQ(CursorCell, (GridCell{1, 1}));
}

}  // namespace
