// Cursor moves. Left and right follow the atomic numbers through the
// detached rows (57 to 58, 71 to 72, 89 to 90, 103 to 104 and back); up and
// down jump the gaps of the short periods. The moves read the table shown:
// a complete period 7 is walked as period 6 is, and its last cell is a wall
// on the right as 109 is on the classic table.
#include "table/cursor.h"

#include <cstdlib>

#include "elements/element_record.h"
#include "ui/terminal.h"

GridCell CursorCell = {1, 1};

namespace {

bool occupied(int row, int column) { return elementAt(row, column) != 0; }

MoveResult to(int row, int column) { return {{row, column}, false}; }

MoveResult wall(GridCell from) { return {from, true}; }

MoveResult right(GridCell from) {
  const int r = from.row;
  const int c = from.column + 1;
  if (c == 4 && (r == 6 || r == 7)) return to(r + 3, 4);
  if (c > 18) return r < 7 ? to(r + 1, 1) : wall(from);
  if (c == 18 && r >= 9) return to(r - 3, 4);
  for (int k = c; k <= 18; ++k)
    if (occupied(r, k)) return to(r, k);
  return wall(from);
}

MoveResult left(GridCell from) {
  const int r = from.row;
  const int c = from.column - 1;
  if (c == 0) return r >= 2 && r <= 7 ? to(r - 1, 18) : wall(from);
  if (r >= 9 && c == 3) return to(r - 3, 3);
  if ((r == 6 || r == 7) && c == 3) return to(r + 3, 17);
  for (int k = c; k >= 1; --k)
    if (occupied(r, k)) return to(r, k);
  return wall(from);
}

MoveResult up(GridCell from) {
  const int r = from.row - 1;
  const int c = from.column;
  if (r == 1 && c <= 2) return to(1, 1);
  if (r == 1 && c >= 13) return to(1, 18);
  if (r == 3 && c >= 3 && c <= 12) return to(3, c <= 7 ? 2 : 13);
  if (r == 0) return wall(from);
  for (int k = r; k >= 1; --k)
    if (occupied(k, c)) return to(k, c);
  return wall(from);
}

MoveResult down(GridCell from) {
  const int r = from.row + 1;
  const int c = from.column;
  if (r > 10) return wall(from);
  // Below period 7 the lanthanides start at column 4 and end at 17.
  if (r == 8) return to(9, c <= 4 ? 4 : c >= 18 ? 17 : c);
  if (r == 7 && c == 18 && !occupied(7, 18)) return to(9, 17);
  for (int k = r; k <= 9 || k == r; ++k)
    if (occupied(k, c)) return to(k, c);
  return wall(from);
}

}  // namespace

MoveResult computeMove(Direction direction, GridCell from) {
  switch (direction) {
    case Direction::Up: return up(from);
    case Direction::Down: return down(from);
    case Direction::Left: return left(from);
    case Direction::Right: return right(from);
    case Direction::None: break;
  }
  return wall(from);
}

void moveCursor(Direction direction) {
  const MoveResult result = computeMove(direction, CursorCell);
  if (result.wall) ringBell();
  CursorCell = result.cell;
}

int selectedElement() { return elementAt(CursorCell.row, CursorCell.column); }

GridCell gridCellOf(int atomicNumber) {
  for (int r = 1; r < GridRows; ++r)
    for (int c = 1; c < GridColumns; ++c)
      if (TableGrid[r][c] == atomicNumber) return {r, c};
  std::abort();  // every element has its cell; anything else is a wrong number
}

void placeCursorOn(int atomicNumber) { CursorCell = gridCellOf(atomicNumber); }

int elementAtScreenPlace(int row, int column) {
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const ScreenPlace& place = ScreenPosition[z];
    const bool onRows = row == place.row || row == place.row - 1;
    if (onRows && column >= place.column - 1 && column <= place.column + 1) return z;
  }
  return 0;
}

Direction cursorDirection(const KeyEvent& key) { return key.is('9') ? Direction::Right : directionOf(key); }

int stepCursor(const KeyEvent& key) {
  const Direction direction = cursorDirection(key);
  if (direction == Direction::None) return 0;
  moveCursor(direction);
  return selectedElement();
}
