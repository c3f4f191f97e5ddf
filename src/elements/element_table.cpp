// Builds the constant ElementTable from the per-field source tables.
//
// The compiler assembles the records: a text that does not fit its field, a
// weight that is not a number, or rows out of order stop the build instead of
// reaching a user.
#include "elements/element_identities.h"
#include "elements/element_record.h"

#include <cstring>

namespace {

constexpr int textLength(const char* s) {
  int n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

template <std::size_t N>
constexpr void copyText(char (&field)[N], const char* text) {
  const int n = textLength(text);
  if (n >= static_cast<int>(N)) throw "text longer than its field";
  for (int i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}

// The value of a decimal text such as "55.847": one division of two exact
// doubles, so it is the correctly rounded value, the same as strtod's.
constexpr double decimalValue(const char* text) {
  double mantissa = 0.0;
  double scale = 1.0;
  bool afterPoint = false;
  if (*text == '\0') return 0.0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.') {
      if (afterPoint) throw "two decimal points";
      afterPoint = true;
    } else if (*p >= '0' && *p <= '9') {
      mantissa = mantissa * 10.0 + (*p - '0');
      if (afterPoint) scale *= 10.0;
    } else {
      throw "not a decimal number";
    }
  }
  return mantissa / scale;
}

constexpr std::array<ElementRecord, ElementCount + 1> loadElementTable() {
  static_assert(std::size(ElementIdentities) == ElementCount + 1);
  std::array<ElementRecord, ElementCount + 1> table{};
  for (int z = 1; z <= ElementCount; ++z) {
    ElementRecord& e = table[z];
    const ElementIdentity& id = ElementIdentities[z];
    e.atomicNumber = z;
    copyText(e.symbol, id.symbol);
    copyText(e.name, id.name);
    copyText(e.weightText, id.weightText);
    e.weight = decimalValue(id.weightText);
  }
  return table;
}

}  // namespace

constinit const std::array<ElementRecord, ElementCount + 1> ElementTable = loadElementTable();

const ElementRecord* findElementBySymbol(const char* symbol) {
  for (int z = 1; z <= ElementCount; ++z)
    if (std::strcmp(ElementTable[z].symbol, symbol) == 0) return &ElementTable[z];
  return nullptr;
}
