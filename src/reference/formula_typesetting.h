// A mineral formula typeset in character cells: counts one row below the
// formula's row, an oxidation state after "+" one row above it, and the
// part after a blank (water of crystallisation, "3H2O") with its leading
// count on the formula's row. Computed as placed texts, then drawn.
//
// Character by character, from the formula's column on:
// - a blank stays on the row, and so do the digits, "." and "-" right after
//   it;
// - a letter, bracket or comma stays on the row;
// - a digit, "." or "-" anywhere else goes one row below;
// - "+" and the character after it go one row above, the "+" over the
//   character before it; a count that follows ("Fe+32") goes below that
//   raised character, in its column, and otherwise a blank keeps the
//   column free on the formula's row.
#pragma once

#include "ui/placed_text.h"

inline constexpr int MineralFormulaCapacity = 60;  // with its terminator
// Every character of a formula is at most one text of its own.
inline constexpr int TypesetCapacity = MineralFormulaCapacity;

// The texts of `formula` set from (row, column); returns how many. Each
// text is a run of characters on one row, in the order they are set.
int typesetFormula(const char* formula, int row, int column, PlacedText (&texts)[TypesetCapacity]);
