// The definitions glossary as a person sees it: the first page whole, moving
// and its quiet stops, paging both ways by n and p and by the page items,
// reading a term's entry and coming back to the same item, the last page,
// and the keys that leave.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screens.h"
#include "support/screen_cells.h"

namespace {

using namespace keys;

// clang-format off
const std::vector<std::string_view> FirstPageLeft = {
    "Absolute Entropy", "Absolute Uncertainty", "Absolute Zero", "Absorption Sepctrum", "Actinide Series",
    "Activated Complex", "Allotropes", "Alpha Particle", "Amalgam", "Amonton's Law", "Ampere", "Amphoterism",
    "Angstrom", "Anhydrous", "Anion", "Anode", "Antibonding Molecular Orbital", "Arc Process", "Arrhenius Acid",
    "* Previous Page *",
};
const std::vector<std::string_view> FirstPageRight = {
    "Arrhenius Base", "Atomic Mass Unit (amu)", "Atomic Number", "Atomic Orbital", "Atomic Radius",
    "Aufbau Process", "Azeotrope", "Avoirdupois Weight (av.;avdp.;avoir.)", "Avogadros number",
    "Avogadro's Principle", "Azimuthal (Angular) quantum number, l", "Bayer Process", "Boiling Point",
    "Bond Dissociation Energy", "Bond Distance", "Bond Order", "Born-Haber Cycle", "Boyles' Law", "Bronstead Acid",
    "* Next Page *",
};
// clang-format on

bool sameCells(const std::vector<ScreenCell>& a, const std::vector<ScreenCell>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!sameLook(a[i], b[i])) return false;
  return a.size() == b.size();
}

void pressTimes(GlossarySession& s, std::string_view key, int times) {
  for (int i = 0; i < times; ++i) s.press(key);
}

TEST(Glossary, FirstPageAsAPersonSeesIt) {
  GlossarySession s;
  EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight)));
  EXPECT_TRUE(s.current(3, 0)) << "Absolute Entropy";
  EXPECT_EQ(s.bells(), 0);
}

TEST(Glossary, CapitalDOpensItToo) {
  GlossarySession s("D");
  EXPECT_TRUE(s.onMenu()) << s.screenDump();
  EXPECT_TRUE(s.current(3, 0));
}

// Every move of the highlight, and its stops at the edges of the page,
// which ring nothing.
TEST(Glossary, MovesStopQuietlyAtTheEdgesOfThePage) {
  GlossarySession s;
  s.press("k");
  s.press("h");
  EXPECT_TRUE(s.current(3, 0)) << "k and h on the first item";
  s.press("l");
  EXPECT_TRUE(s.current(3, 40)) << "l to Arrhenius Base";
  s.press(Right);
  s.press(Up);
  EXPECT_TRUE(s.current(3, 40)) << "right and up on Arrhenius Base";
  pressTimes(s, "j", 19);
  EXPECT_EQ(s.label(22, 40), "* Next Page *");
  EXPECT_TRUE(s.current(22, 40));
  s.press(Down);
  s.press("L");
  EXPECT_TRUE(s.current(22, 40)) << "down and right on * Next Page *";
  s.press(Left);
  EXPECT_TRUE(s.current(22, 0)) << "* Previous Page *";
  s.press("J");
  s.press("H");
  EXPECT_TRUE(s.current(22, 0)) << "down and left on * Previous Page *";
  s.press("K");
  EXPECT_TRUE(s.current(21, 0)) << "Arrhenius Acid";
  EXPECT_EQ(s.bells(), 0);
  EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight))) << "the page stays as it was";
}

TEST(Glossary, NAndPTurnThePagesBothWays) {
  GlossarySession s;
  s.press("j");
  s.press("n");
  ASSERT_TRUE(s.onMenu()) << s.screenDump();
  EXPECT_EQ(s.label(3, 0), "Bronstead Base");
  EXPECT_EQ(s.label(3, 40), "Cyanamid Process");
  EXPECT_EQ(s.label(22, 0), "* Previous Page *");
  EXPECT_EQ(s.label(22, 40), "* Next Page *");
  EXPECT_TRUE(s.current(3, 0)) << "the page's first item";
  EXPECT_EQ(s.text(0), BlankRow);
  EXPECT_EQ(s.text(2), BlankRow);

  s.press("N");
  EXPECT_EQ(s.label(3, 0), "Energy of Activation");
  s.press("P");
  EXPECT_EQ(s.label(3, 0), "Bronstead Base");
  s.press("l");
  s.press("p");
  EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight)));
  EXPECT_TRUE(s.current(3, 0));

  s.press("j");
  s.press("j");
  s.press("p");
  EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight))) << "p on the first page";
  EXPECT_TRUE(s.current(3, 0)) << "p on the first page makes its first item current";
  EXPECT_EQ(s.bells(), 0);
}

// Return, space and Do on the page items turn the pages as n and p do.
TEST(Glossary, PageItemsTurnThePagesBothWays) {
  for (const char* choose : {Enter, Space, DoKey}) {
    SCOPED_TRACE(choose[0] == '\x1b' ? "Do" : choose);
    GlossarySession s;
    s.press("l");
    pressTimes(s, "j", 19);
    s.press(choose);  // * Next Page *
    EXPECT_EQ(s.label(3, 0), "Bronstead Base") << s.screenDump();
    EXPECT_TRUE(s.current(3, 0));
    pressTimes(s, "j", 19);
    s.press(choose);  // * Previous Page *
    EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight)));
    EXPECT_TRUE(s.current(3, 0));
    pressTimes(s, "j", 19);
    s.press(choose);  // the first page's * Previous Page *: the first page again
    EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight)));
    EXPECT_TRUE(s.current(3, 0));
  }
}

TEST(Glossary, AbsoluteEntropyAndBackToTheSameItem) {
  GlossarySession s;
  const std::vector<ScreenCell> page = shown(s);
  s.press(Enter);
  ASSERT_TRUE(s.onEntry()) << s.screenDump();
  std::vector<std::string> rows(ScreenRows, BlankRow);
  rows[4] = padded("Absolute Entropy := The entropy of any substance at a temperature above");
  rows[5] = padded("absolute zero.");
  rows[18] = placed({{10, GlossarySession::ReturnPrompt}});
  EXPECT_TRUE(rowsMatch(s, rows)) << "the entry alone, no sound line";
  EXPECT_TRUE(s.plainScreen());

  s.press("q");  // any key, q too
  EXPECT_TRUE(s.running());
  EXPECT_TRUE(sameCells(page, shown(s))) << s.screenDump();
  EXPECT_TRUE(s.current(3, 0));
}

// An item further on: its entry shows whole, every line of it, and the same
// page comes back with the same item current.
TEST(Glossary, AnEntryShowsWholeAndItsItemStaysCurrent) {
  GlossarySession s;
  s.press("n");
  s.press("j");
  s.press("j");
  s.press("l");
  ASSERT_TRUE(s.current(5, 40)) << "Dipole-Dipole interactions";
  const std::vector<ScreenCell> page = shown(s);
  s.press(Space);
  ASSERT_TRUE(s.onEntry()) << s.screenDump();
  EXPECT_EQ(s.text(4, 0, 30), "Dipole-Dipole interactions := ");
  for (int row : {0, 1, 2, 3}) EXPECT_EQ(s.text(row), BlankRow) << row;
  EXPECT_NE(s.text(5), BlankRow);
  s.press(Down);  // an arrow returns too
  EXPECT_TRUE(sameCells(page, shown(s))) << s.screenDump();

  // An entry of five lines, each on a row of its own.
  s.press("p");
  pressTimes(s, "j", 3);
  s.press(DoKey);
  EXPECT_EQ(s.text(4, 0, 23), "Absorption Sepctrum := ") << s.screenDump();
  for (int row = 4; row <= 8; ++row) EXPECT_NE(s.trimmedText(row), "") << row;
  for (int row = 9; row < 18; ++row) EXPECT_EQ(s.text(row), BlankRow) << row;
  s.press("x");
  EXPECT_TRUE(s.current(6, 0));
}

TEST(Glossary, TheLastPageHoldsTheLastTwoTerms) {
  GlossarySession s;
  pressTimes(s, "n", 5);
  std::vector<std::string> rows = GlossarySession::pageRows({"Zeeman Effect", "Zwitterion", "* Previous Page *"}, {});
  EXPECT_TRUE(rowsMatch(s, rows));
  EXPECT_TRUE(s.current(3, 0));

  const std::vector<ScreenCell> last = shown(s);
  s.press("n");
  EXPECT_TRUE(sameCells(last, shown(s))) << "no page after the last\n" << s.screenDump();
  s.press("l");
  EXPECT_TRUE(s.current(3, 0)) << "nothing to the right of Zeeman Effect";
  s.press("j");
  s.press(Right);
  EXPECT_TRUE(s.current(4, 0)) << "nothing to the right of Zwitterion";
  s.press("j");
  s.press("j");
  EXPECT_TRUE(s.current(5, 0)) << "down from the last item";
  EXPECT_EQ(s.bells(), 0);

  s.press(Enter);
  EXPECT_EQ(s.label(3, 0), "pK") << "back to the fifth page\n" << s.screenDump();
  EXPECT_EQ(s.label(3, 40), "Stereo Isomers");
  EXPECT_EQ(s.label(21, 40), "X-Ray Diffraction");
  EXPECT_TRUE(s.current(3, 0));
}

// Every key that neither moves, pages nor chooses leaves at once, back to
// the table as it was; the next visit starts on the first page again.
TEST(Glossary, EveryOtherKeyLeavesToTheTable) {
  for (const char* key : {"q", "Q", "x", "5", "?", "\t", HelpKey, F12, Insert, BackTab}) {
    SCOPED_TRACE(key[0] == '\x1b' ? key + 1 : key);
    GlossarySession s;
    s.press("n");
    s.press("j");
    s.press(key);
    EXPECT_TRUE(s.onTable()) << s.screenDump();
    EXPECT_TRUE(s.running());
    EXPECT_TRUE(s.cell(4, 6).reverse) << "hydrogen still selected";
    EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
    EXPECT_EQ(s.bells(), 0);
  }
  GlossarySession s;
  s.press("n");
  s.press("q");
  s.press("d");
  EXPECT_TRUE(rowsMatch(s, GlossarySession::pageRows(FirstPageLeft, FirstPageRight)));
  EXPECT_TRUE(s.current(3, 0));
}

}  // namespace
