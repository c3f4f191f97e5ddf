// The named groups lit on the table as a person sees them: the members'
// symbols in reverse video and the group's name in the gap of period 3,
// nothing else lit; the keys that step; and the table as it comes back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens.h"

namespace {

using namespace keys;

// Where an element's symbol stands: grid cell (r, c) of the long table, with
// the lanthanides and actinides in the detached rows 9 and 10, at screen
// row 2 + 2r and column 2 + 4c.
struct Place {
  int row;
  int column;
};
Place symbolPlace(int z) {
  int r = 0, c = 0;
  if (z <= 2) {
    r = 1, c = z == 1 ? 1 : 18;
  } else if (z <= 18) {
    const int i = (z - 3) % 8;
    r = z <= 10 ? 2 : 3, c = i < 2 ? i + 1 : i + 11;
  } else if (z <= 54) {
    r = z <= 36 ? 4 : 5, c = (z - 19) % 18 + 1;
  } else if (z >= 58 && z <= 71) {
    r = 9, c = z - 54;
  } else if (z >= 90 && z <= 103) {
    r = 10, c = z - 86;
  } else {
    const int first = z < 87 ? 55 : 87;
    r = z < 87 ? 6 : 7;
    const int i = z - first;
    c = i <= 2 ? i + 1 : i - 14 + 1;
  }
  return {2 + 2 * r, 2 + 4 * c};
}

constexpr int NameRow = 8, NameColumn = 20;

// The symbol lines of `members` (three columns from one left of the symbol)
// and the name at (8, 20) are in reverse video, and no other cell is.
testing::AssertionResult lit(const ScreenSession& s, const std::set<int>& members, const std::string& name) {
  std::set<std::pair<int, int>> reverse;
  for (const int z : members)
    for (int d = -1; d <= 1; ++d) reverse.insert({symbolPlace(z).row, symbolPlace(z).column + d});
  for (int c = 0; c < static_cast<int>(name.size()); ++c) reverse.insert({NameRow, NameColumn + c});
  if (s.text(NameRow, NameColumn, static_cast<int>(name.size())) != name)
    return testing::AssertionFailure() << "no \"" << name << "\" at (8, 20)\n" << s.screenDump();
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column)
      if (s.cell(row, column).reverse != reverse.contains({row, column}))
        return testing::AssertionFailure()
               << "row " << row << ", column " << column << ": reverse is " << s.cell(row, column).reverse << "\n"
               << s.screenDump();
  return testing::AssertionSuccess();
}

std::set<int> range(int first, int last) {
  std::set<int> members;
  for (int z = first; z <= last; ++z) members.insert(z);
  return members;
}

std::set<int> metals() {
  std::set<int> members = {3, 4, 11, 12, 13};
  for (const std::set<int>& part : {range(19, 32), range(37, 51), range(55, 84), range(87, 109)})
    members.insert(part.begin(), part.end());
  return members;
}

TEST(ElementGroupsScreen, TheMetalsLightUpWithTheirName) {
  TableSession s;
  ASSERT_TRUE(s.press("l"));  // helium selected: its cell and panel go before the metals light
  ASSERT_TRUE(s.press("g"));
  EXPECT_TRUE(lit(s, metals(), "         Metals         "));
  EXPECT_EQ(metals().size(), 87u);
  // The selection's panel and configuration are gone; the table stands.
  EXPECT_EQ(s.text(5, 30, 15), std::string(15, ' '));
  EXPECT_EQ(s.text(17), BlankRow);
  EXPECT_EQ(s.text(18), BlankRow);
  EXPECT_EQ(s.text(4, 73, 3), " He");
  EXPECT_EQ(s.text(3, 73, 3), "2  ");
  EXPECT_EQ(s.text(6, 5, 3), " Li");
  EXPECT_EQ(s.text(2, 6, 2), "I ");
}

TEST(ElementGroupsScreen, TheKeysStepThroughTheGroups) {
  TableSession s;
  ASSERT_TRUE(s.press("G"));
  ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, {1, 6, 7, 15, 8, 16, 9, 17, 35, 53, 85, 2, 10, 18, 36, 54, 86}, "       Non-metals       "));
  ASSERT_TRUE(s.press(Left));
  ASSERT_TRUE(s.press("h"));  // round to the last
  EXPECT_TRUE(lit(s, range(87, 109), "       7th Period       "));
  ASSERT_TRUE(s.press(Up));  // two on, round to the second
  EXPECT_TRUE(lit(s, {1, 6, 7, 15, 8, 16, 9, 17, 35, 53, 85, 2, 10, 18, 36, 54, 86}, "       Non-metals       "));
  ASSERT_TRUE(s.press("j"));  // two back, round to the last
  EXPECT_TRUE(lit(s, range(87, 109), "       7th Period       "));
  ASSERT_TRUE(s.press("J"));
  EXPECT_TRUE(lit(s, range(37, 54), "       5th Period       "));
  ASSERT_TRUE(s.press("k"));
  EXPECT_TRUE(lit(s, range(87, 109), "       7th Period       "));
  ASSERT_TRUE(s.press(Right));
  EXPECT_TRUE(lit(s, metals(), "         Metals         "));
  EXPECT_EQ(s.bells(), 0);
}

// The memberships as chemists count them: Be and Mg are alkaline earths,
// every element past uranium on the table is transuranic, the Iron Group is
// the iron triad, and the Titanium Group runs down to 104.
TEST(ElementGroupsScreen, AlkalineEarthsTransuranicsAndTheIronTriad) {
  TableSession s;
  ASSERT_TRUE(s.press("g"));
  for (int group = 1; group < 5; ++group) ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, {4, 12, 20, 38, 56, 88}, " Alkaline Earths metals "));
  for (int group = 5; group < 14; ++group) ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, range(93, 109), "     Transuranics       "));
  for (int group = 14; group < 24; ++group) ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, {22, 40, 72, 104}, "     Titanium Group     "));
  for (int group = 24; group < 28; ++group) ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, {26, 27, 28}, "       Iron Group       "));
}

// On the modern table the groups take in 110 to 118 where they belong.
TEST(ElementGroupsScreen, TheModernTableLightsTheWholePeriod7) {
  SessionOptions options;
  options.args = {"--modern"};
  TableSession s(options);
  ASSERT_TRUE(s.press("g"));
  ASSERT_TRUE(s.press("h"));
  EXPECT_TRUE(lit(s, range(87, 118), "       7th Period       "));
  for (int group = 37; group > 14; --group) ASSERT_TRUE(s.press("h"));
  EXPECT_TRUE(lit(s, range(93, 118), "     Transuranics       "));
  for (int group = 14; group < 22; ++group) ASSERT_TRUE(s.press("l"));
  EXPECT_TRUE(lit(s, {2, 10, 18, 36, 54, 86, 118}, "      Helium Group      "));
}

// Any other key leaves, and the table is back with only the selection lit.
TEST(ElementGroupsScreen, AnyOtherKeyGivesTheTableBack) {
  for (const char* key : {Space, Enter, "q", "x", "9", HelpKey, Escape}) {
    SCOPED_TRACE(testing::PrintToString(std::string(key)));
    TableSession s;
    ASSERT_TRUE(s.press("g"));
    ASSERT_TRUE(s.press("k"));  // the semi-conducting elements
    ASSERT_TRUE(lit(s, {5, 14, 32, 33, 34, 51, 52}, "Semi-conducting elements"));
    ASSERT_TRUE(s.press(key));
    ASSERT_TRUE(s.onTable()) << s.screenDump();
    EXPECT_TRUE(s.running());
    EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
    EXPECT_EQ(s.text(NameRow, NameColumn, 32), std::string(32, ' '));
    EXPECT_EQ(s.text(4, 5, 3), " H ");
    for (int row = 0; row < ScreenRows; ++row)
      for (int column = 0; column < ScreenColumns; ++column)
        EXPECT_EQ(s.cell(row, column).reverse, (row == 3 || row == 4) && column >= 5 && column <= 7)
            << row << ", " << column << "\n"
            << s.screenDump();
  }
}

}  // namespace
