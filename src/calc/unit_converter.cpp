// Unit converter.
//
// Shows: the domain menu (two columns, the current entry bold and reverse),
// then "Enter Quantity" with the typed line echoed, the source unit list at
// column 10 and the target list at column 42 from row 7, and the result line
// in reverse video at (5, 5), or in its place, in normal video, why there is
// no result (below absolute zero, too large or too small to show).
// Keys: menu: h j k l and the arrows move, Return, space or Do choose, any
// other key leaves. Unit lists: j k and the arrows move, Return or Do pick,
// space leaves, anything else beeps. After a result: j picks a further
// target for the same quantity, any other key leaves.
// Reads the constant domain and unit tables; leaves nothing behind (the
// main loop redraws the table).
#include "calc/unit_converter.h"

#include <curses.h>

#include "calc/unit_conversion.h"
#include "calc/unit_tables.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/terminal.h"

namespace {

constexpr int QuantityCapacity = 19;  // characters typed
constexpr int ListFirstRow = 7;
constexpr int SourceColumn = 10;
constexpr int TargetColumn = 42;
constexpr int ResultRow = 5;
constexpr int ResultColumn = 5;

// What the user typed, read once per visit.
struct TypedQuantity {
  char text[QuantityCapacity + 1];
  Quantity quantity;
};

// ----- domain menu

// The chosen domain, or nullptr to leave the converter.
const ConversionDomain* chooseDomain() {
  const char* labels[DomainMenuCapacity];
  for (std::size_t i = 0; i < ConversionDomains.size(); ++i) labels[i] = ConversionDomains[i].name;
  const int count = static_cast<int>(ConversionDomains.size());
  const Menu menu{domainMenuShape(count), std::span(labels, ConversionDomains.size()), DomainMenuRules};

  wclear(stdscr);
  drawText(0, 27, "Choose A Conversion Domain");
  drawMenuPage(menu, 0);
  const MenuOutcome outcome = runMenu(menu, 0);
  if (outcome.verdict != MenuVerdict::Choose) return nullptr;
  return &ConversionDomains[static_cast<std::size_t>(outcome.item)];
}

// ----- quantity

// One non-empty line, as typed; an empty one is asked again. The end of the
// input ends the program inside readLine, so this never asks for ever.
void readQuantityLine(char* text) {
  for (;;) {
    wmove(stdscr, 1, 15);
    wrefresh(stdscr);
    readLine(text, QuantityCapacity);
    if (text[0] != '\0') return;
  }
}

TypedQuantity enterQuantity() {
  drawText(1, 0, "Enter Quantity");
  wmove(stdscr, 2, 0);
  for (int i = 0; i < 78; ++i) waddch(stdscr, '-');
  drawText(3, 0, "Exponents are Expressed as E/e: e.g.:  2.3 X 10    = 2.3E-6");

  TypedQuantity typed{};
  readQuantityLine(typed.text);
  typed.quantity = parseQuantity(typed.text);
  wrefresh(stdscr);
  return typed;
}

// ----- unit lists

// Lets the user pick a unit of `units`, listed downwards from (firstRow,
// column). Returns nullptr when the user left with space. The picked unit
// stays in reverse video.
const UnitRecord* pickUnit(int column, int firstRow, std::span<const UnitRecord> units) {
  const char* labels[UnitListCapacity];
  for (std::size_t i = 0; i < units.size(); ++i) labels[i] = units[i].name;
  const Menu list{unitListShape(static_cast<int>(units.size()), firstRow, column), std::span(labels, units.size()),
                  UnitListRules};
  drawMenuPage(list, 0);
  const MenuOutcome outcome = runMenu(list, 0);
  if (outcome.verdict != MenuVerdict::Choose) return nullptr;
  drawMenuItem(list, outcome.item, ItemLook::Chosen);
  return &units[static_cast<std::size_t>(outcome.item)];
}

// ----- result

// A value in reverse video; a message that stands in its place (below
// absolute zero, too large or too small to show) in normal video.
void showResult(const ConversionDomain& domain, const TypedQuantity& typed, const UnitRecord& source,
                const UnitRecord& target) {
  const ConversionResult result = convertTyped(domain, source, target, typed.quantity);
  // Room for the longest line: 19 typed, two names of 31, the value, the rest.
  char line[160];
  const bool shown = formatConversion(line, sizeof line, result, typed.quantity.precision, typed.text, source, target);
  // Blank the whole of the result row and the row a long line wraps into.
  drawBlanks(ResultRow, ResultColumn, COLS - ResultColumn);
  drawBlanks(ResultRow + 1, 0, COLS);
  if (!shown) return;
  const bool value = result.outcome == ConversionOutcome::Value;
  if (value) setReverse(1);
  drawText(ResultRow, ResultColumn, line);
  if (value) setReverse(0);
}

void convertDomain(const ConversionDomain& domain) {
  const TypedQuantity typed = enterQuantity();
  const UnitRecord* source = pickUnit(SourceColumn, ListFirstRow, domain.units);
  if (!source) return;
  const UnitRecord* target = pickUnit(TargetColumn, ListFirstRow, domain.units);
  if (!target) return;
  showResult(domain, typed, *source, *target);
  drawText(23, 3, "Press Return to Exit. Use Up and Down and Return to Select new conversion.");
  wrefresh(stdscr);

  for (;;) {
    if (!readKey().isLetter('j')) return;
    target = pickUnit(TargetColumn, ListFirstRow, domain.units);
    if (!target) return;
    showResult(domain, typed, *source, *target);
    wrefresh(stdscr);
  }
}

}  // namespace

void showUnitConverter() {
  const ConversionDomain* domain = chooseDomain();
  if (!domain) return;
  wclear(stdscr);
  if (domain->kind == DomainKind::Exit) return;
  convertDomain(*domain);
}
