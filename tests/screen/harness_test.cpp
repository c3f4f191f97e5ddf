// The kit's own text helpers: a key split wrongly would be sent in pieces no
// terminal sends, and the screen tests would test something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace keys;

// One row of the table below: a label printed on failure, the bytes as typed, and the keys
// splitKeys must return for them, in order.
struct SplitCase {
  const char* what;
  std::string text;
  std::vector<std::string> keys;
};

// A CSI ends at its first final byte, whatever it is: in "\x1b[2l~" the l ends the sequence, so
// "~" is a key apart. A lone or cut-short escape comes back as a key of its own, never dropped.
TEST(ScreenHarness, SplitKeysKeepsSequencesAndCharactersWhole) {
  // clang-format off
  const SplitCase cases[] = {
    {"letters",                  "jjl",                        {"j", "j", "l"}},
    {"nothing",                  "",                           {}},
    {"arrows among letters",     std::string("j") + Down + "l" + Left, {"j", Down, "l", Left}},
    {"CSI with parameters",      std::string(HelpKey) + CtrlRight + F10, {HelpKey, CtrlRight, F10}},
    {"SS3",                      std::string(F2) + "q",        {F2, "q"}},
    {"CSI ending in a letter",   "\x1b[2l~",                   {"\x1b[2l", "~"}},
    {"escape and a key",         "\x1bxC",                     {"\x1bx", "C"}},
    {"escape alone at the end",  "q\x1b",                      {"q", Escape}},
    {"SS3 cut short",            "\x1bO",                      {"\x1bO"}},
    {"CSI cut short",            "\x1b[2",                     {"\x1b[2"}},
    {"UTF-8 characters",         "a\xC2\xB7" "5\xE2\x82\xAC",  {"a", "\xC2\xB7", "5", "\xE2\x82\xAC"}},
    {"control keys",             std::string(Enter) + CtrlC + Space, {Enter, CtrlC, Space}},
  };
  // clang-format on
  for (const SplitCase& c : cases) EXPECT_EQ(splitKeys(c.text), c.keys) << c.what;
}

TEST(ScreenHarness, RowTexts) {
  // Only trailing blanks go: leading ones stay, and an all-blank or empty text gives an empty
  // string.
  EXPECT_EQ(trimmed("Iron   "), "Iron");
  EXPECT_EQ(trimmed("  Iron"), "  Iron");
  EXPECT_EQ(trimmed("   "), "");
  EXPECT_EQ(trimmed(""), "");
  EXPECT_EQ(padded("Iron", 6), "Iron  ");
  // padded only adds blanks: a text already at the width comes back unchanged.
  EXPECT_EQ(padded("Iron", 4), "Iron");
  EXPECT_EQ(padded("").size(), 80u);
  // "ab" at column 1 fills columns 1 and 2, "c" stands at 5, and blanks fill the rest out to 8
  // columns.
  EXPECT_EQ(placed({{1, "ab"}, {5, "c"}}, 8), " ab  c  ");
  EXPECT_EQ(placed({}), BlankRow);
}

}  // namespace
