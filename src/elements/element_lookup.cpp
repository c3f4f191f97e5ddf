// Looking up an element by number, symbol or name.
#include "elements/element_lookup.h"

#include "elements/element_record.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// 0 unless every character is a digit and the number is an atomic number.
int atomicNumberIn(std::string_view text) {
  int number = 0;
  for (char c : text) {
    if (!isDigit(c)) return 0;
    number = number * 10 + (c - '0');
    if (number > ElementCount) return 0;  // more digits only make it larger
  }
  return number;
}

int symbolIn(std::string_view text) {
  if (text.size() > 2) return 0;
  // The index knows symbols as written: a capital and a small letter.
  const char symbol[3] = {upperCase(text[0]), text.size() == 2 ? lowerCase(text[1]) : '\0', '\0'};
  const ElementRecord* e = findElementBySymbol(symbol);
  return e ? e->atomicNumber : 0;
}

// Whether `name` starts with `text`, letters compared in either case; the
// whole of `name` when `whole`.
bool nameStartsWith(const char* name, std::string_view text, bool whole) {
  std::size_t i = 0;
  for (; i < text.size(); ++i)
    if (name[i] == '\0' || lowerCase(name[i]) != lowerCase(text[i])) return false;
  return !whole || name[i] == '\0';
}

int nameIn(std::string_view text, bool whole) {
  for (int z = 1; z <= ElementCount; ++z)
    if (nameStartsWith(ElementTable[z].name, text, whole)) return z;
  return 0;
}

}  // namespace

int lookUpElement(std::string_view typed) {
  const std::string_view text = withoutBlanks(typed);
  if (text.empty()) return 0;
  if (isDigit(text.front())) return atomicNumberIn(text);
  if (const int z = symbolIn(text)) return z;
  if (const int z = nameIn(text, true)) return z;
  return nameIn(text, false);
}
