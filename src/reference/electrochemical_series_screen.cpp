// The electrochemical series (key o).
//
// Shows: ElectrochemicalSeries, 18 half-cell reactions a page from column 2
// on rows 4 to 21, each with its reduction potential under the heads at
// column 70; the reference prompt. Keys: space and J the next page, K 36
// lines back (the page before), R the references (then the next page), any
// other key leaves, as does paging past the last line. Reads
// ElectrochemicalSeries; leaves the screen to the main loop.
//
// The rows stand one higher than row 5 to 22, so that the reference prompt
// on row 22 hides no reaction.
#include "reference/electrochemical_series.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 27, "The Electrochemical Series"},
  {2, 5, "Half Cell Reaction"},
  {2, 70, "Reduction"},
  {3, 70, "Potential"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "P. Vanysek, \"Electrochemical Series\", in D. R. Lide (ed.), CRC Handbook of"},
  {4, 0, "Chemistry and Physics, 90th edition, CRC Press, Boca Raton, FL, 2009."},
  {5, 0, "Standard potentials at 25 C against the S.H.E., rounded to three decimals."},
  {7, 0, "* A. J. Bard, R. Parsons, J. Jordan (eds.), Standard Potentials in Aqueous"},
  {8, 0, "  Solution, IUPAC, Marcel Dekker, New York, 1985. Lines marked * take their"},
  {9, 0, "  figure from this volume (none at present)."},
};
// clang-format on
constexpr ReferencesPage References{"Refrences", ReferenceLines};

}  // namespace

Pager electrochemicalSeriesPager() {
  return referenceLinesPager(ElectrochemicalSeries, Header, oneColumn(4, 18, 2), 36, References);
}

void showElectrochemicalSeries() { runPager(electrochemicalSeriesPager()); }
