// Bond energies (key b).
//
// Shows: BondEnergies, four to a row in columns 5, 25, 45 and 65 on rows 4
// to 21, filled across each row (72 a page), under the title and the column
// heads; the reference prompt. Keys: space and J the next page, K 144
// entries back (the page before), R the references (then the next page), any
// other key leaves, as does paging past the last entry. Reads BondEnergies;
// leaves the screen to the main loop, which redraws the table.
#include "reference/bond_energies.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 27, "Approximate Bond Energies"},
  {2, 5, "Bond  kJ/mol"}, {2, 25, "Bond  kJ/mol"}, {2, 45, "Bond  kJ/mol"}, {2, 65, "Bond  kJ/mol"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "J. E. Huheey, E. A. Keiter, R. L. Keiter, Inorganic Chemistry: Principles of"},
  {4, 0, "Structure and Reactivity, 4th ed., HarperCollins, New York, 1993, Appendix E."},
  {5, 0, "Energies in kJ/mol: a diatomic molecule's dissociation energy, else the mean"},
  {6, 0, "bond energy over the molecules Huheey lists.  = double bond, # triple bond."},
};
// clang-format on
constexpr PageSlots Slots{
    .firstRow = 4, .rows = 18, .columns = {5, 25, 45, 65}, .columnCount = 4, .order = SlotOrder::AcrossEachRow};
constexpr ReferencesPage References{"Reference", ReferenceLines};

}  // namespace

Pager bondEnergiesPager() { return referenceLinesPager(BondEnergies, Header, Slots, 144, References); }

void showBondEnergies() { runPager(bondEnergiesPager()); }
