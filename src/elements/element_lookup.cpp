// Looking up an element by number, symbol or name.
#include "elements/element_lookup.h"

#include <cstdlib>

#include "elements/element_record.h"
#include "text/characters.h"

namespace {

// 0 unless every character is a digit and the number is an atomic number.
int atomicNumberIn(std::string_view text) {
  int number = 0;
  for (char c : text) {
    if (!isDigit(c)) return 0;
    number = number * 10 + digitValue(c);
    if (number > elementsOnTable()) return 0;  // more digits only make it larger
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

// The element whose name is `text`, or starts with it when not `whole`,
// letters compared in either case.
int nameIn(std::string_view text, bool whole) {
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const std::string_view name = ElementTable[z].name;
    if (whole ? sameIgnoringCase(name, text) : startsIgnoringCase(name, text)) return z;
  }
  return 0;
}

// Names the table does not use but a reader may type: British spellings,
// and the Latin names that symbols such as Na and Fe come from, each list in
// atomic-number order as the table's names are. Each stands by its symbol,
// so it follows the element whatever its place in the table.
using OtherName = OtherElementName;

// clang-format off
constexpr OtherName OtherNames[] = {
  // British spellings
  {"aluminium",   "Al"},
  {"sulphur",     "S"},
  {"caesium",     "Cs"},
  // Latin names behind the symbols
  {"natrium",     "Na"},
  {"kalium",      "K"},
  {"ferrum",      "Fe"},
  {"cuprum",      "Cu"},
  {"argentum",    "Ag"},
  {"stannum",     "Sn"},
  {"stibium",     "Sb"},
  {"wolfram",     "W"},
  {"aurum",       "Au"},
  {"hydrargyrum", "Hg"},
  {"plumbum",     "Pb"},
};
// clang-format on

// As nameIn, over the other names.
int otherNameIn(std::string_view text, bool whole) {
  for (const OtherName& other : OtherNames) {
    if (!(whole ? sameIgnoringCase(other.name, text) : startsIgnoringCase(other.name, text))) continue;
    const ElementRecord* e = findElementBySymbol(other.symbol);
    if (e == nullptr) std::abort();  // every symbol above is the table's
    return e->atomicNumber;
  }
  return 0;
}

}  // namespace

int lookUpElement(std::string_view typed) {
  const std::string_view text = withoutBlanks(typed);
  if (text.empty()) return 0;
  if (isDigit(text.front())) return atomicNumberIn(text);
  if (const int z = symbolIn(text)) return z;
  if (const int z = nameIn(text, true)) return z;
  if (const int z = otherNameIn(text, true)) return z;
  if (const int z = nameIn(text, false)) return z;
  return otherNameIn(text, false);
}

std::span<const OtherElementName> otherElementNames() { return OtherNames; }
