// The record writer: a table's entry as the text answer and as JSON, from
// the table's description of its fields.
#include "answers/answer_record.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "answers/answer_json.h"

namespace {

// A value's shown text padded to the field's width, then its unit where
// there is a figure for it.
void printShown(std::FILE* out, const AnswerField& field, const FieldValue& value) {
  std::fprintf(out, "%*.*s", field.width, static_cast<int>(value.shown.size()), value.shown.data());
  if (field.unit != nullptr && field.unitInText && value.number != nullptr) std::fprintf(out, " %s", field.unit);
}

void writeText(std::FILE* out, const RecordAnswer& record, int entry, int item) {
  const bool lines = record.layout == TextLayout::NamedLines;
  for (const AnswerField& field : record.fields) {
    if (field.shown == FieldShown::JsonOnly) continue;
    FieldValue value;
    field.read(entry, item, value);
    if (value.absent) continue;
    if (field.kind == FieldKind::Flag) {
      if (value.set && field.text != nullptr) std::fputs(field.text, out);
      continue;
    }
    if (field.text != nullptr) std::fprintf(out, lines ? "%s: " : "%s", field.text);
    if (field.kind == FieldKind::List) {
      // The count on the name's line, then the items under it.
      if (field.text != nullptr) std::fprintf(out, "%d\n", value.count);
      for (int i = 0; i < value.count; ++i) writeText(out, *field.items, entry, value.items[i]);
      continue;
    }
    printShown(out, field, value);
    if (lines) std::fputc('\n', out);
  }
  if (!lines) std::fputc('\n', out);
}

// A text in JSON as one line: the text answer's line breaks are blanks.
void jsonLine(JsonWriter& json, std::string_view text) {
  if (text.find('\n') == std::string_view::npos) return json.string(text);
  char line[FieldTextCapacity];
  const std::size_t length = text.size() < sizeof line ? text.size() : sizeof line;
  for (std::size_t i = 0; i < length; ++i) line[i] = text[i] == '\n' ? ' ' : text[i];
  json.string(std::string_view(line, length));
}

// A record's object; the answer's own (at the top, `context` given) names
// its query first.
// Whether a record's fields, or its lists' items, have units.
constexpr bool hasUnits(const RecordAnswer& record) {
  for (const AnswerField& field : record.fields) {
    if (field.shown == FieldShown::TextOnly) continue;
    if (field.kind == FieldKind::Number && field.unit != nullptr) return true;
    if (field.kind == FieldKind::List && hasUnits(*field.items)) return true;
  }
  return false;
}

// The units of a record's measured fields, by their names: what a script
// reads a figure in without knowing the answer.
void writeUnits(JsonWriter& json, const RecordAnswer& record) {
  json.beginObject();
  for (const AnswerField& field : record.fields) {
    if (field.shown == FieldShown::TextOnly) continue;
    if (field.kind == FieldKind::Number && field.unit != nullptr) {
      json.key(field.json);
      json.string(field.unit);
    } else if (field.kind == FieldKind::List && hasUnits(*field.items)) {
      json.key(field.json);
      writeUnits(json, *field.items);
    }
  }
  json.endObject();
}

void writeJson(JsonWriter& json, const RecordAnswer& record, int entry, int item,
               const AnswerContext* context = nullptr) {
  if (context != nullptr)
    beginJsonRecord(json, *context);
  else if (!record.bare)
    json.beginObject();
  for (const AnswerField& field : record.fields) {
    if (field.shown == FieldShown::TextOnly) continue;
    FieldValue value;
    field.read(entry, item, value);
    if (value.absent) continue;
    if (!record.bare) json.key(field.json);
    switch (field.kind) {
      case FieldKind::Text: jsonLine(json, value.shown); break;
      case FieldKind::Number:
        if (value.number != nullptr)
          json.number(value.number);
        else
          json.null();
        // The unit stands even without a figure: it is what the field is in.
        if (field.unit != nullptr && field.unitInText) {
          json.key("unit");
          json.string(field.unit);
        }
        break;
      case FieldKind::Flag: json.boolean(value.set); break;
      case FieldKind::List:
        json.beginArray();
        for (int i = 0; i < value.count; ++i) writeJson(json, *field.items, entry, value.items[i]);
        json.endArray();
        break;
    }
  }
  if (context != nullptr && hasUnits(record)) {
    json.key("units");
    writeUnits(json, record);
  }
  if (!record.bare) json.endObject();
}

}  // namespace

void writeRecordAnswer(AnswerContext& context, const RecordAnswer& record, int entry) {
  beginAnswer(context, record.block && !context.json);
  if (!context.json) return writeText(context.out, record, entry, 0);
  JsonWriter json(context.out);
  writeJson(json, record, entry, 0, &context);
  std::fputc('\n', context.out);
}

void showFormatted(FieldValue& value, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(value.text, sizeof value.text, format, arguments);
  va_end(arguments);
  const std::size_t length = written < 0 ? 0 : static_cast<std::size_t>(written);
  value.shown = std::string_view(value.text, length < sizeof value.text ? length : sizeof value.text - 1);
}

void setShortestNumber(FieldValue& value, double figure) {
  if (!std::isfinite(figure)) {
    value.number = nullptr;  // JSON has no infinity
    return;
  }
  formatShortest(value.digits, sizeof value.digits, figure);
  value.number = value.digits;
}

void appendShownLine(FieldValue& value, std::string_view line) {
  std::size_t used = value.shown.size();
  if (used > 0 && used < sizeof value.text) value.text[used++] = '\n';
  const std::size_t length = line.size() < sizeof value.text - used ? line.size() : sizeof value.text - used;
  if (length > 0) std::memcpy(value.text + used, line.data(), length);
  value.shown = std::string_view(value.text, used + length);
}
