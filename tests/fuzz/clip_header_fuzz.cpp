// The count at the head of a glossary clip, read against the size of its
// file. The first eight bytes are the file's size (low byte first), the next
// four the clip's head. Properties, by arithmetic of its own (in long double,
// exact for these magnitudes): the count is the four bytes low byte first;
// the blocks present are the whole kilobytes after the count, never more
// than the file holds; a clip is complete exactly when every block promised
// fits the file; the blocks a report names are whole, never negative, never
// more than the count.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "platform/sound_clips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 12) return 0;
  long double fileSize = 0;
  std::uint64_t size64 = 0;
  for (int i = 7; i >= 0; --i) {
    fileSize = fileSize * 256 + data[i];
    size64 = size64 << 8 | data[i];
  }
  unsigned char head[4];
  std::memcpy(head, data + 8, sizeof head);
  const long double count = head[0] + 256.0L * (head[1] + 256.0L * (head[2] + 256.0L * head[3]));

  const DefinitionClipHeader header = readDefinitionClipHeader(head, size64);
  fuzzCheck(static_cast<long double>(header.count) == count, "the count is the four bytes, low byte first");
  const long double present = static_cast<long double>(header.present);
  fuzzCheck(4 + present * 1024 <= fileSize || header.present == 0, "no block is counted past the end of the file");
  fuzzCheck(fileSize < 4 || 4 + (present + 1) * 1024 > fileSize, "every whole block is counted");
  fuzzCheck(header.complete == (4 + count * 1024 <= fileSize), "complete when every block promised is there");

  // What a report says: the count for a complete clip, else the blocks present.
  const long double reported = header.complete ? count : present;
  fuzzCheck(reported >= 0 && reported <= count, "a report names whole blocks, up to the count");
  return 0;
}
