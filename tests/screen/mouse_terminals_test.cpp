// --mouse on a terminal without a mouse: nothing is asked of it, and its
// keys stay what they were.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

TEST(MouseTerminals, NoReportsAskedOfATerminalWithoutAMouse) {
  for (const char* terminal : {"vt220", "vt52"}) {
    SessionOptions options;
    options.args = {"--mouse"};
    options.environment = {{"TERM", terminal}};
    TableSession s(options);
    // The emulator places no cursor as vt52 does: the bytes are what counts.
    ASSERT_TRUE(s.waitIdle()) << terminal;
    EXPECT_EQ(s.received().find("\x1b[?1000h"), std::string::npos) << terminal;
    EXPECT_EQ(s.received().find("\x1b[?1006h"), std::string::npos) << terminal;
  }
  SessionOptions options;
  options.args = {"--mouse"};
  TableSession xterm(options);
  ASSERT_TRUE(xterm.onTable()) << xterm.screenDump();
  EXPECT_NE(xterm.received().find("\x1b[?1000h\x1b[?1006h"), std::string::npos);
}

}  // namespace
