// The typing line's text: whole UTF-8 characters in, whole characters out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/line_editor.h"

namespace {

// Types `bytes` into a line of `capacity` bytes, "\x7f" taking back a
// character; returns the line and counts the refusals (beeps).
struct EditedLine {
  std::string text;
  int refusals;
};
EditedLine editLine(const std::string& bytes, int capacity, int characters = -1) {
  // One byte more than the capacity, filled with 'x', so the length check below fails unless the
  // editor writes a terminator at `used`.
  std::vector<char> buffer(static_cast<std::size_t>(capacity) + 1, 'x');
  // A negative `characters` selects the two-argument startLine, where only the byte capacity
  // bounds the line.
  LineEditor line =
      characters < 0 ? startLine(buffer.data(), capacity) : startLine(buffer.data(), capacity, characters);
  int refusals = 0;
  for (const char c : bytes) {
    if (c == '\x7f') {
      // Erasing is not typing, so it never adds to the refusal count.
      eraseCharacter(line);
      continue;
    }
    // Each refused byte adds one, since the bool converts to 0 or 1.
    refusals += typeByte(line, static_cast<unsigned char>(c)).refused;
  }
  EXPECT_EQ(std::string(line.buffer).size(), static_cast<std::size_t>(line.used));
  return {line.buffer, refusals};
}

// A character that does not fit counts as a single refusal, as in the case of a two-byte character
// with one byte of room.
TEST(LineEditor, KeepsWholeCharactersOnly) {
  const struct {
    const char* what;
    std::string typed;
    int capacity;
    std::string line;
    int refusals;
  } cases[] = {
      {"plain letters", "Fe", 19, "Fe", 0},
      {"letters past the room", "abcd", 3, "abc", 1},
      {"two bytes with one byte of room", "ab\xc3\xa9", 3, "ab", 1},
      {"three bytes with two of room", "a\xe2\x82\xac", 2, "a", 1},
      {"a character that fits", "a\xe2\x82\xac", 4, "a\xe2\x82\xac", 0},
      {"four bytes", "\xf0\x9f\x98\x80!", 5, "\xf0\x9f\x98\x80!", 0},
      {"a stray continuation",
       "a\x80"
       "b",
       19, "ab", 1},
      {"a broken-off character, then a letter",
       "\xc3"
       "b",
       19, "b", 1},
      {"a broken-off character, then another", "\xe2\x82\xc3\xa9", 19, "\xc3\xa9", 1},
      {"too long a form", "\xc0\xaf\xe0\x80\xaf", 19, "", 4},
      {"a surrogate", "\xed\xa0\x80", 19, "", 2},
      {"past U+10FFFF", "\xf4\x90\x80\x80", 19, "", 3},
      {"bytes no character starts with", std::string("\xf5\xff\0", 3), 19, "", 3},
      {"erase takes a whole character", "a\xc3\xa9\x7f", 19, "a", 0},
      {"erase takes a character of four", "a\xf0\x9f\x98\x80\x7f", 19, "a", 0},
      {"erase on an empty line", "\x7f\x7f", 19, "", 0},
      {"erase drops a character begun", "a\xc3\x7f\xa9", 19, "", 1},
      {"room again after erase", "ab\x7f\xc3\xa9", 3, "a\xc3\xa9", 0},
  };
  for (const auto& c : cases) {
    const EditedLine edited = editLine(c.typed, c.capacity);
    EXPECT_EQ(edited.text, c.line) << c.what;
    EXPECT_EQ(edited.refusals, c.refusals) << c.what;
  }
}

// A line of so many characters holds that many, whatever their bytes,
// within its bytes; erasing one makes room for one.
TEST(LineEditor, HoldsItsCharactersNotItsBytes) {
  // Both limits hold at once: with 4 bytes and 3 characters, two three-byte characters leave room
  // for only one. In the last case, "ab" and a begun byte followed by erase keep only "a", so "c"
  // and "d" fit and "e" is refused.
  const struct {
    const char* what;
    std::string typed;
    int capacity;
    int characters;
    std::string line;
    int refusals;
  } cases[] = {
      {"letters up to the count", "abcd", 12, 3, "abc", 1},
      {"characters of three bytes", "H\xe2\x82\x82H\xe2\x82\x82", 12, 3, "H\xe2\x82\x82H", 1},
      {"room again after erase", "abc\x7f\xe2\x82\x82", 12, 3, "ab\xe2\x82\x82", 0},
      {"the bytes still bound it", "\xe2\x82\x82\xe2\x82\x82", 4, 3, "\xe2\x82\x82", 1},
      {"erase on an empty line counts nothing", "\177\177abcd", 12, 3, "abc", 1},
      {"erase takes a character begun with the last", "ab\303\177cde", 12, 3, "acd", 1},
  };
  for (const auto& c : cases) {
    const EditedLine edited = editLine(c.typed, c.capacity, c.characters);
    EXPECT_EQ(edited.text, c.line) << c.what;
    EXPECT_EQ(edited.refusals, c.refusals) << c.what;
  }
}

TEST(LineEditor, ErasedBytesAreTheCharacter) {
  char buffer[20];
  LineEditor line = startLine(buffer, 19);
  // Types "x" and then a three-byte character, so the line holds two characters in four bytes.
  for (const char c : std::string("x\xe2\x82\xac")) typeByte(line, static_cast<unsigned char>(c));
  const ErasedCharacter euro = eraseCharacter(line);
  EXPECT_EQ(std::string(euro.bytes, static_cast<std::size_t>(euro.length)), "\xe2\x82\xac");
  // Next the one-byte "x" is erased, and after that the empty line gives length 0.
  EXPECT_EQ(eraseCharacter(line).length, 1);
  EXPECT_EQ(eraseCharacter(line).length, 0);
}

}  // namespace
