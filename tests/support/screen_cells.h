// The whole screen as a person sees it, cell by cell, for the screen tests
// that check a screen comes back exactly as it was.
#pragma once

#include <vector>

#include "harness.h"

// What a person sees in the top-left 80x24: every character and attribute.
inline std::vector<ScreenCell> shown(const ScreenSession& s) {
  std::vector<ScreenCell> cells;
  for (int row = 0; row < ScreenRows; ++row)
    for (int column = 0; column < ScreenColumns; ++column) cells.push_back(s.cell(row, column));
  return cells;
}

// The same character in the same bold, reverse and blink.
inline bool sameLook(const ScreenCell& a, const ScreenCell& b) {
  return a.text == b.text && a.bold == b.bold && a.reverse == b.reverse && a.blink == b.blink;
}
