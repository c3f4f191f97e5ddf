// Common cations, by name: the name (with the charge in Roman numerals where
// an element forms more than one), the formula and the charge. Mercury(I) is
// the pair Hg2 2+. General chemistry facts, as any standard text gives them.
#pragma once

#include <iterator>

#include "reference/ion_record.h"

// clang-format off
inline constexpr IonRecord Cations[] = {
  {"aluminum",      "Al",  3},
  {"ammonium",      "NH4", 1},
  {"barium",        "Ba",  2},
  {"beryllium",     "Be",  2},
  {"bismuth(III)",  "Bi",  3},
  {"cadmium",       "Cd",  2},
  {"calcium",       "Ca",  2},
  {"cesium",        "Cs",  1},
  {"chromium(II)",  "Cr",  2},
  {"chromium(III)", "Cr",  3},
  {"cobalt(II)",    "Co",  2},
  {"cobalt(III)",   "Co",  3},
  {"copper(I)",     "Cu",  1},
  {"copper(II)",    "Cu",  2},
  {"hydrogen",      "H",   1},
  {"hydronium",     "H3O", 1},
  {"iron(II)",      "Fe",  2},
  {"iron(III)",     "Fe",  3},
  {"lead(II)",      "Pb",  2},
  {"lead(IV)",      "Pb",  4},
  {"lithium",       "Li",  1},
  {"magnesium",     "Mg",  2},
  {"manganese(II)", "Mn",  2},
  {"mercury(I)",    "Hg2", 2},
  {"mercury(II)",   "Hg",  2},
  {"nickel(II)",    "Ni",  2},
  {"potassium",     "K",   1},
  {"silver",        "Ag",  1},
  {"sodium",        "Na",  1},
  {"strontium",     "Sr",  2},
  {"tin(II)",       "Sn",  2},
  {"tin(IV)",       "Sn",  4},
  {"zinc",          "Zn",  2},
};
// clang-format on
static_assert(std::size(Cations) == 33);
