// The element detail page as a person sees it, walking the table on it, and
// the keys that leave it.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

// Hydrogen to iron on the table: down to potassium, right to iron.
constexpr const char* ToIron = "jjjlllllll";

TEST(ElementDetail, EnterShowsTheSelectedElementsIdentityAndLabels) {
  DetailSession s(ToIron, StayOnTable);
  ASSERT_EQ(s.text(5, 30, 4), "Iron") << s.screenDump();
  s.press(Enter);
  EXPECT_FALSE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(0), BlankRow);
  EXPECT_EQ(s.title(), DetailSession::titleFor("Iron"));
  EXPECT_EQ(s.text(2, 0, 19), "Atomic Symbol :  Fe");
  EXPECT_EQ(s.text(2, 40, 33), "Atomic Weight    :  55.847 a.m.u.");
  EXPECT_EQ(s.text(3, 0, 19), "Atomic Number :  26");
  EXPECT_EQ(s.text(3, 40, 18), "Natural State    :");
  EXPECT_EQ(s.text(4, 0, 15), "Melting Point :");
  EXPECT_EQ(s.text(4, 40, 18), "Density          :");
  EXPECT_EQ(s.text(5, 0, 15), "Boiling Point :");
  EXPECT_EQ(s.text(5, 40, 18), "Ionization Energy:");
  EXPECT_EQ(s.text(6, 0, 15), "Covalent Rad. :");
  EXPECT_EQ(s.text(6, 40, 18), "Specific Heat    :");
  EXPECT_EQ(s.text(7, 0, 15), "Cryst. Struct.:");
  EXPECT_EQ(s.text(7, 40, 18), "Nat. Rel. Abund. :");
  EXPECT_EQ(s.text(7, 68, 1), "%");
  EXPECT_EQ(s.trimmedText(8), "Electron Configuration:");
  EXPECT_EQ(s.text(10), BlankRow);
  EXPECT_TRUE(s.plainScreen());
  EXPECT_EQ(s.bells(), 0);
}

TEST(ElementDetail, SpaceOpensThePageToo) {
  DetailSession s("", Space);
  EXPECT_EQ(s.title(), DetailSession::titleFor("Hydrogen")) << s.screenDump();
  EXPECT_EQ(s.text(3, 0, 18), "Atomic Number :  1");
}

// Iron's page with its full record and description.
TEST(ElementDetail, IronsPageAsAPersonSeesIt) {
  DetailSession s(ToIron);
  const char* const left[] = {
      "",
      "                                Iron",
      "Atomic Symbol :  Fe                     Atomic Weight    :  55.847 a.m.u.",
      "Atomic Number :  26                     Natural State    :  Solid",
      "Melting Point :  1553. C                Density          :  7.86 kg/l",
      "Boiling Point :  2750 C                 Ionization Energy:  7.87 volts",
      "Covalent Rad. :  1.27                   Specific Heat    :  0.106 cal/gm K",
      "Cryst. Struct.:  cubic, body centered   Nat. Rel. Abund. :  4.700000%",
      "Electron Configuration:",
      "1s2 2s2 2p6 3s2 3p6 3d6 4s2",
      "",
      " There are 4  naturally occuring isotopes:",
      "5.82 percent of isotope mass: 53.9396 (a.m.u.)",
      "91.66 percent of isotope mass: 55.9349 (a.m.u.)",
      "2.19 percent of isotope mass: 56.9354 (a.m.u.)",
      "0.33 percent of isotope mass: 57.9333 (a.m.u.)",
      "Iron has  5 common oxidation states:",
      "6 , 3 , 2 , 0 , -2",
  };
  for (int row = 0; row <= 10; ++row) EXPECT_EQ(s.trimmedText(row), left[row]) << s.screenDump();
  for (int row = 11; row <= 17; ++row) EXPECT_EQ(s.trimmedText(row, 0, 50), left[row]) << row;
  for (int row = 18; row <= 23; ++row) EXPECT_EQ(s.trimmedText(row, 0, 50), "") << row;
  // clang-format off
  const char* const description[] = {
      "Iron was known to the ancients", "and is used commercially on a", "vast scale.  The core of the",
      "earth is thought to be",         "composed of iron and iron is",  "fourth most abundant element",
      "in the earth's crust.  Iron is", "commonly found in materials",   "which are magnetic, such as",
      "magnetite (Fe3O4).  Pig and",    "wrought iron are compounds of", "iron and carbon and traces of",
      "S, Si, Mn and P.",
  };
  // clang-format on
  for (int line = 0; line < 13; ++line) EXPECT_EQ(s.trimmedText(11 + line, 50), description[line]) << line;
  EXPECT_TRUE(s.plainScreen());
}

// Helium's page in full: each isotope line ends at column 49, its
// "(a.m.u.)" whole beside the description, and every description line ends
// by the last column, so nothing wraps onto the empty rows below the
// isotopes.
TEST(ElementDetail, HeliumsPageInFull) {
  DetailSession s("l");
  // clang-format off
  const std::string expected[ScreenRows] = {
      BlankRow,
      placed({{32, "Helium"}}),
      placed({{0, "Atomic Symbol :  He"}, {40, "Atomic Weight    :  4.00260 a.m.u."}}),
      placed({{0, "Atomic Number :  2"}, {40, "Natural State    :  Gas"}}),
      placed({{0, "Melting Point :  -272.20 C"}, {40, "Density          :  0.1786 g/l"}}),
      placed({{0, "Boiling Point :  -268.93 C"}, {40, "Ionization Energy:  24.5874 volts"}}),
      placed({{0, "Covalent Rad. :  0.28"}, {40, "Specific Heat    :  1.24 cal/gm K"}}),
      placed({{0, "Cryst. Struct.:  hexagonal"}, {40, "Nat. Rel. Abund. :  8.0e-07 %"}}),
      placed({{0, "Electron Configuration:"}}),
      placed({{0, "1s2"}}),
      BlankRow,
      placed({{1, "There are 2  naturally occuring isotopes:"}, {50, "Helium was first seen as"}}),
      placed({{0, "0.000137 percent of isotope mass: 3.01603 (a.m.u.)"}, {50, "a line in the spectrum of"}}),
      placed({{0, "99.9999 percent of isotope mass: 4.002603 (a.m.u.)"}, {50, "the sun during the eclipse"}}),
      placed({{50, "of 1868.  Ramsay found it"}}),
      placed({{50, "on earth in 1895 in the"}}),
      placed({{50, "uranium mineral cleveite.  It"}}),
      placed({{50, "is recovered from natural"}}),
      placed({{50, "gas, where it collects from"}}),
      placed({{50, "radioactive decay.  Helium"}}),
      placed({{50, "fills balloons and airships,"}}),
      placed({{50, "cools superconducting magnets"}}),
      placed({{50, "as a liquid, and is mixed with"}}),
      placed({{50, "oxygen for deep sea diving."}}),
  };
  // clang-format on
  ASSERT_EQ(s.title(), DetailSession::titleFor("Helium")) << s.screenDump();
  for (int row = 0; row < ScreenRows; ++row)
    EXPECT_EQ(s.text(row), expected[row]) << "row " << row << "\n" << s.screenDump();
  EXPECT_TRUE(s.plainScreen());
}

// Celsius after both temperatures, grams per litre for a gas.
TEST(ElementDetail, HydrogensTemperaturesAndGasDensityCarryTheirUnits) {
  DetailSession s;
  EXPECT_EQ(s.trimmedText(4, 0, 40), "Melting Point :  -259.14 C") << s.screenDump();
  EXPECT_EQ(s.trimmedText(5, 0, 40), "Boiling Point :  -252.87 C");
  EXPECT_EQ(s.trimmedText(4, 40), "Density          :  0.08988 g/l");
  EXPECT_EQ(s.trimmedText(7, 40), "Nat. Rel. Abund. :  0.880000%");
}

// Protactinium's 1.4e-10 % is its own figure, not six decimals' 0.000000,
// bismuth's 8.5e-7 % not 0.000001, and gold, which had no figure, shows the
// Handbook's 4 parts per billion; the "%" stays at column 68.
TEST(ElementDetail, AnAbundanceBelowATenThousandthShowsTwoSignificantFigures) {
  const std::pair<const char*, const char*> cases[] = {
      {"Protactinium", "1.4e-10"}, {"Bismuth", "8.5e-07"}, {"Gold", "4.0e-07"}};
  for (const auto& [name, figure] : cases) {
    DetailSession s(std::string("/") + name + Enter);
    ASSERT_EQ(s.title(), DetailSession::titleFor(name)) << s.screenDump();
    EXPECT_EQ(s.trimmedText(7, 40), std::string("Nat. Rel. Abund. :  ") + figure + " %");
    EXPECT_EQ(s.text(7, 68, 1), "%");
  }
}

TEST(ElementDetail, WalksAcrossTheGapIntoTheDetachedRowAndLeavesOnTheLastElement) {
  DetailSession s("jl");  // beryllium
  struct Step {
    const char* key;
    const char* name;
    const char* number;
  };
  // clang-format off
  const Step steps[] = {
      {"l", "Boron", "5"},          // across the gap
      {"h", "Beryllium", "4"},      // and back
      {"j", "Magnesium", "12"},     {Down, "Calcium", "20"},     {"J", "Strontium", "38"},
      {"j", "Barium", "56"},        {"9", "Lanthanum", "57"},
      {"l", "Cerium", "58"},        // into the detached row
      {Right, "Praseodymium", "59"},
  };
  // clang-format on
  for (const Step& step : steps) {
    s.press(step.key);
    EXPECT_EQ(s.title(), DetailSession::titleFor(step.name)) << "after " << step.key << "\n" << s.screenDump();
    EXPECT_EQ(s.trimmedText(3, 0, 40), std::string("Atomic Number :  ") + step.number);
  }
  EXPECT_EQ(s.bells(), 0);
  s.press("q");
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  // Praseodymium, grid (9, 5): its symbol at (20, 22), highlighted.
  EXPECT_EQ(s.text(19, 21, 3), "59 ");
  EXPECT_EQ(s.text(20, 21, 3), " Pr");
  EXPECT_TRUE(s.reverseRun(19, 21, 3));
  EXPECT_TRUE(s.reverseRun(20, 21, 3));
  EXPECT_FALSE(s.cell(4, 10).reverse);  // beryllium, where the page was opened
  EXPECT_EQ(s.text(4, 25, 3), "59 ");
  EXPECT_EQ(s.text(5, 30, 15), "Praseodymium   ");
  // The table goes on from there.
  s.press("l");
  EXPECT_EQ(s.text(5, 30, 9), "Neodymium");
}

TEST(ElementDetail, AWallRingsTheBellAndShowsTheSameElement) {
  DetailSession s;
  s.press("h");
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.title(), DetailSession::titleFor("Hydrogen")) << s.screenDump();
  EXPECT_EQ(s.text(2, 0, 18), "Atomic Symbol :  H");
  s.press(Up);
  EXPECT_EQ(s.bells(), 2);
  EXPECT_EQ(s.title(), DetailSession::titleFor("Hydrogen"));
  s.press("q");
  EXPECT_TRUE(s.onTable());
  EXPECT_TRUE(s.reverseRun(4, 5, 3));
}

// With no audio stream, every key but a movement leaves; the help and Do
// sequences leave too instead of opening their screens.
TEST(ElementDetail, KeysThatLeaveAndKeysThatMove) {
  struct Case {
    const char* key;
    bool leaves;
    const char* name;  // on the table's panel or the page
  };
  // clang-format off
  const Case cases[] = {
      {"r", true, "Hydrogen"},        {"R", true, "Hydrogen"},     {Enter, true, "Hydrogen"},
      {Space, true, "Hydrogen"},      {"Q", true, "Hydrogen"},     {"1", true, "Hydrogen"},
      {"x", true, "Hydrogen"},        {HelpKey, true, "Hydrogen"}, {DoKey, true, "Hydrogen"},
      {BackTab, true, "Hydrogen"},    {F10, true, "Hydrogen"},     {"9", false, "Helium"},
      {"L", false, "Helium"},         {Right, false, "Helium"},    {"\x1b[2l~", false, "Helium"},
      {"j", false, "Lithium"},        {Down, false, "Lithium"},
  };
  // clang-format on
  for (const Case& c : cases) {
    DetailSession s;
    s.press(c.key);
    SCOPED_TRACE(std::string("key ") + (c.key[0] == '\x1b' ? c.key + 1 : c.key));
    EXPECT_EQ(s.onTable(), c.leaves) << s.screenDump();
    if (c.leaves) {
      EXPECT_EQ(s.trimmedText(5, 30, 15), c.name);
      EXPECT_TRUE(s.reverseRun(4, 5, 3));
    } else {
      EXPECT_EQ(s.title(), DetailSession::titleFor(c.name));
    }
    EXPECT_EQ(s.bells(), 0);
  }
}

}  // namespace

namespace {

// In the modern table an element without a standard atomic weight shows the
// mass number of its longest-lived isotope, NUBASE2020's Es-252, in brackets
// on the panel and the detail page; the classic table keeps its 254.0.
TEST(ElementDetail, TheModernTableShowsAMassNumberInBrackets) {
  SessionOptions options;
  options.args = {"--modern"};
  TableSession modern(options);
  ASSERT_TRUE(modern.press("/"));
  ASSERT_TRUE(modern.press("Es\r"));
  EXPECT_EQ(modern.text(5, 30, 15), "Einsteinium    ") << modern.screenDump();
  EXPECT_EQ(modern.text(6, 30, 13), "[252]        ");
  ASSERT_TRUE(modern.press(keys::Enter));
  EXPECT_EQ(modern.trimmedText(2, 40), "Atomic Weight    :  [252] a.m.u.") << modern.screenDump();

  TableSession classic;
  ASSERT_TRUE(classic.press("/"));
  ASSERT_TRUE(classic.press("Es\r"));
  EXPECT_EQ(classic.text(6, 30, 13), "254.0        ") << classic.screenDump();
}

}  // namespace
