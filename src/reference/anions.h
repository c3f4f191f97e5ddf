// Common anions, by name: the name, the formula and the size of the charge.
// Acetate is written CH3CO2, as in the formulas of its salts. General
// chemistry facts, as any standard text gives them.
#pragma once

#include <iterator>

#include "reference/ion_record.h"

// clang-format off
inline constexpr IonRecord Anions[] = {
  {"acetate",              "CH3CO2", 1},
  {"bromide",              "Br",     1},
  {"carbonate",            "CO3",    2},
  {"chlorate",             "ClO3",   1},
  {"chloride",             "Cl",     1},
  {"chlorite",             "ClO2",   1},
  {"chromate",             "CrO4",   2},
  {"cyanide",              "CN",     1},
  {"dichromate",           "Cr2O7",  2},
  {"dihydrogen phosphate", "H2PO4",  1},
  {"fluoride",             "F",      1},
  {"hydride",              "H",      1},
  {"hydrogen carbonate",   "HCO3",   1},
  {"hydrogen phosphate",   "HPO4",   2},
  {"hydrogen sulfate",     "HSO4",   1},
  {"hydroxide",            "OH",     1},
  {"hypochlorite",         "ClO",    1},
  {"iodide",               "I",      1},
  {"nitrate",              "NO3",    1},
  {"nitride",              "N",      3},
  {"nitrite",              "NO2",    1},
  {"oxalate",              "C2O4",   2},
  {"oxide",                "O",      2},
  {"perchlorate",          "ClO4",   1},
  {"permanganate",         "MnO4",   1},
  {"peroxide",             "O2",     2},
  {"phosphate",            "PO4",    3},
  {"sulfate",              "SO4",    2},
  {"sulfide",              "S",      2},
  {"sulfite",              "SO3",    2},
  {"thiocyanate",          "SCN",    1},
  {"thiosulfate",          "S2O3",   2},
};
// clang-format on
static_assert(std::size(Anions) == 32);
