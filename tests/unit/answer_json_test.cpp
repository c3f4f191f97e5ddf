// JSON strings and numbers as the answers on the command line write them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "answers/answer_json.h"

#include "support/written.h"

namespace {

TEST(JsonString, EscapesWhatJsonAsksAndKeepsUtf8) {
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"H2O", "\"H2O\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("tab\tnew\nnul", 11) + '\0' + "x", "\"tab\\u0009new\\u000anul\\u0000x\""},
      {"\x7f", "\"\x7f\""},
      {"caf\u00e9 \u2082 \U0001F600", "\"caf\u00e9 \u2082 \U0001F600\""},
      // A byte of no UTF-8 character is U+FFFD each, never a Latin-1
      // character: B7 would read back as the middle dot of a hydrate.
      {"CuSO4\xb7"
       "5H2O",
       "\"CuSO4\\ufffd5H2O\""},
      {"\xc3", "\"\\ufffd\""},                                   // cut short
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                        // overlong
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(written([&](FILE* out) { writeJsonString(out, c.text); }), c.json);
}

TEST(JsonWriter, ObjectsArraysAndSeparators) {
  const std::string json = written([](FILE* out) {
    JsonWriter w(out);
    w.beginObject();
    w.key("a");
    w.integer(-2);
    w.key("b");
    w.beginArray();
    w.beginObject();
    w.key("x");
    w.number("1.5");
    w.endObject();
    w.beginObject();
    w.endObject();
    w.string("s");
    w.endArray();
    w.key("c");
    w.beginArray();
    w.endArray();
    w.endObject();
  });
  EXPECT_EQ(json, "{\"a\":-2,\"b\":[{\"x\":1.5},{},\"s\"],\"c\":[]}");
  // Typed values: a double in its shortest form, null for no figure and for
  // what JSON cannot write, booleans.
  EXPECT_EQ(written([](FILE* out) {
              JsonWriter w(out);
              w.beginArray();
              w.number(55.847);
              w.number(1e300 * 1e300);
              w.null();
              w.boolean(true);
              w.boolean(false);
              w.endArray();
            }),
            "[55.847,null,null,true,false]");
}

TEST(JsonNumber, ShortestThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{5, "5"},
               {0.1, "0.1"},
               {-40, "-40"},
               {1000, "1000"},
               {1e16, "10000000000000000"},
               {1e24, "1e+24"},
               {2.3e-6, "2.3e-06"},
               {1.0 / 3, "0.3333333333333333"},
               {1.5e3, "1500"}};
  for (const auto& c : cases) {
    char out[64];
    formatShortest(out, sizeof out, c.value);
    EXPECT_STREQ(out, c.text);
    EXPECT_EQ(std::strtod(out, nullptr), c.value);
  }
}

}  // namespace
