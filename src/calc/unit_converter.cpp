// Unit converter.
//
// Shows: the domain menu (two columns, the current entry bold and reverse),
// then "Enter Quantity" with the typed line echoed, the source unit list at
// column 10 and the target list at column 42 from row 7, and the result line
// in reverse video at (5, 5).
// Keys: menu: h j k l and the arrows move, Return, space or Do choose, any
// other key leaves. Unit lists: j k and the arrows move, Return or Do pick,
// space leaves, anything else beeps. After a result: j picks a further
// target for the same quantity, any other key leaves.
// Reads the constant domain and unit tables; leaves nothing behind (the
// main loop redraws the table).
#include "calc/unit_converter.h"

#include <curses.h>

#include <cstring>

#include "calc/unit_conversion.h"
#include "calc/unit_tables.h"
#include "shell/terminal.h"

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

enum class MenuStep { Stay, Choose, Leave };

// ----- domain menu

void drawMenuEntry(const MenuPlace& place, int index, bool current) {
  setBold(current);
  setReverse(current);
  drawText(place.row, place.column, ConversionDomains[index].name);
  setBold(0);
  setReverse(0);
}

// Follows a link, or beeps where there is none.
void follow(int link, int& current) {
  if (link < 0)
    ringBell();
  else
    current = link;
}

MenuStep menuKey(int key, const MenuPlace& place, int& current) {
  switch (key) {
    case 'k': case 'K': follow(place.up, current); return MenuStep::Stay;
    case 'j': case 'J': follow(place.down, current); return MenuStep::Stay;
    case 'h': case 'H': follow(place.left, current); return MenuStep::Stay;
    case 'l': case 'L': follow(place.right, current); return MenuStep::Stay;
    case KeyEnter:
    case ' ': return MenuStep::Choose;
    case KeyEscape: break;
    default: return MenuStep::Leave;
  }
  const EscapeKey sequence = readEscapeSequence();
  switch (sequence.kind) {
    case EscapeKind::Up: follow(place.up, current); return MenuStep::Stay;
    case EscapeKind::Down: follow(place.down, current); return MenuStep::Stay;
    case EscapeKind::Left: follow(place.left, current); return MenuStep::Stay;
    case EscapeKind::Right: follow(place.right, current); return MenuStep::Stay;
    case EscapeKind::Do: return MenuStep::Choose;
    case EscapeKind::Replay: return sequence.key == KeyEscape ? MenuStep::Leave : menuKey(sequence.key, place, current);
    case EscapeKind::Help:
    case EscapeKind::Unknown: break;
  }
  return MenuStep::Leave;
}

// The chosen domain, or -1 to leave the converter.
int chooseDomain() {
  const int count = static_cast<int>(ConversionDomains.size());
  MenuPlace places[DomainMenuCapacity];
  for (int i = 0; i < count; ++i) places[i] = placeMenuEntry(i, count);

  wclear(stdscr);
  drawText(0, 27, "Choose A Conversion Domain");
  for (int i = 0; i < count; ++i) drawMenuEntry(places[i], i, false);

  int current = 0;
  int previous = 0;
  for (;;) {
    drawMenuEntry(places[previous], previous, false);
    drawMenuEntry(places[current], current, true);
    wmove(stdscr, 23, 79);
    wrefresh(stdscr);
    previous = current;
    switch (menuKey(readKey(), places[current], current)) {
      case MenuStep::Stay: break;
      case MenuStep::Choose: return current;
      case MenuStep::Leave: return -1;
    }
  }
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

void drawUnit(int row, int column, const char* name, bool current) {
  setBold(current);
  setReverse(current);
  drawText(row, column, name);
  setBold(0);
  setReverse(0);
}

enum class ListStep { Stay, Pick, Leave };

ListStep unitListKey(int key, int count, int& current) {
  switch (key) {
    case 'j':
    case 'J':
      if (current + 1 < count)
        ++current;
      else
        ringBell();
      return ListStep::Stay;
    case 'k':
    case 'K':
      if (current > 0)
        --current;
      else
        ringBell();
      return ListStep::Stay;
    case KeyEnter: return ListStep::Pick;
    case ' ': return ListStep::Leave;
    case KeyEscape: break;
    default: ringBell(); return ListStep::Stay;
  }
  const EscapeKey sequence = readEscapeSequence();
  switch (sequence.kind) {
    case EscapeKind::Down: return unitListKey('j', count, current);
    case EscapeKind::Up: return unitListKey('k', count, current);
    case EscapeKind::Do: return ListStep::Pick;
    case EscapeKind::Replay:
      if (sequence.key != KeyEscape) return unitListKey(sequence.key, count, current);
      break;
    case EscapeKind::Right:
    case EscapeKind::Left:
    case EscapeKind::Help:
    case EscapeKind::Unknown: break;
  }
  ringBell();
  return ListStep::Stay;
}

// Lets the user pick a unit of `units`, listed downwards from (firstRow,
// column). Returns nullptr when the user left with space. The picked unit
// stays in reverse video.
const UnitRecord* pickUnit(int column, int firstRow, std::span<const UnitRecord> units) {
  const int count = static_cast<int>(units.size());
  for (int i = 0; i < count; ++i) drawUnit(firstRow + i, column, units[i].name, false);

  int current = 0;
  int previous = 0;
  for (;;) {
    drawUnit(firstRow + previous, column, units[previous].name, false);
    drawUnit(firstRow + current, column, units[current].name, true);
    wrefresh(stdscr);
    previous = current;
    switch (unitListKey(readKey(), count, current)) {
      case ListStep::Stay: break;
      case ListStep::Leave: return nullptr;
      case ListStep::Pick:
        setReverse(1);
        drawText(firstRow + current, column, units[current].name);
        setReverse(0);
        return &units[current];
    }
  }
}

// ----- result

void showResult(const ConversionDomain& domain, const TypedQuantity& typed, const char* source, const char* target) {
  const double value = convertQuantity(domain, source, target, typed.quantity.value);
  // Room for the longest line: 19 typed, two names of 31, the value, the rest.
  char line[160];
  const bool shown = formatResult(line, sizeof line, typed.quantity.precision, typed.text, source, value, target);
  // Blank the whole of the result row and the row a long line wraps into.
  drawBlanks(ResultRow, ResultColumn, COLS - ResultColumn);
  drawBlanks(ResultRow + 1, 0, COLS);
  if (!shown) return;
  setReverse(1);
  drawText(ResultRow, ResultColumn, line);
  setReverse(0);
}

void convertDomain(const ConversionDomain& domain) {
  const TypedQuantity typed = enterQuantity();
  const UnitRecord* source = pickUnit(SourceColumn, ListFirstRow, domain.units);
  if (!source) return;
  const UnitRecord* target = pickUnit(TargetColumn, ListFirstRow, domain.units);
  if (!target) return;
  showResult(domain, typed, source->name, target->name);
  drawText(23, 3, "Press Return to Exit. Use Up and Down and Return to Select new conversion.");
  wrefresh(stdscr);

  for (;;) {
    const int key = readKey();
    if (key != 'j' && key != 'J') return;
    target = pickUnit(TargetColumn, ListFirstRow, domain.units);
    if (!target) return;
    showResult(domain, typed, source->name, target->name);
    wrefresh(stdscr);
  }
}

}  // namespace

void showUnitConverter() {
  const int chosen = chooseDomain();
  if (chosen < 0) return;
  wclear(stdscr);
  const ConversionDomain& domain = ConversionDomains[chosen];
  if (std::strcmp(domain.name, "Exit") == 0) return;
  convertDomain(domain);
}
