// Solubility products (key s).
//
// Shows: SolubilityProducts in three columns at 0, 27 and 56 on rows 4 to
// 21, filled column by column (54 a page), each its compound and eleven
// places on its Ksp, under the title, the temperature and the column heads;
// the reference prompt. Keys: space and J the next page, K 86 entries back
// (the first page), R the references (then the next page), any other key
// leaves, as does paging past the last entry. Reads SolubilityProducts;
// leaves the screen to the main loop.
//
// The figures are those of 25 degrees, the temperature of the tables they
// come from, and the line under the title says so.
#include <string_view>

#include "reference/reference_screens.h"
#include "reference/solubility_products.h"
#include "ui/terminal.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 30, "Solubility Products"},
  {1, 29, "at 25 degrees Celcius"},
  {2, 0, "Compound   Solubility      Compound   Solubility        Compound   Solubility"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "\"Solubility Product Constants\", in W. M. Haynes (ed.), CRC Handbook of"},
  {4, 0, "Chemistry and Physics, 97th ed., CRC Press, Boca Raton, FL, 2016."},
};
// clang-format on
constexpr PageSlots Slots{
    .firstRow = 4, .rows = 18, .columns = {0, 27, 56}, .columnCount = 3, .order = SlotOrder::DownEachColumn};
constexpr ReferencesPage References{"Refrence", ReferenceLines};

// Ksp stands under "Solubility", after the compound and a blank at least; an
// entry leaves a blank before the next column, 27 places on.
constexpr int KspOffset = 11, EntryWidth = 26;
constexpr bool everyEntryFitsItsPlaces() {
  for (const SolubilityProduct& entry : SolubilityProducts) {
    if (std::string_view(entry.compound).size() >= KspOffset) return false;
    if (KspOffset + std::string_view(entry.ksp).size() > EntryWidth) return false;
  }
  return true;
}
static_assert(everyEntryFitsItsPlaces());

void drawSolubilityProduct(int entry, int row, int column) {
  drawText(row, column, SolubilityProducts[entry].compound);
  drawText(row, column + KspOffset, SolubilityProducts[entry].ksp);
}

}  // namespace

Pager solubilityProductsPager() {
  return referenceEntriesPager(SolubilityProductCount, drawSolubilityProduct, Header, Slots, 86, References);
}
