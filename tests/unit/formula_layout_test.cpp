// Where the formula result screen puts the echo, the collected formula and
// the percentage lines.
#include "calc/formula_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Place {
  int row;
  int column;
  std::string text;
  bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << "(" << p.row << "," << p.column << ") \"" << p.text << "\"";
}

template <size_t N>
std::vector<Place> places(const PlacedText (&texts)[N], int count) {
  std::vector<Place> out;
  for (int i = 0; i < count; ++i) out.push_back({texts[i].row, texts[i].column, texts[i].text});
  return out;
}

std::vector<Place> echo(const std::string& line) {
  PlacedText cells[FormulaLineLength];
  return places(cells, layOutEcho(line.c_str(), cells));
}

std::vector<Place> collected(const char* line) {
  FormulaResult r;
  weighFormula(line, r);
  PlacedText texts[MaxCollectedTexts];
  return places(texts, layOutCollected(r.formula, texts));
}

TEST(FormulaLayout, EchoLowersCountsButNotPartMultipliers) {
  const std::vector<Place> expected = {
      {1, 20, "F"}, {1, 21, "e"}, {2, 22, "2"}, {1, 23, "O"}, {2, 24, "3"},
      {1, 25, " "}, {1, 26, "3"}, {1, 27, "N"}, {1, 28, "H"}, {2, 29, "3"},
  };
  EXPECT_EQ(echo("Fe2O3 3NH3"), expected);
  // A run at the start stays; a run after a group mark or bracket goes down, whole.
  EXPECT_EQ(echo("12H")[1], (Place{1, 21, "2"}));
  EXPECT_EQ(echo("(CN)16")[4], (Place{2, 24, "1"}));
  EXPECT_EQ(echo("(CN)16")[5], (Place{2, 25, "6"}));
  EXPECT_EQ(echo("[H]2")[3], (Place{2, 23, "2"}));
}

TEST(FormulaLayout, EchoTreatsEverySeparatorAsABlank) {
  // The bullet, bullet operator and dot operator are shown as the middle
  // dot, which surely takes one column.
  for (const char* separator : {" ", ".", "*", ":", "\xC2\xB7", "\xB7", "\u2022", "\u2219", "\u22C5"}) {
    const std::vector<Place> cells = echo(std::string("CuSO4") + separator + "5H2O");
    SCOPED_TRACE(separator);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[4], (Place{2, 24, "4"}));
    const std::string shown = static_cast<unsigned char>(separator[0]) >= 0x80 ? "\xC2\xB7" : separator;
    EXPECT_EQ(cells[5], (Place{1, 25, shown}));  // one column
    EXPECT_EQ(cells[6], (Place{1, 26, "5"}));    // the multiplier stays on the line
    EXPECT_EQ(cells[8], (Place{2, 28, "2"}));
  }
}

TEST(FormulaLayout, EchoShowsOtherCharactersInOneColumn) {
  const std::vector<Place> cells = echo(
      "H\xC3\xA9\x09\xE2\x82\xAC"
      "2\xFF");
  const std::vector<Place> expected = {
      {1, 20, "H"}, {1, 21, "\xC3\xA9"}, {1, 22, "?"}, {1, 23, "?"}, {2, 24, "2"}, {1, 25, "?"},
  };
  EXPECT_EQ(cells, expected);
}

TEST(FormulaLayout, EchoShowsSubscriptDigitsAsCounts) {
  // One column each, shown as the digit and lowered with its run.
  EXPECT_EQ(echo("H\u2082O"), (std::vector<Place>{{1, 20, "H"}, {2, 21, "2"}, {1, 22, "O"}}));
  EXPECT_EQ(echo("C\u2081\u2082H2\u2082"),
            (std::vector<Place>{{1, 20, "C"}, {2, 21, "1"}, {2, 22, "2"}, {1, 23, "H"}, {2, 24, "2"}, {2, 25, "2"}}));
  // A part multiplier stays on the line, as with plain digits.
  EXPECT_EQ(echo("CuSO4 \u2085H2O")[6], (Place{1, 26, "5"}));
  // Cut short at the end of the line: not a digit.
  EXPECT_EQ(echo("H\xE2\x82"), (std::vector<Place>{{1, 20, "H"}, {1, 21, "?"}, {1, 22, "?"}}));
}

TEST(FormulaLayout, LongEchoGoesOnAtRowThree) {
  const std::string line = std::string(77, 'H') + "12";
  const std::vector<Place> cells = echo(line);
  ASSERT_EQ(cells.size(), 79u);
  EXPECT_EQ(cells[59], (Place{1, 79, "H"}));
  EXPECT_EQ(cells[60], (Place{3, 20, "H"}));
  EXPECT_EQ(cells[77], (Place{4, 37, "1"}));
  EXPECT_EQ(cells[78], (Place{4, 38, "2"}));  // clear of "Formula Weight:" at column 45
}

TEST(FormulaLayout, CollectedFormulaSubscriptsCounts) {
  EXPECT_EQ(collected("H2O"), (std::vector<Place>{{5, 20, "H"}, {6, 21, "2"}, {5, 22, "O"}}));
  EXPECT_EQ(
      collected("C12H22O11"),
      (std::vector<Place>{{5, 20, "C"}, {6, 21, "12"}, {5, 23, "H"}, {6, 24, "22"}, {5, 26, "O"}, {6, 27, "11"}}));
  EXPECT_EQ(collected("Fe2O3 3NH3"), (std::vector<Place>{{5, 20, "Fe"},
                                                         {6, 22, "2"},
                                                         {5, 23, "O"},
                                                         {6, 24, "3"},
                                                         {5, 25, "N"},
                                                         {6, 26, "3"},
                                                         {5, 27, "H"},
                                                         {6, 28, "9"}}));
  EXPECT_EQ(collected("NaCl"), (std::vector<Place>{{5, 20, "Na"}, {5, 23, "Cl"}}));
  EXPECT_EQ(collected("H100O"), (std::vector<Place>{{5, 20, "H"}, {6, 21, "100"}, {5, 24, "O"}}));
  // Past three digits the next symbol moves on by the digits, clear of the count.
  EXPECT_EQ(collected("H12345O"), (std::vector<Place>{{5, 20, "H"}, {6, 21, "12345"}, {5, 26, "O"}}));
  EXPECT_TRUE(collected("h2o").empty());
}

TEST(FormulaLayout, CollectedFormulaThatPassesTheLineEndsInDots) {
  // 30 two-letter elements, three columns each.
  const char* line = "HeLiBeNeNaMgAlSiClArCaScTiCrMnFeCoNiCuZnGaGeAsSeBrKrRbSrZrNb";
  const std::vector<Place> texts = collected(line);
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts[18], (Place{5, 74, "Cu"}));
  EXPECT_EQ(texts[19], (Place{5, 77, "..."}));
  for (const Place& p : texts) EXPECT_LE(p.column + static_cast<int>(p.text.size()), 80) << p;
  // The last term may use the line to its end.
  const std::vector<Place> full = collected("HeLiBeNeNaMgAlSiClArCaScTiCrMnFeCoNiCuZn");
  EXPECT_EQ(full.back(), (Place{5, 77, "Zn"}));
}

TEST(FormulaLayout, PercentagesInTwoColumnsThenACountOfTheRest) {
  PercentLine lines[MaxFormulaTerms];
  for (int i = 0; i < 30; ++i) lines[i] = {"Fe", 100 + i};
  PlacedText texts[PercentPlaces + 1];
  const std::vector<Place> placed = places(texts, layOutPercentages(lines, 30, texts));
  ASSERT_EQ(placed.size(), 25u);
  EXPECT_EQ(placed[0], (Place{10, 2, "1.00 % Fe by weight"}));
  EXPECT_EQ(placed[11], (Place{21, 2, "1.11 % Fe by weight"}));
  EXPECT_EQ(placed[12], (Place{10, 40, "1.12 % Fe by weight"}));
  EXPECT_EQ(placed[23], (Place{21, 40, "1.23 % Fe by weight"}));
  EXPECT_EQ(placed[24], (Place{22, 2, "... 6 more elements not shown"}));

  EXPECT_EQ(layOutPercentages(lines, 24, texts), 24);
  EXPECT_EQ(layOutPercentages(lines, 0, texts), 0);
}

}  // namespace

namespace {

// A count with decimals, written within a bracket, is shown with them; the
// next symbol moves on by the characters of the count.
TEST(FormulaLayout, CollectedCountsWithDecimals) {
  const std::vector<Place> expected = {
      {5, 20, "Na"}, {5, 23, "Li"}, {6, 25, "1.5"}, {5, 28, "Al"}, {6, 30, "7.5"},
  };
  EXPECT_EQ(collected("Na(Li1.5Al1.5)Al6"), expected);
}

}  // namespace
