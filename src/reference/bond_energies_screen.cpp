// Bond energies (key b).
//
// Shows: BondEnergies, four to a row in columns 5, 25, 45 and 65 on rows 4
// to 21, filled across each row (72 a page), each its bond ("C=O") and six
// places on its energy, under the title and the column heads; the reference
// prompt. Keys: space and J the next page, K 144 entries back (the page
// before), R the references (then the next page), any other key leaves, as
// does paging past the last entry. Reads BondEnergies; leaves the screen to
// the main loop, which redraws the table.
#include <cstdio>
#include <string_view>

#include "reference/bond_energies.h"
#include "reference/reference_screens.h"
#include "ui/terminal.h"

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

// The energy stands under "kJ/mol", after the bond and a blank at least; an
// entry ends before the next column, 20 places on, or the screen's edge.
constexpr int EnergyOffset = 6, EntryWidth = 15;
constexpr bool everyBondFitsItsPlaces() {
  for (const BondEnergy& bond : BondEnergies) {
    const std::string_view order = "-=#";
    if (order.find(bond.order) == std::string_view::npos) return false;
    if (std::string_view(bond.first).size() + 1 + std::string_view(bond.second).size() >= EnergyOffset) return false;
    if (EnergyOffset + std::string_view(bond.energy).size() > EntryWidth) return false;
  }
  return true;
}
static_assert(everyBondFitsItsPlaces());

void drawBond(int entry, int row, int column) {
  const BondEnergy& bond = BondEnergies[entry];
  char name[EnergyOffset];
  std::snprintf(name, sizeof name, "%s%c%s", bond.first, bond.order, bond.second);
  drawText(row, column, name);
  drawText(row, column + EnergyOffset, bond.energy);
}

}  // namespace

Pager bondEnergiesPager() { return referenceEntriesPager(BondEnergyCount, drawBond, Header, Slots, 144, References); }
