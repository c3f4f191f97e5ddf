// Attributes of metals (key a).
//
// Shows: MetalAttributes, 16 lines a page on rows 6 to 21 from column 1,
// under the title and three heading lines; the reference prompt. Keys:
// space and J the next page, K 42 lines back, R the references (then the
// next page), any other key leaves, as does paging past the last line.
// Reads MetalAttributes; leaves the screen to the main loop, which redraws
// the table.
#include "reference/metal_attributes.h"
#include "reference/reference_screens.h"

namespace {

// clang-format off
constexpr PlacedText Header[] = {
  {0, 22, "Some Properties/Attributes of Metals"},
  {2, 1, " Metal       Resistivity   Temperture       Specifc      Tensile      Melting"},
  {3, 1, "              microohm-    coefficent       gravity      strength      Point"},
  {4, 1, "             centimenters     20 C                       lbs./in.      deg C"},
};
constexpr PlacedText ReferenceLines[] = {
  {3, 0, "Resistivity: S. P. Ong et al., \"Python Materials Genomics (pymatgen)\","},
  {4, 0, "  Computational Materials Science 68, Elsevier, Amsterdam, 2013, pp. 314-319."},
  {5, 0, "Gravity, melting point: Blue Obelisk element data, in libelemental 2.0.2, 2023."},
};
// clang-format on
constexpr ReferencesPage References{"References", ReferenceLines};

}  // namespace

Pager metalAttributesPager() {
  return referenceLinesPager(MetalAttributes, Header, oneColumn(6, 16, 1), 42, References);
}
