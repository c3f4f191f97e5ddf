// The text of a typing line as keys edit it, apart from the screen: bytes
// come one at a time, as the terminal sends them, and are kept only as whole
// UTF-8 characters, so the line never holds half a character, whether the
// room ran out in the middle of one or a byte came that no character has
// (NUL, which would end the text, is refused too).
// Taking back a character takes all its bytes. The terminal's line reader
// (ui/terminal.cpp) echoes and erases what this says.
#pragma once

struct LineEditor {
  char* buffer;           // capacity + 1 bytes, always terminated
  int capacity;           // bytes of text
  int characterCapacity;  // whole characters of text, whatever their bytes
  int used = 0;
  int characters = 0;
  unsigned char pending[4] = {};  // a character begun
  int pendingCount = 0;
  int pendingLength = 0;  // the bytes its first byte promises
};

// An empty line in `buffer`, of at most `capacity` bytes and, where given,
// at most `characterCapacity` characters.
LineEditor startLine(char* buffer, int capacity);
LineEditor startLine(char* buffer, int capacity, int characterCapacity);

// What one typed byte did: it may complete a character, now the last
// `length` bytes of the line (to echo), or begin or go on with one (length
// 0); `refused` says a character was lost (it does not fit, or the bytes
// are no UTF-8): worth a beep. A byte that breaks off a character begun
// loses that character but is itself taken as the start of the next one
// when it can be.
struct TypedByte {
  int length;
  bool refused;
};
TypedByte typeByte(LineEditor& line, unsigned char byte);

// Takes back the last whole character, and any character begun; returns
// its bytes (length 0 when the line was empty) for the screen to measure.
struct ErasedCharacter {
  char bytes[4];
  int length;
};
ErasedCharacter eraseCharacter(LineEditor& line);
