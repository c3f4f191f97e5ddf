// The maps' model: the steps' colours read as an order from dark to light,
// their text reads on each (WCAG contrast 4.5 or more), and the steps stay
// apart for eyes without red or green cones, in the palettes of xterm and of
// the darker cube others use; the scale fits the bottom row for every
// property; the cells' marks without colour; what the keys do.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "../support/colour_science.h"
#include "../support/table_edition.h"
#include "maps/map_model.h"
#include "trends/trend_properties.h"

namespace {

using namespace colour_science;

// Each colour test below runs once per entry of Palettes, so a step's colours must pass under both
// sets of cube levels; name only labels failure messages, and levels is what cubeColour uses to
// turn a cube index into RGB.
struct Palette {
  const char* name;
  CubeLevels levels;
};
constexpr Palette Palettes[] = {{"xterm", XtermLevels}, {"darker cube", EvenLevels}};

// Two rules hold in each palette: a step's foreground on its own background reaches a contrast
// ratio of at least 4.5, and each step's background has strictly greater relative luminance than
// the step before it, so step 1 is the darkest and step TrendSteps the lightest; two neighbours of
// equal luminance fail.
TEST(MapColours, StepsRiseFromDarkToLightAndTheirTextReads) {
  for (const Palette& palette : Palettes)
    for (int s = 0; s < TrendSteps; ++s) {
      const CellColour& c = StepColours[s];
      const Rgb cell = cubeColour(c.background, palette.levels);
      EXPECT_GE(contrastRatio(cell, cubeColour(c.foreground, palette.levels)), 4.5)
          << palette.name << ", step " << s + 1;
      // Step 1 has nothing below it, so the order check starts at the second step.
      if (s > 0) {
        const Rgb before = cubeColour(StepColours[s - 1].background, palette.levels);
        EXPECT_GT(relativeLuminance(cell), relativeLuminance(before)) << palette.name << ", step " << s + 1;
      }
    }
}

// Every pair of distinct steps is compared, not just neighbours: b starts at a + 1, so each
// unordered pair is checked once per palette and vision. The colour difference is taken after the
// simulation matrix has been applied to both backgrounds.
TEST(MapColours, StepsStayApartForEyesWithoutRedOrGreenCones) {
  struct Vision {
    const char* name;
    const Simulation& matrix;
  };
  const Vision visions[] = {{"normal", NormalSight}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  for (const Palette& palette : Palettes)
    for (const Vision& vision : visions)
      for (int a = 0; a < TrendSteps; ++a)
        for (int b = a + 1; b < TrendSteps; ++b) {
          const Rgb first = simulated(cubeColour(StepColours[a].background, palette.levels), vision.matrix);
          const Rgb second = simulated(cubeColour(StepColours[b].background, palette.levels), vision.matrix);
          EXPECT_GE(colourDifference(first, second), 20)
              << palette.name << ", " << vision.name << ": steps " << a + 1 << " and " << b + 1;
        }
}

// The dimmed elements are faint on the terminal's background, but there.
TEST(MapColours, TheDimmedTextIsFaintButThereOnEitherBackground) {
  const Rgb black = {0, 0, 0};
  const Rgb white = {255, 255, 255};
  // For each terminal background, the dimmed entry has no background of its own (-1), so its text
  // is measured against plain black or plain white. Its contrast must lie strictly between 1.5 and
  // 4.5, which keeps it below the 4.5 that step text must reach.
  for (const Background background : {Background::Dark, Background::Light}) {
    const MapColours colours = mapColours(background);
    // Colour numbers start at 1, so DimmedColour sits at index DimmedColour - 1.
    const CellColour& dimmed = colours.colours[DimmedColour - 1];
    EXPECT_EQ(dimmed.background, -1);
    const Rgb text = xtermColour(dimmed.foreground);
    const Rgb& under = background == Background::Dark ? black : white;
    EXPECT_GT(contrastRatio(text, under), 1.5);
    EXPECT_LT(contrastRatio(text, under), 4.5);
    // Only the dimmed text depends on the background; the step backgrounds stay the same as
    // StepColours in both modes.
    for (int s = 0; s < TrendSteps; ++s) EXPECT_EQ(colours.colours[s].background, StepColours[s].background);
  }
  EXPECT_EQ(terminalBackground(), Background::Dark);
}

// Both editions, every property, and both colour modes are checked. shown is declared inside the
// edition loop, so each pass of the inner loops runs under that edition.
TEST(MapScale, FitsTheBottomRowForEveryPropertyWithOrWithoutColour) {
  for (const TableEdition edition : {TableEdition::Classic, TableEdition::Modern}) {
    ShownTableEdition shown(edition);
    for (int p = 0; p < TrendPropertyCount; ++p)
      for (const bool colour : {true, false}) {
        const TrendScale scale = trendScale(static_cast<TrendProperty>(p));
        const KeyRow row = composeScaleRow(scale, colour);
        EXPECT_LE(row.width, 79) << TrendProperties[p].name;
        // Every edge stands on the row, the steps between them in order.
        std::string text;
        for (int i = 0; i < row.count; ++i) text += row.pieces[i].text;
        for (int s = 1; s <= TrendSteps; ++s) {
          // With colour the step number is padded with blanks, for example " 3 ", because the
          // colour itself marks the step; without colour it is bracketed, for example "[3]".
          const std::string step = colour ? " " + std::to_string(s) + " " : "[" + std::to_string(s) + "]";
          EXPECT_NE(text.find(step), std::string::npos) << text;
        }
        EXPECT_EQ(text.find(TrendProperties[p].name), 0u) << text;
        int coloured = 0;
        // With colour on, exactly TrendSteps pieces carry a nonzero colour, one per step; with it
        // off, none do.
        for (int i = 0; i < row.count; ++i) coloured += row.pieces[i].colour != 0 ? 1 : 0;
        EXPECT_EQ(coloured, colour ? TrendSteps : 0);
      }
  }
  // The other key rows are given large inputs: a temperature of 5000.5 and a year of -10000 with
  // 118 known. Even then they must fit the 79 columns.
  EXPECT_LE(composeStatesRow(5000.5, true).width, 79);
  EXPECT_LE(composeStatesRow(5000.5, false).width, 79);
  EXPECT_LE(composeKnownRow(-10000, 118).width, 79);
}

// Without colour, a step's cell shows its number as a mark and colour 0. With colour, the mark is
// empty and the colour equals the step, so step colours run from 1 to TrendSteps. Step 0 shows "-"
// in both modes.
TEST(MapCells, WithoutColourAMarkInPlaceOfTheNumber) {
  for (int step = 1; step <= TrendSteps; ++step) {
    EXPECT_EQ(std::string(trendCellStyle(step, false).mark), std::to_string(step));
    EXPECT_EQ(trendCellStyle(step, false).colour, 0);
    EXPECT_EQ(std::string(trendCellStyle(step, true).mark), "");
    EXPECT_EQ(trendCellStyle(step, true).colour, step);
  }
  for (const bool colour : {true, false}) EXPECT_EQ(std::string(trendCellStyle(0, colour).mark), "-");
  EXPECT_EQ(std::string(stateCellStyle(MatterState::Liquid, false).mark), "L");
  EXPECT_EQ(std::string(stateCellStyle(MatterState::NotKnown, true).mark), "?");
  EXPECT_EQ(stateCellStyle(MatterState::Gas, true).colour, GasColour);
  // With its first argument false, the cell is hidden when the second argument is false and takes
  // DimmedColour when it is true.
  EXPECT_FALSE(knownCellStyle(false, false).shown);
  EXPECT_EQ(knownCellStyle(false, true).colour, DimmedColour);
  EXPECT_TRUE(knownCellStyle(true, false).shown);
}

TEST(MapKeys, WhatEachKeyDoes) {
  const auto key = [](int byte) { return KeyEvent{KeyKind::Char, byte}; };
  EXPECT_EQ(mapActionFor(key('\t')), MapAction::NextProperty);
  EXPECT_EQ(mapActionFor(key(']')), MapAction::NextProperty);
  EXPECT_EQ(mapActionFor(key('[')), MapAction::PreviousProperty);
  EXPECT_EQ(mapActionFor(key('h')), MapAction::Move);
  EXPECT_EQ(mapActionFor(KeyEvent{KeyKind::Down, 0}), MapAction::Move);
  EXPECT_EQ(mapActionFor(KeyEvent{KeyKind::Enter, '\r'}), MapAction::OpenDetail);
  EXPECT_EQ(mapActionFor(key('q')), MapAction::Leave);
  // An unrecognised key leaves the map, as 'q' does.
  EXPECT_EQ(mapActionFor(KeyEvent{KeyKind::Unknown, 0}), MapAction::Leave);

  struct Case {
    int byte;
    StepAction action;
    int temperatureBy, yearBy;
  };
  // '+' and '-' change the temperature by 100 and the year by 10; '>' and '<' change them by 10
  // and 1. 't' and 'T' ask for a typed value, and 'q' and blank leave. by is 0 for every action
  // other than Change.
  const Case cases[] = {{'+', StepAction::Change, 100, 10}, {'-', StepAction::Change, -100, -10},
                        {'>', StepAction::Change, 10, 1},   {'<', StepAction::Change, -10, -1},
                        {'t', StepAction::Type, 0, 0},      {'T', StepAction::Type, 0, 0},
                        {'q', StepAction::Leave, 0, 0},     {' ', StepAction::Leave, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(temperatureKey(key(c.byte)).action, c.action) << char(c.byte);
    EXPECT_EQ(temperatureKey(key(c.byte)).by, c.temperatureBy) << char(c.byte);
    EXPECT_EQ(yearKey(key(c.byte)).action, c.action) << char(c.byte);
    EXPECT_EQ(yearKey(key(c.byte)).by, c.yearBy) << char(c.byte);
  }
  // Lowering 50 by 100 gives 0 rather than -50, so the result is kept at zero or above. 298.15 +
  // 10 must come out as exactly 308.15, since EXPECT_EQ compares the doubles without tolerance.
  EXPECT_EQ(changedTemperature(50, -100), 0);
  EXPECT_EQ(changedTemperature(298.15, 10), 308.15);
}

}  // namespace
