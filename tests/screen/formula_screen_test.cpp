// The formula weight calculator as a person sees it: rules, typing a
// formula, the result screen, and the way back to the table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screens.h"

namespace {

using namespace keys;

TEST(FormulaScreen, ShowsTheRulesAndReadsAtTheInputLine) {
  FormulaSession s(StayOnTable);
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  s.press("F");
  const std::string expected[24] = {
      "",
      "Rules for Formula Input:",
      "",
      " 1. Symbols as written, the second letter small (Cl, Br, N); D and T are H-2",
      "    and H-3. A count follows its symbol or bracket: Na2CO3, Fe4[Fe(CN)6]3.",
      " 2. Counts may have decimals (Fe0.947O) or be 1/2, 3/2, 1/3, 2/3, 1/4 or 3/4.",
      "    A count of 0 is refused, and so is a number that multiplies nothing.",
      " 3. A blank . * : ; , / + x or a dot parts a formula; a number that starts a",
      "    part multiplies it, apart or not (CuSO4 . 5 H2O, Fe2O3 3NH3). In brackets a",
      "    part ends at the bracket: 2Ca(SO4.2H2O) is two of all of it.",
      " 4. A point between digits is a decimal point unless the digits after it start",
      "    a part of two elements or more (CuSO4.5H2O, Al2O3.2SiO2); after a single",
      "    element it reads both ways and is refused (Fe2.5H2O).",
      " 5. Charges weigh nothing: OH-, SO4^2-, CO3(2-), Fe+3; Fe3+ and CO32- are told.",
      " 6. (s), (l), (g), (aq), (cr) weigh nothing; (Mg,Fe) weighs as Mg; [13C] and",
      "    U-235 name isotopes; ligand abbreviations (en) are refused: write them out.",
      " 7. Any other character refuses the formula, and the message gives its place.",
      " The string may be up to 79 characters long.",
      "",
      "",
      " Molecular Formula:",
      "",
      "",
      "",
  };
  for (int r = 0; r < 24; ++r) EXPECT_EQ(s.text(r), padded(expected[r])) << "row " << r << "\n" << s.screenDump();

  // Typed characters are echoed from (20, 20).
  s.press("Fe2O3 3NH3");
  EXPECT_EQ(s.text(20), padded(" Molecular Formula: Fe2O3 3NH3"));
}

// The whole result screen of water, as H2O and as H\u2082O alike.
std::vector<std::string> waterResultRows() {
  // clang-format off
  return {
      BlankRow,
      placed({{1, "Molecular Formula:"}, {20, "H O"}}),
      placed({{21, "2"}}),
      placed({{45, "Formula Weight:  18.0152 a.m.u."}}),
      BlankRow,
      placed({{1, "Empirical Formula:"}, {20, "H O"}}),
      placed({{21, "2"}}),
      BlankRow,
      placed({{28, "Percent by mass composition"}}),
      BlankRow,
      placed({{2, "11.19 % H by weight"}}),
      placed({{2, "88.81 % O by weight"}}),
      BlankRow,
      BlankRow,
      BlankRow,
      BlankRow,
      placed({{13, FormulaSession::ResultPrompt}}),
      BlankRow, BlankRow, BlankRow, BlankRow, BlankRow, BlankRow, BlankRow,
  };
  // clang-format on
}

TEST(FormulaScreen, WaterResultScreenInFull) {
  FormulaSession s;
  s.press("H2O\r");  // Enter arrives as a carriage return
  EXPECT_TRUE(rowsMatch(s, waterResultRows()));
  EXPECT_TRUE(s.boldRun(8, 28, 27));
  EXPECT_FALSE(s.cell(8, 27).bold);
  EXPECT_FALSE(s.cell(8, 55).bold);
  EXPECT_FALSE(s.cell(10, 2).bold);
  EXPECT_FALSE(s.cell(16, 13).bold);

  s.press("x");  // any key, and only that key: the table stays as it was
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(4, 2, 1), "1");
}

TEST(FormulaScreen, TwoDigitCountsAndPartMultipliers) {
  FormulaSession s;
  s.press("C12H22O11 2Fe2O3\r");
  EXPECT_EQ(s.text(1), placed({{1, "Molecular Formula:"}, {20, "C  H  O   2Fe O"}})) << s.screenDump();
  EXPECT_EQ(s.text(2), placed({{21, "12"}, {24, "22"}, {27, "11"}, {33, "2"}, {35, "3"}}));
  // C 12, H 22, O 11 + 6, Fe 4: one-letter then two-letter symbols after two- and one-digit counts.
  EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "C  H  O  Fe"}}));
  EXPECT_EQ(s.text(6), placed({{21, "12"}, {24, "22"}, {27, "17"}, {31, "4"}}));
  // 12 x 12.011 + 22 x 1.0079 + 17 x 15.9994 + 4 x 55.847 = 661.6836
  EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:  661.684 a.m.u."}}));
}

TEST(FormulaScreen, HydrateWithAMiddleDot) {
  FormulaSession s;
  s.press(
      "CuSO4\xC2\xB7"
      "5H2O");
  EXPECT_EQ(s.text(20, 20, 10),
            "CuSO4\xC2\xB7"
            "5H2O")
      << s.screenDump();
  EXPECT_EQ(s.cell(20, 25).text, "\xC2\xB7");
  EXPECT_EQ(s.cell(20, 26).text, "5");
  s.press(Enter);
  EXPECT_EQ(s.text(1, 20, 10),
            "CuSO \xC2\xB7"
            "5H O")
      << s.screenDump();
  EXPECT_EQ(s.text(2, 20, 10), "    4   2 ");
  EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:   249.68 a.m.u."}}));
  EXPECT_EQ(s.text(5, 20, 12), "Cu S O H    ");
  EXPECT_EQ(s.text(6, 20, 12), "      9 10  ");
}

TEST(FormulaScreen, SubscriptDigitsCountAndChargesDoNotJoinCounts) {
  {
    FormulaSession s;
    s.press("H\u2082O");  // as pasted from a document
    EXPECT_EQ(s.text(20, 20, 3), "H\u2082O") << "typed as it came\n" << s.screenDump();
    EXPECT_EQ(s.cell(20, 21).text, "\u2082");
    s.press(Enter);
    EXPECT_TRUE(rowsMatch(s, waterResultRows()));
  }
  {
    FormulaSession s;
    s.press("SO4^2-\r");
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:    96.06 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "S O"}}));
    EXPECT_EQ(s.text(6), placed({{23, "4"}}));
    EXPECT_EQ(s.text(10), placed({{2, "33.38 % S by weight"}}));
    EXPECT_EQ(s.text(11), placed({{2, "66.62 % O by weight"}}));
  }
}

TEST(FormulaScreen, RefusesCountsPast64Bits) {
  FormulaSession s;
  s.press("H99999999999999999999\r");
  EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:"}})) << s.screenDump();
  EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}}));
  EXPECT_EQ(s.text(10), placed({{2, "Not weighed: a count in this formula passes 9223372036854775807."}}));
  EXPECT_EQ(s.text(16, 13, 45), FormulaSession::ResultPrompt);
}

// Prussian blue: the count after a square bracket multiplies the bracket.
TEST(FormulaScreen, BracketsGroupAndABulletPartsAHydrate) {
  {
    FormulaSession s;
    s.press("Fe4[Fe(CN)6]3\r");
    EXPECT_EQ(s.text(1), placed({{1, "Molecular Formula:"}, {20, "Fe [Fe(CN) ]"}})) << s.screenDump();
    EXPECT_EQ(s.text(2), placed({{22, "4"}, {30, "6"}, {32, "3"}}));
    // Fe 7 x 55.847 + C 18 x 12.011 + N 18 x 14.0067 = 859.2476
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:  859.248 a.m.u."}}));
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "Fe C  N"}}));
    EXPECT_EQ(s.text(6), placed({{22, "7"}, {24, "18"}, {27, "18"}}));
  }
  {
    FormulaSession s;
    s.press("CuSO4\u20225H2O\r");
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:   249.68 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.cell(1, 25).text, "\xC2\xB7");  // shown as the middle dot
    EXPECT_EQ(s.text(2, 20, 10), "    4   2 ");
  }
}

// What the weigher cannot read gets a message with its place, never a
// weight; a message longer than its row goes on below it.
TEST(FormulaScreen, RefusesWithTheReasonAndThePlace) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"H0O", {"Not weighed: a count of 0 leaves nothing: \"0\" at character 2"}},
      {"CuSO4?5H2O", {"Not weighed: \"?\" at character 6 is no part of a formula"}},
      {"Fe4[Fe(CN)6", {"Not weighed: the \"[\" at character 4 is never closed"}},
      {"Fe(acac)3", {"Not weighed: ligand abbreviation \"acac\" is not a formula: write it out", "(C5H7O2)"}},
  };
  for (const auto& [line, message] : cases) {
    FormulaSession s;
    s.press(std::string(line) + "\r");
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:"}})) << s.screenDump();
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}}));
    EXPECT_EQ(s.text(10), placed({{2, message[0]}}));
    if (message.size() > 1) {
      EXPECT_EQ(s.text(11), placed({{15, message[1]}}));
    }
    EXPECT_EQ(s.text(16, 13, 45), FormulaSession::ResultPrompt);
  }
}

// A decimal count is weighed, and the collected formula shows it.
TEST(FormulaScreen, DecimalCountsAndACountOrACharge) {
  {
    FormulaSession s;
    s.press("Fe0.947O\r");
    // 0.947 x 55.847 + 15.9994 = 68.8865
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:   68.887 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "Fe     O"}}));
    EXPECT_EQ(s.text(6), placed({{22, "0.947"}}));
  }
  {
    FormulaSession s;
    s.press("Fe(CN)63-\r");
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:  211.953 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.text(7), placed({{1, "Weighed as Fe(CN)6, charge 3-"}}));
  }
}

// A state label weighs nothing; a substitution set weighs as its first
// member, and the screen says so.
TEST(FormulaScreen, StateLabelsAndTheMineralNotation) {
  {
    FormulaSession s;
    s.press("C(s)\r");
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:   12.011 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "C"}}));
  }
  {
    FormulaSession s;
    s.press("(Mg,Fe)2SiO4\r");
    // Mg 2 x 24.305 + Si 28.0855 + O 4 x 15.9994 = 140.6931
    EXPECT_EQ(s.text(3), placed({{45, "Formula Weight:  140.693 a.m.u."}})) << s.screenDump();
    EXPECT_EQ(s.text(5), placed({{1, "Empirical Formula:"}, {20, "Mg Si O"}}));
    EXPECT_EQ(s.text(7), placed({{1, "Weighed as end member Mg"}}));
  }
}

// A weight too wide for its row is written in exponent form and stays on
// its row.
TEST(FormulaScreen, AVeryLargeWeightFitsItsRow) {
  FormulaSession s;
  s.press("U9223372036854775807\r");
  EXPECT_EQ(s.text(3), placed({{45, "Formula Weight: 2.195430e+21 a.m.u."}})) << s.screenDump();
  EXPECT_EQ(s.text(4), BlankRow);
  EXPECT_EQ(s.text(10), placed({{2, "100.00 % U by weight"}}));
}

TEST(FormulaScreen, EmptyLineReturnsToTheTable) {
  FormulaSession s;
  ASSERT_TRUE(s.onRules()) << s.screenDump();
  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(20, 18, 2), "Ce");
  // Echo is off again: a key on the table is not echoed.
  s.press("q");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(FormulaScreen, HangUpWhileTypingEndsTheProgram) {
  FormulaSession s;
  s.press("H2");
  s.hangUp();
  const int status = s.waitExit();
  EXPECT_TRUE(status == 128 + 1 || status == 0) << status;  // by SIGHUP or by end of input
  EXPECT_EQ(s.termSignal(), 0);
}

}  // namespace
