// The selected cell of the table and the four move rules that walk it over
// the grid, across the gaps and to and from the two detached rows.
#pragma once

struct GridCell {
  int row;
  int column;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Always on an occupied cell; shared by every screen that follows the cursor.
extern GridCell CursorCell;

enum class Move { Up, Down, Left, Right };

struct MoveResult {
  GridCell cell;  // where the cursor goes; `from` when it hits a wall
  bool wall;      // the move found no element: ring the bell, stay
};

// The move rules, computed without touching the screen.
MoveResult computeMove(Move move, GridCell from);

// Apply a rule to CursorCell, ringing the bell at a wall.
void moveUp();
void moveDown();
void moveLeft();
void moveRight();

// Atomic number at the cursor.
int selectedElement();
