// The detail page's cell grid (places, kinds, columns that follow the texts'
// lengths, units) and the one-key cursor step of the screens that follow the
// cursor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "detail/element_detail.h"
#include "detail/ionic_radii.h"
#include "elements/element_record.h"
#include "shell/cursor.h"

namespace {

template <std::size_t N>
void set(char (&field)[N], const char* text) {
  ASSERT_LT(std::strlen(text), N) << text;
  std::snprintf(field, N, "%s", text);
}

struct Isotope {
  const char* abundance;
  const char* mass;
};

// A record with the texts the page shows; counts and groups as given.
ElementRecord makeRecord(int z, const char* name, const char* symbol, const char* state,
                         std::initializer_list<Isotope> isotopes, std::initializer_list<int> oxidation) {
  ElementRecord e{};
  e.atomicNumber = z;
  set(e.name, name);
  set(e.symbol, symbol);
  set(e.weightText, "55.847");
  set(e.naturalState, state);
  for (const Isotope& i : isotopes) {
    set(e.isotopeAbundance[e.isotopeCount], i.abundance);
    set(e.isotopeMass[e.isotopeCount], i.mass);
    ++e.isotopeCount;
  }
  for (int s : oxidation) e.oxidationStates[e.oxidationStateCount++] = s;
  set(e.density, "7.86");
  set(e.specificHeat, "0.106");
  set(e.boilingPoint, "2750");
  set(e.meltingPoint, "1553.");
  set(e.ionizationEnergy, "7.87");
  set(e.covalentRadius, "1.27");
  e.naturalAbundance = 4.7;
  set(e.electronConfiguration, "1s2 2s2 2p6 3s2 3p6 3d6 4s2");
  set(e.crystalStructure, "cubic, body centered");
  return e;
}

ElementRecord iron() {
  return makeRecord(26, "Iron", "Fe", "Solid",
                    {{"5.82", "53.9396"}, {"91.66", "55.9349"}, {"2.19", "56.9354"}, {"0.33", "57.9333"}},
                    {6, 3, 2, 0, -2});
}

class DetailLayoutTest : public ::testing::Test {
 protected:
  // Larger than a comfortable stack frame.
  std::unique_ptr<DetailLayout> layout = std::make_unique<DetailLayout>();
  DescriptionParagraph description = {"first line", "second line", "", "", "", "", "", "", "", "", "", "", "last line"};

  const LayoutCell& at(int row, int column) const { return layout->cell[row][column]; }

  void compose(const ElementRecord& e) { composeDetailLayout(*layout, e, description); }
  // The layout refers into the record: it must outlive the checks.
  void compose(const ElementRecord&&) = delete;
  // Keeps a copy of `e` for as long as the test looks at the layout.
  void show(const ElementRecord& e) {
    shown = e;
    compose(shown);
  }
  ElementRecord shown{};

  // The row as the cells would print it, each at its column, later cells
  // over earlier ones, cut at the right edge; trailing blanks dropped.
  std::string row(int r) const {
    std::string line(LayoutColumns, ' ');
    for (int c = 0; c < LayoutColumns; ++c) {
      const LayoutCell& cell = at(r, c);
      char text[128] = "";
      switch (cell.kind) {
        case CellKind::Empty: continue;
        case CellKind::Reference: std::snprintf(text, sizeof text, "%s", cell.reference); break;
        case CellKind::Integer: std::snprintf(text, sizeof text, "%d", cell.integer); break;
        case CellKind::Real: std::snprintf(text, sizeof text, "%f", cell.real); break;
        case CellKind::Text: std::snprintf(text, sizeof text, "%s", cell.text); break;
      }
      for (int i = 0; text[i] != '\0' && c + i < LayoutColumns; ++i) line[c + i] = text[i];
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  // The left part of a row, where isotopes and oxidation states stand.
  std::string left(int r) const {
    const std::string line = row(r).substr(0, 50);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  int cellsInRow(int r, int fromColumn, int toColumn) const {
    int n = 0;
    for (int c = fromColumn; c < toColumn; ++c) n += at(r, c).kind != CellKind::Empty;
    return n;
  }
};

TEST_F(DetailLayoutTest, PropertiesStandAtTheirPlacesWithUnitsOneBlankAfterTheValues) {
  const ElementRecord e = iron();
  compose(e);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), std::string(32, ' ') + "Iron");
  EXPECT_EQ(row(2), "Atomic Symbol :  Fe                     Atomic Weight    :  55.847 a.m.u.");
  EXPECT_EQ(row(3), "Atomic Number :  26                     Natural State    :  Solid");
  EXPECT_EQ(row(4), "Melting Point :  1553. C                Density          :  7.86 kg/l");
  EXPECT_EQ(row(5), "Boiling Point :  2750 C                 Ionization Energy:  7.87 volts");
  EXPECT_EQ(row(6), "Covalent Rad. :  1.27                   Specific Heat    :  0.106 cal/gm K");
  EXPECT_EQ(row(7), "Cryst. Struct.:  cubic, body centered   Nat. Rel. Abund. :  4.700000%");
  EXPECT_EQ(row(8), "Electron Configuration:");
  EXPECT_EQ(row(9), "1s2 2s2 2p6 3s2 3p6 3d6 4s2");
  EXPECT_EQ(row(10), "");
}

TEST_F(DetailLayoutTest, ValuesAreReferencesIntoTheRecordNumbersAreIntegerAndReal) {
  const ElementRecord e = iron();
  compose(e);
  struct Expected {
    int row, column;
    const char* field;
  };
  const Expected references[] = {
      {1, 32, e.name},          {2, 17, e.symbol},           {2, 60, e.weightText},
      {3, 60, e.naturalState},  {4, 17, e.meltingPoint},     {4, 60, e.density},
      {5, 17, e.boilingPoint},  {5, 60, e.ionizationEnergy}, {6, 17, e.covalentRadius},
      {6, 60, e.specificHeat},  {7, 17, e.crystalStructure}, {9, 0, e.electronConfiguration},
      {12, 0, e.isotopeAbundance[0]}, {12, 30, e.isotopeMass[0]}, {15, 0, e.isotopeAbundance[3]},
  };
  for (const Expected& x : references) {
    EXPECT_EQ(at(x.row, x.column).kind, CellKind::Reference) << x.row << "," << x.column;
    EXPECT_EQ(at(x.row, x.column).reference, x.field) << x.row << "," << x.column;
  }
  EXPECT_EQ(at(3, 17).kind, CellKind::Integer);
  EXPECT_EQ(at(3, 17).integer, 26);
  EXPECT_EQ(at(7, 60).kind, CellKind::Real);
  EXPECT_EQ(at(7, 60).real, 4.7);
  EXPECT_EQ(at(11, 11).kind, CellKind::Integer);
  EXPECT_EQ(at(11, 11).integer, 4);
  EXPECT_EQ(at(2, 0).kind, CellKind::Text);
  // A phrase is one cell; the columns it runs over stay empty.
  EXPECT_EQ(cellsInRow(2, 0, 17), 1);
  EXPECT_EQ(cellsInRow(8, 0, 80), 1);
}

TEST_F(DetailLayoutTest, TemperaturesAreCelsiusAndOnlyGasesHaveGramsPerLitre) {
  ElementRecord hydrogen = makeRecord(1, "Hydrogen", "H", "Gas", {{"99.985", "1.007825"}, {"0.015", "2.0140"}}, {1, -1});
  set(hydrogen.density, "0.08988");
  set(hydrogen.meltingPoint, "-259.14");
  set(hydrogen.boilingPoint, "-252.87");
  hydrogen.naturalAbundance = 0.88;
  compose(hydrogen);
  EXPECT_EQ(row(4).substr(0, 27), "Melting Point :  -259.14 C ");
  EXPECT_EQ(row(5).substr(0, 27), "Boiling Point :  -252.87 C ");
  EXPECT_EQ(row(4).substr(40), "Density          :  0.08988 g/l");
  EXPECT_EQ(row(7).substr(40), "Nat. Rel. Abund. :  0.880000%");

  for (const char* state : {"Solid", "Liq"}) {
    set(hydrogen.naturalState, state);
    compose(hydrogen);
    EXPECT_EQ(row(4).substr(40), "Density          :  0.08988 kg/l") << state;
    EXPECT_EQ(row(4).substr(0, 27), "Melting Point :  -259.14 C ") << state;
  }
}

TEST_F(DetailLayoutTest, AnAbundanceOfNinePrintedCharactersLosesItsLastToThePercentSign) {
  ElementRecord e = iron();
  e.naturalAbundance = 49.4;
  compose(e);
  EXPECT_EQ(row(7).substr(60), "49.40000%");
  e.naturalAbundance = 0.0;
  compose(e);
  EXPECT_EQ(row(7).substr(60), "0.000000%");
}

TEST_F(DetailLayoutTest, FourIsotopesAndFiveOxidationStates) {
  show(iron());
  EXPECT_EQ(left(11), " There are 4  naturally occuring isotopes:");
  EXPECT_EQ(left(12), "5.82 percent of isotope mass: 53.9396 (a.m.u.)");
  EXPECT_EQ(left(13), "91.66 percent of isotope mass: 55.9349 (a.m.u.)");
  EXPECT_EQ(left(14), "2.19 percent of isotope mass: 56.9354 (a.m.u.)");
  EXPECT_EQ(left(15), "0.33 percent of isotope mass: 57.9333 (a.m.u.)");
  EXPECT_EQ(left(16), "Iron has  5 common oxidation states:");
  EXPECT_EQ(left(17), "6 , 3 , 2 , 0 , -2");
  EXPECT_EQ(left(18), "");
  // The values are numbers, the commas texts two columns after them.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(at(17, 4 * i).kind, CellKind::Integer) << i;
  EXPECT_EQ(at(17, 16).integer, -2);
  EXPECT_EQ(cellsInRow(17, 0, 50), 9);
}

TEST_F(DetailLayoutTest, IsotopeColumnsFollowTheLengthsOfAbundanceAndMass) {
  const ElementRecord oxygen = makeRecord(8, "Oxygen", "O", "Gas", {{"99.759", "15.994915"}, {"0.037", "16.999133"}}, {-2});
  compose(oxygen);
  EXPECT_EQ(at(12, 0).kind, CellKind::Reference);
  EXPECT_STREQ(at(12, 7).text, "percent of isotope mass:");
  EXPECT_EQ(at(12, 32).reference, oxygen.isotopeMass[0]);
  EXPECT_STREQ(at(12, 42).text, "(a.m.u.)");  // ends at column 49, left of the description
  EXPECT_STREQ(at(13, 6).text, "percent of isotope mass:");
  EXPECT_STREQ(at(13, 41).text, "(a.m.u.)");
  // An empty mass text still leaves its blank.
  const ElementRecord europium = makeRecord(63, "Europium", "Eu", "Solid", {{"47.82", "150.9196"}, {"52.18", ""}}, {3, 2});
  compose(europium);
  EXPECT_EQ(left(13), "52.18 percent of isotope mass:  (a.m.u.)");
}

TEST_F(DetailLayoutTest, NoIsotopesPutsTheOxidationHeadingOnRowTwelve) {
  show(makeRecord(43, "Technetium", "Tc", "Solid", {}, {7, 6, 4}));
  EXPECT_EQ(left(11), " There are no naturally occuring isotopes.");
  EXPECT_EQ(left(12), "Technetium has  3 common oxidation states:");
  EXPECT_EQ(left(13), "7 , 6 , 4");
  EXPECT_EQ(left(14), "");
}

TEST_F(DetailLayoutTest, OneIsotopeAndOneOxidationState) {
  show(makeRecord(11, "Sodium", "Na", "Solid", {{"100", "22.9898"}}, {1}));
  EXPECT_EQ(left(11), " There is 1 naturally occuring isotope:");
  EXPECT_EQ(left(12), "100 percent of isotope mass: 22.9898 (a.m.u.)");
  EXPECT_EQ(left(13), "Sodium has 1 common oxidation state:");
  EXPECT_EQ(at(13, 11).kind, CellKind::Integer);
  EXPECT_EQ(left(14), "1");
  EXPECT_EQ(cellsInRow(14, 0, 50), 1);  // no comma after the only value
}

TEST_F(DetailLayoutTest, TenIsotopesFillTheScreenDownToTheLastRow) {
  const ElementRecord tin = makeRecord(50, "Tin", "Sn", "Solid",
                                       {{"0.96", "111.904826"}, {"0.66", "113.902784"}, {"0.35", "114.903348"},
                                        {"14.30", "115.901747"}, {"7.61", "116.902956"}, {"24.03", "117.901609"},
                                        {"8.58", "118.903311"}, {"32.85", "119.902199"}, {"4.72", "unknown"},
                                        {"5.94", "123.905274"}},
                                       {4, 2});
  compose(tin);
  EXPECT_EQ(left(11), " There are 10 naturally occuring isotopes:");
  EXPECT_EQ(left(12), "0.96 percent of isotope mass: 111.904826 (a.m.u.)");
  EXPECT_EQ(left(20), "4.72 percent of isotope mass: unknown (a.m.u.)");
  EXPECT_EQ(left(21), "5.94 percent of isotope mass: 123.905274 (a.m.u.)");
  EXPECT_EQ(left(22), "Tin has  2 common oxidation states:");
  EXPECT_EQ(left(23), "4 , 2");
}

TEST_F(DetailLayoutTest, NoOxidationStatesLeavesBothRowsEmpty) {
  show(makeRecord(2, "Helium", "He", "Gas", {{"0.00013", "3.01603"}, {"100", "4.00260"}}, {}));
  EXPECT_EQ(left(14), "");
  EXPECT_EQ(left(15), "");
  EXPECT_EQ(cellsInRow(14, 0, 50) + cellsInRow(15, 0, 50), 0);
}

TEST_F(DetailLayoutTest, ATwoDigitStateCountKeepsItsBlankBeforeTheHeading) {
  for (int count : {10, 11}) {
    ElementRecord e = makeRecord(26, "Iron", "Fe", "Solid", {}, {});
    for (int i = 0; i < count; ++i) e.oxidationStates[e.oxidationStateCount++] = i;
    compose(e);
    EXPECT_EQ(left(12), "Iron has  " + std::to_string(count) + " common oxidation states:");
  }
}

TEST_F(DetailLayoutTest, FullGroupsNeverPlaceCellsBelowTheScreen) {
  ElementRecord e = iron();
  e.isotopeCount = GroupSlots;
  e.oxidationStateCount = GroupSlots;
  compose(e);  // the sanitizers watch the grid's bounds
  EXPECT_EQ(at(23, 0).kind, CellKind::Reference);
  EXPECT_EQ(at(23, 0).reference, e.isotopeAbundance[11]);
  // A count beyond the slots reads no further than the slots.
  e.isotopeCount = 99;
  e.oxidationStateCount = -3;
  compose(e);
  EXPECT_EQ(at(11, 11).integer, GroupSlots);
}

TEST_F(DetailLayoutTest, TheDescriptionTakesRowsElevenToTwentyThreeFromColumnFifty) {
  show(iron());
  for (int line = 0; line < DescriptionLines; ++line) {
    EXPECT_EQ(at(11 + line, 50).kind, CellKind::Reference) << line;
    EXPECT_EQ(at(11 + line, 50).reference, description[line]) << line;
    EXPECT_EQ(cellsInRow(11 + line, 50, 80), 1) << line;
  }
  EXPECT_EQ(row(11).substr(50), "first line");
  EXPECT_EQ(row(23).substr(50), "last line");
}

TEST_F(DetailLayoutTest, ANewElementLeavesNothingOfThePreviousOne) {
  show(makeRecord(50, "Tin", "Sn", "Solid",
                     {{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"},
                      {"1", "2"}, {"1", "2"}},
                     {4, 2}));
  show(makeRecord(2, "Helium", "He", "Gas", {}, {}));
  EXPECT_EQ(left(11), " There are no naturally occuring isotopes.");
  for (int r = 12; r < LayoutRows; ++r) EXPECT_EQ(cellsInRow(r, 0, 50), 0) << r;
  EXPECT_EQ(cellsInRow(11, 0, 80), 2);
}

// Facts of every element's page that hold whatever the data: identity cells
// refer to the record itself, units stand one blank after their own values.
TEST_F(DetailLayoutTest, EveryElementsPageRefersToItsOwnRecordAndDescription) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    composeDetailLayout(*layout, e, ElementDescription[z]);
    SCOPED_TRACE(e.name);
    EXPECT_EQ(at(1, 32).reference, e.name);
    EXPECT_EQ(at(2, 17).reference, e.symbol);
    EXPECT_EQ(at(3, 17).integer, z);
    EXPECT_STREQ(at(2, 61 + static_cast<int>(std::strlen(e.weightText))).text, "a.m.u.");
    EXPECT_STREQ(at(4, 18 + static_cast<int>(std::strlen(e.meltingPoint))).text, "C");
    EXPECT_STREQ(at(5, 18 + static_cast<int>(std::strlen(e.boilingPoint))).text, "C");
    EXPECT_STREQ(at(4, 61 + static_cast<int>(std::strlen(e.density))).text,
                 std::strcmp(e.naturalState, "Gas") == 0 ? "g/l" : "kg/l");
    EXPECT_STREQ(at(5, 61 + static_cast<int>(std::strlen(e.ionizationEnergy))).text, "volts");
    EXPECT_STREQ(at(6, 61 + static_cast<int>(std::strlen(e.specificHeat))).text, "cal/gm K");
    EXPECT_EQ(at(23, 50).reference, ElementDescription[z][12]);
    const int isotopes = e.isotopeCount;
    const int states = e.oxidationStateCount;
    if (states > 0) {
      EXPECT_STREQ(at(12 + isotopes, 0).text, e.name);
      EXPECT_STREQ(at(12 + isotopes, static_cast<int>(std::strlen(e.name)) + 1).text, "has");
    }
  }
}

// The one-key step: which keys move, which read a sequence, which leave.
struct KeyCase {
  int key;
  CursorStep step;
};

TEST(CursorStepTest, KeysThatMoveReadASequenceOrLeave) {
  const CursorStep up{StepKind::Move, Move::Up}, down{StepKind::Move, Move::Down};
  const CursorStep left{StepKind::Move, Move::Left}, right{StepKind::Move, Move::Right};
  const CursorStep sequence{StepKind::ReadSequence}, leave{StepKind::Leave};
  const KeyCase cases[] = {
      {'k', up},      {'K', up},      {'j', down},    {'J', down},    {'h', left},   {'H', left},
      {'l', right},   {'L', right},   {'9', right},   {27, sequence}, {'q', leave},  {'Q', leave},
      {'r', leave},   {'R', leave},   {13, leave},    {' ', leave},   {'0', leave},  {'1', leave},
      {'8', leave},   {'?', leave},   {'i', leave},   {'w', leave},   {'[', leave},  {'A', leave},
      {'C', leave},   {0, leave},     {127, leave},   {'k' + 128, leave}, {255, leave},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(stepForKey(c.key), c.step) << "key " << c.key;
}

TEST(CursorStepTest, SequencesMoveByArrowsAndLeaveOnHelpDoAndTheUnknown) {
  struct SequenceCase {
    EscapeKey sequence;
    CursorStep step;
  };
  const SequenceCase cases[] = {
      {{EscapeKind::Up, 0}, {StepKind::Move, Move::Up}},
      {{EscapeKind::Down, 0}, {StepKind::Move, Move::Down}},
      {{EscapeKind::Right, 0}, {StepKind::Move, Move::Right}},
      {{EscapeKind::Left, 0}, {StepKind::Move, Move::Left}},
      {{EscapeKind::Help, 0}, {StepKind::Leave}},     // ESC [ 2 8 ~
      {{EscapeKind::Do, 0}, {StepKind::Leave}},       // ESC [ 2 9 ~
      {{EscapeKind::Unknown, 0}, {StepKind::Leave}},  // ESC [ Z and the like
      // ESC [ 2 x ~: x acts as if typed alone.
      {{EscapeKind::Replay, 'l'}, {StepKind::Move, Move::Right}},
      {{EscapeKind::Replay, 'K'}, {StepKind::Move, Move::Up}},
      {{EscapeKind::Replay, '9'}, {StepKind::Move, Move::Right}},
      {{EscapeKind::Replay, '1'}, {StepKind::Leave}},
      {{EscapeKind::Replay, 'A'}, {StepKind::Leave}},
      {{EscapeKind::Replay, 27}, {StepKind::ReadSequence}},
  };
  for (const SequenceCase& c : cases)
    EXPECT_EQ(stepForSequence(c.sequence), c.step)
        << "kind " << static_cast<int>(c.sequence.kind) << " key " << c.sequence.key;
}

class StepCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = CursorCell; }
  void TearDown() override { CursorCell = saved; }
  GridCell saved{};
};

TEST_F(StepCursorTest, MovesTheSharedCursorByTheTablesRulesAndReturnsTheElement) {
  struct Case {
    GridCell from;
    int key;
    int element;
    GridCell to;
  };
  const Case cases[] = {
      {{2, 2}, 'l', 5, {2, 13}},    // beryllium across the gap to boron
      {{6, 3}, 'L', 58, {9, 4}},    // lanthanum into the detached row
      {{9, 17}, '9', 72, {6, 4}},   // lutetium back to hafnium
      {{4, 8}, 'k', 13, {3, 13}},   // iron up to aluminium
      {{6, 10}, 'J', 64, {9, 10}},  // platinum down over the empty rows
      {{10, 4}, 'h', 89, {7, 3}},   // thorium left to actinium
  };
  for (const Case& c : cases) {
    CursorCell = c.from;
    EXPECT_EQ(stepCursor(c.key), c.element) << c.key << " from " << c.from.row << "," << c.from.column;
    EXPECT_EQ(CursorCell, c.to);
  }
}

TEST_F(StepCursorTest, AKeyThatIsNoMovementReturnsZeroAndLeavesTheCursor) {
  for (int key : {int{'q'}, int{'r'}, int{'R'}, 13, int{' '}, int{'0'}, int{'8'}, int{'x'}}) {
    CursorCell = {4, 8};
    EXPECT_EQ(stepCursor(key), 0) << key;
    EXPECT_EQ(CursorCell, (GridCell{4, 8}));
  }
}

TEST(IonicRadiusRowTest, StatesAlwaysCarryTheirSignAndFieldsTakeTheirOwnWidth) {
  ElementRecord e{};
  const struct {
    int charge, coordination;
    const char* radius;
    const char* line;
  } cases[] = {
      {1, 4, "1.13", "   +1                4                  1.13  Ang.\n"},
      {2, 12, "0.785", "   +2                12                  0.785  Ang.\n"},
      {0, 0, "N.A.", "   +0                0                  N.A.  Ang.\n"},
      {-2, 6, "1.40", "   -2                6                  1.40  Ang.\n"},
  };
  for (const auto& c : cases) {
    e.ionicCharge[3] = c.charge;
    e.coordinationNumber[3] = c.coordination;
    set(e.ionicRadius[3], c.radius);
    char line[96];
    formatIonicRadiusRow(line, sizeof line, e, 3);
    EXPECT_STREQ(line, c.line);
  }
}

}  // namespace
