// The minerals: a formula typeset in character cells, read back as the grid
// a person sees; the list itself (names, systems, formulas that the formula
// reader takes whole and that fit the screen); and how its pages fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "reference/formula_typesetting.h"
#include "reference/mineral_rows.h"
#include "reference/minerals.h"
#include "reference/reference_screens.h"

namespace {

constexpr int Row = 10, Column = 20;

// The characters the texts put on the screen, by (row, column); a later
// text overwrites an earlier one, as on the screen.
std::map<std::pair<int, int>, char> typesetGrid(const char* formula) {
  PlacedText texts[TypesetCapacity];
  const int count = typesetFormula(formula, Row, Column, texts);
  std::map<std::pair<int, int>, char> grid;
  for (int i = 0; i < count; ++i)
    for (int k = 0; texts[i].text[k]; ++k) grid[{texts[i].row, texts[i].column + k}] = texts[i].text[k];
  return grid;
}

// Rows above, on and below the formula's row from its column: "_" is a
// blank that is drawn, " " a cell left alone.
std::map<std::pair<int, int>, char> expectedGrid(std::string_view above, std::string_view on, std::string_view below) {
  std::map<std::pair<int, int>, char> grid;
  const std::pair<int, std::string_view> rows[] = {{Row - 1, above}, {Row, on}, {Row + 1, below}};
  for (const auto& [row, text] : rows)
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != ' ') grid[{row, Column + static_cast<int>(i)}] = text[i] == '_' ? ' ' : text[i];
  return grid;
}

TEST(FormulaTypesetting, CountsBelowChargesAboveTrailingPartsOnTheRow) {
  struct Case {
    const char* formula;
    const char* above;
    const char* on;
    const char* below;
  };
  // clang-format off
  const Case cases[] = {
      // water after a blank: its count stays on the row, the count inside drops
      {"Al2(SO4)3 18H2O",
       "",
       "Al (SO ) _18H O",
       "  2   4 3    2"},
      // a charge: "+" over the e, the state beside it, the column kept free
      {"NaFe+3Si2O6",
       "   +3",
       "NaFe_Si O",
       "       2 6"},
      // a charge with a count after it: the count under the raised state
      {"Ca3Fe+32Si3O12",
       "    +3",
       "Ca Fe Si O",
       "  3  2  3 12"},
      // count ranges, their "-" and "." lowered too
      {"K1-1.5Al4Si7-6.5Al1-1.5O20(OH)4",
       "",
       "K     Al Si     Al     O  (OH)",
       " 1-1.5  4  7-6.5  1-1.5 20    4"},
      // brackets inside brackets
      {"Na2[Fe(SO4)2]2",
       "",
       "Na [Fe(SO ) ]",
       "  2      4 2 2"},
      // a range of water after the blank stays on the row
      {"Ca(UO2)2(PO4)2 10-12H2O",
       "",
       "Ca(UO ) (PO ) _10-12H O",
       "     2 2   4 2       2"},
      // two charges in a row
      {"Na2Fe+23Fe+32Si8O22(OH)2",
       "    +2 +3",
       "Na Fe Fe Si O  (OH)",
       "  2  3  2  8 22    2"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(typesetGrid(c.formula), expectedGrid(c.above, c.on, c.below)) << c.formula;
}

// The texts are runs along a row, so a formula without charges is one text
// on its row for each stretch between counts.
TEST(FormulaTypesetting, RunsOfARowAreOneText) {
  PlacedText texts[TypesetCapacity];
  ASSERT_EQ(typesetFormula("CaCO3", 4, 20, texts), 2);
  EXPECT_EQ(texts[0].row, 4);
  EXPECT_EQ(texts[0].column, 20);
  EXPECT_STREQ(texts[0].text, "CaCO");
  EXPECT_EQ(texts[1].row, 5);
  EXPECT_EQ(texts[1].column, 24);
  EXPECT_STREQ(texts[1].text, "3");
}

const std::set<std::string> CrystalSystems = {"Monoclinic", "Rhombic",      "Cubic",     "Tetragonal",
                                              "Hexagonal",  "Rhombohedral", "Triclinic", "None"};

TEST(Minerals, NamesSystemsAndFormulasAsTheScreenNeedsThem) {
  EXPECT_STREQ(Minerals[0].name, "Acanthite");
  EXPECT_STREQ(Minerals[0].form, "Monoclinic");
  EXPECT_STREQ(Minerals[0].formula, "Ag2S");
  std::set<std::string> names;
  for (int i = 0; i < MineralCount; ++i) {
    const MineralRecord& m = Minerals[i];
    SCOPED_TRACE(m.name);
    EXPECT_TRUE(names.insert(m.name).second) << "listed twice";
    EXPECT_LE(std::strlen(m.name), 19u);  // the formula starts at column 20
    if (i > 0) {
      std::string before = Minerals[i - 1].name, name = m.name;
      std::transform(before.begin(), before.end(), before.begin(), ::tolower);
      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
      EXPECT_LT(before, name) << "out of alphabetical order";
    }
    EXPECT_TRUE(CrystalSystems.contains(m.form)) << m.form;
    const std::string_view formula = m.formula;
    EXPECT_LT(formula.size(), static_cast<std::size_t>(MineralFormulaCapacity));
    EXPECT_EQ(formula.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()[],.-+ "),
              std::string_view::npos);
    // "+" brings one digit, the oxidation state.
    for (std::size_t k = formula.find('+'); k != std::string_view::npos; k = formula.find('+', k + 1))
      EXPECT_TRUE(k + 1 < formula.size() && std::isdigit(static_cast<unsigned char>(formula[k + 1]))) << formula;
    // Every cell it takes is on the screen.
    PlacedText texts[TypesetCapacity];
    const int count = typesetFormula(m.formula, 4, 20, texts);
    for (int t = 0; t < count; ++t) EXPECT_LE(texts[t].column + static_cast<int>(std::strlen(texts[t].text)), 80);
  }
}

// The formula weigher reads every formula with elements only: no symbol it
// does not know, no count too large, nothing it refuses or would refuse on
// the command line.
TEST(Minerals, EveryFormulaIsReadByTheFormulaWeigher) {
  const auto weighed = std::make_unique<FormulaResult>();
  for (const MineralRecord& m : Minerals) {
    SCOPED_TRACE(std::string(m.name) + " " + m.formula);
    weighFormula(m.formula, *weighed);
    EXPECT_FALSE(weighed->formula.tooLarge);
    EXPECT_EQ(weighed->formula.refusal, FormulaRefusal::None);
    EXPECT_EQ(checkFormula(weighed->formula, weighed->mass).fault, FormulaFault::None);
    ASSERT_GT(weighed->formula.termCount, 0);
    for (int t = 0; t < weighed->formula.termCount; ++t)
      EXPECT_NE(findElementBySymbol(weighed->formula.terms[t].symbol), nullptr) << weighed->formula.terms[t].symbol;
    EXPECT_GT(weighed->mass.total, 0);
  }
}

// A mineral as the page sets it: the name at its place, the crystal system
// in parentheses below, the formula typeset on the name's row from column
// 20 whatever the name's column.
TEST(Minerals, EntryIsNameFormAndTypesetFormula) {
  struct Case {
    int entry;
    int row, column;
    const char* name;
    const char* form;
  };
  const Case cases[] = {{0, 4, 0, "Acanthite", "(Monoclinic)"},
                        {2, 9, 0, "Aegirine", "(Monoclinic)"},
                        {MineralCount - 1, 19, 3, Minerals[MineralCount - 1].name, nullptr}};
  for (const Case& c : cases) {
    const MineralRecord& m = Minerals[c.entry];
    SCOPED_TRACE(m.name);
    PlacedText texts[MineralTexts];
    const int count = composeMineral(c.entry, c.row, c.column, texts);
    PlacedText formula[TypesetCapacity];
    const int formulaCount = typesetFormula(m.formula, c.row, 20, formula);
    ASSERT_EQ(count, 2 + formulaCount);
    EXPECT_EQ(texts[0].row, c.row);
    EXPECT_EQ(texts[0].column, c.column);
    EXPECT_STREQ(texts[0].text, c.name);
    EXPECT_EQ(texts[1].row, c.row + 1);
    EXPECT_EQ(texts[1].column, c.column);
    EXPECT_EQ(std::string(texts[1].text), c.form ? std::string(c.form) : "(" + std::string(m.form) + ")");
    for (int i = 0; i < formulaCount; ++i) {
      EXPECT_EQ(texts[2 + i].row, formula[i].row) << i;
      EXPECT_EQ(texts[2 + i].column, formula[i].column) << i;
      EXPECT_STREQ(texts[2 + i].text, formula[i].text) << i;
    }
  }
  // Aegirine's oxidation state is raised above the name's row.
  PlacedText texts[MineralTexts];
  const int count = composeMineral(2, 9, 0, texts);
  int above = 0;
  for (int i = 0; i < count; ++i) above += texts[i].row == 8;
  EXPECT_EQ(above, 1);
  EXPECT_EQ(mineralRowsAbove(2), 1);
  EXPECT_EQ(mineralRowsAbove(0), 0);
}

// Pages start their minerals on rows 4 to 20, a row lower for a charged
// formula, so a page holds at most nine; a charged mineral that would start
// below row 20 opens the next page.
TEST(Minerals, PagesFillTheirRowsAndBreakBeforeACharge) {
  const Pager pager = mineralsPager();
  EXPECT_EQ(pageEnd(pager, 0), 8);  // the third, aegirine, is charged
  const int firstPageRows[] = {4, 6, 9, 11, 13, 15, 17, 19};
  for (int e = 0; e < 8; ++e) EXPECT_EQ(entryPlace(pager, 0, e), (SlotPlace{firstPageRows[e], 0})) << e;
  // The second page's last mineral starts on row 18; the charged andradite
  // after it would start on row 21.
  EXPECT_EQ(pageEnd(pager, 8), 16);
  EXPECT_STREQ(Minerals[16].name, "Andradite");
  EXPECT_EQ(entryPlace(pager, 16, 16), (SlotPlace{5, 0}));

  int pages = 0;
  for (int first = 0; first < MineralCount; first = pageEnd(pager, first), ++pages) {
    const int end = pageEnd(pager, first);
    EXPECT_GT(end, first);
    EXPECT_LE(end - first, 9);
    int nextFree = 4;
    for (int e = first; e < end; ++e) {
      const SlotPlace place = entryPlace(pager, first, e);
      EXPECT_EQ(place.row, nextFree + mineralRowsAbove(e)) << Minerals[e].name;
      EXPECT_LE(place.row, 20) << Minerals[e].name;
      nextFree = place.row + 2;
    }
    if (end < MineralCount) {
      EXPECT_GT(nextFree + mineralRowsAbove(end), 20) << "room left for " << Minerals[end].name;
    }
  }
  EXPECT_GE(pages, MineralCount / 9);
}

}  // namespace

namespace {

// A mineral weighs as its first end member: the first member of each
// substitution set, the first number of each count range, an oxidation
// mark no count. Each flat count below is written out by hand from the
// list's formula, in the order the elements first stand in it.
struct MineralHandCount {
  const char* name;
  const char* flat;
  const char* readings;
};

// clang-format off
const MineralHandCount MineralHandCounts[] = {
  {"Actinolite",   "Ca2 Mg5 Si8 O24 H2",            "end member Mg"},
  {"Aegirine",     "Na1 Fe1 Si2 O6",                ""},
  {"Andradite",    "Ca3 Fe2 Si3 O12",               ""},
  {"Ankerite",     "Ca1 Fe1 C2 O6",                 "end member Fe"},
  {"Anorthoclase", "Na1 Al1 Si3 O8",                "end member Na"},
  {"Augite",       "Ca1 Mg1 Si2 O6",                "end members Ca, Mg, Si"},
  {"Autunite",     "Ca1 U2 O22 P2 H20",             "count 10 of 10-12"},
  {"Chamosite",    "Fe5 Al2 Si3 O18 H8",            "end member Fe"},
  {"Chondrodite",  "Mg5 Si2 O8 F2",                 "end member F"},
  {"Copiapite",    "Fe5 S6 O46 H42",                ""},
  {"Epidote",      "Ca2 Al2 Fe1 Si3 O13 H1",        ""},
  {"Ilvaite",      "Ca1 Fe3 Si2 O9 H1",             ""},
  {"Jarosite",     "K1 Fe3 S2 O14 H6",              ""},
  {"Ludwigite",    "Mg2 Fe1 O5 B1",                 ""},
  {"Mordenite",    "Ca1 Al2 Si10 O31 H14",          "end member Ca"},
  {"Pentlandite",  "Fe9 S8",                        "end member Fe"},
  {"Riebeckite",   "Na2 Fe5 Si8 O24 H2",            ""},
  {"Tennantite",   "Cu12 As4 S13",                  "end member Cu"},
  {"Tyuyamunite",  "Ca1 U2 O17 V2 H10",             "count 5 of 5-8"},
  {"Vesuvianite",  "Ca10 Mg2 Al4 Si9 O38 H4",       "end member Mg"},
  {"Voltaite",     "K2 Fe8 Al1 S12 O66 H36",        ""},
  {"Elbaite",      "Na1 Li1.5 Al7.5 B3 O31 Si6 H4", ""},
};
// clang-format on

// "Fe7 C18 N18" as (symbol, count) in the order written.
std::vector<std::pair<std::string, double>> mineralHandAtoms(const std::string& flat) {
  std::vector<std::pair<std::string, double>> out;
  std::size_t i = 0;
  while (i < flat.size()) {
    std::size_t end = i + 1;
    while (end < flat.size() && std::islower(static_cast<unsigned char>(flat[end]))) ++end;
    std::size_t next = flat.find(' ', end);
    if (next == std::string::npos) next = flat.size();
    out.emplace_back(flat.substr(i, end - i), std::stod(flat.substr(end, next - end)));
    i = next + 1;
  }
  return out;
}

TEST(Minerals, WeighTheirFirstEndMemberAsCountedByHand) {
  for (const MineralHandCount& c : MineralHandCounts) {
    SCOPED_TRACE(c.name);
    const auto found = std::find_if(std::begin(Minerals), std::end(Minerals),
                                    [&](const MineralRecord& m) { return std::string_view(m.name) == c.name; });
    ASSERT_NE(found, std::end(Minerals));
    SCOPED_TRACE(found->formula);
    const auto weighed = std::make_unique<FormulaResult>();
    weighFormula(found->formula, *weighed);
    const ParsedFormula& f = weighed->formula;
    std::vector<std::pair<std::string, double>> atoms;
    for (int i = f.termCount - 1; i >= 0; --i)
      if (f.terms[i].count != 0)
        atoms.emplace_back(f.terms[i].symbol, static_cast<double>(f.terms[i].count) / static_cast<double>(f.countUnit));
    const auto hand = mineralHandAtoms(c.flat);
    EXPECT_EQ(atoms, hand);
    double weight = 0.0;
    for (const auto& [symbol, count] : hand)
      for (int z = 1; z <= ElementCount; ++z)
        if (symbol == ElementTable[z].symbol) weight += count * ElementTable[z].weight;
    EXPECT_NEAR(static_cast<double>(weighed->mass.total) / MassScale, weight, 1e-6);
    char readings[160];
    describeReadings(f, found->formula, readings, sizeof readings);
    EXPECT_STREQ(readings, c.readings);
  }
}

}  // namespace
