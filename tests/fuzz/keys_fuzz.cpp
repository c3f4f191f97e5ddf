// The key decoder fed a byte stream as the terminal layer cuts it: after an
// Escape, bytes up to the end that endsEscapeSequence names, or up to a
// pause. The first byte of the input seeds where the pauses fall.
// Properties: no event takes bytes of the next key (a whole sequence
// decodes the same whatever follows it), a key's byte comes from its own
// sequence, a sequence stays within its capacity, and a mouse report is a
// whole SGR or X10 report at a place on the screen.
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "ui/keys.h"
#include "ui/terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // A pause before a byte ends a sequence there, as the terminal layer's
  // wait for the next byte does.
  uint32_t state = data[0] * 2654435761u + 1;
  std::vector<bool> pauseBefore(size);
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    pauseBefore[i] = (state >> 24) < 32;
  }

  std::size_t at = 1;
  while (at < size) {
    const int first = data[at++];
    std::vector<unsigned char> sequence;
    bool whole = false;
    if (first == KeyEscape) {
      while (at < size && !pauseBefore[at]) {
        sequence.push_back(data[at++]);
        if (endsEscapeSequence(sequence)) {
          whole = true;
          break;
        }
      }
    }
    fuzzCheck(sequence.size() <= SequenceCapacity, "a sequence within its capacity");
    for (std::size_t n = 1; n < sequence.size(); ++n)
      fuzzCheck(!endsEscapeSequence(std::span(sequence.data(), n)), "a sequence ends at its first end");

    const KeyEvent key = decodeKey(first, sequence);
    if (whole) {
      // What follows in the stream, had it been read too, changes nothing.
      std::vector<unsigned char> more = sequence;
      for (std::size_t i = at; i < size && more.size() < sequence.size() + SequenceCapacity; ++i)
        more.push_back(data[i]);
      fuzzCheck(decodeKey(first, more) == key, "a whole sequence decodes without the bytes after it");
      more.resize(sequence.size() + SequenceCapacity, '2');
      fuzzCheck(decodeKey(first, more) == key, "nor with any other bytes after it");
    }

    const bool carriesByte = key.kind == KeyKind::Char || key.kind == KeyKind::Enter || key.kind == KeyKind::Space;
    if (first != KeyEscape) {
      fuzzCheck(carriesByte && key.code == first, "a single byte is itself");
    } else if (carriesByte) {
      fuzzCheck(sequence.size() >= 3 && sequence[1] == '2' && key.code == sequence[2],
                "a key inside a sequence is that sequence's third byte");
    } else {
      fuzzCheck(key.code == 0, "an event of no byte carries none");
      if (key.kind != KeyKind::Unknown) fuzzCheck(sequence.size() >= 2, "a named key had its deciding byte");
    }
    if (isMouseReport(key)) {
      const bool legacy = sequence.size() == LegacyMouseReportLength && sequence[0] == '[' && sequence[1] == 'M';
      fuzzCheck(legacy || (sequence.size() >= 7 && sequence[0] == '[' && sequence[1] == '<'),
                "a mouse report starts ESC [ <, or is ESC [ M and three bytes");
      fuzzCheck(legacy || sequence.back() == 'M' || sequence.back() == 'm', "an SGR mouse report ends in M or m");
      fuzzCheck(key.row >= 0 && key.column >= 0, "a mouse report is at a place on the screen");
    } else {
      fuzzCheck(key.row == 0 && key.column == 0, "a key has no place");
    }
  }
  return 0;
}
