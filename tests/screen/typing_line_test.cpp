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

}  // namespace
