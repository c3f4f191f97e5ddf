// The electronegativity page's rows, computed before they are drawn: row n
// is element n + 1, from hydrogen to hassium (the element table ends one
// later).
#pragma once

#include "ui/placed_text.h"

inline constexpr int ElectronegativityRowCount = 108;

// Entry n's row: the element's label, Pauling, Sanderson and Allred-Rochow
// figures at columns 2, 22, 42 and 64 of `row`.
inline constexpr int ElectronegativityRowTexts = 4;
void composeElectronegativityRow(int entry, int row, PlacedText (&texts)[ElectronegativityRowTexts]);
