// Attributes of metals: one metal a line, in six columns at the places of
// the page's headings: name (column 0), resistivity in microohm-centimetres
// near room temperature (16), temperature coefficient of resistance (29),
// specific gravity (46), tensile strength in lbs./in.^2 (58) and melting
// point in degrees Celsius (72). An empty field is blanks.
// Sources: resistivity from the element table of pymatgen 2022.11 (Ong et
// al., Comput. Mater. Sci. 68, 314, 2013); specific gravity (the density in
// g/cm3, two decimals) and melting point (kelvin less 273.15, whole degrees)
// from libelemental 2.0.2, the Blue Obelisk element data. The temperature
// coefficient (per degree C near 20 C) only where two independent published
// tables agree within 5 %: the median of those that agree, to two significant
// figures; blank elsewhere. No source gives the tensile strengths of the
// annealed pure metals consistently: that field stays blank. Both in
// docs/data-sources.md.
#pragma once

#include <iterator>

// clang-format off
inline constexpr const char* MetalAttributes[] = {
  "Aluminum        2.7          0.0039           2.70                      660",
  "Antimony        40                            6.70                      631",
  "Bismuth         130                           9.78                      272",
  "Cadmium         7                             8.65                      321",
  "Chromium        12.7                          7.15                      1907",
  "Cobalt          6                             8.90                      1495",
  "Copper          1.72         0.0040           8.96                      1085",
  "Gold            2.2          0.0034           19.30                     1064",
  "Iridium         4.7                           22.65                     2446",
  "Iron            10                            7.86                      1538",
  "Lead            21                            11.34                     327",
  "Magnesium       4.4                           1.74                      650",
  "Molybdenum      5.5                           10.28                     2623",
  "Nickel          7.2          0.0059           8.91                      1455",
  "Palladium       10.8                          12.02                     1555",
  "Platinum        10.6                          21.45                     1768",
  "Silver          1.63         0.0038           10.49                     962",
  "Tantalum        13.5                          16.69                     3017",
  "Tin             11.5                          7.27                      232",
  "Tungsten        5.4          0.0045           19.25                     3422",
  "Zinc            6.0          0.0038           7.14                      420",
};
// clang-format on
static_assert(std::size(MetalAttributes) == 21);
