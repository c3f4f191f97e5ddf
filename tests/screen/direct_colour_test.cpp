// Colour on a direct-colour terminal (xterm-direct), which reads a colour
// number from 8 on as red, green and blue: the table is drawn in the
// colours the palette's numbers name on a 256-colour terminal, not in the
// near-black that those numbers read as red, green and blue would be. The
// emulator takes "38:2::" for something else, so the colours are read from
// the bytes written.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "screens.h"

namespace {

SessionOptions optionsFor(const char* terminal, const char* terminfo) {
  SessionOptions options;
  options.args = {"--color=always"};
  options.environment = {{"TERM", terminal}};
  if (terminfo) options.environment.emplace_back("TERMINFO", terminfo);
  return options;
}

// xterm's colour `index` of its 256 from 16 on: a cube of six levels a
// primary, then 24 greys.
std::string paletteColour(int index) {
  const int levels[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const std::string grey = std::to_string(8 + 10 * (index - 232));
    return grey + ":" + grey + ":" + grey;
  }
  const int cube = index - 16;
  return std::to_string(levels[cube / 36]) + ":" + std::to_string(levels[cube / 6 % 6]) + ":" +
         std::to_string(levels[cube % 6]);
}

// The colours written in `bytes` by `pattern`, its first group each.
std::set<std::string> coloursWritten(const std::string& bytes, const std::regex& pattern) {
  std::set<std::string> colours;
  for (std::sregex_iterator i(bytes.begin(), bytes.end(), pattern), end; i != end; ++i) colours.insert((*i)[1]);
  return colours;
}

TEST(DirectColour, TheTableInThePalettesColours) {
  TableSession palette(optionsFor("xterm-256color", nullptr));
  TableSession direct(optionsFor("xterm-direct", QUILLANE_TERMINFO_DIRECT_COLOUR));
  ASSERT_TRUE(palette.onTable()) << palette.screenDump();
  ASSERT_TRUE(direct.onTable()) << direct.screenDump();
  std::set<std::string> expected;
  for (const std::string& index : coloursWritten(palette.received(), std::regex("\x1b\\[38;5;([0-9]+)m")))
    if (std::stoi(index) >= 16) expected.insert(paletteColour(std::stoi(index)));
  EXPECT_GT(expected.size(), 5u) << palette.screenDump();
  EXPECT_EQ(coloursWritten(direct.received(), std::regex("\x1b\\[38:2::([0-9]+:[0-9]+:[0-9]+)m")), expected);
  // The same text in the same places.
  for (int row = 0; row < 24; ++row) EXPECT_EQ(direct.text(row), palette.text(row)) << row;
}

}  // namespace
