// The typing line with characters of more than one byte: what the line
// shows is what it holds, so what is looked up is what was seen typed.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

const std::string FindPrompt = "Find element (symbol, name or number): ";
constexpr const char* Erase = "\x7f";

// A character of two bytes that does not fit the last byte of room is not
// typed at all; erase then takes the last letter, on the screen and in the
// text alike.
TEST(TypingLine, ACharacterThatDoesNotFitIsNotHalfTyped) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  const std::string letters = "abcdefghijklmnopqrstuvw";  // 23 of the 24 bytes of room
  s.press("/");
  s.type(letters);
  s.press("\xc3\xa9");  // é: two bytes, one of room
  EXPECT_EQ(s.text(23), padded(FindPrompt + letters)) << s.screenDump();
  s.press(Erase);
  const std::string shown = letters.substr(0, letters.size() - 1);
  EXPECT_EQ(s.text(23), padded(FindPrompt + shown)) << s.screenDump();
  s.press(Enter);
  EXPECT_EQ(s.text(23), padded("No element matches \"" + shown + "\"")) << s.screenDump();
}

// A character that fits is shown whole and erased whole.
TEST(TypingLine, ACharacterOfTwoBytesIsErasedWhole) {
  TableSession s;
  ASSERT_TRUE(s.onTable()) << s.screenDump();
  s.press("/");
  s.type("Fe");
  s.press("\xc3\xa9");
  EXPECT_EQ(s.trimmedText(23), FindPrompt + "Fe\xc3\xa9") << s.screenDump();
  s.press(Erase);
  EXPECT_EQ(s.text(23), padded(FindPrompt + "Fe")) << s.screenDump();
  s.press(Enter);
  EXPECT_EQ(s.trimmedText(5, 30, 15), "Iron") << s.screenDump();
}

// The formula line holds 79 characters, not 79 bytes: H\u2082 typed 40
// times is 79 hydrogens, the last subscript refused, and weighs as H79.
TEST(TypingLine, TheFormulaLineHoldsSeventyNineCharacters) {
  const auto weightOf = [](const std::string& typed) {
    FormulaSession s;
    EXPECT_TRUE(s.onRules()) << s.screenDump();
    s.type(typed);
    s.press(Enter);
    return s.text(3, 45);
  };
  std::string subscripts;
  for (int i = 0; i < 40; ++i) subscripts += "H\xe2\x82\x82";
  const std::string weighed = weightOf(subscripts);
  EXPECT_NE(weighed.find("Formula Weight:"), std::string::npos) << weighed;
  EXPECT_EQ(weighed, weightOf("H79"));
}

// Mouse reports never type into a line, whatever their form: the old X10
// one (a terminal that sends no SGR, or left on by another program), and
// an SGR one longer than a sequence's capacity. Each comes between "H2" and
// "O" on the formula line, and the line then holds H2O.
TEST(TypingLine, MouseReportsOfEveryFormTypeNothing) {
  const char* const reports[] = {
      "\x1b[M C*",                  // a click, X10
      "\x1b[M#C*",                  // its release
      "\x1b[M!5%",                  // the middle button, whose bytes are a digit and a "%"
      "\x1b[<0;123456;1234567M",    // SGR, past a sequence's capacity
      "\x1b[<35;1000000;1000000M",  // a move, longer still
  };
  for (const char* report : reports) {
    FormulaSession s;
    ASSERT_TRUE(s.onRules()) << s.screenDump();
    s.type("H2");
    s.press(report);
    s.type("O");
    EXPECT_EQ(s.text(20), padded(" Molecular Formula: H2O")) << report + 1 << "\n" << s.screenDump();
  }
}

}  // namespace
