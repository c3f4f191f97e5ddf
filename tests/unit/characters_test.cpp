// The character helpers that every parser shares: the classes of every byte,
// as a char (negative above 0x7F where char is signed) and as an unsigned
// char alike, the case of letters, trimming and comparing in either case.
#include <gtest/gtest.h>

#include <string_view>

#include "text/characters.h"

namespace {

struct Byte {
  int value;
  bool digit, lower, upper, printable, blank, space;
  int lowered, raised;  // lowerCase and upperCase of it
};

// clang-format off
// Legend: {byte, digit, lower, upper, printable, blank, space, lowerCase, upperCase}.
constexpr Byte Bytes[] = {
  {'0',  true,  false, false, true,  false, false, '0',  '0'},
  {'9',  true,  false, false, true,  false, false, '9',  '9'},
  {'/',  false, false, false, true,  false, false, '/',  '/'},   // just below '0'
  {':',  false, false, false, true,  false, false, ':',  ':'},   // just above '9'
  {'a',  false, true,  false, true,  false, false, 'a',  'A'},
  {'z',  false, true,  false, true,  false, false, 'z',  'Z'},
  {'A',  false, false, true,  true,  false, false, 'a',  'A'},
  {'Z',  false, false, true,  true,  false, false, 'z',  'Z'},
  {'@',  false, false, false, true,  false, false, '@',  '@'},   // just below 'A'
  {'[',  false, false, false, true,  false, false, '[',  '['},   // just above 'Z'
  {'`',  false, false, false, true,  false, false, '`',  '`'},   // just below 'a'
  {'{',  false, false, false, true,  false, false, '{',  '{'},   // just above 'z'
  {' ',  false, false, false, true,  true,  true,  ' ',  ' '},
  {'~',  false, false, false, true,  false, false, '~',  '~'},
  {'\t', false, false, false, false, true,  false, '\t', '\t'},
  {'\n', false, false, false, false, false, false, '\n', '\n'},  // line ends are no blanks
  {'\r', false, false, false, false, false, false, '\r', '\r'},
  {'\v', false, false, false, false, false, false, '\v', '\v'},
  {'\f', false, false, false, false, false, false, '\f', '\f'},
  {0x00, false, false, false, false, false, false, 0x00, 0x00},
  {0x7F, false, false, false, false, false, false, 0x7F, 0x7F},
  // Bytes of UTF-8 characters, which <cctype> in a Latin-1 locale would call
  // letters or blanks: none is in a class, none changes case.
  {0x80, false, false, false, false, false, false, 0x80, 0x80},
  {0xA0, false, false, false, false, false, false, 0xA0, 0xA0},  // no-break space in Latin-1
  {0xB7, false, false, false, false, false, false, 0xB7, 0xB7},  // middle dot
  {0xC0, false, false, false, false, false, false, 0xC0, 0xC0},  // À in Latin-1
  {0xE0, false, false, false, false, false, false, 0xE0, 0xE0},  // à in Latin-1
  {0xE2, false, false, false, false, false, false, 0xE2, 0xE2},  // lead byte of a subscript digit
  {0xFF, false, false, false, false, false, false, 0xFF, 0xFF},
};
// clang-format on

TEST(Characters, ClassifyEveryByteTheSameAsCharAndAsUnsignedChar) {
  for (const Byte& b : Bytes) {
    const auto u = static_cast<unsigned char>(b.value);
    const auto c = static_cast<char>(u);
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b.value);
    EXPECT_EQ(isDigit(c), b.digit);
    EXPECT_EQ(isDigit(u), b.digit);
    EXPECT_EQ(isLower(c), b.lower);
    EXPECT_EQ(isLower(u), b.lower);
    EXPECT_EQ(isUpper(c), b.upper);
    EXPECT_EQ(isUpper(u), b.upper);
    EXPECT_EQ(isPrintable(c), b.printable);
    EXPECT_EQ(isPrintable(u), b.printable);
    EXPECT_EQ(isBlank(c), b.blank);
    EXPECT_EQ(isBlank(u), b.blank);
    EXPECT_EQ(isSpace(c), b.space);
    EXPECT_EQ(isSpace(u), b.space);
    EXPECT_EQ(lowerCase(c), static_cast<char>(b.lowered));
    EXPECT_EQ(lowerCase(u), static_cast<unsigned char>(b.lowered));
    EXPECT_EQ(upperCase(c), static_cast<char>(b.raised));
    EXPECT_EQ(upperCase(u), static_cast<unsigned char>(b.raised));
  }
}

TEST(Characters, ClassifyAllBytesAsTheAsciiRangesSay) {
  int digits = 0, lowers = 0, uppers = 0, printables = 0, blanks = 0;
  for (int value = 0; value < 256; ++value) {
    const auto c = static_cast<char>(value);
    digits += isDigit(c);
    lowers += isLower(c);
    uppers += isUpper(c);
    printables += isPrintable(c);
    blanks += isBlank(c);
    if (isDigit(c)) {
      EXPECT_EQ(digitValue(c), value - '0');
    }
    if (value >= 0x80) {
      EXPECT_EQ(lowerCase(c), c) << value;
      EXPECT_EQ(upperCase(c), c) << value;
    }
  }
  EXPECT_EQ(digits, 10);
  EXPECT_EQ(lowers, 26);
  EXPECT_EQ(uppers, 26);
  EXPECT_EQ(printables, 95);
  EXPECT_EQ(blanks, 2);
}

TEST(Characters, TrimAndCompareInEitherCase) {
  struct Trim {
    std::string_view text, withoutBlanks, withoutSpaces;
  };
  const Trim trims[] = {
      {"", "", ""},
      {" \t ", "", "\t"},
      {"  km ", "km", "km"},
      {"\tkm\t", "km", "\tkm\t"},                  // a tab stays where only spaces go
      {" fl oz ", "fl oz", "fl oz"},               // blanks inside stay
      {"\xC2\xA0km", "\xC2\xA0km", "\xC2\xA0km"},  // a no-break space is no blank
      {"\nH2O\r", "\nH2O\r", "\nH2O\r"},
  };
  for (const Trim& t : trims) {
    EXPECT_EQ(withoutBlanks(t.text), t.withoutBlanks) << '"' << t.text << '"';
    EXPECT_EQ(withoutSpaces(t.text), t.withoutSpaces) << '"' << t.text << '"';
  }
  EXPECT_STREQ(skipBlanks(" \t 5 km"), "5 km");
  EXPECT_STREQ(skipBlanks("\n5"), "\n5");

  struct Compare {
    std::string_view a, b;
    bool same, starts;  // sameIgnoringCase(a, b), startsIgnoringCase(a, b)
  };
  const Compare compares[] = {
      {"Kilometers", "kILOMETERS", true, true},
      {"kilometers", "kilo", false, true},
      {"kilo", "kilometers", false, false},
      {"", "", true, true},
      {"meters", "", false, true},
      {"[", "{", false, false},                // one apart from '[' as 'a' from 'A', not a letter
      {"\xC3\x80", "\xC3\xA0", false, false},  // À and à stay apart
      {"\xC3\xA0x", "\xC3\xA0X", true, true},
  };
  for (const Compare& c : compares) {
    EXPECT_EQ(sameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(startsIgnoringCase(c.a, c.b), c.starts) << c.a << " / " << c.b;
  }
}

// Usable where the tables are built, at compile time.
static_assert(isDigit('7') && !isDigit('\xB7') && lowerCase('Q') == 'q' && upperCase('\xE0') == '\xE0');
static_assert(withoutBlanks("\t H \t") == "H" && startsIgnoringCase("Hydrogen", "hYD"));

}  // namespace
