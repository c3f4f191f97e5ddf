// JSON for the answers on the command line: one object a line. Texts are
// escaped here and nowhere else, so every answer is valid JSON whatever
// bytes a formula or a unit held.
#pragma once

#include <cstdio>
#include <string_view>

class JsonWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The name of the next member of an object.
  void key(const char* name);
  void string(std::string_view text);
  void integer(long long value);
  // A number already in JSON's form: digits with an optional sign, point
  // and exponent, as "%d", "%g" and the weight figures write them.
  void number(const char* digits);
  // `value` in the shortest form that reads back as it.
  void number(double value);
  void null();
  void boolean(bool value);

 private:
  void beforeValue();

  static constexpr int MaxDepth = 8;
  std::FILE* out_;
  bool first_[MaxDepth + 1] = {true};
  int depth_ = 0;
  bool afterKey_ = false;
};

// `text` as a JSON string, quotes included. Valid UTF-8 is kept as it is;
// each byte that is not part of a UTF-8 character is written as U+FFFD, the
// replacement character, which no formula, unit or name holds: read as
// Latin-1, a stray B7 would come back as the middle dot that separates a
// hydrate's parts, and the JSON would name a formula other than the one
// weighed.
void writeJsonString(std::FILE* out, std::string_view text);

// The length of the UTF-8 character at the start of `text` (not empty), 0
// when its bytes are not one: no overlong form, no surrogate.
std::size_t utf8Length(std::string_view text);

// The shortest "%.{n}g" form that reads back as `value`: 5, 0.1, 1e+24.
void formatShortest(char* out, std::size_t size, double value);
