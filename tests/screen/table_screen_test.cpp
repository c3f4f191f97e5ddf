// The table screen as a person sees it: layout, highlight, panel, switches.
#include <gtest/gtest.h>

#include "screens.h"

namespace {

TEST(TableScreen, DrawsTitleHintLabelsNumbersAndSymbols) {
  TableSession s;
  ASSERT_EQ(s.text(0, 17, 39), "Quillane Periodic Table of the Elements") << s.screenDump();
  EXPECT_EQ(s.text(1, 22, 33), " Use ? key to obtain key bindings");
  EXPECT_EQ(s.text(2), "      I   II  III IV  Vn  VIn VII |- VIII -|  In  IIn III IV  V   VI  VII VIII  ");
  EXPECT_EQ(s.text(4, 2, 1), "1");
  EXPECT_EQ(s.text(22, 2, 1), "7");
  EXPECT_EQ(s.text(3, 73, 3), "2  ");
  EXPECT_EQ(s.text(4, 74, 2), "He");
  EXPECT_EQ(s.text(20, 18, 2), "Ce");
  EXPECT_EQ(s.text(22, 70, 2), "Lr");
  EXPECT_EQ(s.text(13, 5, 3), "55 ");
  EXPECT_EQ(s.text(15, 17, 3), "104");
  EXPECT_EQ(s.text(16, 18, 2), "Rf");
}

// Period 7 of the classic table: the names of 1997 over 104 to 109, and
// nothing after Mt.
TEST(TableScreen, TheClassicPeriod7) {
  TableSession s;
  EXPECT_EQ(s.text(15), placed({{5, "87"},
                                {9, "88"},
                                {13, "89"},
                                {17, "104"},
                                {21, "105"},
                                {25, "106"},
                                {29, "107"},
                                {33, "108"},
                                {37, "109"}}))
      << s.screenDump();
  EXPECT_EQ(s.text(16), placed({{2, "7"},
                                {6, "Fr"},
                                {10, "Ra"},
                                {14, "Ac"},
                                {18, "Rf"},
                                {22, "Db"},
                                {26, "Sg"},
                                {30, "Bh"},
                                {34, "Hs"},
                                {38, "Mt"}}));
}

// The modern table: period 7 complete to Og under Rn, the rest as it was.
TEST(TableScreen, TheModernPeriod7) {
  SessionOptions options;
  options.args = {"--modern"};
  TableSession s(options);
  EXPECT_EQ(s.text(15), placed({{5, "87"},
                                {9, "88"},
                                {13, "89"},
                                {17, "104"},
                                {21, "105"},
                                {25, "106"},
                                {29, "107"},
                                {33, "108"},
                                {37, "109"},
                                {41, "110"},
                                {45, "111"},
                                {49, "112"},
                                {53, "113"},
                                {57, "114"},
                                {61, "115"},
                                {65, "116"},
                                {69, "117"},
                                {73, "118"}}))
      << s.screenDump();
  EXPECT_EQ(s.text(16), placed({{2, "7"},
                                {6, "Fr"},
                                {10, "Ra"},
                                {14, "Ac"},
                                {18, "Rf"},
                                {22, "Db"},
                                {26, "Sg"},
                                {30, "Bh"},
                                {34, "Hs"},
                                {38, "Mt"},
                                {42, "Ds"},
                                {46, "Rg"},
                                {50, "Cn"},
                                {54, "Nh"},
                                {58, "Fl"},
                                {62, "Mc"},
                                {66, "Lv"},
                                {70, "Ts"},
                                {74, "Og"}}));
  // Period 6 above it and the detached rows below are those of the classic table.
  EXPECT_EQ(s.text(14, 74, 2), "Rn");
  EXPECT_EQ(s.text(22, 70, 2), "Lr");
}

// The standing options start the modern table too; the command line wins.
TEST(TableScreen, StandingOptionsAndTheCommandLine) {
  SessionOptions standing;
  standing.environment = {{"QUILLANE_OPTIONS", "--modern"}};
  TableSession modern(standing);
  EXPECT_EQ(modern.text(16, 74, 2), "Og") << modern.screenDump();
  standing.args = {"--classic"};
  TableSession classic(standing);
  EXPECT_EQ(classic.text(16, 42, 34), std::string(34, ' ')) << classic.screenDump();
}

// The cursor on Og: its panel with the mass number of its longest-lived
// isotope in brackets, its predicted configuration; right from it is a wall.
TEST(TableScreen, TheCursorOnOganesson) {
  SessionOptions options;
  options.args = {"--modern"};
  TableSession s(options);
  ASSERT_TRUE(s.press("/"));
  ASSERT_TRUE(s.press("118\r"));
  EXPECT_EQ(s.text(4, 25, 3), "118") << s.screenDump();
  EXPECT_EQ(s.text(5, 30, 15), "Oganesson      ");
  EXPECT_EQ(s.text(6, 30, 13), "[295]        ");
  EXPECT_EQ(trimmed(s.text(18)), "  [Rn] 5f14 6d10 7s2 7p6 (predicted)");
  EXPECT_TRUE(s.cell(16, 74).reverse);
  ASSERT_TRUE(s.press("l"));
  EXPECT_EQ(s.bells(), 1);
  EXPECT_TRUE(s.cell(16, 74).reverse);
  ASSERT_TRUE(s.press("h"));
  EXPECT_EQ(s.text(5, 30, 15), "Tennessine     ");
}

}  // namespace
