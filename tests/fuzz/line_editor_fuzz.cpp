// The typing line's editor, fed bytes as the terminal sends them. The first
// byte sets the room (1 to 32 bytes); then 0x7f takes back a character,
// 0x15 the whole line, 0x01 types the next bytes as one character all at
// once, and any other byte is typed. Properties, held against the C
// library's own UTF-8 decoder (C.UTF-8): the line is always whole UTF-8
// characters, terminated, within its room; a typed byte adds nothing or one
// whole character; erase takes exactly the last character the decoder
// finds; a whole character that fits is always taken, whatever came before.
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "fuzz_check.h"
#include "ui/line_editor.h"

namespace {

// The lengths of the characters of `text`, as the C library decodes them;
// false when it holds anything but whole characters.
bool characterLengths(const std::string& text, std::string* lengths) {
  std::mbstate_t state{};
  for (std::size_t at = 0; at < text.size();) {
    wchar_t character = 0;
    const std::size_t read = std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
    if (read == 0 || read > 4) return false;  // a NUL, an invalid or an incomplete sequence
    // glibc decodes F4 90 and above to numbers past U+10FFFF, which no
    // character has (nor the surrogates): UTF-8 keeps them out.
    const auto code = static_cast<std::uint32_t>(character);
    if (code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    if (lengths) lengths->push_back(static_cast<char>(read));
    at += read;
  }
  return true;
}

std::string lineText(const LineEditor& line) { return std::string(line.buffer, static_cast<std::size_t>(line.used)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  fuzzCheck(utf8, "the C.UTF-8 locale is there");
  if (size < 1) return 0;
  const int capacity = 1 + data[0] % 32;
  char buffer[34];
  std::memset(buffer, 'x', sizeof buffer);
  LineEditor line = startLine(buffer, capacity);

  for (std::size_t i = 1; i < size; ++i) {
    const std::string before = lineText(line);
    const unsigned char byte = data[i];
    if (byte == 0x7f) {
      const ErasedCharacter erased = eraseCharacter(line);
      std::string lengths;
      characterLengths(before, &lengths);
      const std::size_t last = lengths.empty() ? 0 : static_cast<std::size_t>(lengths.back());
      fuzzCheck(static_cast<std::size_t>(erased.length) == last, "erase takes the last character, all of it");
      fuzzCheck(lineText(line) == before.substr(0, before.size() - last), "erase leaves the characters before it");
      fuzzCheck(
          std::string(erased.bytes, static_cast<std::size_t>(erased.length)) == before.substr(before.size() - last),
          "erase gives back the bytes it took");
    } else if (byte == 0x15) {
      while (line.used > 0) eraseCharacter(line);
      fuzzCheck(line.buffer[0] == '\0', "the whole line goes");
    } else if (byte == 0x01 && i + 1 < size) {
      // The next 1 to 4 bytes; when the decoder reads them as one character
      // it is taken whenever it fits.
      const std::size_t length = 1 + data[i + 1] % 4;
      if (i + 2 + length > size) break;
      const std::string character(reinterpret_cast<const char*>(data + i + 2), length);
      i += 1 + length;
      std::string lengths;
      const bool one = characterLengths(character, &lengths) && lengths.size() == 1;
      TypedByte last{0, false};
      for (const char c : character) last = typeByte(line, static_cast<unsigned char>(c));
      if (one && before.size() + length <= static_cast<std::size_t>(capacity)) {
        fuzzCheck(lineText(line) == before + character, "a whole character that fits is taken");
        fuzzCheck(last.length == static_cast<int>(length), "and echoed whole");
      }
    } else {
      const TypedByte typed = typeByte(line, byte);
      const std::string after = lineText(line);
      fuzzCheck(after.compare(0, before.size(), before) == 0, "typing keeps what was there");
      fuzzCheck(after.size() - before.size() == static_cast<std::size_t>(typed.length),
                "a typed byte adds the character it completes, or nothing");
      std::string added;
      if (typed.length > 0)
        fuzzCheck(characterLengths(after.substr(before.size()), &added) && added.size() == 1,
                  "what a byte adds is one character");
    }
    fuzzCheck(line.used >= 0 && line.used <= capacity, "the line stays within its room");
    fuzzCheck(line.buffer[line.used] == '\0', "the line is terminated");
    fuzzCheck(characterLengths(lineText(line), nullptr), "the line is whole UTF-8 characters");
  }
  return 0;
}
