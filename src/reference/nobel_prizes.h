// The Nobel Prizes in Chemistry, year by year, one screen line a text.
#pragma once

// clang-format off
inline constexpr const char* NobelPrizes[] = {
  "1901 placeholder",
  " ",
};
// clang-format on
