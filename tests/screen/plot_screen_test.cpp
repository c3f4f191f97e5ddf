// The plot screen as a person sees it: ":plot" and a property, the dots of
// the property's plot, the marker walked with the arrows, Tab to the next
// property, "*" where the locale writes no UTF-8, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "screens.h"
#include "trends/plot_layout.h"
#include "trends/plot_series.h"

namespace {

using namespace keys;

// The plot's rows as the screen must show them, cell by cell.
std::vector<std::string> plotRowsFor(TrendProperty property, PlotGlyphs glyphs) {
  static PlotSeries series;
  static PlotLayout layout;
  fillPlotSeries(property, series);
  layOutPlot(series, glyphs, layout);
  return std::vector<std::string>(std::begin(layout.rows), std::end(layout.rows));
}

int plotColumnOf(TrendProperty property, int z) {
  static PlotSeries series;
  static PlotLayout layout;
  fillPlotSeries(property, series);
  layOutPlot(series, PlotGlyphs::Braille, layout);
  return layout.column[z];
}

constexpr TrendProperty Ionization = TrendProperty::IonizationEnergy;

TEST(PlotScreen, ShowsThePropertyWithTheMarkerOnTheSelectedElement) {
  PlotSession s("ionization energy");
  ASSERT_TRUE(s.plotRowsMatch(plotRowsFor(Ionization, PlotGlyphs::Braille)));
  // Hydrogen, selected on the table, is marked and named.
  EXPECT_EQ(s.trimmedText(PlotNameRow), "1 H Hydrogen: 13.595 eV");
  EXPECT_EQ(s.trimmedText(PlotMarkerRow), std::string(PlotLeftColumn, ' ') + "^");
  EXPECT_EQ(s.trimmedText(23), "<- -> an element   Tab ] [ another property   any other key: back");
}

TEST(PlotScreen, TheArrowsWalkTheMarkerAndTheWallRingsTheBell) {
  PlotSession s("ionization energy");
  ASSERT_TRUE(s.press(Right));
  EXPECT_EQ(s.trimmedText(PlotNameRow), "2 He Helium: 24.5874 eV");
  const int column = plotColumnOf(Ionization, 2);
  EXPECT_EQ(s.text(PlotMarkerRow, column, 1), "^") << s.screenDump();
  // Helium's point is the highest: its cell on the top row, reversed.
  EXPECT_TRUE(s.cell(PlotTopRow, column).reverse) << s.screenDump();
  ASSERT_TRUE(s.press(Left));
  ASSERT_TRUE(s.press(Left));
  EXPECT_EQ(s.trimmedText(PlotNameRow), "1 H Hydrogen: 13.595 eV");
  EXPECT_GT(s.bells(), 0);
  EXPECT_FALSE(s.cell(PlotTopRow, column).reverse);
}

TEST(PlotScreen, TabAndTheBracketsStepTheProperty) {
  PlotSession s("ionization energy");
  const std::vector<std::string> first = plotRowsFor(Ionization, PlotGlyphs::Braille);
  ASSERT_TRUE(s.press("\t"));
  const TrendProperty second = nextTrendProperty(Ionization);
  EXPECT_TRUE(s.plotRowsMatch(plotRowsFor(second, PlotGlyphs::Braille)));
  ASSERT_TRUE(s.press("["));
  EXPECT_TRUE(s.plotRowsMatch(first));
  ASSERT_TRUE(s.press("]"));
  EXPECT_TRUE(s.plotRowsMatch(plotRowsFor(second, PlotGlyphs::Braille)));
}

TEST(PlotScreen, WithoutUtf8TheDotsAreAsterisks) {
  SessionOptions options;
  options.environment = {{"LC_ALL", "C"}};
  PlotSession s("density", options);
  EXPECT_TRUE(s.plotRowsMatch(plotRowsFor(TrendProperty::Density, PlotGlyphs::Asterisk)));
  for (int r = PlotTopRow; r < PlotAxisRow; ++r)
    for (const char c : s.text(r)) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << r;
}

TEST(PlotScreen, AnyOtherKeyGoesBackToTheTable) {
  PlotSession s("density");
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_TRUE(s.cell(4, 6).reverse) << s.screenDump();  // hydrogen still selected
}

TEST(PlotScreen, APropertyNamedWronglyIsSaidOnTheTable) {
  TableSession s;
  ASSERT_TRUE(s.press(":") && s.type("plot dnesity"));
  const int bells = s.bells();
  ASSERT_TRUE(s.press(Enter));
  EXPECT_EQ(s.trimmedText(23), "No property to plot is named \"dnesity\"");
  EXPECT_GT(s.bells(), bells);
  ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
}

// The plot on the screen and the one --plot writes through a pipe are the
// same rows, in both locales and on both tables.
TEST(PlotScreen, TheAnswerOnTheCommandLineIsThePlotOnTheScreen) {
  struct Case {
    const char* locale;
    const char* property;
    bool modern;
  };
  const Case cases[] = {
      {"C.UTF-8", "abundance", false},
      {"C", "melting point", false},
      {"C.UTF-8", "discovery", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    std::vector<std::string> args = {"--plot", c.property};
    if (c.modern) args.insert(args.begin(), "--modern");
    const ProgramRun run = runProgram(QUILLANE_BINARY, args, "", {{"TERM", "dumb"}, {"LC_ALL", c.locale}});
    ASSERT_EQ(run.status, 0) << run.errors;
    SessionOptions options;
    options.environment = {{"LC_ALL", c.locale}};
    if (c.modern) options.args = {"--modern"};
    PlotSession s(c.property, options);
    EXPECT_TRUE(s.plotRowsMatch(linesOf(run.output)));
  }
}

// With --mouse a click on the plot chooses the element in its column; the
// wheel and the release after the click leave nothing changed and stay.
// An SGR mouse report: button 0 pressed ('M') or released ('m'), 65 the
// wheel turned towards the user.
std::string plotMouseReport(int button, int row, int column, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column + 1) + ";" + std::to_string(row + 1) + final;
}

TEST(PlotScreen, AClickChoosesTheElementUnderIt) {
  SessionOptions options;
  options.args = {"--mouse"};
  PlotSession s("ionization energy", options);
  const int column = plotColumnOf(Ionization, 26);
  ASSERT_TRUE(s.press(plotMouseReport(0, PlotTopRow + 5, column, 'M')));
  EXPECT_EQ(s.trimmedText(PlotNameRow), "26 Fe Iron: 7.87 eV") << s.screenDump();
  ASSERT_TRUE(s.press(plotMouseReport(0, PlotTopRow + 5, column, 'm')));
  ASSERT_TRUE(s.press(plotMouseReport(65, PlotTopRow + 5, column, 'M')));
  EXPECT_EQ(s.trimmedText(PlotNameRow), "26 Fe Iron: 7.87 eV") << s.screenDump();
}

}  // namespace
