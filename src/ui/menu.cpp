// The highlight menu.
#include "ui/menu.h"

#include <curses.h>

#include <cstring>

#include "ui/terminal.h"

namespace {

// Both work within the item's page: item 17 of a menu with 5 rows and 3 columns is the third item
// of its page (17 % 15 = 2), so it sits at row 2 of column 0.
int rowInColumn(const MenuShape& shape, int item) { return item % itemsPerPage(shape) % shape.rowsPerColumn; }
int columnOnPage(const MenuShape& shape, int item) { return item % itemsPerPage(shape) / shape.rowsPerColumn; }

// Only Enter, Space, Do and Help have rules of their own; every other kind takes rules.other, and
// that includes Char, Unknown and a side arrow that the rules turn off.
MenuVerdict verdictFor(const MenuRules& rules, const KeyEvent& key) {
  switch (key.kind) {
    case KeyKind::Enter: return rules.enter;
    case KeyKind::Space: return rules.space;
    case KeyKind::Do: return rules.doKey;
    case KeyKind::Help: return rules.help;
    default: return rules.other;
  }
}

}  // namespace

int itemsPerPage(const MenuShape& shape) { return shape.rowsPerColumn * shape.columnsPerPage; }

int menuPage(const MenuShape& shape, int item) { return item / itemsPerPage(shape); }

// Example: with firstRow 3, rowStep 2, firstColumn 0, columnStep 20 and 5 rows per column, item 7
// is in row 2 of column 1, so it sits at row 3 + 2 × 2 = 7 and column 20.
MenuPlace menuPlace(const MenuShape& shape, int item) {
  return {shape.firstRow + shape.rowStep * rowInColumn(shape, item),
          shape.firstColumn + shape.columnStep * columnOnPage(shape, item)};
}

// Up at the top row and Left at the first column give -1 and do not wrap, so a move never leaves
// the page. Right gives -1 when the next column has no item on this row: item 6 of 9 items in
// columns of 5 rows gets -1, since 6 + 5 > 8.
int menuNeighbour(const MenuShape& shape, int item, Direction direction) {
  const int last = shape.itemCount - 1;
  const int row = rowInColumn(shape, item);
  const int column = columnOnPage(shape, item);
  switch (direction) {
    case Direction::Up: return row == 0 ? -1 : item - 1;
    case Direction::Down: return row == shape.rowsPerColumn - 1 || item == last ? -1 : item + 1;
    case Direction::Left: return column == 0 ? -1 : item - shape.rowsPerColumn;
    case Direction::Right:
      return column == shape.columnsPerPage - 1 || item + shape.rowsPerColumn > last ? -1 : item + shape.rowsPerColumn;
    case Direction::None: break;
  }
  return -1;
}

// A label's hit area is its own row only, from its column to the column before column +
// strlen(label). A click beside a short label therefore finds no item, and only the items of that
// page are tested.
int menuItemAt(const Menu& menu, int page, int row, int column) {
  const int first = page * itemsPerPage(menu.shape);
  for (int item = first; item < menu.shape.itemCount && item < first + itemsPerPage(menu.shape); ++item) {
    const MenuPlace place = menuPlace(menu.shape, item);
    const int width = static_cast<int>(std::strlen(menu.labels[static_cast<std::size_t>(item)]));
    if (row == place.row && column >= place.column && column < place.column + width) return item;
  }
  return -1;
}

MenuStep stepMenu(const Menu& menu, int current, const KeyEvent& key) {
  if (key.kind == KeyKind::Click) {
    const int item = menuItemAt(menu, menuPage(menu.shape, current), key.row, key.column);
    if (item == current) return {MenuStep::Verdict, item, MenuVerdict::Choose};
    // A click that lands on no label falls through to the mouse-report check below and is Ignored.
    if (item >= 0) return {MenuStep::Moved, item, MenuVerdict::Bell};
  }
  const bool wheel = key.kind == KeyKind::WheelUp || key.kind == KeyKind::WheelDown;
  // Without wheelPasses the next line catches the wheel as Ignored.
  if (wheel && menu.rules.wheelPasses) return {MenuStep::Verdict, current, MenuVerdict::Pass};
  if (isMouseReport(key)) return {MenuStep::Ignored, current, MenuVerdict::Bell};
  Direction direction = directionOf(key);
  const bool sideways = direction == Direction::Left || direction == Direction::Right;
  // With sideways moves off, a side arrow, h or l is no move: it gets its verdict like any other
  // key.
  if (sideways && !menu.rules.sideways) direction = Direction::None;
  if (direction == Direction::None) return {MenuStep::Verdict, current, verdictFor(menu.rules, key)};
  const int next = menuNeighbour(menu.shape, current, direction);
  if (next < 0) return {MenuStep::Edge, current, MenuVerdict::Bell};
  return {MenuStep::Moved, next, MenuVerdict::Bell};
}

void drawMenuItem(const Menu& menu, int item, ItemLook look) {
  const MenuPlace place = menuPlace(menu.shape, item);
  setBold(look == ItemLook::Current);
  setReverse(look != ItemLook::Plain);
  drawText(place.row, place.column, menu.labels[static_cast<std::size_t>(item)]);
  setBold(0);
  setReverse(0);
}

void drawMenuPage(const Menu& menu, int page) {
  const int first = page * itemsPerPage(menu.shape);
  for (int item = first; item < menu.shape.itemCount && item < first + itemsPerPage(menu.shape); ++item)
    drawMenuItem(menu, item, ItemLook::Plain);
}

MenuOutcome runMenu(const Menu& menu, int current) {
  int previous = current;
  for (;;) {
    // Drawing the item from the pass before as plain, then the current item as current, moves the
    // highlight. On the first pass both are the same item.
    drawMenuItem(menu, previous, ItemLook::Plain);
    drawMenuItem(menu, current, ItemLook::Current);
    parkCursor();
    wrefresh(stdscr);
    previous = current;
    const KeyEvent key = readKey();
    const MenuStep step = stepMenu(menu, current, key);
    current = step.item;
    if (step.kind == MenuStep::Moved || step.kind == MenuStep::Ignored) continue;
    if (step.kind == MenuStep::Edge) {
      if (menu.rules.bellAtEdge) ringBell();
      continue;
    }
    if (step.verdict == MenuVerdict::Bell) {
      ringBell();
      continue;
    }
    if (current != previous) {
      drawMenuItem(menu, previous, ItemLook::Plain);
      drawMenuItem(menu, current, ItemLook::Current);
    }
    return {step.verdict, current, key};
  }
}
