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
#include "reference/ion_rows.h"
#include "reference/reference_screens.h"

namespace {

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

void drawIonRow(int entry, int row, int) {
  PlacedText texts[IonRowTexts];
  const int count = composeIonRow(entry, row, texts);
  drawPlacedTexts(std::span(texts, static_cast<std::size_t>(count)));
}

}  // namespace

Pager ionsPager() {
  return referenceEntriesPager(IonRowCount, drawIonRow, Header, oneColumn(5, 17, 1), BackToFirstPage, References);
}
