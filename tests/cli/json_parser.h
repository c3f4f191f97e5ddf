// A strict JSON parser for the tests (RFC 8259): the answers must be JSON
// that any parser takes, so this one refuses what the standard refuses:
// trailing commas, single quotes, bare control characters, bad escapes,
// lone surrogates, invalid UTF-8, leading zeros, NaN, text after the value.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/utf8.h"

// A parsed value: only the fields for its kind are filled, and the rest keep their defaults, so a
// missing member read through operator[] looks Null, with empty text and lists and number 0.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  // Kept beside `number` so that a test can compare a figure digit for digit, trailing zeros
  // included, which a double would lose.
  std::string numberText;  // the number as written
  std::string text;        // a string's value, UTF-8
  std::vector<JsonValue> items;
  // An object's members in the order written: their names, and their values
  // (two lists: a pair would need the type complete).
  std::vector<std::string> names;
  // names[i] goes with values[i]. object() pushes both together, so the two lists always have the
  // same length, and duplicate names are both kept.
  std::vector<JsonValue> values;

  // The member `key`; a Null value when there is none.
  const JsonValue& operator[](const std::string& key) const {
    // The static value keeps the returned reference valid after the call. On a non-object, `names`
    // is empty, so every key misses; with duplicate names, the first one written wins.
    static const JsonValue none;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == key) return values[i];
    return none;
  }
};

// A recursive-descent parser over one string_view: at_ is the cursor, each method consumes its
// construct, and on failure it returns false after fail() has recorded the message.
class JsonParser {
 public:
  // The value of the whole of `text`, or nothing with `error` saying why.
  static std::optional<JsonValue> parse(std::string_view text, std::string* error = nullptr) {
    JsonParser parser(text);
    JsonValue value;
    // value() reads only one value; the comma expression then skips trailing space and demands the
    // end, so "1 x" fails with error_ still empty, which the next line reports as text after the
    // value.
    if (parser.value(value, 0) && (parser.skipSpace(), parser.at_ == text.size())) return value;
    if (error) *error = parser.error_.empty() ? "text after the value at " + std::to_string(parser.at_) : parser.error_;
    return std::nullopt;
  }

 private:
  explicit JsonParser(std::string_view text) : text_(text) {}

  bool fail(const std::string& why) {
    // Only the first message is kept, with the offset where it happened.
    if (error_.empty()) error_ = why + " at " + std::to_string(at_);
    return false;
  }
  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }
  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
  }
  bool literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return fail("bad literal");
    at_ += word.size();
    return true;
  }

  bool value(JsonValue& v, int depth) {
    // The top value has depth 0 and each array or object adds 1, so up to 65 levels parse and the
    // recursion stays bounded.
    if (depth > 64) return fail("too deep");
    skipSpace();
    switch (peek()) {
      case '{': return object(v, depth);
      case '[': return array(v, depth);
      case '"': v.kind = JsonValue::Kind::String; return string(v.text);
      case 't':
        v.kind = JsonValue::Kind::Bool;
        v.boolean = true;
        return literal("true");
      case 'f': v.kind = JsonValue::Kind::Bool; return literal("false");
      case 'n': v.kind = JsonValue::Kind::Null; return literal("null");
      // Anything else, a bare word or a stray '}' included, goes to number(), which says "not a
      // value" when no digit starts it; peek() gives '\0' at the end, so empty text lands here
      // too.
      default: return number(v);
    }
  }

  bool object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Object;
    ++at_;
    skipSpace();
    // After a comma the loop insists on a name, so {"a":1,} fails with "a member name must be a
    // string".
    if (peek() == '}') return ++at_, true;
    for (;;) {
      skipSpace();
      if (peek() != '"') return fail("a member name must be a string");
      std::string name;
      if (!string(name)) return false;
      skipSpace();
      if (peek() != ':') return fail("':' expected");
      ++at_;
      JsonValue member;
      if (!value(member, depth + 1)) return false;
      v.names.push_back(std::move(name));
      v.values.push_back(std::move(member));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        continue;
      }
      if (peek() == '}') return ++at_, true;
      return fail("',' or '}' expected");
    }
  }

  bool array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Array;
    ++at_;
    skipSpace();
    // An empty array only when ']' comes first; in [1,] the ']' reaches value() and fails as not a
    // value.
    if (peek() == ']') return ++at_, true;
    for (;;) {
      JsonValue item;
      if (!value(item, depth + 1)) return false;
      v.items.push_back(std::move(item));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        continue;
      }
      if (peek() == ']') return ++at_, true;
      return fail("',' or ']' expected");
    }
  }

  bool number(JsonValue& v) {
    const std::size_t start = at_;
    const auto digits = [this] {
      const std::size_t from = at_;
      while (!atEnd() && peek() >= '0' && peek() <= '9') ++at_;
      return at_ > from;
    };
    if (peek() == '-') ++at_;
    // A leading 0 stands alone: in "012" only the 0 is taken, and the 1 is then left over as a
    // missing comma or as text after the value.
    if (peek() == '0') {
      ++at_;
    } else if (!digits()) {
      return fail("not a value");
    }
    if (peek() == '.') {
      ++at_;
      if (!digits()) return fail("digits expected after '.'");
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (!digits()) return fail("digits expected in the exponent");
    }
    v.kind = JsonValue::Kind::Number;
    v.numberText = std::string(text_.substr(start, at_ - start));
    v.number = std::strtod(v.numberText.c_str(), nullptr);
    return true;
  }

  bool hex4(unsigned& code) {
    // Each digit shifts the code left by 4 bits, so "00e9" gives 0xE9.
    if (at_ + 4 > text_.size()) return fail("short \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      code <<= 4;
      if (c >= '0' && c <= '9')
        code |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        code |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        code |= static_cast<unsigned>(c - 'A' + 10);
      else
        return fail("bad hex digit");
    }
    return true;
  }

  // One UTF-8 character of the raw text, checked.
  bool utf8(std::string& out) {
    const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned char lead = byte(at_);
    std::size_t length = 0;
    // low and high bound the second byte: after E0 it must be A0 or more and after F0 90 or more,
    // which refuses overlong forms; after ED at most 9F, which refuses surrogates; after F4 at
    // most 8F, so nothing passes U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return fail("invalid UTF-8");
    }
    // The length check comes first so that the byte reads stay inside the text; a character cut
    // off at the end fails here.
    if (at_ + length > text_.size() || byte(at_ + 1) < low || byte(at_ + 1) > high) return fail("invalid UTF-8");
    for (std::size_t i = 2; i < length; ++i)
      if (byte(at_ + i) < 0x80 || byte(at_ + i) > 0xBF) return fail("invalid UTF-8");
    out.append(text_.substr(at_, length));
    at_ += length;
    return true;
  }

  bool string(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      if (atEnd()) return fail("unterminated string");
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      // A raw tab or newline is refused; inside a string it must be written as an escape.
      if (c < 0x20) return fail("control character in a string");
      if (c >= 0x80) {
        if (!utf8(out)) return false;
        continue;
      }
      ++at_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (atEnd()) return fail("unterminated escape");
      const char e = text_[at_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!hex4(code)) return false;
          if (code >= 0xDC00 && code <= 0xDFFF) return fail("lone low surrogate");
          if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (text_.substr(at_, 2) != "\\u") return fail("lone high surrogate");
            at_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(out, code);
          break;
        }
        default: return fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};
