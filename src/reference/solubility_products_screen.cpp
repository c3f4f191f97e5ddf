// Solubility products (key s).
//
// Shows: SolubilityProducts in three columns at 0, 27 and 56 on rows 4 to
// 21, filled column by column (54 a page), under the title, the temperature
// and the column heads; the reference prompt. Keys: space and J the next
// page, K 86 entries back (the first page), R the references (then the next
// page), any other key leaves, as does paging past the last entry. Reads
// SolubilityProducts; leaves the screen to the main loop.
//
// The figures are those of 25 degrees, the temperature of the tables they
// come from, and the line under the title says so.
#include "reference/reference_screens.h"
#include "reference/solubility_products.h"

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

}  // namespace

Pager solubilityProductsPager() { return referenceLinesPager(SolubilityProducts, Header, Slots, 86, References); }

void showSolubilityProducts() { runPager(solubilityProductsPager()); }
