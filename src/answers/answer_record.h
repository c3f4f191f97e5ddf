// One writer for the answers that are entries of a table: a table describes
// its fields once, each with the name the text answer prints, its JSON name,
// its unit, its kind and the function that reads it from an entry, and the
// writer gives the text answer and the JSON answer both from that.
#pragma once

#include <span>
#include <string_view>

#include "answers/answer_output.h"

// What a field is, and so how each answer writes it.
enum class FieldKind : unsigned char {
  Text,    // a text; in JSON a string, its line breaks blanks (JSON is one line)
  Number,  // a figure as printed, then its unit; in JSON its digits or null, then its unit
  Flag,    // in the text its mark (the field's text) when set, else nothing; in JSON true or false
  List,    // items of another table: in the text its count, then one line an item; in JSON an array
};

// In which answers a field stands.
enum class FieldShown : unsigned char { Both, TextOnly, JsonOnly };

// How the text answer lays out an entry's fields.
enum class TextLayout : unsigned char {
  OneLine,     // one line: each field after its text ("name: formula 2+")
  NamedLines,  // a line a field, "name: value" ("crystal system: Cubic"); a field without a name is its value alone
};

inline constexpr int FieldTextCapacity = 512;  // a glossary entry, a constant's lines on its page
inline constexpr int FieldItemCapacity = 128;  // the elements of the larger table, and more

// An entry's field, as its reading function gives it. The texts it shows
// are static data or stand in `text` and `digits`, which the function fills.
struct FieldValue {
  std::string_view shown;        // Text and Number: as the text answer prints it
  const char* number = nullptr;  // Number: digits in JSON's form; none is null, and the text then has no unit
  bool set = false;              // Flag
  bool absent = false;           // left out of both answers (a note that has nothing to say)
  int count = 0;                 // List: how many of `items` there are
  int items[FieldItemCapacity];  // List: each item, as the item table's functions take it
  char text[FieldTextCapacity];
  char digits[48];
};

// Reads a field of `entry` (an index into the table). A field of a list's
// item reads `item` as well, which the list gives; top-level fields get 0.
using FieldReader = void (*)(int entry, int item, FieldValue& value);

struct RecordAnswer;

struct AnswerField {
  // What the text answer prints: the field's name in NamedLines, what stands
  // before its value in OneLine, a Flag's mark; nullptr is nothing.
  const char* text;
  const char* json;  // the JSON member's name
  FieldKind kind;
  FieldReader read;
  // Number: printed after the figure (unless not `unitInText`), and a "unit"
  // member after it in JSON; and in the record's "units" under the field's
  // name, where a list's items' units stand under the list's.
  const char* unit = nullptr;
  FieldShown shown = FieldShown::Both;
  int width = 0;                        // the text's columns at least: right-aligned when > 0, left when < 0
  const RecordAnswer* items = nullptr;  // List: how its items are written
  bool unitInText = true;               // false: the unit stands in the JSON only, as a column's in a list
};

struct RecordAnswer {
  std::span<const AnswerField> fields;
  TextLayout layout;
  bool block;  // the text answer is a block, set off by a blank line
  // In JSON each item is its one field's value, not an object: a list of
  // texts.
  bool bare = false;
};

// Whether the writer can write what `record` describes: a List has the
// table of its items (each well described too) and stands in the text only
// as a line of its own, under NamedLines; a bare record has one field; every
// field in JSON has a name. Not whether a reading function is given: GCC
// with the sanitizers may not compare a function's address in a constant
// expression.
constexpr bool wellDescribed(const RecordAnswer& record) {
  if (record.bare && record.fields.size() != 1) return false;
  for (const AnswerField& field : record.fields) {
    if (field.shown != FieldShown::TextOnly && field.json == nullptr) return false;
    if (field.kind != FieldKind::List) continue;
    if (field.items == nullptr || !wellDescribed(*field.items)) return false;
    if (field.shown != FieldShown::JsonOnly && record.layout != TextLayout::NamedLines) return false;
  }
  return true;
}

// Answers `entry` as the table `record` describes it: the text answer, or
// one JSON object on its own line.
void writeRecordAnswer(AnswerContext& context, const RecordAnswer& record, int entry);

// Helpers for the reading functions: `shown` as printf writes it into
// `text`, and `number` as the shortest digits that read back as `figure`
// (null when it is not finite).
void showFormatted(FieldValue& value, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setShortestNumber(FieldValue& value, double figure);
// Adds `line` to the shown text in `text`, on a line of its own after what
// stands there already (a line break between, none after); what does not
// fit is left out.
void appendShownLine(FieldValue& value, std::string_view line);
