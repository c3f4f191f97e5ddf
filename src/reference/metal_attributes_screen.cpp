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
  {7, 0, "Temperature coefficient: given only where two of these pages agree within 5 %,"},
  {8, 0, "  as the median of the figures that agree, to two significant figures:"},
  {9, 0, "  electronics-electrical-engineering.blogspot.com/2008/09/temperature-"},
  {10, 0, "    coefficients-of-resistance.html;"},
  {11, 0, "  rfcafe.com/references/electrical/resistivity.htm;"},
  {12, 0, "  engineeringtoolbox.com/resistivity-conductivity-d_418.html;"},
  {13, 0, "  preproom.org's info library (t1=4, t2=22) and id.scribd.com/document/"},
  {14, 0, "    100755633, which print the same figures for all 11 metals: counted once."},
  {16, 0, "Tensile strength: no source gives the annealed pure metals consistently."},
};
// clang-format on
constexpr ReferencesPage References{"References", ReferenceLines};

}  // namespace

Pager metalAttributesPager() {
  return referenceLinesPager(MetalAttributes, Header, oneColumn(6, 16, 1), 42, References);
}
