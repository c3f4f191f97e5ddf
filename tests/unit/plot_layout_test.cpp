// The plot of a property against atomic number, computed apart from the
// screen: where each element's point stands, how the dots are written, the
// axes and their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element_record.h"
#include "platform/character_set.h"
#include "support/table_edition.h"
#include "trends/plot_layout.h"
#include "trends/plot_series.h"

namespace {

// The first ionization energies as the plot shows them.
PlotSeries plotIonisationSeries() {
  // Leaves every slot not filled by fillPlotSeries zeroed before the ionization energies are put
  // in.
  PlotSeries series{};
  fillPlotSeries(TrendProperty::IonizationEnergy, series);
  return series;
}

// Builds a series from plain values: element z takes values[z - 1], so slot 0 is never used. A NaN
// marks an element with no value. On a log scale, values at or below zero are left off by the
// layout.
PlotSeries plotSeriesOf(const std::vector<double>& values, bool logScale = false) {
  PlotSeries series{};
  series.count = static_cast<int>(values.size());
  series.label = "test";
  series.unit = "u";
  series.logScale = logScale;
  for (int z = 1; z <= series.count; ++z) {
    // A NaN entry clears has[z], so that element gets no point. Its value is still copied in.
    series.has[z] = !std::isnan(values[z - 1]);
    series.value[z] = values[z - 1];
  }
  return series;
}

// The characters of a row, a braille cell as one (its bits above 0xFF).
std::vector<unsigned> plotCellsOf(const char* row) {
  // A byte 0xE2 starts a three-byte UTF-8 sequence, which is read as a braille cell. The low two
  // bits of the second byte become bits 6–7 of the dot pattern, and the third byte's low six bits
  // become bits 0–5. For example, U+2801 (E2 A0 81) gives 0x101. Setting 0x100 keeps an empty
  // pattern apart from every single byte. Any other byte counts as one cell.
  std::vector<unsigned> cells;
  for (const unsigned char* b = reinterpret_cast<const unsigned char*>(row); *b != '\0';) {
    if (*b == 0xE2) {
      cells.push_back(0x100u | ((b[1] & 0x03u) << 6) | (b[2] & 0x3Fu));
      b += 3;
    } else {
      cells.push_back(*b++);
    }
  }
  return cells;
}

constexpr PlotGlyphs BothGlyphs[] = {PlotGlyphs::Braille, PlotGlyphs::Asterisk};
constexpr TableEdition BothEditions[] = {TableEdition::Classic, TableEdition::Modern};

// Every test calls layOutPlot into this before reading it, so no test depends on another's layout.
PlotLayout plotLaidOut;  // large: in static storage, as the program keeps it

TEST(PlotLayout, IonisationEnergyPeaksAtHeliumAndSinksAtTheAlkaliMetals) {
  // Periods 2 to 7 by their first and last atomic number; each starts with
  // its alkali metal.
  constexpr int Periods[][2] = {{3, 10}, {11, 18}, {19, 36}, {37, 54}, {55, 86}, {87, 118}};
  for (const TableEdition edition : BothEditions)
    for (const PlotGlyphs glyphs : BothGlyphs) {
      ShownTableEdition shown(edition);
      const PlotSeries series = plotIonisationSeries();
      layOutPlot(series, glyphs, plotLaidOut);
      SCOPED_TRACE(elementsOnTable());
      SCOPED_TRACE(glyphs == PlotGlyphs::Braille ? "braille" : "asterisk");
      // dotHeight counts down from the top, so the smallest non-negative height is the highest
      // point. A negative height means no point. highest == 0 stands for none found yet, since z
      // starts at 1.
      int highest = 0;
      for (int z = 1; z <= series.count; ++z)
        if (plotLaidOut.dotHeight[z] >= 0 &&
            (highest == 0 || plotLaidOut.dotHeight[z] < plotLaidOut.dotHeight[highest]))
          highest = z;
      EXPECT_EQ(highest, 2);
      // Helium must also be on the first row of the plot.
      EXPECT_EQ(plotLaidOut.row[2], PlotTopRow);
      for (const auto& period : Periods) {
        const int alkali = period[0];
        ASSERT_GE(plotLaidOut.dotHeight[alkali], 0) << alkali;
        // The z <= series.count bound cuts period 7 short when the series holds fewer elements
        // than 118.
        for (int z = alkali + 1; z <= period[1] && z <= series.count; ++z) {
          // Strictly above it in dots; in whole rows of "*" no lower.
          if (glyphs == PlotGlyphs::Braille)
            EXPECT_LT(plotLaidOut.dotHeight[z], plotLaidOut.dotHeight[alkali]) << z;
          else
            EXPECT_LE(plotLaidOut.dotHeight[z], plotLaidOut.dotHeight[alkali]) << z;
        }
      }
    }
}

TEST(PlotLayout, EveryRowFitsTheScreenAndAsterisksWriteAsciiOnly) {
  for (const TableEdition edition : BothEditions)
    for (const PlotGlyphs glyphs : BothGlyphs) {
      ShownTableEdition shown(edition);
      layOutPlot(plotIonisationSeries(), glyphs, plotLaidOut);
      for (int r = 0; r < PlotLines; ++r) {
        SCOPED_TRACE(plotLaidOut.rows[r]);
        // Width is counted in cells, not bytes, so a three-byte braille cell takes one screen
        // column.
        EXPECT_LE(plotCellsOf(plotLaidOut.rows[r]).size(), std::size_t{PlotScreenColumns});
        if (glyphs != PlotGlyphs::Asterisk) continue;
        // In asterisk mode every byte of every row must be below 0x80.
        for (const char* b = plotLaidOut.rows[r]; *b != '\0'; ++b) EXPECT_LT(static_cast<unsigned char>(*b), 0x80);
      }
    }
}

// The dots read back from the rows: dots[y][x], in dots from the top left of
// the plot (one a cell for "*").
std::vector<std::vector<bool>> plotDotsShown(const PlotLayout& layout) {
  const bool braille = layout.glyphs == PlotGlyphs::Braille;
  const int across = braille ? 2 : 1;
  const int down = braille ? 4 : 1;
  // Braille packs two dots across and four down in each cell. An asterisk is a single dot.
  std::vector<std::vector<bool>> dots(PlotHeight * down, std::vector<bool>(PlotWidth * across, false));
  // Braille dots 1-2-3 and 7 down the left of a cell, 4-5-6 and 8 down its
  // right.
  constexpr unsigned Dots[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
  for (int r = 0; r < PlotHeight; ++r) {
    std::vector<unsigned> cells = plotCellsOf(layout.rows[PlotTopRow + r]);
    // Short rows are padded with spaces, so columns past a row's end read as blank.
    cells.resize(PlotScreenColumns, ' ');
    for (int c = 0; c < PlotWidth; ++c) {
      const unsigned cell = cells[PlotLeftColumn + c];
      if (!braille) {
        EXPECT_TRUE(cell == ' ' || cell == '*') << cell;
        dots[r][c] = cell == '*';
        continue;
      }
      // An empty braille pattern (0x100) fails this check, so a cell with no dots must be written
      // as a space.
      EXPECT_TRUE(cell == ' ' || cell > 0x100) << cell;
      for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 4; ++y) dots[r * 4 + y][c * 2 + x] = cell > 0x100 && (cell & Dots[x][y]) != 0;
    }
  }
  return dots;
}

// Each element's point is a dot where it stands. "*" marks the points
// alone; braille joins neighbours with a line without gaps, and draws no
// dot outside the lines and points.
TEST(PlotLayout, TheDotsWrittenAreThePointsAndTheLinesBetweenNeighbours) {
  for (const PlotGlyphs glyphs : BothGlyphs) {
    SCOPED_TRACE(glyphs == PlotGlyphs::Braille ? "braille" : "asterisk");
    const PlotSeries series = plotIonisationSeries();
    layOutPlot(series, glyphs, plotLaidOut);
    const int across = glyphs == PlotGlyphs::Braille ? 2 : 1;
    const int down = glyphs == PlotGlyphs::Braille ? 4 : 1;
    const std::vector<std::vector<bool>> shown = plotDotsShown(plotLaidOut);
    std::vector<std::vector<bool>> explained(shown.size(), std::vector<bool>(shown[0].size(), false));
    for (int z = 1; z <= series.count; ++z) {
      const int x = plotLaidOut.dotAcross[z];
      // Points are spread linearly over the dot columns: z = 1 at 0 and the last element at the
      // right edge. For instance, with 80 dot columns and 118 elements, z = 60 would land at
      // lround(59 × 79 / 117) = lround(39.84) = 40.
      ASSERT_EQ(x, std::lround(double(z - 1) * (PlotWidth * across - 1) / (series.count - 1)));
      ASSERT_EQ(plotLaidOut.column[z], PlotLeftColumn + x / across);
      const int y = plotLaidOut.dotHeight[z];
      if (y < 0) continue;
      // The text row and column follow from the dot position by whole cells: four dots down and
      // two across in braille.
      ASSERT_EQ(plotLaidOut.row[z], PlotTopRow + y / down);
      EXPECT_TRUE(shown[y][x]) << z;
      explained[y][x] = true;
      const int x0 = plotLaidOut.dotAcross[z - 1];
      const int y0 = plotLaidOut.dotHeight[z - 1];
      // Lines join only consecutive elements that both have points. Asterisks join nothing, and a
      // missing value breaks the line.
      if (glyphs == PlotGlyphs::Asterisk || z == 1 || y0 < 0) continue;
      const int low = std::min(y0, y);
      const int high = std::max(y0, y);
      // Each dot height from the lower point to the higher one needs a dot somewhere between the
      // two columns. Every dot in that box counts as belonging to the line.
      for (int h = low; h <= high; ++h) {
        bool reached = false;
        for (int c = x0; c <= x; ++c) {
          reached = reached || shown[h][c];
          explained[h][c] = true;
        }
        EXPECT_TRUE(reached) << "no dot at height " << h << " between " << z - 1 << " and " << z;
      }
    }
    // Any dot shown that is neither a point nor inside a line's box is stray.
    for (std::size_t h = 0; h < shown.size(); ++h)
      for (std::size_t c = 0; c < shown[h].size(); ++c)
        EXPECT_TRUE(!shown[h][c] || explained[h][c]) << "a stray dot at height " << h << ", across " << c;
  }
}

TEST(PlotLayout, TheAxesNameTheRangeUnitAndNobleGases) {
  for (const TableEdition edition : BothEditions) {
    ShownTableEdition shown(edition);
    const PlotSeries series = plotIonisationSeries();
    layOutPlot(series, PlotGlyphs::Asterisk, plotLaidOut);
    EXPECT_STREQ(plotLaidOut.rows[PlotTitleRow], "first ionization energy (eV) against atomic number");
    EXPECT_DOUBLE_EQ(plotLaidOut.greatest, 24.5874);
    EXPECT_DOUBLE_EQ(plotLaidOut.least, 3.8939);  // caesium
    // The top label is the greatest value to three significant figures, right-aligned before the
    // axis '+' in column 9.
    EXPECT_EQ(std::string(plotLaidOut.rows[PlotTopRow]).substr(0, 10), "    24.6 +");
    EXPECT_EQ(std::string(plotLaidOut.rows[PlotAxisRow - 1]).substr(0, 10), "    3.89 +");
    const std::string axis = plotLaidOut.rows[PlotAxisRow];
    EXPECT_EQ(axis.substr(0, 10), "      eV +");  // the unit at the foot of the value axis
    const std::string names = plotLaidOut.rows[PlotNobleRow];
    std::string marks;
    // The '+' marks on the axis row, left to right, must be exactly the columns of the noble gases
    // in the series.
    for (int c = PlotLeftColumn; c < static_cast<int>(axis.size()); ++c)
      if (axis[c] == '+') marks += std::to_string(c) + " ";
    std::string nobles;
    for (const int z : {2, 10, 18, 36, 54, 86, 118})
      if (z <= series.count) {
        nobles += std::to_string(plotLaidOut.column[z]) + " ";
        EXPECT_NE(names.find(ElementTable[z].symbol), std::string::npos) << z;
      }
    EXPECT_EQ(marks, nobles);
    // The names row opens with the span of atomic numbers, which ends at 109 or 118 depending on
    // the table edition.
    EXPECT_EQ(names.substr(0, 8), elementsOnTable() == 118 ? "Z 1-118 " : "Z 1-109 ");
  }
}

TEST(PlotLayout, SmallSeriesStandWhereTheirValuesSay) {
  struct Case {
    const char* what;
    std::vector<double> values;
    bool logScale;
    // The greatest value is at 0 and the least at 71. Rising 1..4 puts 2 at lround(71 × 2/3) = 47
    // and 3 at lround(71/3) = 24. A single value, or all values equal, sits at lround(35.5) = 36.
    // The log case puts 10 midway between 1 and 100.
    std::vector<int> dotHeights;  // braille: 72 dots down
  };
  const double none = NAN;
  const Case cases[] = {
      {"rising", {1, 2, 3, 4}, false, {71, 47, 24, 0}},
      {"one value in the middle", {5, none, none}, false, {36, -1, -1}},
      {"equal values in the middle", {2, 2}, false, {36, 36}},
      {"a log scale by decades", {1, 10, 100}, true, {71, 36, 0}},
      {"nothing at or below zero on a log scale", {0, 10, -1, 1000}, true, {-1, 71, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layOutPlot(plotSeriesOf(c.values, c.logScale), PlotGlyphs::Braille, plotLaidOut);
    for (std::size_t i = 0; i < c.dotHeights.size(); ++i) EXPECT_EQ(plotLaidOut.dotHeight[i + 1], c.dotHeights[i]) << i;
  }
}

TEST(PlotLayout, NoValueLeavesTheAxesWithoutRange) {
  layOutPlot(plotSeriesOf({NAN, NAN}), PlotGlyphs::Braille, plotLaidOut);
  // With no value present there is no range, and rows above the axis carry only the bar with no
  // labels.
  EXPECT_FALSE(plotLaidOut.hasRange);
  for (int r = PlotTopRow; r < PlotAxisRow; ++r) EXPECT_STREQ(plotLaidOut.rows[r], "         |");
}

TEST(PlotLayout, TheNameLineGivesTheValueWithItsUnit) {
  struct Case {
    TrendProperty property;
    int z;
    const char* line;
  };
  // A missing value reads "N.A.". Electronegativity carries no unit. An undated discovery reads
  // "antiquity".
  const Case cases[] = {
      {TrendProperty::IonizationEnergy, 26, "26 Fe Iron: 7.87 eV"},
      {TrendProperty::IonizationEnergy, 2, "2 He Helium: 24.5874 eV"},
      {TrendProperty::IonizationEnergy, 104, "104 Rf Rutherfordium: N.A."},
      {TrendProperty::Electronegativity, 9, "9 F Fluorine: 3.98"},
      {TrendProperty::DiscoveryYear, 6, "6 C Carbon: antiquity"},
  };
  // One character wider than the screen, leaving room for the terminating null.
  char line[PlotScreenColumns + 1];
  for (const Case& c : cases) {
    composePlotName(c.property, c.z, line, sizeof line);
    EXPECT_STREQ(line, c.line);
  }
}

// An element known since antiquity has no year to stand at; the dated
// discoveries span the axis.
TEST(PlotLayout, TheYearsOfDiscoveryLeaveAntiquityOff) {
  PlotSeries series{};
  fillPlotSeries(TrendProperty::DiscoveryYear, series);
  layOutPlot(series, PlotGlyphs::Braille, plotLaidOut);
  // Carbon, known since antiquity, gets no row. Dated elements still get points.
  EXPECT_EQ(plotLaidOut.row[6], -1);   // carbon
  EXPECT_GE(plotLaidOut.row[1], 0);    // hydrogen, 1766
  EXPECT_GT(plotLaidOut.least, 1600);  // phosphorus, 1669
  // Years are labelled as whole numbers, so the least reads 1669.
  EXPECT_EQ(std::string(plotLaidOut.rows[PlotAxisRow - 1]).substr(0, 10), "    1669 +");
}

TEST(CharacterSet, LocaleNamesOfUtf8) {
  struct Case {
    const char* name;
    bool utf8;
  };
  // UTF-8 is matched after the dot in either case, with or without the hyphen and with a modifier
  // after it. UTF-16, bare names, the empty string and null are all false.
  const Case cases[] = {
      {"en_GB.UTF-8", true},
      {"C.utf8", true},
      {"de_DE.utf-8@euro", true},
      {"C.UTF-8", true},
      {"C", false},
      {"POSIX", false},
      {"en_US", false},
      {"en_US.ISO-8859-1", false},
      {"ja_JP.eucJP", false},
      {"en_US.UTF-16", false},
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(localeNameIsUtf8(c.name), c.utf8) << (c.name ? c.name : "null");
}

// The locale in force, as main sets it from the environment: C writes no
// UTF-8, C.UTF-8 (where installed) does.
TEST(CharacterSet, TheLocaleInForce) {
  // A copy is taken because the string setlocale returns may be overwritten by the next call.
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  EXPECT_FALSE(localeInForceIsUtf8());
  // C.UTF-8 is not installed everywhere, so it is checked only when setlocale accepts it.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    EXPECT_TRUE(localeInForceIsUtf8());
  }
  // Restores the caller's locale so later tests see it unchanged.
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
