// Reading the physical constants page's columns back into constants.
#include "reference/physical_constant_blocks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/characters.h"

namespace {

constexpr std::size_t NameEnd = 19;  // the name's columns end where the symbol's start
constexpr std::size_t SymbolEnd = 30;
constexpr std::size_t UnitStart = 53;
constexpr std::size_t UncertaintyStart = 68;
constexpr int LineCount = static_cast<int>(std::size(PhysicalConstants));

// Columns [from, to) of `line`, trimmed of blanks.
std::string_view columns(std::string_view line, std::size_t from, std::size_t to) {
  if (from >= line.size()) return {};
  if (to > line.size()) to = line.size();
  return trimmed(std::string_view(line.data() + from, to - from), isSpace);
}

void append(char* out, std::size_t size, std::string_view text, const char* before) {
  if (text.empty()) return;
  const std::size_t used = std::strlen(out);
  std::snprintf(out + used, size - used, "%s%.*s", used > 0 ? before : "", static_cast<int>(text.size()), text.data());
}

// Where a value stands: a figure at column 29 (a name's third line never
// reaches it).
bool holdsValue(std::string_view line) {
  return line.size() > SymbolEnd + 1 &&
         (isDigit(line[SymbolEnd]) || (line[SymbolEnd] == '-' && isDigit(line[SymbolEnd + 1])));
}

// The units of a value line with the exponents raised over them: each
// exponent belongs to the unit that ends last before it.
void readUnits(std::string_view line, std::string_view above, char* out, std::size_t size) {
  out[0] = '\0';
  const std::string_view units = line.size() > UnitStart
                                     ? std::string_view(line.data(), std::min(line.size(), UncertaintyStart))
                                     : std::string_view();
  std::size_t i = UnitStart;
  while (i < units.size()) {
    while (i < units.size() && units[i] == ' ') ++i;
    if (i >= units.size()) break;
    std::size_t end = i;
    while (end < units.size() && units[end] != ' ') ++end;
    std::size_t next = end;
    while (next < units.size() && units[next] == ' ') ++next;
    if (next >= units.size()) next = UncertaintyStart;
    append(out, size, std::string_view(units.data() + i, end - i), " ");
    const std::string_view exponent = columns(above, end, next);
    if (!exponent.empty()) append(out, size, exponent, "^");
    i = end;
  }
}

PhysicalConstantBlock readBlock(int first, int count) {
  PhysicalConstantBlock block{};
  block.firstLine = first;
  block.lineCount = count;
  for (int n = 0; n < count; ++n) {
    const std::string_view line = PhysicalConstants[first + n];
    const std::string_view above = n > 0 ? std::string_view(PhysicalConstants[first + n - 1]) : std::string_view();
    if (holdsValue(line) && block.valueCount < ConstantValueCapacity) {
      ConstantValue& value = block.values[block.valueCount++];
      const std::string_view figure = columns(line, SymbolEnd, UnitStart);
      const std::size_t times = figure.find(" X 10");
      const std::string_view mantissa =
          times == std::string_view::npos ? figure : std::string_view(figure.data(), times);
      std::snprintf(value.number, sizeof value.number, "%.*s", static_cast<int>(mantissa.size()), mantissa.data());
      if (times != std::string_view::npos) {
        const std::size_t tenEnd = static_cast<std::size_t>(figure.data() - line.data()) + times + 5;
        const std::string_view exponent = columns(above, tenEnd, UnitStart);
        append(value.number, sizeof value.number, exponent, "e");
      }
      readUnits(line, above, value.unit, sizeof value.unit);
      const std::string_view uncertainty = columns(line, UncertaintyStart, line.size());
      std::snprintf(value.uncertainty, sizeof value.uncertainty, "%.*s", static_cast<int>(uncertainty.size()),
                    uncertainty.data());
      if (block.valueCount == 1) {
        const std::string_view symbol = columns(line, NameEnd, SymbolEnd);
        std::snprintf(block.symbol, sizeof block.symbol, "%.*s", static_cast<int>(symbol.size()), symbol.data());
      }
    } else if (block.valueCount == 1 && n > 0 && holdsValue(PhysicalConstants[first + n - 1])) {
      // The line under the symbol: the end of the name, which may run past
      // its columns ("(quantum of action)"), and the symbol's subscript,
      // each a stretch of text apart from the other by two blanks or more.
      for (std::size_t at = 0; at < line.size();) {
        while (at < line.size() && line[at] == ' ') ++at;
        std::size_t end = at;
        while (end < line.size() && !(line[end] == ' ' && (end + 1 == line.size() || line[end + 1] == ' '))) ++end;
        const std::string_view stretch(line.data() + at, end - at);
        if (at < NameEnd)
          append(block.name, sizeof block.name, stretch, " ");
        else if (at < SymbolEnd)
          append(block.symbol, sizeof block.symbol, stretch, "_");
        at = end;
      }
      continue;
    }
    if (block.valueCount <= 1) append(block.name, sizeof block.name, columns(line, 0, NameEnd), " ");
  }
  return block;
}

struct Blocks {
  PhysicalConstantBlock blocks[PhysicalConstantCount];
  int count;
};

Blocks readBlocks() {
  Blocks all{};
  int first = 0;
  for (int line = 0; line <= LineCount; ++line) {
    if (line < LineCount && trimmed(PhysicalConstants[line], isSpace).size() > 0) continue;
    if (line > first) {
      if (all.count >= PhysicalConstantCount) std::abort();  // the count is the page's
      all.blocks[all.count++] = readBlock(first, line - first);
    }
    first = line + 1;
  }
  return all;
}

}  // namespace

std::span<const PhysicalConstantBlock> physicalConstantBlocks() {
  // Read once, when first asked; no guarded static, which would need the
  // C++ runtime.
  static Blocks all;
  static bool read = false;
  if (!read) all = readBlocks(), read = true;
  return {all.blocks, static_cast<std::size_t>(all.count)};
}
