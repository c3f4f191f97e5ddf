// The spelling distance the plain way, by the whole table of distances:
// letters to change, add or take away, case aside, over the first
// SpellingCompared letters of each. The lookup's bit-parallel distance is
// held to it by the unit tests and the fuzz target.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "calc/unit_lookup.h"

inline int plainSpellingDistance(std::string_view a, std::string_view b) {
  a = a.substr(0, std::min(a.size(), SpellingCompared));
  b = b.substr(0, std::min(b.size(), SpellingCompared));
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::array<int, SpellingCompared + 1> previous{};
  std::array<int, SpellingCompared + 1> current{};
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j)
      current[j] = std::min(
          {previous[j - 1] + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1), previous[j] + 1, current[j - 1] + 1});
    previous = current;
  }
  return previous[b.size()];
}
