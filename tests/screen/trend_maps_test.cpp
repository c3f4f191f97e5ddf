// The maps of the table as a person sees them: ":trend density" colours the
// cells by their steps with the scale on row 23, and without colour shows
// each step's digit in place of the atomic number; the cursor walks the map
// as the table, Tab steps the property, Enter opens the detail page; the
// states at a temperature and the elements known by a year with their keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "elements/element_record.h"
#include "maps/map_model.h"
#include "screens.h"
#include "trends/trend_properties.h"

namespace {

using namespace keys;

// Rows count from 0, so 23 is the last row of the 80x24 screen the program needs.
constexpr int ScaleRow = 23;

// The environment defaults to empty, so most callers pass only command-line arguments.
SessionOptions withOptions(std::vector<std::string> args,
                           std::vector<std::pair<std::string, std::string>> environment = {}) {
  SessionOptions options;
  options.args = std::move(args);
  options.environment = std::move(environment);
  return options;
}

// The && chain stops at the first key that fails, so a failed ":" types nothing and the function
// returns false.
bool openByName(TableSession& s, std::string_view line) { return s.press(":") && s.type(line) && s.press(Enter); }

// The symbol and number lines of an element's cell.
ScreenCell symbolCell(const ScreenSession& s, int z) { return s.cell(ScreenPosition[z].row, ScreenPosition[z].column); }
// The atomic number sits one row above the symbol and starts one column to its left, three columns
// wide. For example, helium's symbol is at row 4, column 74, so this reads row 3 from column 73
// and gets "2  ".
std::string numberLine(const ScreenSession& s, int z) {
  return s.text(ScreenPosition[z].row - 1, ScreenPosition[z].column - 1, 3);
}

// The scale as composed apart from the screen, as the row reads it.
std::string scaleRowText(TrendProperty property, bool colour) {
  // The expected row is built from the same scale the map uses but apart from the screen. Each
  // piece's text is pasted at its column over 80 blanks, so the gaps between pieces compare as
  // spaces.
  const KeyRow row = composeScaleRow(trendScale(property), colour);
  std::string text(80, ' ');
  for (int i = 0; i < row.count; ++i)
    text.replace(static_cast<std::size_t>(row.pieces[i].column), std::strlen(row.pieces[i].text), row.pieces[i].text);
  return text;
}

TEST(TrendMap, DensityColoursEachCellByItsStepWithTheScaleOnRow23) {
  TableSession s;
  ASSERT_TRUE(s.onTable());
  ASSERT_TRUE(openByName(s, "trend density"));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::Density, true)) << s.screenDump();
  EXPECT_EQ(s.trimmedText(ScaleRow).substr(0, 16), "density, g/cm3: ");
  const TrendScale scale = trendScale(TrendProperty::Density);
  // ElementTable is indexed by the atomic number itself, from 1 to ElementCount.
  for (int z = 1; z <= ElementCount; ++z) {
    const int step = elementTrendStep(scale, ElementTable[static_cast<std::size_t>(z)]);
    const ScreenCell cell = symbolCell(s, z);
    // A step of 0 is drawn on the default background with a dash in place of the number, in colour
    // as well as without.
    if (step == 0) {
      EXPECT_TRUE(cell.defaultBackground) << z;
      EXPECT_EQ(numberLine(s, z), "-  ") << z;
      continue;
    }
    // The selected cell is in reverse video: its colours change places.
    if (z == 1) continue;
    EXPECT_EQ(cell.background, StepColours[step - 1].background) << ElementTable[static_cast<std::size_t>(z)].name;
    EXPECT_EQ(numberLine(s, z), padded(std::to_string(z), 3)) << z;
  }
  // The panel names the selected element's value with its unit.
  EXPECT_EQ(s.trimmedText(6, 30, 20), "8.988e-05 g/cm3") << s.screenDump();
  ASSERT_TRUE(s.press("l"));  // the cursor walks on: hydrogen to helium
  EXPECT_EQ(s.trimmedText(5, 30, 20), "Helium");
  EXPECT_EQ(s.trimmedText(6, 30, 20), "0.0001786 g/cm3");
  EXPECT_TRUE(symbolCell(s, 2).reverse);
  EXPECT_FALSE(symbolCell(s, 1).reverse);
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  // Row 4, column 74 is helium's symbol on the table, so the cursor moved on the map is kept after
  // q.
  EXPECT_TRUE(s.cell(4, 74).reverse) << s.screenDump();  // helium stays selected
}

TEST(TrendMap, WithoutColourEachCellShowsItsStepAsADigit) {
  // The same checks run for both ways of turning colour off: NO_COLOR in the environment and
  // --color=never on the command line.
  for (const auto& options : {withOptions({}, {{"NO_COLOR", "1"}}), withOptions({"--color=never"})}) {
    TableSession s(options);
    ASSERT_TRUE(s.onTable());
    ASSERT_TRUE(openByName(s, "trend density"));
    EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::Density, false)) << s.screenDump();
    const TrendScale scale = trendScale(TrendProperty::Density);
    for (int z = 1; z <= ElementCount; ++z) {
      const int step = elementTrendStep(scale, ElementTable[static_cast<std::size_t>(z)]);
      // Without colour, the step's digit replaces the number, padded with two spaces, and a step
      // of 0 still shows a dash.
      EXPECT_EQ(numberLine(s, z), step == 0 ? "-  " : std::to_string(step) + "  ") << z << "\n" << s.screenDump();
      EXPECT_TRUE(symbolCell(s, z).defaultBackground);
    }
    EXPECT_EQ(numberLine(s, 76), "7  ");  // osmium, the densest
    EXPECT_EQ(numberLine(s, 1), "1  ");
  }
}

TEST(TrendMap, TabStepsThePropertyAndEnterOpensTheDetailPage) {
  TableSession s;
  ASSERT_TRUE(openByName(s, "trend electroneg"));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::Electronegativity, true)) << s.screenDump();
  // Tab moves forward one property, here from electronegativity to ionization energy.
  ASSERT_TRUE(s.press("\t"));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::IonizationEnergy, true)) << s.screenDump();
  // Two presses of "[" from ionization energy land on the discovery year, and one "]" returns to
  // electronegativity. So the steps wrap around both ends, with the discovery year just before
  // electronegativity.
  ASSERT_TRUE(s.press("["));
  ASSERT_TRUE(s.press("["));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::DiscoveryYear, true)) << s.screenDump();
  ASSERT_TRUE(s.press("]"));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::Electronegativity, true));
  ASSERT_TRUE(s.type("jjl"));  // sodium, magnesium
  ASSERT_TRUE(s.press(Enter));
  EXPECT_TRUE(s.waitForText(1, 32, "Magnesium")) << s.screenDump();
}

TEST(TrendMap, TheMapsKeyOpensThePropertyShownLast) {
  TableSession s;
  ASSERT_TRUE(openByName(s, "trend melting"));
  ASSERT_TRUE(s.press("q"));
  ASSERT_TRUE(s.onTable());
  // The "*" key reopens the last property shown, melting point here, not a fixed first one.
  ASSERT_TRUE(s.press("*"));
  EXPECT_EQ(s.text(ScaleRow), scaleRowText(TrendProperty::MeltingPoint, true)) << s.screenDump();
}

TEST(TrendMap, ANameThatNamesNoPropertySaysSo) {
  TableSession s;
  ASSERT_TRUE(openByName(s, "trend colour"));
  EXPECT_EQ(s.trimmedText(ScaleRow), "No such property: Tab steps through them") << s.screenDump();
  // An unknown name rings the bell as well as writing the notice.
  EXPECT_GT(s.bells(), 0);
}

// A step of the cursor draws two cells and the panel: no more than the
// table draws for the same step.
TEST(TrendMap, AStepOfTheCursorWritesNoMoreThanOnTheTable) {
  TableSession table;
  // Pressing l then h brings the cursor back to hydrogen, so both sessions measure the same step,
  // hydrogen down to lithium, from the same state.
  ASSERT_TRUE(table.press("l") && table.press("h"));
  long before = table.bytesReceived();
  ASSERT_TRUE(table.press("j"));
  const long onTable = table.bytesReceived() - before;

  TableSession map;
  ASSERT_TRUE(openByName(map, "trend density"));
  ASSERT_TRUE(map.press("l") && map.press("h"));
  before = map.bytesReceived();
  ASSERT_TRUE(map.press("j"));
  const long onMap = map.bytesReceived() - before;
  // The map must write something for the step, but no more bytes than the plain table writes.
  EXPECT_LE(onMap, onTable);
  EXPECT_GT(onMap, 0);
}

TEST(StatesMap, AtTwentyFiveCelsiusThenWarmerAndTyped) {
  for (const bool colour : {true, false}) {
    TableSession s(colour ? withOptions({}) : withOptions({"--color=never"}));
    ASSERT_TRUE(openByName(s, "states 25C"));
    // The value 25 C is converted as 25 + 273.15 = 298.15 K and 25 * 9 / 5 + 32 = 77 F.
    EXPECT_NE(s.text(ScaleRow).find("at 298.15 K = 25.00 C = 77.00 F"), std::string::npos) << s.screenDump();
    struct Case {
      int z;
      MatterState state;
    };
    // Mercury and bromine are liquid, hydrogen and radon gas, gallium and caesium solid, and
    // fermium has no known state.
    const Case at25[] = {{80, MatterState::Liquid},   {35, MatterState::Liquid}, {1, MatterState::Gas},
                         {86, MatterState::Gas},      {31, MatterState::Solid},  {55, MatterState::Solid},
                         {100, MatterState::NotKnown}};
    for (const Case& c : at25) {
      const CellStyle style = stateCellStyle(c.state, colour);
      // A colour index of 0 gives the state no colour, so that state is checked by its mark on the
      // number line instead. Other indices count from 1 into the dark-background colours.
      if (colour && style.colour != 0) {
        EXPECT_EQ(symbolCell(s, c.z).background, mapColours(Background::Dark).colours[style.colour - 1].background)
            << c.z;
      } else {
        EXPECT_EQ(numberLine(s, c.z), padded(style.mark, 3)) << c.z << "\n" << s.screenDump();
      }
    }
    ASSERT_TRUE(s.press(">"));  // 308.15 K: gallium and caesium melt
    EXPECT_NE(s.text(ScaleRow).find("at 308.15 K"), std::string::npos) << s.screenDump();
    if (!colour) {
      EXPECT_EQ(numberLine(s, 31), "L  ");
      EXPECT_EQ(numberLine(s, 55), "L  ");
    }
    // The "-" key lowers the temperature by 100 K, from 308.15 to 208.15, while ">" raised it by
    // 10 K.
    ASSERT_TRUE(s.press("-"));
    EXPECT_NE(s.text(ScaleRow).find("at 208.15 K"), std::string::npos) << s.screenDump();
    // The "t" key takes a typed temperature with its unit. The value -40 F equals -40 C, which is
    // 233.15 K.
    ASSERT_TRUE(s.press("t") && s.type("-40F") && s.press(Enter));
    EXPECT_NE(s.text(ScaleRow).find("at 233.15 K = -40.00 C = -40.00 F"), std::string::npos) << s.screenDump();
    if (!colour) {
      EXPECT_EQ(numberLine(s, 80), "S  ");  // mercury freezes
      EXPECT_EQ(numberLine(s, 17), "L  ");  // chlorine condenses
    }
    ASSERT_TRUE(s.press("q"));
    EXPECT_TRUE(s.onTable()) << s.screenDump();
  }
}

TEST(DiscoveryMap, The1869TableAndAYearBefore) {
  TableSession s(withOptions({"--color=never"}));
  ASSERT_TRUE(openByName(s, "discovery"));
  EXPECT_EQ(s.trimmedText(ScaleRow), "by the end of 1869: 62 elements known") << s.screenDump();
  // The three columns read span the symbol's row from one column before it. An element not known
  // by the year leaves them blank, while iron shows " Fe".
  EXPECT_EQ(s.text(ScreenPosition[2].row, ScreenPosition[2].column - 1, 3), "   ");  // helium, 1895: blank
  EXPECT_EQ(s.text(ScreenPosition[26].row, ScreenPosition[26].column - 1, 3), " Fe");
  ASSERT_TRUE(s.press("t") && s.type("1700") && s.press(Enter));
  EXPECT_EQ(s.trimmedText(ScaleRow), "by the end of 1700: 14 elements known") << s.screenDump();
  // Together these two keys move the year from 1700 to 1711, and no element is added in that span.
  ASSERT_TRUE(s.press("+") && s.press(">"));
  EXPECT_EQ(s.trimmedText(ScaleRow), "by the end of 1711: 14 elements known") << s.screenDump();
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(DiscoveryMap, InColourTheUnknownAreDimmed) {
  TableSession s;
  ASSERT_TRUE(openByName(s, "discovery 1800"));
  EXPECT_EQ(s.trimmedText(ScaleRow), "by the end of 1800: 32 elements known") << s.screenDump();
  // In colour an unknown element keeps its symbol but is drawn with the dimmed foreground. A known
  // element such as iron is not dimmed.
  EXPECT_EQ(symbolCell(s, 2).foreground, mapColours(Background::Dark).colours[DimmedColour - 1].foreground);
  EXPECT_EQ(s.text(ScreenPosition[2].row, ScreenPosition[2].column, 2), "He");
  EXPECT_NE(symbolCell(s, 26).foreground, mapColours(Background::Dark).colours[DimmedColour - 1].foreground);
}

}  // namespace
