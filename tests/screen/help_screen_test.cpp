// The help screen (welcome screen, ? and the Help key) and the licence
// viewer, as a person sees them.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

// clang-format off
const char* const HelpRows[24] = {
  "",
  "             The Quillane Periodic Table of the Elements v2.0",
  "          Copyright (C) 2026 The Quillane developers",
  "                          To see copyright press \"C\"",
  "                         Commands:  {key} - {action}",
  "                      ? or Help Key Gives This Help Screen",
  "",
  "a - Attributes of the Various Metals    n - Nobel Prize Awards for Chemistry",
  "b - Bond Energies of Inorg. Compounds   o - Oxidation Potentials of Elements",
  "c - Conversion between Unit Quantities  p - Physical Constants of Chemistry",
  "d - Definitions of Chemistry            q - Quit the Program",
  "e - Electronegativity of the Elements   r - Radii, Ionic with Charge States",
  "f - Formula Weight Calculator           s - Solubility Products of Compounds",
  "g - Groups of Elements by Common Name   t - Time Line of Chemical Events",
  "h - Move LEFT or Use Left Arrow         u - Units and Prefixes of Metric System",
  "i - Ions of the Elements with Names     v - Various Forms of Periodic Tables",
  "j - Move DOWN or Use Down Arrow         w - Orbital Filling on Table  (toggle)",
  "k - Move UP or Use Up Arrow             x - Number the Periodic Table (toggle)",
  "l - Move RIGHT or Use Right Arrow       y - Element Weight on table   (toggle)",
  "m - Minerals of the Earth with Formulas z - Group Labels on Table     (toggle)",
  "",
  "",
  "           Welcome to the Quillane Periodic Table of the Elements",
  "",
};

// Lines 0 to 21 of the licence list.
const char* const LicenceHead[] = {
  "GNU GENERAL PUBLIC LICENSE",
  "**************************",
  "",
  "",
  "Copyright (C) 2026 The Quillane developers",
  "Report problems to the Quillane developers.",
  "",
  "Everyone is permitted to copy and distribute verbatim copies of this",
  "license document, but changing it is not allowed.",
  "",
  "Preamble",
  "========",
  "",
  "The licenses for most software are designed to take away your freedom to",
  "share and change it.",
  "",
  "When we speak of free software, we are referring to freedom, not price.",
  "Our General Public Licenses are designed to make sure that you have the",
  "freedom to distribute copies of free software (and charge for this",
  "service if you wish), that you receive source code or can get it if you",
  "want it, that you can change the software or use pieces of it in new",
  "free programs; and that you know you can do these things.",
};

// The last 20 lines of the licence list (278 lines: 13 full pages and a
// last page of 5 lines).
const char* const LicenceTail[] = {
  "11. BECAUSE THE PROGRAM IS LICENSED FREE OF CHARGE, THERE IS NO WARRANTY",
  "   FOR THE PROGRAM, TO THE EXTENT PERMITTED BY APPLICABLE LAW.  EXCEPT",
  "   WHEN OTHERWISE STATED IN WRITING THE COPYRIGHT HOLDERS AND/OR OTHER",
  "   PARTIES PROVIDE THE PROGRAM \"AS IS\" WITHOUT WARRANTY OF ANY KIND,",
  "   EITHER EXPRESSED OR IMPLIED, INCLUDING, BUT NOT LIMITED TO, THE",
  "   IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR",
  "   PURPOSE.  THE ENTIRE RISK AS TO THE QUALITY AND PERFORMANCE OF THE",
  "   PROGRAM IS WITH YOU.  SHOULD THE PROGRAM PROVE DEFECTIVE, YOU ASSUME",
  "   THE COST OF ALL NECESSARY SERVICING, REPAIR OR CORRECTION.",
  "",
  "12. IN NO EVENT UNLESS REQUIRED BY APPLICABLE LAW OR AGREED TO IN",
  "   WRITING WILL ANY COPYRIGHT HOLDER, OR ANY OTHER PARTY WHO MAY MODIFY",
  "   AND/OR REDISTRIBUTE THE PROGRAM AS PERMITTED ABOVE, BE LIABLE TO YOU",
  "   FOR DAMAGES, INCLUDING ANY GENERAL, SPECIAL, INCIDENTAL OR",
  "   CONSEQUENTIAL DAMAGES ARISING OUT OF THE USE OR INABILITY TO USE THE",
  "   PROGRAM (INCLUDING BUT NOT LIMITED TO LOSS OF DATA OR DATA BEING",
  "   RENDERED INACCURATE OR LOSSES SUSTAINED BY YOU OR THIRD PARTIES OR A",
  "   FAILURE OF THE PROGRAM TO OPERATE WITH ANY OTHER PROGRAMS), EVEN IF",
  "   SUCH HOLDER OR OTHER PARTY HAS BEEN ADVISED OF THE POSSIBILITY OF",
  "   SUCH DAMAGES.",
};
// clang-format on

constexpr int LicenceLines = 278;
constexpr int TailFirst = LicenceLines - 20;
constexpr int FullPages = 13;

std::string fullRow(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

void expectHelpScreen(const ScreenSession& s) {
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(s.text(row), fullRow(HelpRows[row])) << "row " << row << "\n" << s.screenDump();
  // The welcome line, its blanks included, in reverse video; nothing else.
  for (int column = 0; column < 80; ++column) {
    EXPECT_EQ(s.cell(22, column).reverse, column < 76) << "row 22, column " << column;
    EXPECT_FALSE(s.cell(1, column).reverse) << "row 1, column " << column;
  }
}

std::string licenceLine(int line) {
  if (line < static_cast<int>(std::size(LicenceHead))) return LicenceHead[line];
  if (line >= TailFirst && line < LicenceLines) return LicenceTail[line - TailFirst];
  ADD_FAILURE() << "line " << line << " is not in the test's excerpt";
  return "";
}

// Rows 2 on show `count` lines from `first`; every other row is blank.
void expectLicencePage(const ScreenSession& s, int first, int count) {
  for (int row = 0; row < 24; ++row) {
    const int line = first + row - 2;
    const bool shown = row >= 2 && row < 2 + count;
    EXPECT_EQ(s.text(row), fullRow(shown ? licenceLine(line) : "")) << "row " << row << "\n" << s.screenDump();
  }
}

void expectTable(ScreenSession& s) {
  EXPECT_EQ(s.text(0, 17, 39), "Quillane Periodic Table of the Elements") << s.screenDump();
  EXPECT_TRUE(s.running());
  // Hydrogen still selected, as at start.
  EXPECT_TRUE(s.cell(4, 6).reverse) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
}

TEST(HelpScreen, WelcomesTheUserAtStart) {
  ScreenSession s;
  ASSERT_TRUE(s.waitForText(22, 11, "Welcome to the Quillane Periodic Table of the Elements")) << s.screenDump();
  ASSERT_TRUE(s.waitIdle());
  expectHelpScreen(s);
}

TEST(HelpScreen, AnyKeyButUpperCaseCGoesToTheTable) {
  for (const char* key : {"c", " ", "q", "\r"}) {
    SCOPED_TRACE(key);
    ScreenSession s;
    ASSERT_TRUE(s.waitIdle());
    ASSERT_TRUE(s.press(key));
    // The key is used up: q does not quit, Enter opens nothing.
    expectTable(s);
  }
}

TEST(HelpScreen, QuestionMarkAndHelpKeyShowItAgain) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  ASSERT_TRUE(s.press("l"));  // helium, to see the cursor kept
  for (const char* key : {"?", "\x1b[28~"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(s.press(key));
    expectHelpScreen(s);
    ASSERT_TRUE(s.press("x"));
    EXPECT_TRUE(s.onTable()) << s.screenDump();
    EXPECT_TRUE(s.cell(4, 74).reverse) << s.screenDump();
    EXPECT_EQ(s.text(5, 30, 6), "Helium");
  }
  // From there too, C opens the licence, and leaving it comes back here.
  ASSERT_TRUE(s.press("?"));
  ASSERT_TRUE(s.press("C"));
  expectLicencePage(s, 0, 21);
  ASSERT_TRUE(s.press("x"));
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 6), "Helium");
}

TEST(LicenceViewer, FirstPageAndEnterScrollsByOneLine) {
  ScreenSession s;
  ASSERT_TRUE(s.waitIdle());
  ASSERT_TRUE(s.press("C"));
  expectLicencePage(s, 0, 21);
  ASSERT_TRUE(s.press("\r"));
  expectLicencePage(s, 1, 21);
  EXPECT_EQ(s.text(2, 0, 26), std::string(26, '*'));
  // Any other key leaves the licence and the help screen behind it.
  ASSERT_TRUE(s.press("q"));
  expectTable(s);
}

TEST(LicenceViewer, PagesToTheShortLastPageAndBackToTheTable) {
  ScreenSession s;
  ASSERT_TRUE(s.waitIdle());
  ASSERT_TRUE(s.press("C"));
  for (int page = 1; page <= FullPages; ++page) {
    ASSERT_TRUE(s.press(" "));
    // Rows 2 to 22 only; the exact last page below shows the pages went by 21.
    EXPECT_EQ(s.text(0) + s.text(1) + s.text(23), fullRow("") + fullRow("") + fullRow("")) << "page " << page;
  }
  const int lastFirst = FullPages * 21;
  expectLicencePage(s, lastFirst, LicenceLines - lastFirst);
  // Enter there shows the last 20 lines, as often as it is pressed.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.press("\r"));
    expectLicencePage(s, TailFirst, 20);
  }
  // That page reached the end: space leaves.
  ASSERT_TRUE(s.press(" "));
  expectTable(s);

  // Straight from the short last page, space leaves as well.
  ASSERT_TRUE(s.press("?"));
  ASSERT_TRUE(s.press("C"));
  for (int page = 1; page <= FullPages; ++page) ASSERT_TRUE(s.press(" "));
  expectLicencePage(s, lastFirst, LicenceLines - lastFirst);
  ASSERT_TRUE(s.press(" "));
  expectTable(s);
}

// An arrow or function key leaves like any other key; the rest of its
// sequence is not taken for keys of the table (F2 is ESC O Q: Q would quit).
TEST(HelpScreen, EscapeSequenceLeavesWithoutTheRestActing) {
  {
    ScreenSession s;
    ASSERT_TRUE(s.waitIdle());
    ASSERT_TRUE(s.press("\x1bOQ"));
    expectTable(s);
  }
  {
    ScreenSession s;
    ASSERT_TRUE(s.waitIdle());
    ASSERT_TRUE(s.press("C"));
    ASSERT_TRUE(s.press("\x1bOQ"));
    expectTable(s);
    ASSERT_TRUE(s.press("q"));
    EXPECT_EQ(s.waitExit(), 0);
  }
}

}  // namespace
