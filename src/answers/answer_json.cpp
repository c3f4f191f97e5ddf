// Writing JSON.
#include "answers/answer_json.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Reads the lead byte to get the length and the allowed range of the second byte, then checks that
// every later byte is 80 to BF. Leads 80 to C1 and F5 upward give 0. For example, E0 A0 80 gives
// 3, while E0 9F BF gives 0.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range, narrower after some leads
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // A text too short for its lead gives 0 as well: F0 90 with only two bytes left needs four.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

void writeJsonString(std::FILE* out, std::string_view text) {
  std::fputc('"', out);
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      std::fputc('\\', out);
      std::fputc(c, out);
    } else if (c < 0x20) {
      std::fprintf(out, "\\u%04x", c);
    } else if (c >= 0x80) {
      // Not substr, which checks its start and could throw: i is in range.
      const std::size_t length = utf8Length({text.data() + i, text.size() - i});
      if (length == 0) {
        std::fputs("\\ufffd", out);
      } else {
        std::fwrite(text.data() + i, 1, length, out);
        i += length;
        continue;
      }
    } else {
      std::fputc(c, out);
    }
    ++i;
  }
  std::fputc('"', out);
}

void formatShortest(char* out, std::size_t size, double value) {
  // The first digit count whose text reads back as the same value wins; 0.1 stops at one digit.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(out, size, "%.*g", digits, value);
    if (std::strtod(out, nullptr) != value) continue;
    // A whole number of up to 17 digits reads better without an exponent:
    // -40, not -4e+01.
    const char* exponent = std::strchr(out, 'e');
    const long power = exponent ? std::strtol(exponent + 1, nullptr, 10) : -1;
    // -40 first prints as "-4e+01"; its power 1 is at least digits 1, so it is printed again with
    // 2 digits as "-40". 1e+24 keeps its exponent because its power is past 16.
    if (power >= digits && power < 17) std::snprintf(out, size, "%.*g", static_cast<int>(power) + 1, value);
    return;
  }
}

// A value right after a key takes no comma. Otherwise first_ at the current depth says whether
// this is the first value of its object or array, so each key must be followed by exactly one
// value.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_[depth_]) std::fputc(',', out_);
  first_[depth_] = false;
}

void JsonWriter::beginObject() {
  beforeValue();
  std::fputc('{', out_);
  // depth_ indexes first_, which has MaxDepth + 1 slots, so opening a ninth level would write past
  // it.
  if (depth_ >= MaxDepth) std::abort();  // the answers nest two deep
  first_[++depth_] = true;
}

void JsonWriter::endObject() {
  // No comma is needed here, because the comma before this object was written when it opened.
  std::fputc('}', out_);
  --depth_;
}

void JsonWriter::beginArray() {
  beforeValue();
  std::fputc('[', out_);
  if (depth_ >= MaxDepth) std::abort();
  first_[++depth_] = true;
}

void JsonWriter::endArray() {
  std::fputc(']', out_);
  --depth_;
}

void JsonWriter::key(const char* name) {
  beforeValue();
  writeJsonString(out_, name);
  std::fputc(':', out_);
  afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  writeJsonString(out_, text);
}

void JsonWriter::integer(long long value) {
  beforeValue();
  std::fprintf(out_, "%lld", value);
}

void JsonWriter::number(double value) {
  if (!std::isfinite(value)) return null();  // JSON has no infinity
  char digits[32];
  formatShortest(digits, sizeof digits, value);
  number(digits);
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  std::fputs(value ? "true" : "false", out_);
}

void JsonWriter::null() {
  beforeValue();
  std::fputs("null", out_);
}

void JsonWriter::number(const char* digits) {
  beforeValue();
  // The digits are written unchecked, so the caller must pass JSON's number form.
  std::fputs(digits, out_);
}
