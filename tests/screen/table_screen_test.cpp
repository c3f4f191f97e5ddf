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
  EXPECT_EQ(s.text(16, 18, 2), "Db");
}

}  // namespace
