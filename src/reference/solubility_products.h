// Solubility products, one compound a text: the compound in eleven places,
// then its solubility product.
#pragma once

// clang-format off
inline constexpr const char* SolubilityProducts[] = {
  "PbBr2      6.6 X 10 -6",
};
// clang-format on
