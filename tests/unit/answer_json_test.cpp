// JSON strings and numbers as the answers on the command line write them,
// and the record writer that gives a table's entry as the text answer and
// as JSON from one description of its fields, tried on a small table of its
// own whose texts hold what JSON must escape.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "answers/answer_json.h"
#include "answers/answer_record.h"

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

// ----- the record writer

// Names of their own: the unit tests are compiled several files as one.
namespace record_writer {

struct Sample {
  const char* name;
  const char* note;    // "" for none
  const char* figure;  // nullptr for none
  bool marked;
  int parts;  // 0 to 2
};

constexpr Sample Samples[] = {
    {"salt", "white\ncubic", "58.44", true, 2},
    {"say \"hi\"\\\tnow", "", nullptr, false, 0},
};

void readName(int entry, int, FieldValue& value) { value.shown = Samples[entry].name; }
void readNote(int entry, int, FieldValue& value) {
  value.shown = Samples[entry].note;
  value.absent = value.shown.empty();
}
void readFigure(int entry, int, FieldValue& value) {
  value.shown = Samples[entry].figure != nullptr ? Samples[entry].figure : "none";
  value.number = Samples[entry].figure;
}
void readMark(int entry, int, FieldValue& value) { value.set = Samples[entry].marked; }
void readParts(int entry, int, FieldValue& value) {
  for (int i = 0; i < Samples[entry].parts; ++i) value.items[value.count++] = 10 + i;
}
void readPart(int, int item, FieldValue& value) { showFormatted(value, "p%d", item); }
void readPartNumber(int, int item, FieldValue& value) {
  showFormatted(value, "%d", item);
  value.number = value.text;
}

// clang-format off
constexpr AnswerField PartFields[] = {
  {.text = nullptr, .json = "number", .kind = FieldKind::Number, .read = readPartNumber, .width = 4},
  {.text = " ",     .json = "part",   .kind = FieldKind::Text,   .read = readPart, .width = -4},
  {.text = "|",     .json = "again",  .kind = FieldKind::Text,   .read = readPart},
};
constexpr RecordAnswer PartItem = {PartFields, TextLayout::OneLine, false};
constexpr AnswerField PartNameFields[] = {
  {.text = nullptr, .json = "part", .kind = FieldKind::Text, .read = readPart},
};
constexpr RecordAnswer BarePartItem = {PartNameFields, TextLayout::OneLine, false, true};

constexpr AnswerField LineFields[] = {
  {.text = nullptr, .json = "name",   .kind = FieldKind::Text,   .read = readName},
  {.text = ": ",    .json = "mass",   .kind = FieldKind::Number, .read = readFigure, .unit = "g/mol"},
  {.text = " *",    .json = "marked", .kind = FieldKind::Flag,   .read = readMark},
  {.text = nullptr, .json = "parts",  .kind = FieldKind::List,   .read = readParts, .shown = FieldShown::JsonOnly,
   .items = &PartItem},
};
constexpr AnswerField LinesFields[] = {
  {.text = "name",  .json = "name",  .kind = FieldKind::Text,   .read = readName},
  {.text = "note",  .json = "note",  .kind = FieldKind::Text,   .read = readNote},
  {.text = "mass",  .json = "mass",  .kind = FieldKind::Number, .read = readFigure, .unit = "g/mol"},
  {.text = nullptr, .json = "page",  .kind = FieldKind::Text,   .read = readNote, .shown = FieldShown::TextOnly},
  {.text = "parts", .json = "parts", .kind = FieldKind::List,   .read = readParts, .items = &PartItem},
  {.text = nullptr, .json = "names", .kind = FieldKind::List,   .read = readParts, .items = &BarePartItem},
};
// clang-format on
constexpr RecordAnswer OneLine = {LineFields, TextLayout::OneLine, false};
constexpr RecordAnswer Lines = {LinesFields, TextLayout::NamedLines, true};
static_assert(wellDescribed(PartItem) && wellDescribed(BarePartItem) && wellDescribed(OneLine) && wellDescribed(Lines));

// What the writer cannot write is refused where it is described.
constexpr AnswerField ListInOneLineFields[] = {
    {.text = nullptr, .json = "parts", .kind = FieldKind::List, .read = readParts, .items = &BarePartItem}};
static_assert(!wellDescribed({ListInOneLineFields, TextLayout::OneLine, false}));
constexpr AnswerField ListOfNothingFields[] = {
    {.text = "parts", .json = "parts", .kind = FieldKind::List, .read = readParts}};
static_assert(!wellDescribed({ListOfNothingFields, TextLayout::NamedLines, false}));
static_assert(!wellDescribed({LineFields, TextLayout::OneLine, false, true}));  // bare with more than one field

std::string answered(const RecordAnswer& record, int entry, bool json) {
  return written([&](FILE* out) {
    AnswerContext context = {nullptr, out, stderr, json};
    writeRecordAnswer(context, record, entry);
  });
}

// Each field once in each answer: a unit after its figure in the text and
// as its own member in JSON, never where there is no figure in the text; a
// text's line breaks are blanks in JSON, and what JSON escapes is escaped
// there only.
TEST(RecordAnswer, TextAndJsonFromOneDescription) {
  const struct {
    const RecordAnswer* record;
    int entry;
    const char* text;
    const char* json;
  } cases[] = {
      {&OneLine, 0, "salt: 58.44 g/mol *\n",
       R"({"query":null,"name":"salt","mass":58.44,"unit":"g/mol","marked":true,"parts":[{"number":10,"part":"p10","again":"p10"},)"
       R"({"number":11,"part":"p11","again":"p11"}],"units":{"mass":"g/mol"}})"
       "\n"},
      {&OneLine, 1, "say \"hi\"\\\tnow: none\n",
       R"({"query":null,"name":"say \"hi\"\\\u0009now","mass":null,"unit":"g/mol","marked":false,"parts":[],"units":{"mass":"g/mol"}})"
       "\n"},
      {&Lines, 0,
       "name: salt\nnote: white\ncubic\nmass: 58.44 g/mol\nwhite\ncubic\nparts: 2\n  10 p10 |p10\n  11 p11 |p11\n"
       "p10\np11\n",
       R"({"query":null,"name":"salt","note":"white cubic","mass":58.44,"unit":"g/mol","parts":[{"number":10,"part":"p10",)"
       R"("again":"p10"},{"number":11,"part":"p11","again":"p11"}],"names":["p10","p11"],"units":{"mass":"g/mol"}})"
       "\n"},
      // No note: left out of both; no parts: the count only.
      {&Lines, 1, "name: say \"hi\"\\\tnow\nmass: none\nparts: 0\n",
       R"({"query":null,"name":"say \"hi\"\\\u0009now","mass":null,"unit":"g/mol","parts":[],"names":[],"units":{"mass":"g/mol"}})"
       "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(answered(*c.record, c.entry, false), c.text);
    EXPECT_EQ(answered(*c.record, c.entry, true), c.json);
  }
}

// Blocks are set off by a blank line in the text, one-line answers run on,
// and JSON is one object a line with nothing between.
TEST(RecordAnswer, BlankLinesBetweenBlocksOnly) {
  const auto answers = [](bool json) {
    return written([json](FILE* out) {
      AnswerContext context = {nullptr, out, stderr, json};
      writeRecordAnswer(context, OneLine, 1);
      writeRecordAnswer(context, OneLine, 1);
      writeRecordAnswer(context, Lines, 1);
      writeRecordAnswer(context, OneLine, 1);
    });
  };
  const std::string line = "say \"hi\"\\\tnow: none\n";
  EXPECT_EQ(answers(false), line + line + "\nname: say \"hi\"\\\tnow\nmass: none\nparts: 0\n\n" + line);
  const std::string object = answered(OneLine, 1, true);
  EXPECT_EQ(answers(true), object + object + answered(Lines, 1, true) + object);
}

// The helpers the reading functions fill a value with.
TEST(RecordAnswer, ShownLinesAndShortestNumbers) {
  FieldValue value;
  appendShownLine(value, "one");
  appendShownLine(value, "two");
  EXPECT_EQ(value.shown, "one\ntwo");
  const std::string longLine(FieldTextCapacity, 'x');
  appendShownLine(value, longLine);  // what does not fit is left out
  EXPECT_EQ(value.shown.size(), static_cast<std::size_t>(FieldTextCapacity));
  EXPECT_EQ(value.shown.substr(0, 8), "one\ntwo\n");

  FieldValue figure;
  setShortestNumber(figure, 299792458.0);
  EXPECT_STREQ(figure.number, "299792458");
  setShortestNumber(figure, 1e300 * 1e300);
  EXPECT_EQ(figure.number, nullptr);
}

}  // namespace record_writer

}  // namespace
