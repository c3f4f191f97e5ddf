// A mineral as the minerals page sets it, computed before it is drawn: its
// name, below it its crystal system in parentheses, and its formula typeset
// from column 20 of the name's row, an oxidation state raised a row above.
#pragma once

#include "reference/formula_typesetting.h"
#include "ui/placed_text.h"

inline constexpr int MineralFormulaColumn = 20;

// A mineral takes a row more above its name when its formula carries an
// oxidation state, raised above the formula's row.
int mineralRowsAbove(int entry);

// Mineral `entry` with its name at (row, column); returns the number of
// texts, in the order they are drawn.
inline constexpr int MineralTexts = 2 + TypesetCapacity;
int composeMineral(int entry, int row, int column, PlacedText (&texts)[MineralTexts]);
