// The minerals as a person sees them: the first page with its formulas
// typeset (counts a row below, the charge a row above), the page that
// breaks before a charged formula, K back from page two, the references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens.h"

namespace {

using namespace keys;

// clang-format off
std::vector<std::string> firstPage() {
  return {
      placed({{17, "Minerals With Formulas Compiled by the Quillane developers"}}),
      placed({{0, "Mineral Name"}, {20, "Formula"}}),
      placed({{0, "(Crystalline Form)"}}),
      BlankRow,
      placed({{0, "Acanthite"}, {20, "Ag S"}}),
      placed({{0, "(Monoclinic)"}, {22, "2"}}),
      placed({{0, "Actinolite"}, {20, "Ca (Mg,Fe) Si O  (OH)"}}),
      placed({{0, "(Monoclinic)"}, {22, "2"}, {30, "5"}, {33, "8"}, {35, "22"}, {41, "2"}}),
      placed({{23, "+3"}}),                                    // aegirine's iron is Fe(III)
      placed({{0, "Aegirine"}, {20, "NaFe Si O"}}),
      placed({{0, "(Monoclinic)"}, {27, "2"}, {29, "6"}}),
      placed({{0, "Aenigmatite"}, {20, "Na Fe TiSi O"}}),
      placed({{0, "(Triclinic)"}, {22, "2"}, {25, "5"}, {30, "6"}, {32, "20"}}),
      placed({{0, "Akermanite"}, {20, "Ca MgSi O"}}),
      placed({{0, "(Tetragonal)"}, {22, "2"}, {27, "2"}, {29, "7"}}),
      placed({{0, "Alabandite"}, {20, "MnS"}}),
      placed({{0, "(Cubic)"}}),
      placed({{0, "Albite"}, {20, "NaAlSi O"}}),
      placed({{0, "(Triclinic)"}, {26, "3"}, {28, "8"}}),
      placed({{0, "Almandine"}, {20, "Fe Al (SiO )"}}),
      placed({{0, "(Cubic)"}, {22, "3"}, {25, "2"}, {30, "4"}, {32, "3"}}),
      BlankRow,
      placed({{20, ReferenceSession::Prompt}}),
      BlankRow,
  };
}
// clang-format on

TEST(MineralsScreen, FirstPageWithTypesetFormulas) {
  ReferenceSession s("m");
  EXPECT_TRUE(rowsMatch(s, firstPage()));
  EXPECT_TRUE(s.prompting());
  EXPECT_FALSE(s.cell(9, 20).reverse);
}

// Page two ends after eight minerals with row 20 free: the next one is
// charged and would start on row 21, so it opens page three, a row down.
TEST(MineralsScreen, AChargedMineralThatWouldStartTooLowOpensTheNextPage) {
  ReferenceSession s("M");
  ASSERT_TRUE(s.press(Space));
  EXPECT_EQ(s.text(4), placed({{0, "Altaite"}, {20, "PbTe"}}));
  EXPECT_EQ(s.text(18), placed({{0, "Andalusite"}, {20, "Al SiO"}}));
  EXPECT_EQ(s.text(19), placed({{0, "(Rhombic)"}, {22, "2"}, {26, "5"}}));
  EXPECT_EQ(s.text(20), BlankRow);
  EXPECT_EQ(s.text(21), BlankRow);

  ASSERT_TRUE(s.press("j"));
  EXPECT_EQ(s.text(3), BlankRow);
  EXPECT_EQ(s.text(4), placed({{24, "+3"}}));  // the state over "e", its count below it
  EXPECT_EQ(s.text(5), placed({{0, "Andradite"}, {20, "Ca Fe (SiO )"}}));
  EXPECT_EQ(s.text(6), placed({{0, "(Cubic)"}, {22, "3"}, {25, "2"}, {30, "4"}, {32, "3"}}));
  EXPECT_EQ(s.text(7), placed({{0, "Anglesite"}, {20, "PbSO"}}));
  EXPECT_TRUE(s.prompting());
}

TEST(MineralsScreen, KOnPageTwoGoesBackToTheFirst) {
  ReferenceSession s("m");
  ASSERT_TRUE(s.press(Space));
  ASSERT_EQ(s.text(4, 0, 7), "Altaite") << s.screenDump();
  ASSERT_TRUE(s.press("K"));
  EXPECT_TRUE(rowsMatch(s, firstPage()));
}

TEST(MineralsScreen, ReferencesThenTheNextPageThenOut) {
  ReferenceSession s("m");
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.referencesTitle(), "Reference");
  EXPECT_EQ(s.trimmedText(7), "  Tables, 9th edition, Schweizerbart, Stuttgart, 2001.");
  ASSERT_TRUE(s.press("x"));
  EXPECT_EQ(s.text(4, 0, 7), "Altaite") << s.screenDump();
  ASSERT_TRUE(s.press("q"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_TRUE(s.running());
}

}  // namespace
