// The ions' rows.
#include "reference/ion_rows.h"

#include <cassert>
#include <cstdio>

namespace {

constexpr int CationCount = static_cast<int>(std::size(Cations));
constexpr int AnionCount = static_cast<int>(std::size(Anions));

// The name, formula and charge of one ion from `column`; returns the texts
// added at `texts`.
int placeIon(PlacedText* texts, const IonRecord& ion, int row, int column, char sign) {
  texts[0] = {row, column, {}};
  std::snprintf(texts[0].text, sizeof texts[0].text, "%s", ion.name);
  texts[1] = {row, column + 25, {}};
  std::snprintf(texts[1].text, sizeof texts[1].text, "%s", ion.formula);
  texts[2] = {row, column + 35, {}};
  std::snprintf(texts[2].text, sizeof texts[2].text, "%d%c", static_cast<int>(ion.charge), sign);
  return 3;
}

}  // namespace

int composeIonRow(int entry, int row, PlacedText (&texts)[IonRowTexts]) {
  assert(entry >= 0 && entry < IonRowCount);
  int count = 0;
  if (entry < CationCount) count += placeIon(texts + count, Cations[entry], row, 1, '+');
  if (entry < AnionCount) count += placeIon(texts + count, Anions[entry], row, 41, '-');
  return count;
}
