// The electrochemical series: half-cell reactions and their standard
// reduction potentials in volts, one a line.
#pragma once

// clang-format off
inline constexpr const char* ElectrochemicalSeries[] = {
  "Zn(2+) + 2e <=> Zn(s)                                               -0.763",
};
// clang-format on
