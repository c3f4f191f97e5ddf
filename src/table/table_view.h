// The periodic table as the home screen draws it: title, hint, group and
// period labels, atomic numbers and the 109 symbols, and one cell in the
// looks the screens give it. The selection's panel and configuration lines
// are in selection_panel.
#pragma once

#include "table/display_toggles.h"

// Draws onto what the screen holds; callers clear before and refresh after.
// In colour, with the colour key on the bottom row.
void drawTableScreen();

// The colour key: every category's short name in its colour, one blank
// apart, on the bottom row from column 1; nothing without colour, where the
// selection panel writes the selected element's category there instead.
inline constexpr int ColourKeyRow = 23, ColourKeyColumn = 1;
void drawColourKey();
// Draws the labels when `on`, blanks their places otherwise.
void drawGroupLabels(int on);
// The atomic numbers above the symbols, or three blanks each when they are off.
void drawAtomicNumbers();
// An element's symbol line in the current attributes.
void drawPlainSymbol(int atomicNumber);

// One element's cell, three columns wide over its number line and its symbol
// line: plain, selected (reverse video, the number line filled to three
// columns), or lit as a member of a named group (the symbol line alone in
// reverse video; the number line is left as it stands).
enum class CellLook { Plain, Selected, Lit };
void drawTableCell(int atomicNumber, CellLook look);

// A cell of a map of the table (the trends): its two lines three columns
// wide, in cell colour `colour` (ui/terminal.h; 0 for none), the number line
// showing `mark` where it is given (the step's digit without colour, a sign
// for an element without a figure) and the atomic number otherwise, as the
// switches have it; reverse video when selected. Nothing of
// the cell is left blank of its colour, so a map reads as blocks.
struct MapCellLook {
  int colour;
  const char* mark;
  bool selected;
};
void drawMapCell(int atomicNumber, const MapCellLook& look);
