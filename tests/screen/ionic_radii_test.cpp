// The ionic radii screen as a person sees it, following the cursor.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

void type(ScreenSession& s, const std::string& keys) {
  for (char key : keys) s.press(std::string(1, key));
}

const std::string Title = std::string(20, ' ') + "Effective Ionic Radii of the Elements";
const std::string Citation = std::string(13, ' ') + "R. D. Shannon, Acta Cryst. A32, page 751 (1976)";
const std::string Heading = "          Ionic state    Coordination Number    Ionic radius";

std::string nameLine(const std::string& name) { return std::string(30, ' ') + name; }

bool hasRadii(const ScreenSession& s) { return trimmed(s.text(6)) == Heading; }

TEST(IonicRadii, RShowsTitleSourceAndTheSelectedElement) {
  for (const char* key : {"r", "R"}) {
    TableSession s;
    type(s, "jj");  // sodium
    s.press(key);
    EXPECT_EQ(trimmed(s.text(1)), Title) << s.screenDump();
    EXPECT_EQ(trimmed(s.text(2)), Citation);
    EXPECT_EQ(trimmed(s.text(4)), nameLine("Sodium"));
    EXPECT_EQ(s.text(0), std::string(80, ' '));
    EXPECT_EQ(s.text(3), std::string(80, ' '));
    EXPECT_FALSE(s.onTable());
  }
}

TEST(IonicRadii, SodiumsSevenRows) {
  TableSession s;
  type(s, "jj");
  s.press("r");
  ASSERT_TRUE(hasRadii(s)) << s.screenDump();
  const char* const coordination[] = {"4", "5", "6", "7", "8", "9", "12"};
  const char* const radius[] = {"1.13", "1.14", "1.16", "1.26", "1.32", "1.38", "1.53"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(trimmed(s.text(7 + i)), std::string("             +1                ") + coordination[i] +
                                          "                  " + radius[i] + "  Ang.")
        << s.screenDump();
  for (int row = 14; row < 24; ++row) EXPECT_EQ(s.text(row), std::string(80, ' ')) << row;
}

TEST(IonicRadii, ManganeseFillsRowsSevenToTwentyOne) {
  TableSession s;
  type(s, "jjjllllll");  // potassium, then right to manganese
  s.press("r");
  ASSERT_EQ(trimmed(s.text(4)), nameLine("Manganese")) << s.screenDump();
  ASSERT_TRUE(hasRadii(s)) << s.screenDump();
  for (int row = 7; row <= 21; ++row) {
    const std::string line = trimmed(s.text(row));
    EXPECT_EQ(line.substr(0, 14), "             +") << row << "\n" << s.screenDump();
    ASSERT_GE(line.size(), 6u);
    EXPECT_EQ(line.substr(line.size() - 6), "  Ang.") << row;
  }
  EXPECT_EQ(s.text(22), std::string(80, ' '));
  EXPECT_EQ(s.text(23), std::string(80, ' '));
}

TEST(IonicRadii, IronsTwelveRows) {
  TableSession s;
  type(s, "jjjlllllll");
  s.press("r");
  ASSERT_TRUE(hasRadii(s)) << s.screenDump();
  const char* const rows[] = {
      "+2                4                  0.77",  "+2                4                  0.78",
      "+2                6                  0.75",  "+2                6                  0.92",
      "+2                8                  1.06",  "+3                4                  0.63",
      "+3                5                  0.72",  "+3                6                  0.69",
      "+3                6                  0.785", "+3                8                  0.92",
      "+4                6                  0.725", "+6                4                  0.39",
  };
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(trimmed(s.text(7 + i)), std::string(13, ' ') + rows[i] + "  Ang.") << s.screenDump();
  EXPECT_EQ(s.text(19), std::string(80, ' '));
}

TEST(IonicRadii, FollowsTheCursorAndLeavesOnTheLastElement) {
  TableSession s;
  s.press("r");
  struct Step {
    const char* key;
    const char* name;
  };
  const Step steps[] = {
      {"l", "Helium"},   {"\x1b[B", "Neon"}, {"H", "Fluorine"}, {"9", "Neon"},
      {"\x1b[D", "Fluorine"}, {"k", "Helium"},
  };
  for (const Step& step : steps) {
    s.press(step.key);
    EXPECT_EQ(trimmed(s.text(4)), nameLine(step.name)) << s.screenDump();
    EXPECT_EQ(trimmed(s.text(1)), Title);
    EXPECT_EQ(trimmed(s.text(2)), Citation);
  }
  // ESC [ 2 j ~ typed key by key: the j acts as if typed alone.
  type(s, "\x1b[2j~");
  EXPECT_EQ(trimmed(s.text(4)), nameLine("Neon")) << s.screenDump();
  EXPECT_EQ(s.bells(), 0);
  s.press("r");  // not a movement here: back to the table
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 15), "Neon           ");
  // Neon, grid (2, 18): symbol at (6, 74).
  EXPECT_EQ(s.text(6, 73, 3), " Ne");
  EXPECT_TRUE(s.cell(6, 73).reverse && s.cell(6, 75).reverse);
  EXPECT_FALSE(s.cell(4, 5).reverse);
}

TEST(IonicRadii, AWallRingsTheBellAndShowsTheSameElement) {
  TableSession s;
  s.press("r");
  s.press("k");
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(trimmed(s.text(4)), nameLine("Hydrogen")) << s.screenDump();
  EXPECT_EQ(trimmed(s.text(1)), Title);
  s.press("\x1b[28~");  // the help key leaves too
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 8), "Hydrogen");
}

}  // namespace
