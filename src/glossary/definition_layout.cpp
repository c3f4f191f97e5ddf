// One glossary entry laid out for the screen.
#include "glossary/definition_layout.h"

#include "text/characters.h"

namespace {

// The first screen row of `line`: all of it when it fits, else up to its
// last blank that fits, else `width` characters.
std::string_view firstRow(std::string_view line, std::size_t width) {
  if (line.size() <= width) return line;
  const std::size_t blank = line.rfind(' ', width);
  if (blank == std::string_view::npos || blank == 0) return line.substr(0, width);
  return line.substr(0, blank);
}

}  // namespace

EntryRows layoutEntry(std::string_view entry, int width) {
  EntryRows out{};
  out.complete = true;
  const auto columns = static_cast<std::size_t>(width);
  for (;;) {
    const std::size_t feed = entry.find('\n');
    std::string_view line = entry.substr(0, feed);
    do {
      const std::string_view row = firstRow(line, columns);
      if (out.count == EntryRowCapacity) {
        out.complete = false;
        return out;
      }
      out.rows[out.count++] = row;
      line.remove_prefix(row.size());
      // The blank a line wraps at is not shown: the next row starts with the word.
      if (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
    } while (!line.empty());
    if (feed == std::string_view::npos) return out;
    entry.remove_prefix(feed + 1);
  }
}
