// The balancer screen's page, computed apart from the screen: the balanced
// equation (or why not) wrapped over its rows, and a table of each
// species' molar mass and, once a quantity is given, its moles and grams,
// what is left of a reagent in excess and the limiting reagent.
#pragma once

#include <string_view>

#include "calc/balance/amounts.h"
#include "ui/placed_text.h"

inline constexpr int BalancePromptRow = 1;     // "Equation:" and its typing line
inline constexpr int BalanceResultRow = 3;     // the balanced equation, or why not, on up to 3 rows
inline constexpr int BalanceTableRow = 7;      // the table's header
inline constexpr int BalanceTableRows = 13;    // species a column of the table holds
inline constexpr int BalanceQuantityRow = 21;  // "Quantity:" and its typing line
inline constexpr int BalanceMessageRow = 23;   // the limiting reagent, or why a quantity is refused
// The result's rows, two headers of four and each species' five texts.
inline constexpr int MaxBalanceTexts = 16 + 5 * MaxEquationSpecies;

// `text` cut into rows of at most `width` characters (and what a placed
// text holds), at blanks where it can, from `row` at `column`; at most
// `rows` rows. Returns the texts added.
int wrapText(std::string_view text, int row, int column, int width, int rows, PlacedText* out);

// The page for an equation that was read and balanced (`balance`
// Balanced), or not: `why` says why, on up to three rows, but for more than
// one way, whose two ways stand each on a row of its own; `balance` is null
// for an equation that could not be read. `amounts` is null until a
// quantity is given.
// Returns the number of texts.
int composeBalancePage(const Equation& equation, const Balance* balance, const char* why, const Amounts* amounts,
                       PlacedText (&out)[MaxBalanceTexts]);
