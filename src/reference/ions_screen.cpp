// Common ions (key i).
//
// Shows: the cations and the anions side by side, 17 of each a page on rows
// 5 to 21: a cation's name at column 1, formula at 26 and charge ("3+") at
// 36; an anion's at 41, 66 and 76 ("2-"); under the title, the two list
// titles and the column heads; the reference prompt. Keys: space and J the
// next page, K the first page, R the references (then the next page), any
// other key leaves, as does paging past the end of the longer list. Reads
// Cations and Anions; leaves the screen to the main loop.
//
// The two lists page together: row r of a page shows entry r of each, so
// the pager counts rows, as many as the longer list has, and a row past the
// end of the shorter list shows only the other.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "reference/anions.h"
#include "reference/cations.h"
#include "reference/reference_screens.h"

namespace {

constexpr int CationCount = static_cast<int>(std::size(Cations));
constexpr int AnionCount = static_cast<int>(std::size(Anions));

// clang-format off
constexpr PlacedText Header[] = {
  {1, 28, "Common Ions of Chemistry"},
  {2, 9, "Postitive Cations"}, {2, 50, "Negative Cations"},
  {3, 2, "Name"}, {3, 26, "Ion"}, {3, 33, "Charge"},
  {3, 42, "Name"}, {3, 66, "Ion"}, {3, 73, "Charge"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 26, "Various standard text books."},
};
// clang-format on
constexpr ReferencesPage References{"References", ReferenceLines};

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

void drawIonRow(int entry, int row, int) {
  PlacedText texts[IonRowTexts];
  const int count = composeIonRow(entry, row, texts);
  drawPlacedTexts(std::span(texts, count));
}

}  // namespace

int composeIonRow(int entry, int row, PlacedText (&texts)[IonRowTexts]) {
  int count = 0;
  if (entry < CationCount) count += placeIon(texts + count, Cations[entry], row, 1, '+');
  if (entry < AnionCount) count += placeIon(texts + count, Anions[entry], row, 41, '-');
  return count;
}

Pager ionsPager() {
  return Pager{
      .entryCount = std::max(CationCount, AnionCount),
      .lines = nullptr,
      .drawEntry = drawIonRow,
      .header = Header,
      .slots = oneColumn(5, 17, 1),
      .backCount = BackToFirstPage,
      .keys = PagerKeys::Reference,
      .references = &References,
  };
}

void showIons() { runPager(ionsPager()); }
