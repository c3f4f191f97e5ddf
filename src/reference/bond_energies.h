// Bond energies in kJ/mol, one bond a text: the bond in six places, then its
// energy.
#pragma once

// clang-format off
inline constexpr const char* BondEnergies[] = {
  "H-H   432.00",
  "At-At 115.9",
};
// clang-format on
