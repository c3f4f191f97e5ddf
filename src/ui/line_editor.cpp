// Whole UTF-8 characters on a typing line.
#include "ui/line_editor.h"

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The bytes of a character that starts with `byte`: 1 to 4, or 0 for a byte
// no character starts with (a continuation, C0, C1, F5 to FF), and for NUL,
// which would end the line's text.
int characterLength(unsigned char byte) {
  if (byte == 0) return 0;
  if (byte < 0x80) return 1;
  if (byte >= 0xc2 && byte <= 0xdf) return 2;
  if (byte >= 0xe0 && byte <= 0xef) return 3;
  if (byte >= 0xf0 && byte <= 0xf4) return 4;
  return 0;
}

// Whether `byte` may stand second after `first`: the ranges that keep out
// the too-long forms (E0 80, F0 80), the surrogates (ED A0) and what lies
// past U+10FFFF (F4 90).
bool mayFollow(unsigned char first, unsigned char byte) {
  switch (first) {
    case 0xe0: return byte >= 0xa0 && byte <= 0xbf;
    case 0xed: return byte >= 0x80 && byte <= 0x9f;
    case 0xf0: return byte >= 0x90 && byte <= 0xbf;
    case 0xf4: return byte >= 0x80 && byte <= 0x8f;
    default: return isContinuation(byte);
  }
}

// The character begun is whole: onto the line when it fits.
TypedByte complete(LineEditor& line) {
  const int length = line.pendingCount;
  line.pendingCount = 0;
  if (line.used + length > line.capacity || line.characters >= line.characterCapacity) return {0, true};
  ++line.characters;
  for (int i = 0; i < length; ++i) line.buffer[line.used++] = static_cast<char>(line.pending[i]);
  line.buffer[line.used] = '\0';
  return {length, false};
}

// Starts a character with `byte`, and types it when it is one alone.
TypedByte begin(LineEditor& line, unsigned char byte) {
  const int length = characterLength(byte);
  if (length == 0) return {0, true};
  line.pending[0] = byte;
  line.pendingCount = 1;
  line.pendingLength = length;
  return length == 1 ? complete(line) : TypedByte{0, false};
}

}  // namespace

LineEditor startLine(char* buffer, int capacity) { return startLine(buffer, capacity, capacity); }

LineEditor startLine(char* buffer, int capacity, int characterCapacity) {
  buffer[0] = '\0';
  return LineEditor{.buffer = buffer, .capacity = capacity, .characterCapacity = characterCapacity};
}

TypedByte typeByte(LineEditor& line, unsigned char byte) {
  if (line.pendingCount == 0) return begin(line, byte);
  const bool follows = line.pendingCount == 1 ? mayFollow(line.pending[0], byte) : isContinuation(byte);
  if (!follows) {
    // Broken off: that character is lost; this byte may start the next.
    line.pendingCount = 0;
    return {begin(line, byte).length, true};
  }
  line.pending[line.pendingCount++] = byte;
  if (line.pendingCount < line.pendingLength) return {0, false};
  return complete(line);
}

ErasedCharacter eraseCharacter(LineEditor& line) {
  line.pendingCount = 0;
  ErasedCharacter erased = {{}, 0};
  if (line.used == 0) return erased;
  // The line holds whole characters only: the last one starts at the last
  // byte that is no continuation.
  int start = line.used - 1;
  while (start > 0 && isContinuation(static_cast<unsigned char>(line.buffer[start]))) --start;
  for (int i = start; i < line.used && erased.length < 4; ++i) erased.bytes[erased.length++] = line.buffer[i];
  line.used = start;
  line.buffer[line.used] = '\0';
  --line.characters;
  return erased;
}
