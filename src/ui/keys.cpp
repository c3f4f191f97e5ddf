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

// The bytes after an Escape, one at a time: those in `bytes`, then, if
// `readOn`, the keys typed next; Missing when there are no more.
struct SequenceBytes {
  RawKey bytes;
  int position;
  bool readOn;

  int next() {
    if (position < bytes.sequenceLength) return bytes.sequence[position++];
    if (!readOn) return Missing;
    // A key typed after a sequence that stopped short: its bytes go on the
    // sequence, an Escape's included.
    const RawKey typed = readRawKeyKeepingTypeAhead();
    bytes.sequence[0] = static_cast<unsigned char>(typed.first);
    for (int i = 0; i < typed.sequenceLength && i + 1 < SequenceCapacity; ++i)
      bytes.sequence[i + 1] = typed.sequence[i];
    bytes.sequenceLength = typed.sequenceLength + 1 < SequenceCapacity ? typed.sequenceLength + 1 : SequenceCapacity;
    position = 1;
    return bytes.sequence[0];
  }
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
  SequenceBytes bytes{};
  bytes.bytes.sequenceLength =
      static_cast<int>(sequence.size() < SequenceCapacity ? sequence.size() : SequenceCapacity);
  for (int i = 0; i < bytes.bytes.sequenceLength; ++i) bytes.bytes.sequence[i] = sequence[static_cast<std::size_t>(i)];
  bytes.readOn = false;
  return decodeSequence(bytes);
}

KeyEvent readKey() {
  const RawKey raw = readRawKey();
  if (raw.first != KeyEscape) return single(raw.first);
  SequenceBytes bytes{raw, 0, !raw.complete};
  const KeyEvent key = decodeSequence(bytes);
  // The rest of a sequence that came apart was read keeping what was typed
  // after it; the key is whole now, so the rest goes as after any key.
  if (bytes.readOn) discardPendingInput();
  return key;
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
