// The selected element's electron configuration under the table.
#include <gtest/gtest.h>

#include "screens.h"

namespace {

struct ConfigurationCase {
  const char* keys;  // from hydrogen
  const char* configuration;
};

TEST(TableScreenConfiguration, FollowsTheCursor) {
  // clang-format off
  const ConfigurationCase cases[] = {
      {"", "1s1"},
      {"jjjlllllll", "1s2 2s2 2p6 3s2 3p6 3d6 4s2"},  // iron
      // uranium, on the actinide row: one of the longest texts
      {"jjjjjjjjll",
       "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f3 6d1 7s2"},
      // back from iron to potassium: the shorter text leaves nothing behind
      {"jjjlllllllhhhhhhh", "1s2 2s2 2p6 3s2 3p6 4s1"},
      // lawrencium and meitnerium: the classic table's full forms
      {"jjjjjjjjlllllllllllll",
       "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 6d1 7s2"},
      {"jjjjlllllllljj",
       "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 6d7 7s2"},
  };
  // clang-format on
  for (const ConfigurationCase& c : cases) {
    TableSession s;
    // one key per read: the loop drops keys that arrive together
    ASSERT_TRUE(s.type(c.keys));
    EXPECT_EQ(s.text(18, 2, 78), padded(c.configuration, 78)) << s.screenDump();
  }
}

// The modern table: from lawrencium on, not measured, so marked, over the
// radon core.
TEST(TableScreenConfiguration, TheModernTableMarksWhatIsNotMeasured) {
  const ConfigurationCase cases[] = {
      {"jjjjjjjjlllllllllllll", "[Rn] 5f14 7s2 7p1 (tentative)"},
      {"jjjjlllllllljj", "[Rn] 5f14 6d7 7s2 (predicted)"},
  };
  for (const ConfigurationCase& c : cases) {
    SessionOptions options;
    options.args = {"--modern"};
    TableSession s(options);
    ASSERT_TRUE(s.type(c.keys));
    EXPECT_EQ(s.text(18, 2, 78), padded(c.configuration, 78)) << s.screenDump();
  }
}

}  // namespace
