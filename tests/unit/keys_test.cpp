// The key decoder: single bytes, whole escape sequences and the interrupted
// Help sequence, as one table of bytes and the key they make.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/keys.h"
#include "ui/terminal.h"

#include "support/key_events.h"

namespace {

KeyEvent decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  return decodeKey(data[0], std::span(data + 1, bytes.size() - 1));
}

struct DecodeCase {
  const char* bytes;
  std::size_t length;  // the bytes hold a NUL in one case
  KeyEvent key;
};

// clang-format off
const DecodeCase DecodeCases[] = {
  {"a",          1, typed('a')},
  {"Q",          1, typed('Q')},
  {"9",          1, typed('9')},
  {"\r",         1, Enter},
  {" ",          1, Space},
  {"\n",         1, typed('\n')},   // not Enter: carriage return is
  {"\x7f",       1, typed(0x7f)},
  {"\xff",       1, typed(0xff)},
  {"\0",         1, typed(0)},
  {"\x1b",       1, Unknown},       // a lone Escape
  {"\x1b[A",     3, Up},
  {"\x1b[B",     3, Down},
  {"\x1b[C",     3, Right},
  {"\x1b[D",     3, Left},
  {"\x1bOA",     3, Up},            // the application-mode arrows
  {"\x1bxC",     3, Right},         // the byte after Escape is not examined
  {"\x1b[28~",   5, Help},
  {"\x1b[29~",   5, Do},
  {"\x1b[28",    4, Help},          // without its closing byte
  {"\x1b[2l~",   5, typed('l')},    // interrupted: l as if typed alone
  {"\x1b[2A~",   5, typed('A')},
  {"\x1b[21~",   5, typed('1')},
  {"\x1b[2\r~",  5, Enter},
  {"\x1b[2 ~",   5, Space},
  {"\x1b[2~",    4, typed('~')},    // Insert: its "~" stands where the third byte does
  {"\x1b[2\x1b~",5, Unknown},       // an Escape inside a sequence starts nothing
  {"\x1b[2",     3, Unknown},       // cut short
  {"\x1b[",      2, Unknown},
  {"\x1b[Z",     3, Unknown},
  {"\x1b[1;5C",  6, Unknown},
  {"\x1b[3~",    4, Unknown},
  {"\x1b[H",     3, Unknown},
  // Mouse reports, SGR 1006: "ESC [ < button ; column ; row" and M or m.
  {"\x1b[<0;35;10M",    11, {KeyKind::Click, 0, 9, 34}},       // Fe's symbol, from 1 to from 0
  {"\x1b[<0;1;1M",       9, {KeyKind::Click, 0, 0, 0}},
  {"\x1b[<16;35;10M",   12, {KeyKind::Click, 0, 9, 34}},       // with control held: still a click
  {"\x1b[<0;35;10m",    11, {KeyKind::MouseOther, 0, 9, 34}},  // the release
  {"\x1b[<2;35;10M",    11, {KeyKind::MouseOther, 0, 9, 34}},  // the right button
  {"\x1b[<32;35;10M",   12, {KeyKind::MouseOther, 0, 9, 34}},  // a move with the button held
  {"\x1b[<64;5;6M",     10, {KeyKind::WheelUp, 0, 5, 4}},
  {"\x1b[<65;5;6M",     10, {KeyKind::WheelDown, 0, 5, 4}},
  {"\x1b[<65;5;6m",     10, {KeyKind::MouseOther, 0, 5, 4}},
  {"\x1b[<0;0;1M",       9, Unknown},                           // no column 0
  {"\x1b[<0;1;0M",       9, Unknown},
  {"\x1b[<0;1M",         7, Unknown},                           // a number short
  {"\x1b[<;1;1M",        8, Unknown},
  {"\x1b[<0;1;1",        8, Unknown},                           // cut short
  {"\x1b[<0;1;1X",       9, Unknown},
  {"\x1b[<0;1;1Mx",     10, {KeyKind::Click, 0, 0, 0}},         // a byte past the end is not read
  {"\x1b[<",             3, Unknown},
  {"\x1b[<0;1;11111111111111M", 22, Unknown},                     // past its capacity, where the terminal stops
  {"\x1b[<0;9999999;1M",    15, {KeyKind::Click, 0, 0, 999998}},  // stops growing, never overflows
  {"\x1bO<0;1;1M",       9, Unknown},                           // not after "["
  // The old X10 form: "ESC [ M" and button, column and row, each plus 32.
  {"\x1b[M C*",          6, {KeyKind::Click, 0, 9, 34}},        // Fe's symbol, as in SGR above
  {"\x1b[M!!!",          6, {KeyKind::MouseOther, 0, 0, 0}},    // the middle button
  {"\x1b[M#C*",          6, {KeyKind::MouseOther, 0, 9, 34}},   // the release
  {"\x1b[M0C*",          6, {KeyKind::Click, 0, 9, 34}},        // with control held
  {"\x1b[M`&'",          6, {KeyKind::WheelUp, 0, 6, 5}},
  {"\x1b[Ma&'",          6, {KeyKind::WheelDown, 0, 6, 5}},
  {"\x1b[M@C*",          6, {KeyKind::MouseOther, 0, 9, 34}},   // a move with the button held
  {"\x1b[M \xff\xff",    6, {KeyKind::Click, 0, 222, 222}},     // the farthest place it can say
  {"\x1b[M C",           5, Unknown},                           // cut short
  {"\x1b[M",             3, Unknown},
  {"\x1b[M  *",          6, Unknown},                           // no column 0
  {"\x1b[M C*x",         7, {KeyKind::Click, 0, 9, 34}},        // a byte past the end is not read
};
// clang-format on

std::string printable(std::string_view bytes) {
  std::string out;
  for (const unsigned char c : bytes)
    out += c == 0x1b ? std::string("ESC") : c < 0x20 ? "^" + std::to_string(c) : std::string(1, static_cast<char>(c));
  return out;
}

TEST(DecodeKey, BytesAndSequencesMakeTheirKeys) {
  for (const DecodeCase& c : DecodeCases) {
    const std::string_view bytes(c.bytes, c.length);
    const KeyEvent got = decode(bytes);
    EXPECT_EQ(got, c.key) << printable(bytes) << ": kind " << static_cast<int>(got.kind) << " code " << got.code
                          << " at " << got.row << ", " << got.column;
  }
}

TEST(DecodeKey, LettersOfEitherCaseAndTheirMoves) {
  EXPECT_TRUE(typed('J').isLetter('j'));
  EXPECT_TRUE(typed('j').isLetter('j'));
  EXPECT_FALSE(typed('j' + 128).isLetter('j'));
  EXPECT_FALSE(typed('*').isLetter('\n'));
  EXPECT_FALSE(Down.isLetter('j'));
  EXPECT_EQ(directionOf(typed('H')), Direction::Left);
  EXPECT_EQ(directionOf(typed('j')), Direction::Down);
  EXPECT_EQ(directionOf(typed('K')), Direction::Up);
  EXPECT_EQ(directionOf(typed('l')), Direction::Right);
  EXPECT_EQ(directionOf(Up), Direction::Up);
  EXPECT_EQ(directionOf(Left), Direction::Left);
  EXPECT_EQ(directionOf(typed('9')), Direction::None);
  EXPECT_EQ(directionOf(Help), Direction::None);
  EXPECT_EQ(directionOf(Enter), Direction::None);
}

}  // namespace

namespace {

bool ends(std::string_view afterEscape) {
  return endsEscapeSequence(std::span(reinterpret_cast<const unsigned char*>(afterEscape.data()), afterEscape.size()));
}

// The terminals asked for mouse reports: those whose entry has the mouse
// key, and those of xterm's kind whatever their entry says.
TEST(TerminalMouse, AskedOfTerminalsThatHaveOne) {
  const char* const noKey = nullptr;
  const char* const absent = reinterpret_cast<const char*>(-1);
  EXPECT_TRUE(terminalHasMouse("xterm-256color", noKey));
  EXPECT_TRUE(terminalHasMouse("tmux-256color", absent));
  EXPECT_TRUE(terminalHasMouse("screen", noKey));
  EXPECT_TRUE(terminalHasMouse("rxvt-unicode", noKey));
  EXPECT_TRUE(terminalHasMouse("linux", "\x1b[M"));  // its entry has the key
  EXPECT_TRUE(terminalHasMouse(nullptr, "\x1b[<"));
  EXPECT_FALSE(terminalHasMouse("vt52", noKey));
  EXPECT_FALSE(terminalHasMouse("wyse50", absent));
  EXPECT_FALSE(terminalHasMouse("vt220", ""));
  EXPECT_FALSE(terminalHasMouse("dumb", noKey));
  EXPECT_FALSE(terminalHasMouse(nullptr, noKey));
}

// Where the terminal layer stops reading a sequence.
TEST(EscapeSequenceEnd, AtItsFinalByteAfterTheFirst) {
  EXPECT_FALSE(ends(""));
  EXPECT_FALSE(ends("["));
  EXPECT_FALSE(ends("A"));  // the first byte is taken whatever it is
  EXPECT_TRUE(ends("[A"));
  EXPECT_TRUE(ends("OQ"));
  EXPECT_FALSE(ends("[2"));
  EXPECT_FALSE(ends("[28"));
  EXPECT_TRUE(ends("[28~"));
  EXPECT_FALSE(ends("[1;5"));
  EXPECT_TRUE(ends("[1;5C"));
  EXPECT_FALSE(ends("[["));  // the linux console's F1 to F5
  EXPECT_TRUE(ends("[[A"));
  EXPECT_FALSE(ends("[M"));  // an X10 mouse report: three bytes of any value follow
  EXPECT_FALSE(ends("[M C"));
  EXPECT_TRUE(ends("[M C*"));
  EXPECT_TRUE(ends("[M\x1b\x1b\x1b"));
  EXPECT_TRUE(ends("OM"));                                // keypad Enter in application mode
  EXPECT_TRUE(ends(std::string(SequenceCapacity, '1')));  // never longer than its buffer
  EXPECT_FALSE(ends(std::string(SequenceCapacity - 1, '1')));
}

}  // namespace
