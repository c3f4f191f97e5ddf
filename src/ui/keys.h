// The one key decoder: every screen reads its keys as KeyEvents, so the
// arrows, the Help and Do keys and the odd sequences mean the same on every
// screen.
//
// After an Escape the first byte is not examined and the second decides:
// "A" to "D" are the arrows; "2" starts a function key, whose third byte
// decides: "8" is Help, "9" is Do, and any other third byte is an
// interrupted sequence, whose third byte counts as a key typed on its own (an
// Escape there counts as an unknown sequence); the fourth byte is dropped.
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
  Help,     // ESC [ 2 8 ~
  Do,       // ESC [ 2 9 ~
  Char,     // any other single byte: letters, digits, controls
  Unknown,  // an escape sequence that names none of the above
};

struct KeyEvent {
  KeyKind kind;
  int code;  // the byte, 0 to 255, for Char, Enter and Space; 0 otherwise

  bool is(int byte) const { return kind == KeyKind::Char && code == byte; }
  // A letter in either case; `lower` is the lower-case one.
  bool isLetter(char lower) const { return kind == KeyKind::Char && (code | 0x20) == lower; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// The event for a first byte and the bytes that came after it: a byte the
// rules ask for beyond `sequence` is missing.
KeyEvent decodeKey(int first, std::span<const unsigned char> sequence);

// Waits for one key and decodes it; typed-ahead keys are thrown away.
KeyEvent readKey();

// Hands `key` to the next readKey, which returns it without waiting: for a
// key that took a notice off the screen and must still do what it does.
void unreadKey(const KeyEvent& key);

// The moves that keys name: the arrows and h j k l of either case.
enum class Direction { None, Up, Down, Left, Right };
Direction directionOf(const KeyEvent& key);
