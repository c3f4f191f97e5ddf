// The blank lines between answers, the error report, the query each record
// names, and the write check.
#include "answers/answer_output.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "answers/answer_json.h"

namespace {

// Calls `put` with each piece of `text`: a run of bytes as they are, or one
// byte escaped ("\x1b"). A control byte (but the tab, which moves nothing
// but the cursor), DEL, a C1 control written in UTF-8 (U+0080 to U+009F,
// which some terminals obey) and a byte of no UTF-8 character are escaped.
// Stops after `characters` characters, and says whether it did.
template <typename Put>
bool forEachEscaped(std::string_view text, int characters, Put put) {
  int shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (shown == characters) return true;
    ++shown;
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : utf8Length({text.data() + i, text.size() - i});
    const bool c1 = c == 0xC2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if ((c < 0x20 && c != '\t') || c == 0x7F || length == 0 || c1) {
      const std::size_t escaped = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < escaped; ++k) {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(text[i + k]));
        put(std::string_view(code, 4));
      }
      i += escaped;
      continue;
    }
    put(std::string_view(text.data() + i, length));
    i += length;
  }
  return false;
}

}  // namespace

QuotedInput quoteInput(std::string_view input) {
  QuotedInput quoted;
  std::size_t used = 0;
  const auto put = [&quoted, &used](std::string_view piece) {
    std::memcpy(quoted.text + used, piece.data(), piece.size());
    used += piece.size();
  };
  if (forEachEscaped(input, QuotedCharacters, put)) put("...");
  quoted.text[used] = '\0';
  return quoted;
}

void writeEscaped(std::FILE* out, std::string_view text) {
  forEachEscaped(text, -1, [out](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), out); });
}

void beginAnswer(AnswerContext& context, bool block) {
  if (!context.json && context.answersGiven > 0 && (block || context.lastWasBlock)) std::fputc('\n', context.out);
  ++context.answersGiven;
  context.lastWasBlock = block;
}

void reportError(const AnswerContext& context, const char* format, ...) {
  char message[4096];
  std::va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  const std::size_t length = written < 0                                          ? 0
                             : static_cast<std::size_t>(written) < sizeof message ? static_cast<std::size_t>(written)
                                                                                  : sizeof message - 1;
  std::fputs("quillane: ", context.err);
  writeEscaped(context.err, std::string_view(message, length));
  std::fputc('\n', context.err);
  if (!context.errorNoted) {
    context.errorNoted = true;
    std::snprintf(context.errorNote, sizeof context.errorNote, "%.*s", static_cast<int>(length), message);
  }
}

void beginQuery(AnswerContext& context, const char* const* values, int count) {
  context.queryValues = count;
  for (int i = 0; i < count && i < 2; ++i) context.query[i] = values[i];
  context.givenAtQuery = context.answersGiven;
  context.errorNoted = false;
}

void beginQuery(AnswerContext& context, std::string_view value) {
  context.queryValues = 1;
  context.query[0] = value;
  context.givenAtQuery = context.answersGiven;
  context.errorNoted = false;
}

void beginJsonRecord(JsonWriter& json, const AnswerContext& context) {
  json.beginObject();
  json.key("query");
  if (context.queryValues == 0) return json.null();
  if (context.queryValues == 1) return json.string(context.query[0]);
  json.beginArray();
  for (int i = 0; i < context.queryValues; ++i) json.string(context.query[i]);
  json.endArray();
}

void endQuery(AnswerContext& context, bool answered) {
  if (!context.json || answered || context.answersGiven != context.givenAtQuery || context.writeFailed) return;
  beginAnswer(context, false);
  JsonWriter json(context.out);
  beginJsonRecord(json, context);
  json.key("error");
  json.string(context.errorNoted ? context.errorNote : "no answer");
  json.endObject();
  std::fputc('\n', context.out);
}

bool outputFailed(AnswerContext& context, bool flush) {
  if (context.writeFailed) return true;
  // errno is read only when a write has failed: the failed call set it, and
  // the calls after it that succeeded left it alone.
  if (flush) std::fflush(context.out);
  if (!std::ferror(context.out)) return false;
  context.writeFailed = true;
  // A reader that has gone wants no more, and no word about it either.
  if (errno == EPIPE) return true;
  reportError(context, "standard output could not be written: %s",
              errno != 0 ? std::strerror(errno) : "a write failed");
  return true;
}

int finishOutput(std::FILE* out, std::FILE* err) {
  AnswerContext context = {nullptr, out, err, false};
  return outputFailed(context, true) ? WriteFailed : AnswerGiven;
}
