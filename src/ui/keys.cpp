// Decoding keys and escape sequences, once for every screen.
#include "ui/keys.h"

#include "ui/terminal.h"

namespace {

constexpr int Missing = -1;

KeyEvent single(int byte) {
  if (byte == KeyEnter) return {KeyKind::Enter, byte};
  if (byte == ' ') return {KeyKind::Space, byte};
  if (byte == KeyEscape || byte == Missing) return {KeyKind::Unknown, 0};  // an Escape inside a sequence starts nothing
  return {KeyKind::Char, byte};
}

// The bytes after an Escape, one at a time; Missing after the last.
struct SequenceBytes {
  std::span<const unsigned char> bytes;
  std::size_t position;

  int next() { return position < bytes.size() ? bytes[position++] : Missing; }
};

// A number of a mouse report and the byte after it; Missing for no digit.
// Past any screen's size it stops growing, so no count of digits overflows.
int reportNumber(SequenceBytes& bytes, int& after) {
  int number = Missing;
  for (after = bytes.next(); after >= '0' && after <= '9'; after = bytes.next())
    number = number == Missing ? after - '0' : number > 99999 ? number : number * 10 + (after - '0');
  return number;
}

// The kind of a mouse report of button number `button`, pressed or not.
KeyKind mouseKind(int button, bool pressed) {
  constexpr int Modifiers = 4 | 8 | 16;  // shift, meta, control: a click is a click
  const int plain = button & ~Modifiers;
  if (pressed && plain == 0) return KeyKind::Click;
  if (pressed && plain == 64) return KeyKind::WheelUp;
  if (pressed && plain == 65) return KeyKind::WheelDown;
  return KeyKind::MouseOther;
}

// After "ESC [ <": "b ; x ; y" and M or m, within a sequence's capacity, as
// the terminal layer reads it; what follows the final byte is no part of it.
KeyEvent decodeMouseReport(SequenceBytes& bytes) {
  constexpr KeyEvent Malformed = {KeyKind::Unknown, 0};
  if (bytes.bytes.size() > SequenceCapacity) bytes.bytes = bytes.bytes.first(SequenceCapacity);
  int after = Missing;
  const int button = reportNumber(bytes, after);
  if (button == Missing || after != ';') return Malformed;
  const int x = reportNumber(bytes, after);
  if (x < 1 || after != ';') return Malformed;
  const int y = reportNumber(bytes, after);
  if (y < 1 || (after != 'M' && after != 'm')) return Malformed;
  return {mouseKind(button, after == 'M'), 0, y - 1, x - 1};
}

// After "ESC [ M": the old X10 form, three bytes of button, column and row,
// each 32 more than its number (the place from 1 at the top left); a
// release is button 3, never a click.
KeyEvent decodeLegacyMouseReport(SequenceBytes& bytes) {
  const int button = bytes.next();
  const int x = bytes.next();
  const int y = bytes.next();
  if (button < 32 || x < 33 || y < 33) return {KeyKind::Unknown, 0};
  const int number = button - 32;
  return {mouseKind(number, (number & 3) != 3), 0, y - 33, x - 33};
}

KeyEvent decodeSequence(SequenceBytes& bytes) {
  const int first = bytes.next();  // normally "[" or "O": not examined but for a mouse report
  const int second = bytes.next();
  if (first == '[' && second == '<') return decodeMouseReport(bytes);
  if (first == '[' && second == 'M') return decodeLegacyMouseReport(bytes);
  switch (second) {
    case 'A': return {KeyKind::Up, 0};
    case 'B': return {KeyKind::Down, 0};
    case 'C': return {KeyKind::Right, 0};
    case 'D': return {KeyKind::Left, 0};
    case '2': break;
    default: return {KeyKind::Unknown, 0};
  }
  const int third = bytes.next();
  if (third == Missing) return {KeyKind::Unknown, 0};
  bytes.next();  // the closing "~", dropped whatever it is
  if (third == '8') return {KeyKind::Help, 0};
  if (third == '9') return {KeyKind::Do, 0};
  return single(third);
}

}  // namespace

KeyEvent decodeKey(int first, std::span<const unsigned char> sequence) {
  if (first != KeyEscape) return single(first);
  SequenceBytes bytes{sequence, 0};
  return decodeSequence(bytes);
}

namespace {

KeyEvent keptKey = {KeyKind::Unknown, 0};
bool keyKept = false;

}  // namespace

void unreadKey(const KeyEvent& key) {
  keptKey = key;
  keyKept = true;
}

bool isMouseReport(const KeyEvent& key) {
  return key.kind == KeyKind::Click || key.kind == KeyKind::WheelUp || key.kind == KeyKind::WheelDown ||
         key.kind == KeyKind::MouseOther;
}

KeyEvent readKey() {
  if (keyKept) {
    keyKept = false;
    return keptKey;
  }
  for (;;) {
    const RawKey raw = readRawKey();
    const KeyEvent key = decodeKey(raw.first, std::span(raw.sequence, static_cast<std::size_t>(raw.sequenceLength)));
    if (!isMouseReport(key)) return key;
    if (!mouseOn()) return {KeyKind::Unknown, 0};
    // A release or a move is no key: the press before it did what a click does.
    if (key.kind != KeyKind::MouseOther) return key;
  }
}

Direction directionOf(const KeyEvent& key) {
  switch (key.kind) {
    case KeyKind::Up: return Direction::Up;
    case KeyKind::Down: return Direction::Down;
    case KeyKind::Left: return Direction::Left;
    case KeyKind::Right: return Direction::Right;
    case KeyKind::Char: break;
    default: return Direction::None;
  }
  if (key.isLetter('h')) return Direction::Left;
  if (key.isLetter('j')) return Direction::Down;
  if (key.isLetter('k')) return Direction::Up;
  if (key.isLetter('l')) return Direction::Right;
  return Direction::None;
}
