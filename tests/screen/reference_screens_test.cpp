// The reference screens as a person sees them: each member's first page
// from its key, and the ways back to the table. How the pages turn is the
// pager's, tested once for every member in the unit tests.
#include <gtest/gtest.h>

#include <cctype>

#include <iterator>
#include <string>
#include <vector>

#include "reference/metric_units.h"
#include "reference/reference_screens.h"
#include "screens.h"
#include "ui/pager.h"

namespace {

using namespace keys;

// A whole screen of blank rows, so a test can set only the rows that hold text; rowsMatch then
// also checks every row left blank, such as rows 1, 5 and 23 below.
std::vector<std::string> blankScreen() { return std::vector<std::string>(ScreenRows, BlankRow); }

TEST(MetalAttributesScreen, FirstPageUnderItsHeadings) {
  ReferenceSession s("a");
  std::vector<std::string> rows = blankScreen();
  rows[0] = placed({{22, "Some Properties/Attributes of Metals"}});
  rows[2] = padded("  Metal       Resistivity   Temperture       Specifc      Tensile      Melting");
  rows[3] = padded("               microohm-    coefficent       gravity      strength      Point");
  rows[4] = padded("              centimenters     20 C                       lbs./in.      deg C");
  // clang-format off
  const char* metals[] = {
      " Aluminum        2.7          0.0039           2.70                      660",
      " Antimony        40                            6.70                      631",
      " Bismuth         130                           9.78                      272",
      " Cadmium         7                             8.65                      321",
      " Chromium        12.7                          7.15                      1907",
      " Cobalt          6                             8.90                      1495",
      " Copper          1.72         0.0040           8.96                      1085",
      " Gold            2.2          0.0034           19.30                     1064",
      " Iridium         4.7                           22.65                     2446",
      " Iron            10                            7.86                      1538",
      " Lead            21                            11.34                     327",
      " Magnesium       4.4                           1.74                      650",
      " Molybdenum      5.5                           10.28                     2623",
      " Nickel          7.2          0.0059           8.91                      1455",
      " Palladium       10.8                          12.02                     1555",
      " Platinum        10.6                          21.45                     1768",
  };
  // clang-format on
  for (int i = 0; i < 16; ++i) rows[6 + i] = padded(metals[i]);
  // The prompt sits on row 22 from column 20, with row 23 left blank beneath it.
  rows[22] = placed({{20, ReferenceSession::Prompt}});
  EXPECT_TRUE(rowsMatch(s, rows));
  EXPECT_TRUE(s.prompting());
  // Row 0, column 22 is the title's first cell; it must not be reversed, so the prompt is the only
  // thing that draws attention.
  EXPECT_FALSE(s.cell(0, 22).reverse);

  // The second page, then out past it.
  ASSERT_TRUE(s.press(Space));
  // text gives the row with its trailing blanks, so it is compared with a padded literal;
  // trimmedText, on the next line, is compared with the bare one.
  EXPECT_EQ(s.text(6), padded(" Silver          1.63         0.0038           10.49                     962"));
  EXPECT_EQ(s.trimmedText(10), " Zinc            6.0          0.0038           7.14                      420");
  // Page two holds Silver to Zinc on rows 6 to 10 and no more, so row 11 stays blank.
  EXPECT_EQ(s.text(11), BlankRow);
  // Space on the last page does not stay there: it leaves the pager for the table.
  ASSERT_TRUE(s.press(Space));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

// The sources of the temperature coefficients are named where the figures
// are read.
TEST(MetalAttributesScreen, TheReferencesNameTheCoefficientsSources) {
  ReferenceSession s("a");
  // "r" opens the references straight from the first page, before any page is turned.
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.trimmedText(7), "Temperature coefficient: given only where two of these pages agree within 5 %,")
      << s.screenDump();
  EXPECT_EQ(s.trimmedText(11), "  rfcafe.com/references/electrical/resistivity.htm;");
  EXPECT_EQ(s.trimmedText(16), "Tensile strength: no source gives the annealed pure metals consistently.");
}

TEST(PhysicalConstantsScreen, FirstPageWithRaisedExponentsAndSubscripts) {
  ReferenceSession s("p");
  EXPECT_EQ(s.text(0), placed({{15, "Constant Values of Some Fundamental Physical Constants"}}));
  EXPECT_EQ(s.trimmedText(2), "  Quantity         Symbol                  Value                  Uncertainty");
  EXPECT_EQ(s.text(3), placed({{69, "(ppm)"}}));
  // An exponent sits a row above its value: row 4 holds the 8 and the -1 that belong over row 5's
  // "10" and "m s".
  EXPECT_EQ(s.trimmedText(4), " Speed of                                    8          -1");
  EXPECT_EQ(s.trimmedText(5), " light in          c          2.99792458 X 10        m s            exact");
  EXPECT_EQ(s.trimmedText(8), " Planck                                      -34");
  EXPECT_EQ(s.trimmedText(9), " constant          h          6.62607015 X 10        J s            exact");
  EXPECT_EQ(s.trimmedText(20), " constant          N          6.02214076 X 10        mol            exact");
  // A subscript goes the other way, a row below the letter it belongs to, here the N on row 20.
  EXPECT_EQ(s.trimmedText(21), "                    A");
  EXPECT_TRUE(s.prompting()) << s.screenDump();  // over the block's separating line

  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "Reference");
  EXPECT_EQ(s.text(3, 2, 11), "E. Tiesinga");
  // The footer names the table, yet the key pressed next goes on to the second page, as the
  // following press shows.
  EXPECT_EQ(s.text(23), placed({{16, "Press any key to Return to the Periodic Table"}}));
  ASSERT_TRUE(s.press("x"));  // then the second page
  // The second page begins with the molar gas constant, its two exponents again a row above.
  EXPECT_EQ(s.trimmedText(4), " Molar gas                                                -1  -1");
}

TEST(ElectronegativityScreen, FirstPageFromTheElementTable) {
  ReferenceSession s("e");
  EXPECT_EQ(s.text(1), placed({{17, "Calculated Electronegativities of the Elements"}}));
  EXPECT_EQ(s.trimmedText(3), " Element            Pauling(a)         Sanderson(b)        Allred-Rochow(c)");
  EXPECT_EQ(s.trimmedText(4), "  H                   2.20                2.31                  2.20");
  // Helium has no values, so its trimmed row ends at the symbol.
  EXPECT_EQ(s.trimmedText(5), "  He");
  EXPECT_EQ(s.trimmedText(9), "  C                   2.55                2.47                  2.50");
  EXPECT_EQ(s.trimmedText(21), "  Ar");
  EXPECT_TRUE(s.prompting()) << s.screenDump();

  ASSERT_TRUE(s.press("R"));
  EXPECT_EQ(s.referencesTitle(), "References");
  EXPECT_EQ(s.text(3, 0, 3), "(a)");
  EXPECT_EQ(s.text(5, 0, 3), "(b)");
  EXPECT_EQ(s.text(8, 0, 3), "(c)");
  EXPECT_EQ(s.text(11, 0, 3), "(d)");
  EXPECT_EQ(s.text(23), placed({{16, "Press any key to Return to the Elements"}}));
  // As with the constants, a key on the references leads on to the next page rather than back to
  // the table.
  ASSERT_TRUE(s.press(Space));
  EXPECT_EQ(s.text(4, 0, 4), "  K ") << s.screenDump();  // elements 19 on
}

// The cations run from column 1 and the anions from column 41; each side puts its ion and charge
// at fixed columns, 26 and 36 on the left, 66 and 76 on the right.
TEST(IonsScreen, TwoListsSideBySide) {
  ReferenceSession s("i");
  EXPECT_EQ(s.text(1), placed({{28, "Common Ions of Chemistry"}}));
  EXPECT_EQ(s.text(2), placed({{9, "Postitive Cations"}, {50, "Negative Cations"}}));
  EXPECT_EQ(s.text(3), placed({{2, "Name"}, {26, "Ion"}, {33, "Charge"}, {42, "Name"}, {66, "Ion"}, {73, "Charge"}}));
  EXPECT_EQ(s.text(5), placed({{1, "aluminum"}, {26, "Al"}, {36, "3+"}, {41, "acetate"}, {66, "CH3CO2"}, {76, "1-"}}));
  EXPECT_EQ(s.text(21),
            placed({{1, "iron(II)"}, {26, "Fe"}, {36, "2+"}, {41, "hypochlorite"}, {66, "ClO"}, {76, "1-"}}));
  EXPECT_TRUE(s.prompting()) << s.screenDump();

  // The second page: the anions end a row before the cations.
  ASSERT_TRUE(s.press("j"));
  EXPECT_EQ(s.text(19),
            placed({{1, "tin(IV)"}, {26, "Sn"}, {36, "4+"}, {41, "thiosulfate"}, {66, "S2O3"}, {76, "2-"}}));
  // Row 20 holds only the cation half; nothing follows column 36's charge.
  EXPECT_EQ(s.text(20), placed({{1, "zinc"}, {26, "Zn"}, {36, "2+"}}));
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "References");
  EXPECT_EQ(s.text(3), placed({{26, "Various standard text books."}}));
  // Page two is the last, so the key pressed after the references returns to the table instead of
  // turning a page.
  ASSERT_TRUE(s.press("x"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

TEST(IonsScreen, TheDoKeyOpensThemToo) {
  ReferenceSession s(DoKey);
  // trimmedText drops only trailing blanks, so the title placed at column 28 keeps its 28 leading
  // spaces.
  EXPECT_EQ(s.trimmedText(1), std::string(28, ' ') + "Common Ions of Chemistry") << s.screenDump();
}

// The page's lines are the program's own (MetricUnits, whose text the unit
// tests check): the units from column 16, the prefixes below from column 6.
TEST(UnitsAndPrefixesScreen, OnePageAndAnyKeyReturns) {
  // The screen shows MetricUnits one entry per row, so the list must be exactly ScreenRows long,
  // or the loop below would read past it or leave rows unchecked.
  ASSERT_EQ(std::size(MetricUnits), static_cast<std::size_t>(ScreenRows));
  // A fresh session per key: "k" and "r", which turn back or open references on other screens,
  // must leave this one-page screen just as Space does.
  for (const char* key : {"k", Space, "r"}) {
    SCOPED_TRACE(key);
    ReferenceSession s("U");
    std::vector<std::string> rows;
    for (int row = 0; row < ScreenRows; ++row) rows.push_back(placed({{row < 12 ? 16 : 6, MetricUnits[row]}}));
    EXPECT_TRUE(rowsMatch(s, rows));
    EXPECT_TRUE(s.plainScreen());
    ASSERT_TRUE(s.press(key));
    EXPECT_TRUE(s.onTable()) << s.screenDump();
  }
}

TEST(TableFormsScreen, OctavesFirstAndKGoesOn) {
  ReferenceSession s("v");
  EXPECT_EQ(s.text(1), placed({{5, "              Newlands' Law of Octaves (1864-1866)"}}));
  EXPECT_EQ(s.trimmedText(7), "      H  1    F  8    Cl 15   Co&Ni 22  Br 29     Pd 36    I  42     Pt&Ir 50");
  EXPECT_EQ(s.trimmedText(13), "      O  7    S  14   Fe 21   Se 28     Ro&Ru 35  Te 43    Au 49     Os 51");
  EXPECT_EQ(s.text(22), BlankRow);  // no prompt
  EXPECT_TRUE(s.plainScreen());

  // "K" moves forward here even though other members use it for the page before.
  ASSERT_TRUE(s.press("K"));  // forward from the first page
  EXPECT_EQ(s.trimmedText(1), "     Mendeleev's Periodic Table of 1872 (Annalen der Chemie, Supplement 8)");
  EXPECT_EQ(s.trimmedText(5), "   1  H=1");
  // "j" turns on to the third form; "q" then leaves from whatever page is showing.
  ASSERT_TRUE(s.press("j"));
  EXPECT_EQ(s.trimmedText(4), "                   Long Form of the Current Periodic Table");
  EXPECT_EQ(s.trimmedText(7), "1  H                                                                   He");
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

// The pages a member shows from its first: space until the table is back.
int pagesShown(ReferenceSession& s) {
  // The first page counts as one. Each Space that still leaves a page showing adds one, and the
  // press that brings the table back adds nothing: a two-page member gives 1, then 2, then returns
  // 2.
  int pages = 1;
  // The cap of 100 ends the loop if a pager never returns to the table; -1 marks a press that
  // failed.
  while (!s.onTable() && pages < 100) {
    if (!s.press(Space)) return -1;
    if (!s.onTable()) ++pages;
  }
  return pages;
}

// The pages the member's pager makes of its list, however long the list.
int pagesOf(const Pager& pager) {
  int pages = 0;
  // Each page start is counted and pageEnd gives the next start, until entryCount is reached; an
  // empty list gives 0 pages.
  for (int first = 0; first < pager.entryCount; first = pageEnd(pager, first)) ++pages;
  return pages;
}

TEST(BondEnergiesScreen, FourColumnsFilledAcrossEachRow) {
  ReferenceSession s("b");
  EXPECT_EQ(s.text(0), placed({{27, "Approximate Bond Energies"}}));
  EXPECT_EQ(s.text(1), BlankRow);
  // Four columns at 5, 25, 45 and 65, filled across, so each row holds four bonds in list order.
  EXPECT_EQ(s.text(2), placed({{5, "Bond  kJ/mol"}, {25, "Bond  kJ/mol"}, {45, "Bond  kJ/mol"}, {65, "Bond  kJ/mol"}}));
  EXPECT_EQ(s.text(3), BlankRow);
  EXPECT_EQ(s.text(4), placed({{5, "H-H   432.07"}, {25, "H-B   389"}, {45, "H-C   411"}, {65, "H-Si  318"}}));
  EXPECT_EQ(s.text(5), placed({{5, "H-Ge  288"}, {25, "H-Sn  251"}, {45, "H-N   386"}, {65, "H-P   322"}}));
  EXPECT_EQ(s.text(21), placed({{5, "N-O   201"}, {25, "N=O   607"}, {45, "N-F   283"}, {65, "N-Cl  313"}}));
  EXPECT_TRUE(s.prompting()) << s.screenDump();
  EXPECT_EQ(s.text(23), BlankRow);

  // The second page: 37 bonds, the last alone on its row.
  ASSERT_TRUE(s.press(Space));
  EXPECT_EQ(s.text(4), placed({{5, "P-P   201"}, {25, "P-O   335"}, {45, "P=O   544"}, {65, "P=S   335"}}));
  // Rows 4 to 12 hold nine full rows, 36 bonds, so the 37th opens row 13 alone and row 14 is
  // blank.
  EXPECT_EQ(s.text(13), placed({{5, "At-At 115.9"}}));
  EXPECT_EQ(s.text(14), BlankRow);
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "Reference");
  EXPECT_EQ(s.text(3, 0, 13), "J. E. Huheey,");
  // After the references on the last page, the next key returns to the table rather than turning a
  // page.
  ASSERT_TRUE(s.press("x"));  // R and a key on the last page: back to the table
  EXPECT_TRUE(s.onTable()) << s.screenDump();

  // The upper-case key opens the same member; its page count must equal what its pager computes.
  ReferenceSession again("B");
  EXPECT_EQ(pagesShown(again), pagesOf(bondEnergiesPager()));
}

TEST(ElectrochemicalSeriesScreen, MostPositiveFirstEighteenAPage) {
  ReferenceSession s("o");
  EXPECT_EQ(s.text(0), placed({{27, "The Electrochemical Series"}}));
  EXPECT_EQ(s.text(2), placed({{5, "Half Cell Reaction"}, {70, "Reduction"}}));
  EXPECT_EQ(s.text(3), placed({{70, "Potential"}}));
  // Eighteen reactions a page, rows 4 to 21, most positive potential first.
  EXPECT_EQ(s.text(4), placed({{2, "F2(g) + 2H(+) + 2e <=> 2HF"}, {71, "3.053"}}));
  EXPECT_EQ(s.text(5), placed({{2, "F2(g) + 2e <=> 2F(-)"}, {71, "2.866"}}));
  EXPECT_EQ(s.text(21), placed({{2, "PbO2(s) + 4H(+) + 2e <=> Pb(2+) + 2H2O(l)"}, {71, "1.455"}}));
  EXPECT_TRUE(s.prompting()) << s.screenDump();

  ASSERT_TRUE(s.press("k"));  // K on the first page stays there
  EXPECT_EQ(s.text(4), placed({{2, "F2(g) + 2H(+) + 2e <=> 2HF"}, {71, "3.053"}}));
  ASSERT_TRUE(s.press("R"));
  EXPECT_EQ(s.referencesTitle(), "Refrences");
  EXPECT_EQ(s.text(7, 0, 2), "* ");
  ASSERT_TRUE(s.press(Space));  // then the second page
  EXPECT_EQ(s.text(4), placed({{2, "ClO3(-) + 6H(+) + 6e <=> Cl(-) + 3H2O(l)"}, {71, "1.451"}}));
  // Four presses from page two reach page six, which starts at entry 91; row 16 is its thirteenth
  // row, entry 103.
  for (int page = 1; page < 5; ++page) ASSERT_TRUE(s.press(Space));  // rows 91 to 108
  EXPECT_EQ(s.text(16), padded("  Zn(2+) + 2e <=> Zn(s)                                               -0.763"))
      << s.screenDump();

  ReferenceSession again("O");
  EXPECT_EQ(pagesShown(again), pagesOf(electrochemicalSeriesPager()));
}

TEST(NobelPrizesScreen, AYearABlockFrom1901) {
  ReferenceSession s("n");
  std::vector<std::string> rows = blankScreen();
  rows[0] = placed({{27, "Nobel Prizes in Chemistry"}});
  // Each year is a block of lines followed by a blank row: rows 5, 9, 13 and 18 separate the first
  // five.
  rows[1] = padded("1901 Jacobus Henricus van 't Hoff (Berlin University, Germany)");
  rows[2] = padded("     \"in recognition of the extraordinary services he has rendered by the");
  rows[3] = padded("     discovery of the laws of chemical dynamics and osmotic pressure in");
  rows[4] = padded("     solutions\"");
  rows[6] = padded("1902 Hermann Emil Fischer (Berlin University, Germany)");
  rows[7] = padded("     \"in recognition of the extraordinary services he has rendered by his work");
  rows[8] = padded("     on sugar and purine syntheses\"");
  rows[10] = padded("1903 Svante August Arrhenius (Stockholm University, Sweden)");
  rows[11] = padded("     \"in recognition of the extraordinary services he has rendered to the");
  rows[12] = padded("     advancement of chemistry by his electrolytic theory of dissociation\"");
  rows[14] = padded("1904 Sir William Ramsay (University College, London, United Kingdom)");
  rows[15] = padded("     \"in recognition of his services in the discovery of the inert gaseous");
  rows[16] = padded("     elements in air, and his determination of their place in the periodic");
  rows[17] = padded("     system\"");
  rows[19] = padded("1905 Johann Friedrich Wilhelm Adolf von Baeyer (Munich University, Germany)");
  rows[20] = padded("     \"in recognition of his services in the advancement of organic chemistry");
  // Baeyer's block does not move to the next page: it is cut at row 21 and ends on row 1 of page
  // two.
  rows[21] = padded("     and the chemical industry, through his work on organic dyes and");
  rows[22] = placed({{20, ReferenceSession::Prompt}});
  EXPECT_TRUE(rowsMatch(s, rows));

  // Baeyer's block goes on over the page.
  ASSERT_TRUE(s.press("j"));
  EXPECT_EQ(s.trimmedText(1), "     hydroaromatic compounds\"");
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "Refrences");
  EXPECT_EQ(s.text(2, 5, 17), "The Nobel Foundat");
  ASSERT_TRUE(s.press("x"));

  // 559 lines, 21 a page: the last shows 2024.
  ReferenceSession last("N");
  for (int page = 1; page < 27; ++page) ASSERT_TRUE(last.press(Space));
  EXPECT_EQ(last.trimmedText(8), "2024 David Baker (University of Washington, Seattle, USA)") << last.screenDump();
  EXPECT_TRUE(last.prompting());
  // Space on the final page returns to the table.
  ASSERT_TRUE(last.press(Space));
  EXPECT_TRUE(last.onTable()) << last.screenDump();
}

TEST(SolubilityProductsScreen, ThreeColumnsFilledDownEachColumn) {
  ReferenceSession s("s");
  // Three columns at 0, 27 and 56, filled downward: rows 4 to 21 give each column eighteen
  // compounds, so row 4 shows entries 1, 19 and 37.
  EXPECT_EQ(s.text(0), placed({{30, "Solubility Products"}}));
  EXPECT_EQ(s.text(1), placed({{29, "at 25 degrees Celcius"}}));
  EXPECT_EQ(s.trimmedText(2), "Compound   Solubility      Compound   Solubility        Compound   Solubility");
  EXPECT_EQ(
      s.text(4),
      placed({{0, "Ag2C2O4    5.40 X 10 -12"}, {27, "BaF2       1.84 X 10 -7"}, {56, "Cu3(PO4)2  1.40 X 10 -37"}}));
  EXPECT_EQ(
      s.text(21),
      placed({{0, "BaCrO4     1.17 X 10 -10"}, {27, "CoCO3      1.0 X 10 -10"}, {56, "HgI2       2.9 X 10 -29"}}));
  EXPECT_TRUE(s.prompting()) << s.screenDump();

  // The second page: 31 compounds, a full column and 13 more.
  ASSERT_TRUE(s.press(Space));
  EXPECT_EQ(s.text(4), placed({{0, "K2PtCl6    7.48 X 10 -6"}, {27, "PbCl2      1.70 X 10 -5"}}));
  // Page two's 31 compounds fill the first column's 18 rows and 13 of the middle column, rows 4 to
  // 16.
  EXPECT_EQ(s.text(16, 27), padded("ZnCO3      1.46 X 10 -10", 53));
  // From column 27, the 53 checked cells reach column 80 and are blank below row 16, so no third
  // column starts.
  EXPECT_EQ(s.text(17, 27), std::string(53, ' '));
  EXPECT_EQ(s.text(21, 27), std::string(53, ' '));
  // "k" turns back a page here, unlike the first page of the series, where it stays.
  ASSERT_TRUE(s.press("k"));  // back to the first page
  EXPECT_EQ(s.text(4, 0, 24), "Ag2C2O4    5.40 X 10 -12");
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "Refrence");
  ASSERT_TRUE(s.press(Space));

  ReferenceSession again("S");
  EXPECT_EQ(pagesShown(again), pagesOf(solubilityProductsPager()));
}

TEST(TimeLineScreen, FromTheBronzeAge) {
  ReferenceSession s("t");
  EXPECT_EQ(s.text(1), placed({{27, "Time Line of Chemistry"}}));
  EXPECT_EQ(s.text(2), placed({{4, "Year                       Event"}}));
  EXPECT_EQ(s.text(3), padded(" 2000 B.C. Bronze used by the Egyptians"));
  EXPECT_EQ(s.text(4), padded(" 1200 B.C. The Iron Age begins in the Near East"));
  // The last row of one page comes back as the first entry row of the next: 1669 ends page one and
  // begins page two.
  EXPECT_EQ(s.text(21), padded(" 1669 A.D. Becher's Physica Subterranea: burning bodies give off a fatty earth"));
  EXPECT_TRUE(s.prompting()) << s.screenDump();
  ASSERT_TRUE(s.press("J"));
  EXPECT_EQ(s.text(3), padded(" 1669 A.D. Hennig Brand discovers phosphorus"));
  ASSERT_TRUE(s.press("R"));
  EXPECT_EQ(s.referencesTitle(), "References");
  EXPECT_EQ(s.text(3, 0, 11), "A. J. Ihde,");
  ASSERT_TRUE(s.press("x"));

  ReferenceSession again("T");
  EXPECT_EQ(pagesShown(again), pagesOf(timeLinePager()));
}

// Every pager of the registry opened from the table returns to it, with the
// cursor where it was: opened by its key (in upper case, which opens as
// lower case does), or by its name on the ":" line where it has no key.
TEST(ReferenceScreens, LeavingRedrawsTheTable) {
  // Only pager entries are opened; any entry with a "through" value is skipped.
  for (const ScreenEntry& entry : registeredScreens()) {
    if (entry.kind != ScreenKind::Pager || entry.through[0] != '\0') continue;
    SCOPED_TRACE(entry.name);
    TableSession s;
    // Moving to helium first makes the checks after leaving prove that the selection is restored,
    // not reset to hydrogen.
    ASSERT_TRUE(s.press("l"));  // helium
    if (entry.keys[0] != '\0') {
      // The upper-cased first key must open the member just as its lower-case key does.
      ASSERT_TRUE(s.press(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(entry.keys[0]))))));
    } else {
      // An entry with no key is opened by typing its name on the ":" line.
      ASSERT_TRUE(s.press(":") && s.type(entry.name) && s.press(keys::Enter));
    }
    EXPECT_FALSE(s.onTable()) << s.screenDump();
    ASSERT_TRUE(s.press("q"));
    EXPECT_TRUE(s.onTable()) << s.screenDump();
    EXPECT_EQ(s.text(5, 30, 6), "Helium");
    // The three reversed cells at row 4, column 73 show that the selected element is still
    // highlighted where it was.
    EXPECT_TRUE(s.reverseRun(4, 73, 3));
  }
}

}  // namespace
