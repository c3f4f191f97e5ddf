// Electronegativities (key e).
//
// Shows: elements 1 to 108, 18 a page on rows 4 to 21: the row label at
// column 2, then the Pauling, Sanderson and Allred-Rochow figures at 22, 42
// and 64, under the title and the column heads; the reference prompt. Keys:
// space and J the next page, K 36 elements back, R the references (then the
// next page), any other key leaves, as does paging past element 108. Reads
// the electronegativity fields of ElementTable; leaves the screen to the
// main loop.
//
// The rows stand one higher than row 5 to 22, so that the reference prompt
// on row 22 hides no element's figures.
#include "reference/electronegativity_rows.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {1, 17, "Calculated Electronegativities of the Elements"},
  {3, 1, "Element            Pauling(a)         Sanderson(b)        Allred-Rochow(c)"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "(a) A. L. Allred, \"Electronegativity values from thermochemical data\", J. Inorg."},
  {4, 4, "Nucl. Chem. 17, Pergamon, 1961, pp 215-221; figures: Blue Obelisk Data 10."},
  {5, 0, "(b) R. T. Sanderson's scale on which H is 2.31, C 2.47 and Fe(II) 1.47. No table"},
  {6, 4, "of his on that scale was at hand: figures not known for certain are blank."},
  {8, 0, "(c) A. L. Allred and E. G. Rochow, \"A scale of electronegativity based on"},
  {9, 4, "electrostatic force\", J. Inorg. Nucl. Chem. 5, Pergamon, 1958, pp 264-268;"},
  {10, 4, "the figures as given by Open Babel 3.1.1."},
  {11, 0, "(d) E. J. Little and M. M. Jones, \"A complete table of electronegativities\","},
  {12, 4, "J. Chem. Educ. 37, 1960, p 231: Allred-Rochow figures of Ce-Lu and Fr-Pu."},
  {23, 16, "Press any key to Return to the Elements"},
};
// clang-format on
constexpr ReferencesPage References{"References", ReferenceLines};

void drawElementRow(int entry, int row, int) {
  PlacedText texts[ElectronegativityRowTexts];
  composeElectronegativityRow(entry, row, texts);
  drawPlacedTexts(texts);
}

}  // namespace

Pager electronegativityPager() {
  return referenceEntriesPager(ElectronegativityRowCount, drawElementRow, Header, oneColumn(4, 18, 2), 36, References);
}
