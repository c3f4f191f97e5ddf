// The ionic radii screen as a person sees it, following the cursor.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

TEST(IonicRadii, RShowsTitleSourceAndTheSelectedElement) {
  // Both cases of the letter open the page, and each session stands on sodium. Rows 0 and 3 stay
  // blank around the title and citation rows.
  for (const char* key : {"r", "R"}) {
    RadiiSession s("jj", key);  // sodium
    EXPECT_EQ(s.trimmedText(1), RadiiSession::Title) << s.screenDump();
    EXPECT_EQ(s.trimmedText(2), RadiiSession::Citation);
    EXPECT_EQ(s.nameRow(), RadiiSession::nameRowFor("Sodium"));
    EXPECT_EQ(s.text(0), BlankRow);
    EXPECT_EQ(s.text(3), BlankRow);
    EXPECT_FALSE(s.onTable());
  }
}

// Both columns of Shannon's table, typed from it: Na+ in six-fold
// coordination has the crystal radius 1.16 and the effective ionic radius
// 1.02, each under its heading.
TEST(IonicRadii, SodiumsSevenRows) {
  // Sodium's radii fill rows 7 to 13, one coordination each, and rows 14 to 23 stay blank.
  RadiiSession s("jj");
  ASSERT_TRUE(s.hasRadii()) << s.screenDump();
  const char* const coordination[] = {"4", "5", "6", "7", "8", "9", "12"};
  const char* const crystal[] = {"1.13", "1.14", "1.16", "1.26", "1.32", "1.38", "1.53"};
  const char* const effective[] = {"0.99", "1.00", "1.02", "1.12", "1.18", "1.24", "1.39"};
  for (int i = 0; i < 7; ++i) {
    // Each expected row is built rather than written out. For coordination 6, "+1" stands at
    // column 13, "6" at 31 and "1.16" at 50 with "  Ang." after it; blanks then run to column 66,
    // where "1.02" begins, as the column checks below confirm.
    const std::string crystalPart =
        std::string("             +1                ") + coordination[i] + "                  " + crystal[i] + "  Ang.";
    EXPECT_EQ(s.trimmedText(7 + i), crystalPart + std::string(66 - crystalPart.size(), ' ') + effective[i] + "  Ang.")
        << s.screenDump();
  }
  EXPECT_EQ(s.text(9, 50, 4), "1.16");
  EXPECT_EQ(s.text(9, 66, 4), "1.02");
  EXPECT_EQ(s.text(5, 48, 7), "Crystal");
  EXPECT_EQ(s.text(6, 48, 6), "radius");
  EXPECT_EQ(s.text(5, 64, 9), "Effective");
  EXPECT_EQ(s.text(6, 64, 12), "ionic radius");
  for (int row = 14; row < 24; ++row) EXPECT_EQ(s.text(row), BlankRow) << row;
}

TEST(IonicRadii, ManganeseFillsRowsSevenToTwentyOne) {
  RadiiSession s("jjjllllll");  // potassium, then right to manganese
  ASSERT_EQ(s.nameRow(), RadiiSession::nameRowFor("Manganese")) << s.screenDump();
  ASSERT_TRUE(s.hasRadii()) << s.screenDump();
  // Fifteen rows, 7 to 21, each start with 13 blanks and a charge sign and end in "  Ang."; rows
  // 22 and 23 stay blank.
  for (int row = 7; row <= 21; ++row) {
    const std::string line = s.trimmedText(row);
    EXPECT_EQ(line.substr(0, 14), "             +") << row << "\n" << s.screenDump();
    // This is asserted first because substr with a start past the end throws.
    ASSERT_GE(line.size(), 6u);
    EXPECT_EQ(line.substr(line.size() - 6), "  Ang.") << row;
  }
  EXPECT_EQ(s.text(22), BlankRow);
  EXPECT_EQ(s.text(23), BlankRow);
}

TEST(IonicRadii, IronsTwelveRows) {
  // Potassium, then seven steps right, is iron. Its twelve rows take rows 7 to 18, and row 19 is
  // blank.
  RadiiSession s("jjjlllllll");
  ASSERT_TRUE(s.hasRadii()) << s.screenDump();
  const char* const rows[] = {
      "+2                4                  0.77",  "+2                4                  0.78",
      "+2                6                  0.75",  "+2                6                  0.92",
      "+2                8                  1.06",  "+3                4                  0.63",
      "+3                5                  0.72",  "+3                6                  0.69",
      "+3                6                  0.785", "+3                8                  0.92",
      "+4                6                  0.725", "+6                4                  0.39",
  };
  for (int i = 0; i < 12; ++i) {
    const std::string crystalPart = std::string(13, ' ') + rows[i] + "  Ang.";
    // Only the crystal column is compared for iron. The text after it, up to column 66, must be
    // blanks, so the effective value starts no earlier than there. "0.785" is one column wider
    // than the rest, and the expected text grows with it.
    EXPECT_EQ(s.trimmedText(7 + i).substr(0, crystalPart.size()), crystalPart) << s.screenDump();
    EXPECT_EQ(s.text(7 + i).substr(crystalPart.size(), 66 - crystalPart.size()),
              std::string(66 - crystalPart.size(), ' '));
  }
  EXPECT_EQ(s.text(19), BlankRow);
}

TEST(IonicRadii, FollowsTheCursorAndLeavesOnTheLastElement) {
  RadiiSession s;
  struct Step {
    const char* key;
    const char* name;
  };
  // Letters of either case, digits and arrows move the cursor as on the table; after each, the
  // page shows the new element and keeps its title and citation. "9" steps to the next number:
  // fluorine (9) to neon (10).
  const Step steps[] = {
      {"l", "Helium"}, {Down, "Neon"}, {"H", "Fluorine"}, {"9", "Neon"}, {Left, "Fluorine"}, {"k", "Helium"},
  };
  for (const Step& step : steps) {
    s.press(step.key);
    EXPECT_EQ(s.nameRow(), RadiiSession::nameRowFor(step.name)) << s.screenDump();
    EXPECT_EQ(s.trimmedText(1), RadiiSession::Title);
    EXPECT_EQ(s.trimmedText(2), RadiiSession::Citation);
  }
  // ESC [ 2 j ~, an interrupted Help sequence: the j acts as if typed alone.
  s.press("\x1b[2j~");
  // From helium the j moves down to neon; the other bytes of the sequence move nothing and ring no
  // bell.
  EXPECT_EQ(s.nameRow(), RadiiSession::nameRowFor("Neon")) << s.screenDump();
  EXPECT_EQ(s.bells(), 0);
  s.press("r");  // not a movement here: back to the table
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  // The table comes back on neon, the element the page followed, and hydrogen's cell is no longer
  // highlighted.
  EXPECT_EQ(s.text(5, 30, 15), "Neon           ");
  // Neon, grid (2, 18): symbol at (6, 74).
  EXPECT_EQ(s.text(6, 73, 3), " Ne");
  EXPECT_TRUE(s.cell(6, 73).reverse && s.cell(6, 75).reverse);
  EXPECT_FALSE(s.cell(4, 5).reverse);
}

TEST(IonicRadii, AWallRingsTheBellAndShowsTheSameElement) {
  RadiiSession s;
  // Hydrogen has no row above it: the bell rings once, and the page stays on the same element.
  s.press("k");
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.nameRow(), RadiiSession::nameRowFor("Hydrogen")) << s.screenDump();
  EXPECT_EQ(s.trimmedText(1), RadiiSession::Title);
  s.press(HelpKey);  // the help key leaves too
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
}

}  // namespace

namespace {

// From 110 on no ionic radius has been measured: the page says so in place
// of the list, and follows the cursor on as on any page.
TEST(IonicRadii, TheModernElementsHaveNoData) {
  SessionOptions options;
  options.args = {"--modern"};
  TableSession s(options);
  ASSERT_TRUE(s.press("/"));
  // "Ds" and Return go in one write, as if typed ahead; r then opens the page on darmstadtium.
  ASSERT_TRUE(s.press("Ds\r"));
  ASSERT_TRUE(s.press("r"));
  EXPECT_EQ(s.trimmedText(1), RadiiSession::Title) << s.screenDump();
  EXPECT_EQ(s.trimmedText(4), RadiiSession::nameRowFor("Darmstadtium"));
  // The no-data line stands on row 6 in place of the heading, and every row below it is blank.
  EXPECT_EQ(s.trimmedText(6), "          No data: no ionic radius of this element has been measured.");
  for (int row = 7; row < ScreenRows; ++row) EXPECT_EQ(s.text(row), BlankRow) << row;
  // h moves left to meitnerium, which has data, so row 6 holds the heading again.
  ASSERT_TRUE(s.press("h"));
  EXPECT_EQ(s.trimmedText(4), RadiiSession::nameRowFor("Meitnerium"));
  EXPECT_EQ(s.trimmedText(6), RadiiSession::Heading);
}

}  // namespace
