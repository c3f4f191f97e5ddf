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

KeyEvent decodeSequence(SequenceBytes& bytes) {
  bytes.next();  // normally "[" or "O": not examined
  switch (bytes.next()) {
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

KeyEvent readKey() {
  if (keyKept) {
    keyKept = false;
    return keptKey;
  }
  const RawKey raw = readRawKey();
  return decodeKey(raw.first, std::span(raw.sequence, static_cast<std::size_t>(raw.sequenceLength)));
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
