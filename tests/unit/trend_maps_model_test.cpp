// The maps' model: the steps' colours read as an order from dark to light,
// their text reads on each (WCAG contrast 4.5 or more), and the steps stay
// apart for eyes without red or green cones, in the palettes of xterm and of
// the darker cube others use; the scale fits the bottom row for every
// property; the cells' marks without colour; what the keys do.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "../support/table_edition.h"
#include "maps/map_model.h"
#include "trends/trend_properties.h"

namespace {

using Rgb = std::array<double, 3>;  // 0 to 255

// A colour of the 256: the cube (16 to 231) with the levels of its
// palette, the greys (232 to 255).
Rgb paletteColour(int index, const std::array<int, 6>& levels) {
  if (index >= 232) {
    const double grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {static_cast<double>(levels[static_cast<std::size_t>(cube / 36)]),
          static_cast<double>(levels[static_cast<std::size_t>(cube / 6 % 6)]),
          static_cast<double>(levels[static_cast<std::size_t>(cube % 6)])};
}

constexpr std::array<int, 6> XtermLevels = {0, 95, 135, 175, 215, 255};
constexpr std::array<int, 6> DarkerLevels = {0, 51, 102, 153, 204, 255};

double linear(double channel) {
  const double c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
Rgb linearOf(const Rgb& c) { return {linear(c[0]), linear(c[1]), linear(c[2])}; }
double luminanceOf(const Rgb& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix Normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

Rgb seenBy(const Matrix& m, const Rgb& l) {
  Rgb out{};
  for (std::size_t i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
  return out;
}

// CIE L*a*b* of a linear sRGB colour (D65).
Rgb labOf(const Rgb& l) {
  const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Rgb& a, const Rgb& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

struct Palette {
  const char* name;
  std::array<int, 6> levels;
};
constexpr Palette Palettes[] = {{"xterm", XtermLevels}, {"darker cube", DarkerLevels}};

TEST(MapColours, StepsRiseFromDarkToLightAndTheirTextReads) {
  for (const Palette& palette : Palettes)
    for (int s = 0; s < TrendSteps; ++s) {
      const CellColour& c = StepColours[s];
      const double cell = luminanceOf(linearOf(paletteColour(c.background, palette.levels)));
      const double text = luminanceOf(linearOf(paletteColour(c.foreground, palette.levels)));
      EXPECT_GE(contrast(cell, text), 4.5) << palette.name << ", step " << s + 1;
      if (s > 0) {
        const double before = luminanceOf(linearOf(paletteColour(StepColours[s - 1].background, palette.levels)));
        EXPECT_GT(cell, before) << palette.name << ", step " << s + 1;
      }
    }
}

TEST(MapColours, StepsStayApartForEyesWithoutRedOrGreenCones) {
  struct Vision {
    const char* name;
    const Matrix& matrix;
  };
  const Vision visions[] = {{"normal", Normal}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  for (const Palette& palette : Palettes)
    for (const Vision& vision : visions)
      for (int a = 0; a < TrendSteps; ++a)
        for (int b = a + 1; b < TrendSteps; ++b) {
          const Rgb first =
              labOf(seenBy(vision.matrix, linearOf(paletteColour(StepColours[a].background, palette.levels))));
          const Rgb second =
              labOf(seenBy(vision.matrix, linearOf(paletteColour(StepColours[b].background, palette.levels))));
          EXPECT_GE(distance(first, second), 20)
              << palette.name << ", " << vision.name << ": steps " << a + 1 << " and " << b + 1;
        }
}

// The dimmed elements are faint on the terminal's background, but there.
TEST(MapColours, TheDimmedTextIsFaintButThereOnEitherBackground) {
  const double black = 0;
  const double white = 1;
  for (const Background background : {Background::Dark, Background::Light}) {
    const MapColours colours = mapColours(background);
    const CellColour& dimmed = colours.colours[DimmedColour - 1];
    EXPECT_EQ(dimmed.background, -1);
    const double text = luminanceOf(linearOf(paletteColour(dimmed.foreground, XtermLevels)));
    const double under = background == Background::Dark ? black : white;
    EXPECT_GT(contrast(text, under), 1.5);
    EXPECT_LT(contrast(text, under), 4.5);
    for (int s = 0; s < TrendSteps; ++s) EXPECT_EQ(colours.colours[s].background, StepColours[s].background);
  }
  EXPECT_EQ(terminalBackground(), Background::Dark);
}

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
          const std::string step = colour ? " " + std::to_string(s) + " " : "[" + std::to_string(s) + "]";
          EXPECT_NE(text.find(step), std::string::npos) << text;
        }
        EXPECT_EQ(text.find(TrendProperties[p].name), 0u) << text;
        int coloured = 0;
        for (int i = 0; i < row.count; ++i) coloured += row.pieces[i].colour != 0 ? 1 : 0;
        EXPECT_EQ(coloured, colour ? TrendSteps : 0);
      }
  }
  EXPECT_LE(composeStatesRow(5000.5, true).width, 79);
  EXPECT_LE(composeStatesRow(5000.5, false).width, 79);
  EXPECT_LE(composeKnownRow(-10000, 118).width, 79);
}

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
  EXPECT_EQ(mapActionFor(KeyEvent{KeyKind::Unknown, 0}), MapAction::Leave);

  struct Case {
    int byte;
    StepAction action;
    int temperatureBy, yearBy;
  };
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
  EXPECT_EQ(changedTemperature(50, -100), 0);
  EXPECT_EQ(changedTemperature(298.15, 10), 308.15);
}

}  // namespace
