// The one key decoder: every screen reads its keys as KeyEvents, so the
// arrows, the Help and Do keys and the odd sequences mean the same on every
// screen.
//
// After an Escape the first byte is not examined and the second decides:
// "A" to "D" are the arrows; "2" starts a function key, whose third byte
// decides: "8" is Help, "9" is Do, and any other third byte is an
// interrupted sequence, whose third byte counts as a key typed on its own (an
// Escape there counts as an unknown sequence); the fourth byte is dropped.
// "[" and "<" start a mouse report in the SGR 1006 form, "ESC [ < b ; x ; y"
// and "M" for a press or "m" for a release: a press of the left button is a
// Click at row y - 1, column x - 1; the wheel (b 64 and 65) turns; every
// other report (a release, a move, another button) is MouseOther. The old
// X10 form, "ESC [ M" and three bytes (button, column and row, each 32 more
// than its number, the place from 1), makes the same keys, so that a
// terminal that sends it, or was left sending it by another program, never
// types its bytes. Mouse
// reports are keys only while the mouse is on (ui/terminal.h): readKey
// skips MouseOther then, and gives an unknown sequence for every report
// while it is off, as it always did.
// Anything else is an unknown sequence.
//
// The bytes are those that came with the Escape, each within a short wait
// of the one before; nothing after a sequence's final byte is read, so the
// next key stays a key. A lone Escape, or a sequence cut short, is an
// unknown sequence and takes no key typed after it.
#pragma once

#include <span>

enum class KeyKind {
  Up,
  Down,
  Left,
  Right,
  Enter,  // carriage return
  Space,
  Help,        // ESC [ 2 8 ~
  Do,          // ESC [ 2 9 ~
  Char,        // any other single byte: letters, digits, controls
  Unknown,     // an escape sequence that names none of the above
  Click,       // the left mouse button pressed, at row and column
  WheelUp,     // the mouse wheel turned away from the user
  WheelDown,   // and towards
  MouseOther,  // any other mouse report: a release, a move, another button
};

struct KeyEvent {
  KeyKind kind;
  int code;        // the byte, 0 to 255, for Char, Enter and Space; 0 otherwise
  int row = 0;     // of a mouse report, from 0 at the top
  int column = 0;  // from 0 at the left

  bool is(int byte) const { return kind == KeyKind::Char && code == byte; }
  // A letter in either case; `lower` is the lower-case one.
  bool isLetter(char lower) const { return kind == KeyKind::Char && (code | 0x20) == lower; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// The event for a first byte and the bytes that came after it: a byte the
// rules ask for beyond `sequence` is missing.
KeyEvent decodeKey(int first, std::span<const unsigned char> sequence);

// Whether the event is a mouse report of any kind.
bool isMouseReport(const KeyEvent& key);

// Waits for one key and decodes it; typed-ahead keys are thrown away.
KeyEvent readKey();

// Hands `key` to the next readKey, which returns it without waiting: for a
// key that took a notice off the screen and must still do what it does.
void unreadKey(const KeyEvent& key);

// The moves that keys name: the arrows and h j k l of either case.
enum class Direction { None, Up, Down, Left, Right };
Direction directionOf(const KeyEvent& key);
