// The detail page's placed texts (places, columns that follow the texts'
// lengths, units), drawn through the screen's own drawing onto a curses
// screen that writes nowhere and read back cell by cell; and the one-key
// cursor step of the screens that follow the cursor.
#include <curses.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "detail/element_detail.h"
#include "detail/element_page.h"
#include "detail/ionic_radius_rows.h"
#include "elements/element_record.h"
#include "table/cursor.h"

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
ElementRecord makeRecord(int z, const char* name, const char* symbol, NaturalState state,
                         std::initializer_list<Isotope> isotopes, std::initializer_list<int> oxidation) {
  ElementRecord e{};
  e.atomicNumber = z;
  set(e.name, name);
  set(e.symbol, symbol);
  set(e.weightText, "55.847");
  e.naturalState = state;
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
  return makeRecord(26, "Iron", "Fe", NaturalState::Solid,
                    {{"5.82", "53.9396"}, {"91.66", "55.9349"}, {"2.19", "56.9354"}, {"0.33", "57.9333"}},
                    {6, 3, 2, 0, -2});
}

// An 80x24 curses screen that writes to /dev/null: what the page draws is
// read back from it as a terminal would show it, wraps and overwrites
// included.
class DetailPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    output = std::fopen("/dev/null", "w");
    input = std::fopen("/dev/null", "r");
    screen = newterm("vt100", output, input);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(LINES, 24);
    ASSERT_EQ(COLS, 80);
  }
  static void TearDownTestSuite() {
    endwin();
    delscreen(screen);
    std::fclose(output);
    std::fclose(input);
  }
  static inline SCREEN* screen = nullptr;
  static inline std::FILE* output = nullptr;
  static inline std::FILE* input = nullptr;

  // Larger than a comfortable stack frame.
  std::unique_ptr<DetailPage> page = std::make_unique<DetailPage>();
  DescriptionParagraph description = {"first line", "second line", "", "", "", "", "", "", "", "", "", "", "last line"};

  void compose(const ElementRecord& e) {
    composeDetailPage(*page, e, description);
    wclear(stdscr);
    drawDetailPage(*page);
  }

  // The row as the screen shows it; trailing blanks dropped.
  std::string row(int r) const {
    std::string line;
    for (int c = 0; c < COLS; ++c) line += static_cast<char>(mvwinch(stdscr, r, c) & A_CHARTEXT);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  // The left part of a row, where isotopes and oxidation states stand.
  std::string left(int r) const {
    const std::string line = row(r).substr(0, 50);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  // The text placed to start at (r, c), or nullptr.
  const char* textAt(int r, int c) const {
    for (int i = 0; i < page->count; ++i)
      if (page->texts[i].row == r && page->texts[i].column == c) return page->texts[i].text;
    return nullptr;
  }

  int textsInRow(int r, int fromColumn, int toColumn) const {
    int n = 0;
    for (int i = 0; i < page->count; ++i)
      n += page->texts[i].row == r && page->texts[i].column >= fromColumn && page->texts[i].column < toColumn;
    return n;
  }

  // The last column covered by the texts that start in row r from
  // `fromColumn` up to `toColumn`; -1 when none starts there.
  int lastColumn(int r, int fromColumn, int toColumn) const {
    int last = -1;
    for (int i = 0; i < page->count; ++i) {
      const PlacedText& t = page->texts[i];
      if (t.row == r && t.column >= fromColumn && t.column < toColumn)
        last = std::max(last, t.column + static_cast<int>(std::strlen(t.text)) - 1);
    }
    return last;
  }

  // The rightmost text that starts in row r before `toColumn`, or nullptr.
  const PlacedText* lastText(int r, int toColumn = DetailPageColumns) const {
    const PlacedText* last = nullptr;
    for (int i = 0; i < page->count; ++i) {
      const PlacedText& t = page->texts[i];
      if (t.row == r && t.column < toColumn && (last == nullptr || t.column > last->column)) last = &t;
    }
    return last;
  }
};

TEST_F(DetailPageTest, PropertiesStandAtTheirPlacesWithUnitsOneBlankAfterTheValues) {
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

TEST_F(DetailPageTest, EachValueIsOneTextAtItsPlaceNumbersInTheirPrintedForm) {
  const ElementRecord e = iron();
  compose(e);
  struct Expected {
    int row, column;
    const char* text;
  };
  // clang-format off
  const Expected texts[] = {
      {1, 32, "Iron"},   {2, 17, "Fe"},       {2, 60, "55.847"},   {3, 17, "26"},
      {3, 60, "Solid"},  {7, 60, "4.700000"}, {7, 68, "%"},        {11, 11, "4"},
      {2, 0, "Atomic Symbol :"},              {9, 0, "1s2 2s2 2p6 3s2 3p6 3d6 4s2"},
      {12, 0, "5.82"},   {12, 30, "53.9396"}, {15, 0, "0.33"},
  };
  // clang-format on
  for (const Expected& x : texts) EXPECT_STREQ(textAt(x.row, x.column), x.text) << x.row << "," << x.column;
  // A phrase is one text; the columns it runs over start none.
  EXPECT_EQ(textsInRow(2, 0, 17), 1);
  EXPECT_EQ(textsInRow(8, 0, 80), 1);
}

TEST_F(DetailPageTest, TemperaturesAreCelsiusAndOnlyGasesHaveGramsPerLitre) {
  ElementRecord hydrogen =
      makeRecord(1, "Hydrogen", "H", NaturalState::Gas, {{"99.985", "1.007825"}, {"0.015", "2.0140"}}, {1, -1});
  set(hydrogen.density, "0.08988");
  set(hydrogen.meltingPoint, "-259.14");
  set(hydrogen.boilingPoint, "-252.87");
  hydrogen.naturalAbundance = 0.88;
  compose(hydrogen);
  EXPECT_EQ(row(4).substr(0, 27), "Melting Point :  -259.14 C ");
  EXPECT_EQ(row(5).substr(0, 27), "Boiling Point :  -252.87 C ");
  EXPECT_EQ(row(4).substr(40), "Density          :  0.08988 g/l");
  EXPECT_EQ(row(7).substr(40), "Nat. Rel. Abund. :  0.880000%");

  for (NaturalState state : {NaturalState::Solid, NaturalState::Liquid}) {
    hydrogen.naturalState = state;
    compose(hydrogen);
    EXPECT_EQ(row(4).substr(40), "Density          :  0.08988 kg/l") << naturalStateName(state);
    EXPECT_EQ(row(4).substr(0, 27), "Melting Point :  -259.14 C ") << naturalStateName(state);
    EXPECT_EQ(row(3).substr(40), std::string("Natural State    :  ") + naturalStateName(state));
  }
}

TEST_F(DetailPageTest, AnAbundanceOfNinePrintedCharactersLosesItsLastToThePercentSign) {
  ElementRecord e = iron();
  e.naturalAbundance = 49.4;
  compose(e);
  EXPECT_EQ(row(7).substr(60), "49.40000%");
  e.naturalAbundance = 0.0;
  compose(e);
  EXPECT_EQ(row(7).substr(60), "0.000000%");
}

// Six decimals would round protactinium's 1.4e-10 % to "0.000000", bismuth's
// 8.5e-7 to "0.000001" and palladium's 1.5e-6 to "0.000002": every figure
// below a ten-thousandth of a per cent stands in exponent form with two
// significant figures, short enough to keep the "%" at column 68.
TEST_F(DetailPageTest, AnAbundanceBelowATenThousandthShowsTwoSignificantFigures) {
  ElementRecord e = iron();
  const std::pair<double, const char*> cases[] = {{1.4e-10, "1.4e-10 %"}, {1e-7, "1.0e-07 %"},  {4.9e-7, "4.9e-07 %"},
                                                  {8.5e-7, "8.5e-07 %"},  {1e-6, "1.0e-06 %"},  {1.5e-6, "1.5e-06 %"},
                                                  {8.5e-5, "8.5e-05 %"},  {0.0001, "0.000100%"}};
  for (const auto& [abundance, shown] : cases) {
    e.naturalAbundance = abundance;
    compose(e);
    EXPECT_EQ(row(7).substr(60), shown) << abundance;
  }
}

TEST_F(DetailPageTest, FourIsotopesAndFiveOxidationStates) {
  compose(iron());
  EXPECT_EQ(left(11), " There are 4  naturally occuring isotopes:");
  EXPECT_EQ(left(12), "5.82 percent of isotope mass: 53.9396 (a.m.u.)");
  EXPECT_EQ(left(13), "91.66 percent of isotope mass: 55.9349 (a.m.u.)");
  EXPECT_EQ(left(14), "2.19 percent of isotope mass: 56.9354 (a.m.u.)");
  EXPECT_EQ(left(15), "0.33 percent of isotope mass: 57.9333 (a.m.u.)");
  EXPECT_EQ(left(16), "Iron has  5 common oxidation states:");
  EXPECT_EQ(left(17), "6 , 3 , 2 , 0 , -2");
  EXPECT_EQ(left(18), "");
  // The values every four columns, the commas two columns after them.
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(textAt(17, 4 * i + 2), ",") << i;
  EXPECT_STREQ(textAt(17, 16), "-2");
  EXPECT_EQ(textsInRow(17, 0, 50), 9);
}

TEST_F(DetailPageTest, IsotopeColumnsFollowTheLengthsOfAbundanceAndMass) {
  const ElementRecord oxygen =
      makeRecord(8, "Oxygen", "O", NaturalState::Gas, {{"99.759", "15.994915"}, {"0.037", "16.999133"}}, {-2});
  compose(oxygen);
  EXPECT_STREQ(textAt(12, 0), "99.759");
  EXPECT_STREQ(textAt(12, 7), "percent of isotope mass:");
  EXPECT_STREQ(textAt(12, 32), "15.994915");
  EXPECT_STREQ(textAt(12, 42), "(a.m.u.)");  // ends at column 49, left of the description
  EXPECT_STREQ(textAt(13, 6), "percent of isotope mass:");
  EXPECT_STREQ(textAt(13, 41), "(a.m.u.)");
  // An empty mass text still leaves its blank.
  const ElementRecord europium =
      makeRecord(63, "Europium", "Eu", NaturalState::Solid, {{"47.82", "150.9196"}, {"52.18", ""}}, {3, 2});
  compose(europium);
  EXPECT_EQ(left(13), "52.18 percent of isotope mass:  (a.m.u.)");
}

TEST_F(DetailPageTest, NoIsotopesPutsTheOxidationHeadingOnRowTwelve) {
  compose(makeRecord(43, "Technetium", "Tc", NaturalState::Solid, {}, {7, 6, 4}));
  EXPECT_EQ(left(11), " There are no naturally occuring isotopes.");
  EXPECT_EQ(left(12), "Technetium has  3 common oxidation states:");
  EXPECT_EQ(left(13), "7 , 6 , 4");
  EXPECT_EQ(left(14), "");
}

TEST_F(DetailPageTest, OneIsotopeAndOneOxidationState) {
  compose(makeRecord(11, "Sodium", "Na", NaturalState::Solid, {{"100", "22.9898"}}, {1}));
  EXPECT_EQ(left(11), " There is 1 naturally occuring isotope:");
  EXPECT_EQ(left(12), "100 percent of isotope mass: 22.9898 (a.m.u.)");
  EXPECT_EQ(left(13), "Sodium has 1 common oxidation state:");
  EXPECT_STREQ(textAt(13, 11), "1");
  EXPECT_EQ(left(14), "1");
  EXPECT_EQ(textsInRow(14, 0, 50), 1);  // no comma after the only value
}

TEST_F(DetailPageTest, TenIsotopesFillTheScreenDownToTheLastRow) {
  const ElementRecord tin = makeRecord(50, "Tin", "Sn", NaturalState::Solid,
                                       {{"0.96", "111.904826"},
                                        {"0.66", "113.902784"},
                                        {"0.35", "114.903348"},
                                        {"14.30", "115.901747"},
                                        {"7.61", "116.902956"},
                                        {"24.03", "117.901609"},
                                        {"8.58", "118.903311"},
                                        {"32.85", "119.902199"},
                                        {"4.72", "unknown"},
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

TEST_F(DetailPageTest, NoOxidationStatesLeavesBothRowsEmpty) {
  compose(makeRecord(2, "Helium", "He", NaturalState::Gas, {{"0.00013", "3.01603"}, {"100", "4.00260"}}, {}));
  EXPECT_EQ(left(14), "");
  EXPECT_EQ(left(15), "");
  EXPECT_EQ(textsInRow(14, 0, 50) + textsInRow(15, 0, 50), 0);
}

TEST_F(DetailPageTest, ATwoDigitStateCountKeepsItsBlankBeforeTheHeading) {
  for (int count : {10, 11}) {
    ElementRecord e = makeRecord(26, "Iron", "Fe", NaturalState::Solid, {}, {});
    for (int i = 0; i < count; ++i) e.oxidationStates[e.oxidationStateCount++] = i;
    compose(e);
    EXPECT_EQ(left(12), "Iron has  " + std::to_string(count) + " common oxidation states:");
  }
}

TEST_F(DetailPageTest, FullGroupsNeverPlaceTextsBelowTheScreen) {
  ElementRecord e = iron();
  e.isotopeCount = GroupSlots;
  e.oxidationStateCount = GroupSlots;
  for (int i = 4; i < GroupSlots; ++i) set(e.isotopeAbundance[i], ("1" + std::to_string(i)).c_str());
  compose(e);  // the page's capacity holds the fullest page
  EXPECT_STREQ(textAt(23, 0), "111");
  for (int i = 0; i < page->count; ++i) {
    EXPECT_LT(page->texts[i].row, 24);
    EXPECT_LT(page->texts[i].column, 80);
  }
  // A count beyond the slots reads no further than the slots.
  e.isotopeCount = 99;
  e.oxidationStateCount = -3;
  compose(e);
  EXPECT_STREQ(textAt(11, 11), "15");
}

TEST_F(DetailPageTest, TheDescriptionTakesRowsElevenToTwentyThreeFromColumnFifty) {
  compose(iron());
  for (int line = 0; line < DescriptionLines; ++line) {
    EXPECT_STREQ(textAt(11 + line, 50), description[line]) << line;
    EXPECT_EQ(textsInRow(11 + line, 50, 80), 1) << line;
  }
  EXPECT_EQ(row(11).substr(50), "first line");
  EXPECT_EQ(row(23).substr(50), "last line");
}

TEST_F(DetailPageTest, ANewElementLeavesNothingOfThePreviousOne) {
  compose(makeRecord(50, "Tin", "Sn", NaturalState::Solid,
                     {{"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"},
                      {"1", "2"}},
                     {4, 2}));
  compose(makeRecord(2, "Helium", "He", NaturalState::Gas, {}, {}));
  EXPECT_EQ(left(11), " There are no naturally occuring isotopes.");
  for (int r = 12; r < DetailPageRows; ++r) {
    EXPECT_EQ(textsInRow(r, 0, 50), 0) << r;
    EXPECT_EQ(left(r), "") << r;
  }
  EXPECT_EQ(textsInRow(11, 0, 80), 2);
}

// Facts of every element's page that hold whatever the data: the identity
// is the record's own, units stand one blank after their own values.
TEST_F(DetailPageTest, EveryElementsPageShowsItsOwnRecordAndDescription) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    composeDetailPage(*page, e, ElementDescription[z]);
    SCOPED_TRACE(e.name);
    EXPECT_STREQ(textAt(1, 32), e.name);
    EXPECT_STREQ(textAt(2, 17), e.symbol);
    EXPECT_EQ(textAt(3, 17), std::to_string(z));
    EXPECT_STREQ(textAt(2, 61 + static_cast<int>(std::strlen(e.weightText))), "a.m.u.");
    EXPECT_STREQ(textAt(4, 18 + static_cast<int>(std::strlen(e.meltingPoint))), "C");
    EXPECT_STREQ(textAt(5, 18 + static_cast<int>(std::strlen(e.boilingPoint))), "C");
    EXPECT_STREQ(textAt(4, 61 + static_cast<int>(std::strlen(e.density))),
                 e.naturalState == NaturalState::Gas ? "g/l" : "kg/l");
    EXPECT_STREQ(textAt(5, 61 + static_cast<int>(std::strlen(e.ionizationEnergy))), "volts");
    EXPECT_STREQ(textAt(6, 61 + static_cast<int>(std::strlen(e.specificHeat))), "cal/gm K");
    EXPECT_STREQ(textAt(23, 50), ElementDescription[z][12]);
    const int isotopes = e.isotopeCount;
    const int states = e.oxidationStateCount;
    if (states > 0) {
      EXPECT_STREQ(textAt(12 + isotopes, 0), e.name);
      EXPECT_STREQ(textAt(12 + isotopes, static_cast<int>(std::strlen(e.name)) + 1), "has");
    }
    // Drawn row by row, left to right, so that what follows a long text
    // overwrites it as on the screen.
    for (int i = 1; i < page->count; ++i) {
      const PlacedText& a = page->texts[i - 1];
      const PlacedText& b = page->texts[i];
      EXPECT_TRUE(a.row < b.row || (a.row == b.row && a.column < b.column)) << i;
    }
  }
}

// Every element's data against the layout: where each line ends, computed
// from the composed page. An isotope line, "(a.m.u.)" last, ends left of the
// description; a description line and the specific heat's unit end by the
// screen's last column; a non-zero abundance never prints as zero. Then, for
// every text, that it ends before the next one of its row starts.
TEST_F(DetailPageTest, EveryElementsTextsFitTheirPlaces) {
  constexpr int LastColumn = DetailPageColumns - 1;
  constexpr int Carbon = 6;  // its historical paragraph keeps a line of 31 characters
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    composeDetailPage(*page, e, ElementDescription[z]);
    SCOPED_TRACE(e.name);
    for (int i = 0; i < e.isotopeCount; ++i) {
      const int row = 12 + i;
      EXPECT_LT(lastColumn(row, 0, DetailDescriptionColumn), DetailDescriptionColumn)
          << e.isotopeAbundance[i] << " " << e.isotopeMass[i];
      const PlacedText* unit = lastText(row, DetailDescriptionColumn);
      ASSERT_NE(unit, nullptr) << "isotope " << i;
      EXPECT_STREQ(unit->text, "(a.m.u.)");
    }
    for (int line = 0; line < DescriptionLines; ++line)
      if (z != Carbon) {
        EXPECT_LE(lastColumn(11 + line, DetailDescriptionColumn, DetailPageColumns), LastColumn)
            << ElementDescription[z][line];
      }
    const PlacedText* heatUnit = lastText(6);
    ASSERT_NE(heatUnit, nullptr);
    EXPECT_STREQ(heatUnit->text, "cal/gm K");
    EXPECT_LE(lastColumn(6, 0, DetailPageColumns), LastColumn) << e.specificHeat;
    // The printed abundance is the text just before the "%".
    const PlacedText* percent = lastText(7);
    ASSERT_TRUE(percent != nullptr && percent != page->texts && std::strcmp(percent->text, "%") == 0);
    const PlacedText& abundance = percent[-1];
    EXPECT_EQ(abundance.row, 7);
    if (e.naturalAbundance != 0.0) {
      EXPECT_GT(std::strtod(abundance.text, nullptr), 0.0) << abundance.text << " for " << e.naturalAbundance;
    }

    for (int i = 0; i < page->count; ++i) {
      const PlacedText& t = page->texts[i];
      const int end = t.column + static_cast<int>(std::strlen(t.text)) - 1;
      const bool lastInRow = i + 1 == page->count || page->texts[i + 1].row != t.row;
      if (lastInRow) {
        if (!(z == Carbon && t.column == DetailDescriptionColumn)) {
          EXPECT_LE(end, LastColumn) << t.row << "," << t.column << " " << t.text;
        }
        continue;
      }
      const PlacedText& next = page->texts[i + 1];
      // By design the "%" stands on the ninth character of an abundance of
      // ten percent or more ("49.40000%").
      if (&next == percent) continue;
      EXPECT_LT(end, next.column) << t.row << "," << t.column << " " << t.text << " runs into " << next.text;
    }
  }
}

// A text that runs past the next text's column is overwritten by it, and
// one that passes column 79 wraps onto the next row, as on the screen.
TEST_F(DetailPageTest, LongTextsAreOverwrittenAndWrapAsOnTheScreen) {
  ElementRecord e = iron();
  set(e.isotopeMass[0], "53.9396123456789012345");  // 22 characters: runs into the description's column
  set(description[1], "0123456789012345678901234567890");
  set(description[8], "abcdefghijklmnopqrstuvwxyzABCDE");
  compose(e);
  // The description overwrites the mass from column 50, "(a.m.u.)" at 53
  // overwrites the description.
  EXPECT_EQ(row(12),
            "5.82 percent of isotope mass: 53.93961234567890123"
            "012"
            "(a.m.u.)"
            "1234567890123456789");
  // 31 characters from column 50 pass column 79: the last wraps to the next
  // row, where nothing stands at column 0.
  EXPECT_EQ(row(20), "E");
}

KeyEvent keyTyped(int byte) { return decodeKey(byte, {}); }

KeyEvent sequence(const char* bytes) {
  const std::string_view text(bytes);
  return decodeKey(27, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

// The one-key step: which keys move the cursor, which leave.
TEST(CursorStepTest, LettersDigitNineAndArrowsMoveEveryOtherKeyLeaves) {
  struct Case {
    KeyEvent key;
    Direction direction;
  };
  // clang-format off
  const Case cases[] = {
      {keyTyped('k'), Direction::Up},       {keyTyped('K'), Direction::Up},       {keyTyped('j'), Direction::Down},
      {keyTyped('J'), Direction::Down},     {keyTyped('h'), Direction::Left},     {keyTyped('H'), Direction::Left},
      {keyTyped('l'), Direction::Right},    {keyTyped('L'), Direction::Right},    {keyTyped('9'), Direction::Right},
      {sequence("[A"), Direction::Up},   {sequence("[B"), Direction::Down}, {sequence("[C"), Direction::Right},
      {sequence("[D"), Direction::Left}, {sequence("OA"), Direction::Up},
      // ESC [ 2 x ~: x acts as if typed alone.
      {sequence("[2l~"), Direction::Right}, {sequence("[2K~"), Direction::Up}, {sequence("[29~"), Direction::None},
      {sequence("[28~"), Direction::None},  {sequence("[21~"), Direction::None}, {sequence("[2A~"), Direction::None},
      {sequence("[Z"), Direction::None},    {sequence(""), Direction::None},
      {keyTyped('q'), Direction::None},     {keyTyped('Q'), Direction::None},     {keyTyped('r'), Direction::None},
      {keyTyped('R'), Direction::None},     {keyTyped(13), Direction::None},      {keyTyped(' '), Direction::None},
      {keyTyped('0'), Direction::None},     {keyTyped('1'), Direction::None},     {keyTyped('8'), Direction::None},
      {keyTyped('?'), Direction::None},     {keyTyped('i'), Direction::None},     {keyTyped('w'), Direction::None},
      {keyTyped('['), Direction::None},     {keyTyped('A'), Direction::None},     {keyTyped('C'), Direction::None},
      {keyTyped(0), Direction::None},       {keyTyped(127), Direction::None},     {keyTyped('k' + 128), Direction::None},
      {keyTyped('K' + 128), Direction::None}, {keyTyped(255), Direction::None},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(cursorDirection(c.key), c.direction) << "kind " << static_cast<int>(c.key.kind) << " code " << c.key.code;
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
    char key;
    int element;
    GridCell to;
  };
  // clang-format off
  const Case cases[] = {
      {{2, 2}, 'l', 5, {2, 13}},    // beryllium across the gap to boron
      {{6, 3}, 'L', 58, {9, 4}},    // lanthanum into the detached row
      {{9, 17}, '9', 72, {6, 4}},   // lutetium back to hafnium
      {{4, 8}, 'k', 13, {3, 13}},   // iron up to aluminium
      {{6, 10}, 'J', 64, {9, 10}},  // platinum down over the empty rows
      {{10, 4}, 'h', 89, {7, 3}},   // thorium left to actinium
  };
  // clang-format on
  for (const Case& c : cases) {
    CursorCell = c.from;
    EXPECT_EQ(stepCursor(keyTyped(c.key)), c.element) << c.key << " from " << c.from.row << "," << c.from.column;
    EXPECT_EQ(CursorCell, c.to);
  }
}

TEST_F(StepCursorTest, AKeyThatIsNoMovementReturnsZeroAndLeavesTheCursor) {
  for (int key : {int{'q'}, int{'r'}, int{'R'}, 13, int{' '}, int{'0'}, int{'8'}, int{'x'}}) {
    CursorCell = {4, 8};
    EXPECT_EQ(stepCursor(keyTyped(key)), 0) << key;
    EXPECT_EQ(CursorCell, (GridCell{4, 8}));
  }
}

// The state, coordination number and crystal radius take their own widths;
// the effective ionic radius stands at a column of its own, two right of
// its heading, as the crystal radius stands to its own.
TEST(IonicRadiusRowTest, StatesAlwaysCarryTheirSignAndFieldsTakeTheirOwnWidth) {
  ElementRecord e{};
  const struct {
    int charge, coordination;
    const char* crystal;
    const char* effective;
    const char* line;
    // clang-format off
  } cases[] = {
      {1, 4, "1.13", "0.99",    "   +1                4                  1.13  Ang.      0.99  Ang.\n"},
      {2, 12, "0.785", "0.645", "   +2                12                  0.785  Ang.    0.645  Ang.\n"},
      {0, 0, "N.A.", "N.A.",    "   +0                0                  N.A.  Ang.      N.A.  Ang.\n"},
      {-2, 6, "1.26", "1.40",   "   -2                6                  1.26  Ang.      1.40  Ang.\n"},
      {5, 3, "0.044", "-0.104", "   +5                3                  0.044  Ang.     -0.104  Ang.\n"},
      // clang-format on
  };
  for (const auto& c : cases) {
    e.ionicCharge[3] = c.charge;
    e.coordinationNumber[3] = c.coordination;
    set(e.ionicRadius[3], c.crystal);
    set(e.effectiveIonicRadius[3], c.effective);
    char line[96];
    formatIonicRadiusRow(line, sizeof line, e, 3);
    EXPECT_STREQ(line, c.line);
    const std::string heading = IonicRadiusHeading, above = IonicRadiusHeadingAbove;
    // A two-digit coordination number moves the crystal radius one right.
    const std::size_t wider = c.coordination >= 10 ? 1 : 0;
    EXPECT_EQ(std::string(line).find(c.crystal, 38), heading.find("radius") + 2 + wider) << line;
    EXPECT_EQ(std::string(line).find(c.effective, 48), heading.find("ionic radius") + 2) << line;
    EXPECT_EQ(above.find("Crystal"), heading.find("radius"));
    EXPECT_EQ(above.find("Effective"), heading.find("ionic radius"));
  }
}

}  // namespace

namespace {

// The properties that answers outside the page use are the page's own: each
// value and unit stands on the page where the page puts it.
TEST_F(DetailPageTest, ThePropertiesListedAreThoseThePageShows) {
  const ElementRecord e = iron();
  compose(e);
  DetailProperties properties;
  listDetailProperties(e, properties);
  // clang-format off
  const struct { const char* name; const char* value; const char* unit; int row, column; } expected[] = {
    {"name",                   "Iron",                        "",         1, 32},
    {"symbol",                 "Fe",                          "",         2, 17},
    {"atomic number",          "26",                          "",         3, 17},
    {"atomic weight",          "55.847",                      "a.m.u.",   2, 60},
    {"natural state",          "Solid",                       "",         3, 60},
    {"melting point",          "1553.",                       "C",        4, 17},
    {"boiling point",          "2750",                        "C",        5, 17},
    {"density",                "7.86",                        "kg/l",     4, 60},
    {"ionization energy",      "7.87",                        "volts",    5, 60},
    {"covalent radius",        "1.27",                        "",         6, 17},
    {"specific heat",          "0.106",                       "cal/gm K", 6, 60},
    {"crystal structure",      "cubic, body centered",        "",         7, 17},
    {"natural abundance",      "4.700000",                    "%",        7, 60},
    {"electron configuration", "1s2 2s2 2p6 3s2 3p6 3d6 4s2", "",         9, 0},
  };
  // clang-format on
  static_assert(std::size(expected) == DetailPropertyCount);
  for (int i = 0; i < DetailPropertyCount; ++i) {
    const auto& x = expected[i];
    EXPECT_STREQ(properties[i].name, x.name);
    EXPECT_STREQ(properties[i].value, x.value) << x.name;
    EXPECT_STREQ(properties[i].unit, x.unit) << x.name;
    ASSERT_NE(textAt(x.row, x.column), nullptr) << x.name;
    EXPECT_STREQ(textAt(x.row, x.column), x.value) << x.name;
    const std::string shown = row(x.row).substr(static_cast<std::size_t>(x.column));
    EXPECT_EQ(shown.substr(0, std::strlen(x.value)), x.value) << x.name;
    if (x.unit[0] != '\0') {
      EXPECT_NE(shown.find(x.unit), std::string::npos) << x.name;
    }
  }
  // Every element's list follows its record.
  for (int z = 1; z <= ElementCount; ++z) {
    listDetailProperties(ElementTable[z], properties);
    EXPECT_STREQ(properties[0].value, ElementTable[z].name);
    EXPECT_STREQ(properties[3].value, ElementTable[z].weightText);
    EXPECT_STREQ(properties[13].value, ElementTable[z].electronConfiguration);
    EXPECT_EQ(listedIsotopes(ElementTable[z]), ElementTable[z].isotopeCount);
    EXPECT_EQ(listedOxidationStates(ElementTable[z]), ElementTable[z].oxidationStateCount);
  }
}

TEST(DescriptionParagraph, LinesJoinedByOneBlank) {
  char out[DescriptionParagraphCapacity];
  const DescriptionParagraph words = {
      "Iron was known  ", "to the ancients.", "", "A well-", "known metal, com-", "pounds", "", "", "", "", "", "", ""};
  joinDescription(words, out, sizeof out);
  EXPECT_STREQ(out, "Iron was known to the ancients. A well-known metal, com-pounds");
  const DescriptionParagraph empty = {};
  joinDescription(empty, out, sizeof out);
  EXPECT_STREQ(out, "");
  // Cut at a line's end when the buffer is short, never in a line.
  char shortOut[24];
  joinDescription(words, shortOut, sizeof shortOut);
  EXPECT_STREQ(shortOut, "Iron was known");
  // Every description fits.
  for (int z = 1; z <= ElementCount; ++z) {
    joinDescription(ElementDescription[z], out, sizeof out);
    std::string lines;
    for (const char* line : ElementDescription[z]) lines += line;
    std::string joined = out;
    std::erase(lines, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, lines) << z;
  }
}

}  // namespace
