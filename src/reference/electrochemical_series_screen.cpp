// The electrochemical series (key o).
//
// Shows: ElectrochemicalSeries, 18 half-cell reactions a page from column 2
// on rows 4 to 21, each with its reduction potential under the heads at
// column 70, the decimal points in column 72, and " *" after a figure from
// the second reference; the reference prompt. Keys: space and J the next
// page, K 36 lines back (the page before), R the references (then the next
// page), any other key leaves, as does paging past the last line. Reads
// ElectrochemicalSeries; leaves the screen to the main loop.
//
// The rows stand one higher than row 5 to 22, so that the reference prompt
// on row 22 hides no reaction.
#include <string_view>

#include "reference/electrochemical_series.h"
#include "reference/reference_screens.h"
#include "ui/terminal.h"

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

// From the reaction's column: the potential's six places (a sign, a digit,
// the point and three decimals), then the mark. A reaction leaves two blanks
// at least before them.
constexpr int PotentialOffset = 68, PointOffset = PotentialOffset + 2, MarkOffset = PotentialOffset + 6;
constexpr bool everyLineFitsItsPlaces() {
  for (const HalfReaction& line : ElectrochemicalSeries) {
    const std::string_view potential = line.potential;
    const std::size_t point = potential.find('.');
    if (std::string_view(line.reaction).size() > PotentialOffset - 2) return false;
    if (point != (potential.starts_with('-') ? 2u : 1u)) return false;
    if (potential.size() - point - 1 > 3) return false;
  }
  return true;
}
static_assert(everyLineFitsItsPlaces());

void drawHalfReaction(int entry, int row, int column) {
  const HalfReaction& line = ElectrochemicalSeries[entry];
  drawText(row, column, line.reaction);
  const int point = static_cast<int>(std::string_view(line.potential).find('.'));
  drawText(row, column + PointOffset - point, line.potential);
  if (line.secondSource) drawText(row, column + MarkOffset, " *");
}

}  // namespace

Pager electrochemicalSeriesPager() {
  return referenceEntriesPager(HalfReactionCount, drawHalfReaction, Header, oneColumn(4, 18, 2), 36, References);
}
