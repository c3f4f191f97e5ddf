// Physical constants (key p).
//
// Shows: PhysicalConstants, 19 lines a page on rows 4 to 22 from column 0,
// under the title and the column heads; the reference prompt. Keys: space
// and J the next page, K 42 lines back, R the references (then the next
// page), any other key leaves, as does paging past the last line. Reads
// PhysicalConstants; leaves the screen to the main loop.
#include "reference/physical_constants.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 15, "Constant Values of Some Fundamental Physical Constants"},
  {2, 0, "  Quantity         Symbol                  Value                  Uncertainty"},
  {3, 69, "(ppm)"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 2, "E. Tiesinga, P. J. Mohr, D. B. Newell and B. N. Taylor, \"CODATA Recommended"},
  {4, 2, "Values of the Fundamental Physical Constants: 2018\", Reviews of Modern"},
  {5, 2, "Physics 93, American Physical Society, College Park, Maryland, 2021, 025010."},
  {7, 2, "\"exact\": h, e, k, N(A) and c are fixed by the SI, and so is every constant"},
  {8, 2, "computed from them alone; the others show their relative uncertainty."},
  {23, 16, "Press any key to Return to the Periodic Table"},
};
// clang-format on
constexpr ReferencesPage References{"Reference", ReferenceLines};

}  // namespace

Pager physicalConstantsPager() {
  return referenceLinesPager(PhysicalConstants, Header, oneColumn(4, PhysicalConstantsPageLines, 0), 42, References);
}
