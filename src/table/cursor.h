// The selected cell of the table, the four move rules that walk it over the
// grid (across the gaps and to and from the two detached rows), and the
// one-key step of the screens that follow it.
#pragma once

#include "ui/keys.h"

struct GridCell {
  int row;
  int column;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Always on an occupied cell; shared by every screen that follows the cursor.
extern GridCell CursorCell;

struct MoveResult {
  GridCell cell;  // where the cursor goes; `from` when it hits a wall
  bool wall;      // the move found no element: ring the bell, stay
};

// The move rules, computed without touching the screen.
MoveResult computeMove(Direction direction, GridCell from);

// Applies a rule to CursorCell, ringing the bell at a wall.
void moveCursor(Direction direction);

// Atomic number at the cursor.
int selectedElement();

// The grid cell of an element (1 to elementsOnTable()).
GridCell gridCellOf(int atomicNumber);
// Puts CursorCell on an element (1 to elementsOnTable()).
void placeCursorOn(int atomicNumber);

// The element whose cell covers the screen's (row, column), or 0: a cell is
// its number line and its symbol line, three columns from one left of the
// symbol, as the cursor lights it.
int elementAtScreenPlace(int row, int column);

// The move a key makes on the table and on the screens that follow the
// cursor: the arrows, h j k l of either case, and the digit 9 for right.
Direction cursorDirection(const KeyEvent& key);

// One key of a screen that follows the cursor: moves CursorCell by the
// table's rules (bell at a wall) and returns the atomic number under it, or
// 0 when the key is no movement.
int stepCursor(const KeyEvent& key);
