// Where the result screen of the formula calculator puts each piece: the
// echo of the typed line, the collected formula and the percentage lines.
// Pure placement, no drawing, so the layout rules can be tested without a
// terminal.
#pragma once

#include "calc/formula_weight.h"
#include "ui/placed_text.h"

// The echo: one column per character from (1, 20). A run of digits goes one
// row lower (a count) unless it starts the line or follows a part separator
// (a part multiplier). Past column 79 the echo goes on at (3, 20), its counts
// on row 4, so a full 79-character line is shown whole, clear of "Formula
// Weight:" at column 45. A UTF-8 character is one character; a subscript
// digit is shown as its digit and lowered like one (H₂O looks like H2O); the
// middle dot in either spelling, and every other dot that separates parts,
// is shown as "·"; other Latin-1 letters as
// themselves; anything that is not one printable column as "?".
inline constexpr int EchoColumn = 20;
inline constexpr int EchoWidth = 80 - EchoColumn;
int layOutEcho(const char* line, PlacedText (&cells)[FormulaLineLength]);

// The collected formula from (5, 20): symbols on row 5, counts other than 1
// on row 6. After a count the next symbol moves on by the count's digits (one
// column after an implicit 1). When the rest would pass column 79, "..." on
// row 5 stands for the terms left out.
inline constexpr int MaxCollectedTexts = 2 * MaxFormulaTerms + 1;
int layOutCollected(const ParsedFormula& formula, PlacedText (&texts)[MaxCollectedTexts]);

// Percentage lines: rows 10 to 21 of column 2, then of column 40. Lines past
// the 24th are not shown; one line at (22, 2) says how many were left out.
inline constexpr int PercentRows = 12;
inline constexpr int PercentPlaces = 2 * PercentRows;
int layOutPercentages(const PercentLine* lines, int count, PlacedText (&texts)[PercentPlaces + 1]);
