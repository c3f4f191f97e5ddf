// The minerals page's rows.
#include "reference/mineral_rows.h"

#include <cassert>
#include <cstdio>
#include <string_view>

#include "reference/minerals.h"

// Returns 1 when the formula holds a "+", because typesetFormula sets the "+" and the character
// after it on the row above; "Fe+3" gives 1, a formula without "+" gives 0.
int mineralRowsAbove(int entry) {
  assert(entry >= 0 && entry < MineralCount);
  return std::string_view(Minerals[entry].formula).find('+') == std::string_view::npos ? 0 : 1;
}

int composeMineral(int entry, int row, int column, PlacedText (&texts)[MineralTexts]) {
  assert(entry >= 0 && entry < MineralCount);
  const MineralRecord& mineral = Minerals[entry];
  texts[0] = {row, column, {}};
  std::snprintf(texts[0].text, sizeof texts[0].text, "%s", mineral.name);
  texts[1] = {row + 1, column, {}};
  std::snprintf(texts[1].text, sizeof texts[1].text, "(%s)", mineral.form);
  PlacedText formula[TypesetCapacity];
  // The formula starts at MineralFormulaColumn on the name's row, whatever `column` is.
  const int count = typesetFormula(mineral.formula, row, MineralFormulaColumn, formula);
  // The formula's texts follow the name and form; count is at most TypesetCapacity, so 2 + count
  // fits MineralTexts.
  for (int i = 0; i < count; ++i) texts[2 + i] = formula[i];
  return 2 + count;
}
