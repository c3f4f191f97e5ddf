// The common ions' rows, computed before they are drawn: the cations and
// the anions side by side, entry n of each on row n, so the rows are as
// many as the longer list has and a row past the end of the shorter list
// holds only the other.
#pragma once

#include <algorithm>
#include <iterator>

#include "reference/anions.h"
#include "reference/cations.h"
#include "ui/placed_text.h"

inline constexpr int IonRowCount = static_cast<int>(std::max(std::size(Cations), std::size(Anions)));

// Entry n's row: cation n (name, formula, charge with "+") at columns 1, 26
// and 36, and anion n (with "-") at 41, 66 and 76, each while its list
// lasts. Returns the number of texts.
inline constexpr int IonRowTexts = 6;
int composeIonRow(int entry, int row, PlacedText (&texts)[IonRowTexts]);
