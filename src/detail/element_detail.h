// The element detail page, composed as a grid of cells and then drawn, and
// the one-key cursor step shared by the screens that follow the cursor.
#pragma once

#include <cstdint>

#include "elements/element_record.h"
#include "shell/cursor.h"
#include "shell/terminal.h"

inline constexpr int LayoutRows = 24;
inline constexpr int LayoutColumns = 80;
// Room for the longest phrase of one cell, "There are no naturally occuring
// isotopes." (41 characters), and its terminator.
inline constexpr int LayoutTextCapacity = 42;

enum class CellKind { Empty, Reference, Integer, Real, Text };

// A phrase starting at its screen position; the cells it runs over when
// drawn stay Empty.
struct LayoutCell {
  char text[LayoutTextCapacity];  // Text
  const char* reference;          // Reference: a text of the record or description, not owned
  int32_t integer;                // Integer, drawn with "%d"
  double real;                    // Real, drawn with "%f"
  CellKind kind;
};

struct DetailLayout {
  LayoutCell cell[LayoutRows][LayoutColumns];
};

// The page of the element shown; rebuilt from nothing for every element.
extern DetailLayout detailLayout;

// Resets every cell of `layout` and places the page of element `e` with its
// description. Reference cells point into `e` and `description`. Draws
// nothing; cells that would fall below the last row are left out.
void composeDetailLayout(DetailLayout& layout, const ElementRecord& e, const DescriptionParagraph& description);

// Resets detailLayout, clears the standard screen and places the cells of
// element `atomicNumber`.
void buildDetailLayout(int atomicNumber);

// Prints every non-empty cell of detailLayout at its position, row by row,
// left to right; long texts wrap and later cells overwrite them.
void drawDetailLayout();

// The detail screen of `atomicNumber` (1 to ElementCount), following the
// cursor. Returns with the screen cleared and the table drawn (not
// refreshed), CursorCell on the last element shown.
void showElementDetail(int atomicNumber);

// What a key does on a screen that follows the cursor.
enum class StepKind {
  Move,          // move the cursor by `move`
  ReadSequence,  // Escape: the rest of the sequence decides
  Leave,         // not a movement: the screen ends
};
struct CursorStep {
  StepKind kind;
  Move move = Move::Up;
  friend bool operator==(const CursorStep&, const CursorStep&) = default;
};

// h j k l (either case) and the digit 9 move, Escape reads a sequence,
// every other key leaves.
CursorStep stepForKey(int key);
// The arrows move; Help and Do leave; a replayed key acts as if typed alone;
// anything else leaves.
CursorStep stepForSequence(const EscapeKey& sequence);

// One key of a screen that follows the cursor; reads the rest of an escape
// sequence itself. Moves CursorCell by the table's rules (bell at a wall) and
// returns the atomic number under it, or 0 when the key is no movement.
int stepCursor(int key);
